/*
 * Shows the tracker's position by building a new marker and replotting on each call.
 */
#include "fnwqwttrackerdraw.h"

#include <qwt_polar_marker.h>
#include <qwt_polar_plot.h>
#include <qwt_symbol.h>

#include <QBrush>
#include <QPen>

FNWQwtTrackerDraw::FNWQwtTrackerDraw(QwtPolarPlot *plot)
    : m_plot(plot)
    , m_marker(nullptr)
{
}

FNWQwtTrackerDraw::~FNWQwtTrackerDraw() = default;

void FNWQwtTrackerDraw::drawTrackerMarker(FNWQwtPolarCurvePointGetter::CurvePoint point)
{
    // Null only before the first drawing.
    if (m_marker) {
        m_marker->detach();
        delete m_marker;
    }

    m_marker = new QwtPolarMarker;
    m_marker->setPosition(point.point);
    // The marker takes ownership of the symbol and deletes it with itself.
    m_marker->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(Qt::white), QPen(Qt::green), QSize(9, 9)));
    m_marker->setLabelAlignment(Qt::AlignTop | Qt::AlignHCenter);

    QColor background(Qt::blue);
    // 50 of 255, about 20 % opaque, so curves show through the label.
    background.setAlpha(50);
    QwtText label(QStringLiteral("Tracker"));
    label.setColor(Qt::black);
    label.setBackgroundBrush(QBrush(background));
    m_marker->setLabel(label);

    m_marker->attach(m_plot);
    m_plot->replot();
}
