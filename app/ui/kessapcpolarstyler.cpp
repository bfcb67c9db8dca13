/*
 * Passes both styling calls on to the classic styler unchanged and stores a line width that
 * neither styling method here reads.
 */
#include "kessapcpolarstyler.h"

KessaPCPolarStyler::KessaPCPolarStyler() = default;

void KessaPCPolarStyler::stylePlot(FNWPolarPlot *plot)
{
    KessaClassicPolarStyler::stylePlot(plot);
}

void KessaPCPolarStyler::styleGrid(QwtPolarGrid *grid)
{
    KessaClassicPolarStyler::styleGrid(grid);
}

int KessaPCPolarStyler::getLineWidth() const
{
    return m_lineWidth;
}

void KessaPCPolarStyler::setLineWidth(int width)
{
    m_lineWidth = width;
}
