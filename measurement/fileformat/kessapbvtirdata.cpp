/*
 * Appends the values in their order to the message's own array, in one range call.
 */
#include "kessapbvtirdata.h"

KessaPBVtirData::KessaPBVtirData(const KessaVTIRData &value)
{
    mutable_data()->Add(value.data.cbegin(), value.data.cend());
}
