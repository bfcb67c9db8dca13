/*
 * Updates the mode on each add, so reading it needs no scan of the counts.
 */
#include "histogram.h"

#include "kessawidgetslog.h"

void Histogram::add(int value)
{
    // A new value is inserted with 0 first, making this 1.
    const unsigned int count = ++m_counts[value];
    if (count > m_modeCount) {
        m_mode = value;
        m_modeCount = count;
    }
}

void Histogram::clear()
{
    m_counts.clear();
    m_mode = 0;
    m_modeCount = 0;
}

void Histogram::dump() const
{
    for (auto it = m_counts.constBegin(); it != m_counts.constEnd(); ++it)
        qCDebug(lcKessaWidgets) << it.key() << ":" << it.value();
}
