#ifndef KESSACLASSICPLOTSTYLER_H
#define KESSACLASSICPLOTSTYLER_H

#include "kessawidgets_export.h"

#include "fnwplotstyler.h"

#include <QColor>
#include <QHash>

// Desktop look of the linear measurement plot: frameless canvas on the window
// colour, dashed dark-grey grid, thin curves in red, blue, green and black.
class KESSAWIDGETS_EXPORT KessaClassicPlotStyler : public FNWPlotStyler
{
public:
    KessaClassicPlotStyler();

    void stylePlot(FNWPlot *plot) override;
    void styleGrid(QwtPlotGrid *grid) override;
    void styleCurve(QwtPlotCurve *curve, int index) override;

private:
    QHash<int, QColor> m_curveColours;
};

#endif // KESSACLASSICPLOTSTYLER_H
