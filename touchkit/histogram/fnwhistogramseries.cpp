/*
 * Draws a series as columns through a symbol of its own, which carries the colour and the optional
 * icon. Qwt asks columnRect() for the pixel area of each sample; this is where empty samples drop
 * out and columns are cut at the left edge of the plot.
 */
#include "fnwhistogramseries.h"

#include "fnwcolumnsymbol.h"
#include "fnwhistogramlegenditem.h"

#include <qwt_scale_map.h>

#include <QPalette>
#include <QPen>

namespace {
const QSize kLegendIconSize(9, 9);
}

FNWHistogramSeries::FNWHistogramSeries(const QString &title, bool withIcon)
    : QwtPlotHistogram(title)
{
    setStyle(QwtPlotHistogram::Columns);
    setLegendIconSize(kLegendIconSize);
    init(withIcon ? QwtColumnSymbol::UserStyle : QwtColumnSymbol::Box);
}

FNWHistogramSeries::FNWHistogramSeries(const QString &title, const QBrush &brush, bool withIcon)
    : FNWHistogramSeries(title, withIcon)
{
    setColor(brush);
}

FNWHistogramSeries::~FNWHistogramSeries() = default;

void FNWHistogramSeries::init(QwtColumnSymbol::Style style)
{
    m_symbol = new FNWColumnSymbol(style);
    m_symbol->setFrameStyle(QwtColumnSymbol::NoFrame);
    m_symbol->setLineWidth(1);
    // The histogram takes ownership and deletes the symbol it had. Calling init() again therefore
    // drops the palette and icon set on the old one.
    setSymbol(m_symbol);
}

void FNWHistogramSeries::setColor(const QBrush &brush)
{
    setBrush(brush);
    setPen(QPen(Qt::black, 0, Qt::SolidLine));
    QPalette palette;
    for (QPalette::ColorRole role :
         {QPalette::Window, QPalette::Button, QPalette::WindowText, QPalette::ButtonText})
        palette.setBrush(QPalette::All, role, brush);
    m_symbol->setPalette(palette);
    // The symbol has been changed without the plot item knowing, so the plot has to be told to
    // refresh.
    itemChanged();
}

void FNWHistogramSeries::setIcon(QString path)
{
    m_symbol->setIcon(path);
    itemChanged();
}

FNWHistogramLegendItem *FNWHistogramSeries::legendItem() const
{
    return FNWHistogramLegendItem::createStyled();
}

QwtColumnRect FNWHistogramSeries::columnRect(const QwtIntervalSample &sample,
                                             const QwtScaleMap &xMap,
                                             const QwtScaleMap &yMap) const
{
    // Such samples come from gaps and from the later entries of a merged run; the inverted
    // intervals mark the rectangle as invalid too.
    if (!sample.interval.isValid()) {
        QwtColumnRect empty;
        empty.hInterval = QwtInterval(0.0, -1.0);
        empty.vInterval = QwtInterval(0.0, -1.0);
        empty.direction = QwtColumnRect::BottomToTop;
        return empty;
    }
    QwtColumnRect r = QwtPlotHistogram::columnRect(sample, xMap, yMap);
    // A merged column can start before the visible window. With the left edge at pixel 0, a column
    // from -30 to 20 becomes 0 to 20.
    if (r.hInterval.minValue() < xMap.p1())
        r.hInterval.setMinValue(xMap.p1());
    return r;
}
