/*
 * Turns the selections of the base picker into a marker on the plot. A selected point arrives
 * through selectedPlotPoint, is stored, switches the marker on and then moves it, which emits
 * changed(). Hiding the marker keeps the stored point.
 */
#include "kessaplotpointpicker.h"

#include "fnwplot.h"

#include <QPen>

#include <qwt_symbol.h>
#include <qwt_text.h>

KessaPlotPointPicker::KessaPlotPointPicker(QString name, QColor colour, FNWPlot *plot,
                                           QwtEventPattern::MousePatternCode mousePattern)
    : FNWQwtPlotPointPicker(name, plot, mousePattern)
    , m_name(name)
    , m_plot(plot)
    , m_symbol(nullptr)
    , m_markerEnabled(false)
{
    m_currentPoint.point = QPointF(0.0, 0.0);

    connect(this, &FNWQwtPlotPointPicker::selectedPlotPoint, this,
            &KessaPlotPointPicker::onSelectedPlotPoint);

    m_marker.setLineStyle(QwtPlotMarker::Cross);
    m_symbol = new QwtSymbol(QwtSymbol::NoSymbol);
    m_symbol->setStyle(QwtSymbol::Rect);
    m_symbol->setSize(4, 4);
    m_marker.setSymbol(m_symbol);
    m_marker.setTitle(m_name);

    QPen pen;
    pen.setStyle(Qt::DashLine);
    pen.setColor(colour);
    m_marker.setLinePen(pen);
}

KessaPlotPointPicker::~KessaPlotPointPicker()
{
    // A Qwt marker owns its symbol and deletes it when another is set, so m_symbol is dangling
    // after this call and is cleared next.
    m_marker.setSymbol(nullptr);
    m_symbol = nullptr;
    m_marker.detach();
}

void KessaPlotPointPicker::onSelectedPlotPoint(FNWQwtPlotCurvePointGetter::PlotCurvePoint point)
{
    m_currentPoint = point;
    enableMarker(true);
    // Receivers of changed() get a reference to this slot's own copy; what they write to it does
    // not reach m_currentPoint.
    updateMarker(point);
}

void KessaPlotPointPicker::updateMarker(FNWQwtPlotCurvePointGetter::PlotCurvePoint &point)
{
    m_marker.setXValue(point.point.x());
    m_marker.setYValue(point.point.y());
    // The kit's marker draws its coordinates instead of this label.
    m_marker.setLabel(QwtText(m_name, QwtText::AutoText));
    // Above the curves, which Qwt puts at z 20 by default.
    m_marker.setZ(1000.0);
    Q_EMIT changed(this, point);
}

void KessaPlotPointPicker::enableMarker(bool enable)
{
    // A repeated call must not attach again or cost a replot.
    if (enable == m_markerEnabled)
        return;
    m_markerEnabled = enable;
    if (enable) {
        m_marker.attach(m_plot);
    } else {
        m_marker.detach();
        m_plot->replot();
    }
}

void KessaPlotPointPicker::setDecimalPlacesForXMarker(int places)
{
    m_marker.setDecimalPlacesForX(places);
}

void KessaPlotPointPicker::setDecimalPlacesForYMarker(int places)
{
    m_marker.setDecimalPlacesForY(places);
}

FNWQwtPlotCurvePointGetter::PlotCurvePoint KessaPlotPointPicker::getCurrentPoint() const
{
    return m_currentPoint;
}

bool KessaPlotPointPicker::isMarkerEnabled() const
{
    return m_markerEnabled;
}

void KessaPlotPointPicker::detachMarker()
{
    // For teardown: unlike enableMarker(false), this neither clears m_markerEnabled nor replots.
    m_marker.detach();
}
