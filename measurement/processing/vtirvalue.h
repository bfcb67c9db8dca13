#ifndef VTIRVALUE_H
#define VTIRVALUE_H

#include "bar.h"
#include "kessawidgets_export.h"

class QDebug;

// The lowest and the highest bar of one VTIR window; their starts hold their
// indices in the bar list.
class KESSAWIDGETS_EXPORT VtirValue
{
public:
    VtirValue() = default;
    VtirValue(const Bar &low, const Bar &high) : m_low(low), m_high(high) {}

    unsigned int heightMax() const;
    unsigned int heightMin() const;
    unsigned int heightDiff() const { return heightMax() - heightMin(); }
    // Bars from the lower to the higher index, both included.
    unsigned int length() const;
    unsigned int position() const;

    const Bar &lowBar() const { return m_low; }
    const Bar &highBar() const { return m_high; }

private:
    Bar m_low;
    Bar m_high;
};

KESSAWIDGETS_EXPORT QDebug operator<<(QDebug debug, const VtirValue &value);

#endif // VTIRVALUE_H
