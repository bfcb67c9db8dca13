#ifndef KESSAPBERRORDATA_H
#define KESSAPBERRORDATA_H

#include "kessawidgets_export.h"
#include "kessa14fileformat.pb.h"
#include "kessaerrordata.h"

// The ErrorData message: one InfoItem per error, in order.
class KESSAWIDGETS_EXPORT KessaPBErrorData : public Kessa14FileFormat::ErrorData
{
public:
    explicit KessaPBErrorData(const KessaErrorData &value);
};

#endif // KESSAPBERRORDATA_H
