#ifndef HISTOGRAM_H
#define HISTOGRAM_H

#include "kessawidgets_export.h"

#include <QHash>

// Counts integer values and keeps the mode: of equal counts, the value that
// reached the count first.
class KESSAWIDGETS_EXPORT Histogram
{
public:
    Histogram() = default;

    void add(int value);
    int getMax() const { return m_mode; }
    void clear();
    void dump() const;

private:
    QHash<int, unsigned int> m_counts;
    int m_mode = 0;
    unsigned int m_modeCount = 0;
};

#endif // HISTOGRAM_H
