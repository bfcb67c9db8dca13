/*
 * Derives height and position figures from a pair of bars. Either bar may come first in the list,
 * so the methods order the two values themselves before subtracting unsigned numbers.
 */
#include "vtirvalue.h"

#include <QDebug>

unsigned int VtirValue::heightMax() const
{
    return qMax(m_low.height, m_high.height);
}

unsigned int VtirValue::heightMin() const
{
    return qMin(m_low.height, m_high.height);
}

unsigned int VtirValue::length() const
{
    const unsigned int a = m_low.start;
    const unsigned int b = m_high.start;
    // Indices 3 and 7 give 5, whichever of the two is the low bar.
    return a <= b ? b + 1 - a : a + 1 - b;
}

unsigned int VtirValue::position() const
{
    return qMin(m_low.start, m_high.start);
}

QDebug operator<<(QDebug debug, const VtirValue &value)
{
    debug.nospace() << "[VtirValue; h: " << value.heightDiff() << ", p: " << value.position()
                    << ", l: " << value.length() << "]";
    return debug.space();
}
