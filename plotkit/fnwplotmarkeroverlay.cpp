#include "fnwplotmarkeroverlay.h"

#include <qwt_plot.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_map.h>
#include <qwt_scale_widget.h>
#include <qwt_symbol.h>
#include <qwt_text.h>

#include <QEvent>
#include <QPainter>

#include <cmath>

class FNWPlotMarkerOverlay::PrivateData
{
public:
    QwtPlot *plot = nullptr;
    const QwtPlotMarker *marker = nullptr;
};

FNWPlotMarkerOverlay::FNWPlotMarkerOverlay(QwtPlot *plot)
    : QwtWidgetOverlay(plot->canvas())
    , d_data(new PrivateData)
{
    d_data->plot = plot;
    setMaskMode(QwtWidgetOverlay::MaskHint);
    hide();
    // A zoom, a pan or a new scale moves the marker's pixels with the curves.
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        if (QwtScaleWidget *scale = plot->axisWidget(axis))
            connect(scale, &QwtScaleWidget::scaleDivChanged, this, [this]() { refresh(); });
    }
}

FNWPlotMarkerOverlay::~FNWPlotMarkerOverlay()
{
    delete d_data;
}

void FNWPlotMarkerOverlay::setMarker(const QwtPlotMarker *marker)
{
    d_data->marker = marker;
    if (!d_data->marker)
        hide();
}

const QwtPlotMarker *FNWPlotMarkerOverlay::marker() const
{
    return d_data->marker;
}

void FNWPlotMarkerOverlay::refresh()
{
    // The base shows the overlay again whenever it sets a mask.
    if (d_data->marker)
        updateOverlay();
}

bool FNWPlotMarkerOverlay::eventFilter(QObject *watched, QEvent *event)
{
    const bool handled = QwtWidgetOverlay::eventFilter(watched, event);
    // A resized canvas maps the marker's values elsewhere.
    if (watched == parent() && event->type() == QEvent::Resize)
        refresh();
    return handled;
}

namespace {

// Where QwtPlotMarker puts its label beside its position (lines and symbol
// kept clear by the spacing), one pixel wider for the text's edges.
QRect labelRect(const QwtPlotMarker *marker, const QPointF &pos, const QFont &font)
{
    const QwtText label = marker->label();
    if (label.isEmpty())
        return QRect();
    const QSizeF text = label.textSize(font);
    double pw2 = marker->linePen().widthF() / 2.0;
    if (pw2 == 0.0)
        pw2 = 0.5;
    QSizeF symbolOff(0, 0);
    if (const QwtSymbol *symbol = marker->symbol()) {
        if (symbol->style() != QwtSymbol::NoSymbol)
            symbolOff = (QSizeF(symbol->size()) + QSizeF(1, 1)) / 2;
    }
    const double xOff = qMax(pw2, symbolOff.width()) + marker->spacing();
    const double yOff = qMax(pw2, symbolOff.height()) + marker->spacing();
    const Qt::Alignment align = marker->labelAlignment();
    double x = pos.x() - text.width() / 2;
    if (align & Qt::AlignLeft)
        x = pos.x() - xOff - text.width();
    else if (align & Qt::AlignRight)
        x = pos.x() + xOff;
    double y = pos.y() - text.height() / 2;
    if (align & Qt::AlignTop)
        y = pos.y() - yOff - text.height();
    else if (align & Qt::AlignBottom)
        y = pos.y() + yOff;
    return QRectF(x, y, text.width(), text.height()).toAlignedRect().adjusted(-1, -1, 1, 1);
}

// The pixels a marker paints, near enough: its lines as wide as their pen
// (wider by margin), its symbol and its label.
QRegion markerRegion(const QwtPlotMarker *marker, const QwtPlot *plot, const QFont &font, int margin)
{
    const QRect canvasRect = plot->canvas()->contentsRect();
    const double x = plot->canvasMap(marker->xAxis()).transform(marker->xValue());
    const double y = plot->canvasMap(marker->yAxis()).transform(marker->yValue());
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e6 || std::fabs(y) > 1e6)
        return QRegion(canvasRect);
    const int px = qRound(x);
    const int py = qRound(y);
    const int width = qMax(1, int(std::ceil(marker->linePen().widthF())));
    const int before = width / 2 + margin;
    const int across = width + 2 * margin;

    QRegion region;
    const QwtPlotMarker::LineStyle style = marker->lineStyle();
    if (style == QwtPlotMarker::VLine || style == QwtPlotMarker::Cross)
        region += QRect(px - before, canvasRect.top(), across, canvasRect.height());
    if (style == QwtPlotMarker::HLine || style == QwtPlotMarker::Cross)
        region += QRect(canvasRect.left(), py - before, canvasRect.width(), across);
    if (const QwtSymbol *symbol = marker->symbol()) {
        const QSize reach = symbol->size() / 2 + QSize(1 + margin, 1 + margin);
        region += QRect(px - reach.width(), py - reach.height(), 2 * reach.width() + 1, 2 * reach.height() + 1);
    }
    region += labelRect(marker, QPointF(x, y), font).adjusted(-margin, -margin, margin, margin);
    return region & canvasRect;
}

} // namespace

// As the plot draws its items on its canvas: clipped to the canvas contents,
// each with its render hint, through the canvas maps of its axes. The plot's
// markers above this one are drawn again over it where it paints, as the plot
// would draw them after it; the curves stay under it.
void FNWPlotMarkerOverlay::drawOverlay(QPainter *painter) const
{
    if (!d_data->marker)
        return;
    const QRectF canvasRect = d_data->plot->canvas()->contentsRect();
    painter->setClipRect(canvasRect, Qt::IntersectClip);
    const auto draw = [&](const QwtPlotItem *item) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, item->testRenderHint(QwtPlotItem::RenderAntialiased));
        item->draw(painter, d_data->plot->canvasMap(item->xAxis()), d_data->plot->canvasMap(item->yAxis()), canvasRect);
        painter->restore();
    };
    draw(d_data->marker);
    painter->setClipRegion(markerRegion(d_data->marker, d_data->plot, painter->font(), 0), Qt::IntersectClip);
    for (const QwtPlotItem *item : d_data->plot->itemList(QwtPlotItem::Rtti_PlotMarker)) {
        if (item != d_data->marker && item->isVisible() && item->z() > d_data->marker->z())
            draw(item);
    }
}

// Only there is the canvas painted again.
QRegion FNWPlotMarkerOverlay::maskHint() const
{
    if (!d_data->marker)
        return QRegion();
    return markerRegion(d_data->marker, d_data->plot, font(), 2);
}
