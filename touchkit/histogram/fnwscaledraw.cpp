/*
 * Holds the decimal count for derived draws and drops cached labels only when it changes.
 */
#include "fnwscaledraw.h"

FNWScaleDraw::FNWScaleDraw() = default;

FNWScaleDraw::~FNWScaleDraw() = default;

void FNWScaleDraw::setDigits(int digits)
{
    if (digits == m_digits)
        return;
    m_digits = digits;
    invalidateCache();
}

int FNWScaleDraw::getDigits() const
{
    return m_digits;
}
