/*
 * Builds a blank axis by switching off the backbone, ticks and labels on construction.
 */
#include "fnwnoscaledraw.h"

FNWNoScaleDraw::FNWNoScaleDraw()
{
    enableComponent(QwtAbstractScaleDraw::Backbone, false);
    enableComponent(QwtAbstractScaleDraw::Ticks, false);
    enableComponent(QwtAbstractScaleDraw::Labels, false);
}

FNWNoScaleDraw::~FNWNoScaleDraw() = default;
