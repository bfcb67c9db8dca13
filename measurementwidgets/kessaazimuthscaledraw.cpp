/*
 * Suppresses the tick marks by overriding the base class's drawing hook with a body that paints
 * nothing.
 */
#include "kessaazimuthscaledraw.h"

KessaAzimuthScaleDraw::KessaAzimuthScaleDraw() = default;

KessaAzimuthScaleDraw::~KessaAzimuthScaleDraw() = default;

void KessaAzimuthScaleDraw::drawTick(QPainter *painter, double value, double len) const
{
    Q_UNUSED(painter)
    Q_UNUSED(value)
    Q_UNUSED(len)
}
