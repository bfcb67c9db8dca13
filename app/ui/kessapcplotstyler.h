#ifndef KESSAPCPLOTSTYLER_H
#define KESSAPCPLOTSTYLER_H

#include <kessaclassicplotstyler.h>

// The chart's look: the classic one, with curves drawn without symbols in the
// user's graph line width. Colours and pen styles stay the measurements' own.
class KessaPCPlotStyler final : public KessaClassicPlotStyler
{
public:
    KessaPCPlotStyler();

    void stylePlot(FNWPlot *plot) override;
    void styleGrid(QwtPlotGrid *grid) override;
    void styleCurve(QwtPlotCurve *curve, int index) override;
    // Markers keep the look their creator gave them.
    void styleMarker(QwtPlotMarker *marker) override;

    int getLineWidth() const;
    void setLineWidth(int width);

private:
    int m_lineWidth = 1;
};

#endif // KESSAPCPLOTSTYLER_H
