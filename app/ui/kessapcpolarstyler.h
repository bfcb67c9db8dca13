#ifndef KESSAPCPOLARSTYLER_H
#define KESSAPCPOLARSTYLER_H

#include <kessaclassicpolarstyler.h>

// The radial chart's look: exactly the classic one. It carries the user's graph
// line width for whoever asks; the curves' pens are set by their measurements.
class KessaPCPolarStyler final : public KessaClassicPolarStyler
{
public:
    KessaPCPolarStyler();

    void stylePlot(FNWPolarPlot *plot) override;
    void styleGrid(QwtPolarGrid *grid) override;

    int getLineWidth() const;
    // Restyles nothing.
    void setLineWidth(int width);

private:
    int m_lineWidth = 1;
};

#endif // KESSAPCPOLARSTYLER_H
