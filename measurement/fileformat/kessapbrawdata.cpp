#include "kessapbrawdata.h"

KessaPBRawData::KessaPBRawData(const KessaRawData &value)
{
    set_samplefreq(value.sampleFreq);
    set_nrsamplespertrigger(value.nrSamplesPerTrigger);
    // One bulk copy: the range's size is known, so the field reserves once and copies the array.
    mutable_data()->Add(value.data.cbegin(), value.data.cend());
}
