#ifndef KESSAPBRAWDATA_H
#define KESSAPBRAWDATA_H

#include "kessawidgets_export.h"
#include "kessa14fileformat.pb.h"
#include "kessarawdata.h"

// The RawData message of the raw samples.
class KESSAWIDGETS_EXPORT KessaPBRawData : public Kessa14FileFormat::RawData
{
public:
    explicit KessaPBRawData(const KessaRawData &value);
};

#endif // KESSAPBRAWDATA_H
