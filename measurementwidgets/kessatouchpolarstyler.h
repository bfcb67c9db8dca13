#ifndef KESSATOUCHPOLARSTYLER_H
#define KESSATOUCHPOLARSTYLER_H

#include "kessawidgets_export.h"

#include "fnwpolarstyler.h"

#include <QColor>
#include <QHash>

// Touch-screen look of the polar measurement plot: translucent, a faintly darkened
// plot area, light grid lines, curves in red, blue and green.
class KESSAWIDGETS_EXPORT KessaTouchPolarStyler : public FNWPolarStyler
{
public:
    KessaTouchPolarStyler();

    void stylePlot(FNWPolarPlot *plot) override;
    void styleGrid(QwtPolarGrid *grid) override;
    void styleCurve(QwtPolarCurve *curve, int index) override;

private:
    QHash<int, QColor> m_curveColours;
};

#endif // KESSATOUCHPOLARSTYLER_H
