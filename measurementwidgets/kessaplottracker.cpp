/*
 * Keeps a marker's label and position up to date and lets an overlay paint it. Enabling hands the
 * overlay a pointer to the marker, disabling hands it null; every position update rewrites the
 * marker and refreshes the overlay, even while the cross is hidden.
 */
#include "kessaplottracker.h"

#include "kessacoordinatetext_p.h"

#include "fnwplot.h"
#include "fnwplotmarkeroverlay.h"

#include <QPen>

#include <qwt_text.h>

KessaPlotTracker::KessaPlotTracker(QColor colour, FNWPlot *plot)
    : FNWQwtPlotTracker(plot)
    , m_decimalPlacesX(0)
    , m_decimalPlacesY(2)
    , m_overlay(new FNWPlotMarkerOverlay(plot))
{
    m_marker.setLineStyle(QwtPlotMarker::Cross);
    m_marker.setLabelAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPen pen;
    pen.setStyle(Qt::DashLine);
    pen.setColor(colour);
    m_marker.setLinePen(pen);
}

// The overlay may hold a pointer to m_marker, so it has to go before the members do. If the canvas
// has already deleted it, the QPointer is null and the delete does nothing.
KessaPlotTracker::~KessaPlotTracker()
{
    m_marker.detach();
    delete m_overlay;
}

QWidget *KessaPlotTracker::plotWidget() const
{
    const QWidget *plotCanvas = canvas();
    return plotCanvas ? plotCanvas->parentWidget() : nullptr;
}

void KessaPlotTracker::enableTracker(bool enable)
{
    QWidget *widget = plotWidget();
    if (m_overlay) {
        m_overlay->setMarker(enable ? &m_marker : nullptr);
        m_overlay->refresh();
    }
    if (enable) {
        if (widget)
            widget->setContextMenuPolicy(Qt::PreventContextMenu);
    } else {
        if (widget)
            widget->setContextMenuPolicy(Qt::CustomContextMenu);
    }
}

void KessaPlotTracker::updateTrackerPosition(FNWQwtPlotCurvePointGetter::PlotCurvePoint point)
{
    updateMarker(point);
}

void KessaPlotTracker::updateMarker(const FNWQwtPlotCurvePointGetter::PlotCurvePoint &point)
{
    // Both texts go into one arg() call, so a percent sign in the first is not taken for a place
    // marker.
    const QString text = QStringLiteral("%1 : %2")
                             .arg(kessaXText(point.point.x(), m_decimalPlacesX),
                                  kessaYText(point.point.y(), m_decimalPlacesY));
    m_marker.setLabel(QwtText(text, QwtText::AutoText));
    m_marker.setXValue(point.point.x());
    m_marker.setYValue(point.point.y());
    if (m_overlay)
        m_overlay->refresh();
}

void KessaPlotTracker::setDecimalPlacesForXMarker(int places)
{
    // Used when the next position update builds the label; a label already shown keeps its digits.
    m_decimalPlacesX = places;
}

void KessaPlotTracker::setDecimalPlacesForYMarker(int places)
{
    m_decimalPlacesY = places;
}

void KessaPlotTracker::detachMarker()
{
    m_marker.detach();
    // The overlay must drop its pointer too, since it is what paints the marker.
    if (m_overlay)
        m_overlay->setMarker(nullptr);
}

const QwtPlotMarker *KessaPlotTracker::shownMarker() const
{
    return m_overlay ? m_overlay->marker() : nullptr;
}
