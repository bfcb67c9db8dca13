/*
 * Puts a labelled marker on the curve point found for a mouse click. Each picker reports its click
 * in polar coordinates to its own slot, the slot asks the shared getter for the curve point, and
 * changeMarker() restyles, moves and attaches that side's marker. Attaching also passes the marker
 * to the plot, which the two flags record for the destructor.
 */
#include "kessapolarmarkerhandler.h"

#include "kessapolarplot.h"

#include "fnwqwtpolarcurvepointgetter.h"
#include "fnwqwtpolarpointpicker.h"

#include <QBrush>
#include <QPen>

#include <qwt_polar_marker.h>
#include <qwt_symbol.h>
#include <qwt_text.h>

KessaPolarMarkerHandler::KessaPolarMarkerHandler(KessaPolarPlot *plot)
    : QObject(nullptr)
    , m_plot(plot)
    , m_curvePointGetter(new FNWQwtPolarCurvePointGetter(plot))
    , m_leftPicker(new FNWQwtPolarPointPicker(QStringLiteral("LeftMousePicker "), plot,
                                              QwtEventPattern::MouseSelect1))
    , m_rightPicker(new FNWQwtPolarPointPicker(QStringLiteral("RightMousePicker "), plot,
                                               QwtEventPattern::MouseSelect2))
    , m_leftMarker(new QwtPolarMarker)
    , m_rightMarker(new QwtPolarMarker)
    , m_leftShown(false)
    , m_rightShown(false)
{
    connect(m_leftPicker, qOverload<const QwtPointPolar &>(&FNWQwtPolarPointPicker::selected), this,
            &KessaPolarMarkerHandler::selectedLeft);
    connect(m_rightPicker, qOverload<const QwtPointPolar &>(&FNWQwtPolarPointPicker::selected),
            this, &KessaPolarMarkerHandler::selectedRight);
}

KessaPolarMarkerHandler::~KessaPolarMarkerHandler()
{
    // The pickers belong to the canvas and shown markers to the plot; what is still
    // ours is the getter and a marker that was never shown.
    delete m_curvePointGetter;
    // A shown marker is left attached, so it stays on the plot after this handler is gone.
    if (!m_leftShown)
        delete m_leftMarker;
    if (!m_rightShown)
        delete m_rightMarker;
}

void KessaPolarMarkerHandler::selectedLeft(QwtPointPolar pos)
{
    changeMarker(m_leftMarker, m_curvePointGetter->getCurvePoint(pos).point);
}

void KessaPolarMarkerHandler::selectedRight(QwtPointPolar pos)
{
    changeMarker(m_rightMarker, m_curvePointGetter->getCurvePoint(pos).point);
}

void KessaPolarMarkerHandler::changeMarker(QwtPolarMarker *marker, QwtPointPolar pos)
{
    // While detached, the marker has no plot to notify, so the setters below cause no refresh with
    // a half-changed marker.
    marker->detach();
    marker->setPosition(pos);
    // The marker owns its symbol and deletes the previous one here, so a new one for each click
    // does not pile up.
    marker->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(Qt::white, Qt::SolidPattern),
                                    QPen(Qt::green), QSize(9, 9)));
    marker->setLabelAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QwtText label(tr("Tracker"), QwtText::AutoText);
    label.setColor(QColor(Qt::black));
    label.setBackgroundBrush(QBrush(QColor(0, 0, 255, 50), Qt::SolidPattern));
    marker->setLabel(label);
    marker->attach(m_plot);
    // Set once and never reset, as the marker is attached again on each later call.
    if (marker == m_leftMarker)
        m_leftShown = true;
    else if (marker == m_rightMarker)
        m_rightShown = true;
    m_plot->replot();
}
