#ifndef KESSACLASSICPOLARSTYLER_H
#define KESSACLASSICPOLARSTYLER_H

#include "kessawidgets_export.h"

#include "fnwpolarstyler.h"

// Desktop look of the polar measurement plot: frameless on the window colour, a dark
// grey grid with all five axes. Curves keep the pens their owners gave them.
class KESSAWIDGETS_EXPORT KessaClassicPolarStyler : public FNWPolarStyler
{
public:
    KessaClassicPolarStyler();

    void stylePlot(FNWPolarPlot *plot) override;
    void styleGrid(QwtPolarGrid *grid) override;
    void styleCurve(QwtPolarCurve *curve, int index) override;
};

#endif // KESSACLASSICPOLARSTYLER_H
