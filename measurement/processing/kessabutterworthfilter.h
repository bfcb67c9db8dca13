#ifndef KESSABUTTERWORTHFILTER_H
#define KESSABUTTERWORTHFILTER_H

#include "kessawidgets_export.h"

#include <QSharedPointer>

class KessaRawData;

// Removes the 1 Hz and/or 2 Hz component of a raw profile with a notch stage
// each. The stages share one process-wide history: one thread at a time.
class KESSAWIDGETS_EXPORT KessaButterworthFilter
{
public:
    enum FilterFlag : unsigned int {
        Filter1Hz = 0x1,
        Filter2Hz = 0x2,
    };

    KessaButterworthFilter() = default;

    void setFilterEnabled(unsigned int flags) { m_flags = flags; }
    unsigned int getFilterEnabled() const { return m_flags; }

    // One step of a stage; continues from whatever the last step left.
    int filter1Hz(int sample);
    int filter2Hz(int sample);

    // Replaces out's samples with in's, filtered by the stages the flags select.
    void filter(QSharedPointer<KessaRawData> in, QSharedPointer<KessaRawData> out);

private:
    unsigned int m_flags = 0;
};

#endif // KESSABUTTERWORTHFILTER_H
