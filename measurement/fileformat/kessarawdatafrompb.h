#ifndef KESSARAWDATAFROMPB_H
#define KESSARAWDATAFROMPB_H

#include "kessawidgets_export.h"
#include "kessarawdata.h"

namespace Kessa14FileFormat {
class RawData;
}

// Raw samples read from their RawData message.
class KESSAWIDGETS_EXPORT KessaRawDataFromPB : public KessaRawData
{
public:
    explicit KessaRawDataFromPB(const Kessa14FileFormat::RawData &message);
};

#endif // KESSARAWDATAFROMPB_H
