#ifndef KESSATOUCHPLOTSTYLER_H
#define KESSATOUCHPLOTSTYLER_H

#include "kessawidgets_export.h"

#include "fnwplotstyler.h"

#include <QColor>
#include <QHash>

// Touch-screen look of the linear measurement plot: small font, translucent
// canvas, curves in red, blue and green.
class KESSAWIDGETS_EXPORT KessaTouchPlotStyler : public FNWPlotStyler
{
public:
    KessaTouchPlotStyler();

    void stylePlot(FNWPlot *plot) override;
    void styleGrid(QwtPlotGrid *grid) override;
    void styleCurve(QwtPlotCurve *curve, int index) override;

private:
    QHash<int, QColor> m_curveColours;
};

#endif // KESSATOUCHPLOTSTYLER_H
