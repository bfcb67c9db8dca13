#include "kessapolarradiusscaledraw.h"

#include <QPainter>
#include <QtMath>

#include <qwt_text.h>

KessaPolarRadiusScaleDraw::KessaPolarRadiusScaleDraw(double radiusOffset)
    : m_radiusOffset(radiusOffset)
{
}

KessaPolarRadiusScaleDraw::~KessaPolarRadiusScaleDraw() = default;

void KessaPolarRadiusScaleDraw::setRadiusOffset(double radiusOffset)
{
    m_radiusOffset = radiusOffset;
}

void KessaPolarRadiusScaleDraw::drawLabel(QPainter *painter, double value) const
{
    // A reference into the label cache, so that the label keeps its laid-out size.
    const QwtText &label = tickLabel(painter->font(), value - m_radiusOffset);
    if (label.isEmpty())
        return;

    // Placed where the tick's own radius would be labelled.
    const QPointF pos = labelPosition(qAbs(value));
    const QSizeF labelSize = label.textSize(painter->font());
    const QTransform transform = labelTransformation(pos, labelSize);

    painter->save();
    painter->setWorldTransform(transform, true);
    label.draw(painter, QRect(QPoint(0, 0), labelSize.toSize()));
    painter->restore();
}
