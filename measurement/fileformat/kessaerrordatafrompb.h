#ifndef KESSAERRORDATAFROMPB_H
#define KESSAERRORDATAFROMPB_H

#include "kessawidgets_export.h"
#include "kessaerrordata.h"

namespace Kessa14FileFormat {
class ErrorData;
}

// Error items read from their ErrorData message, in order.
class KESSAWIDGETS_EXPORT KessaErrorDataFromPB : public KessaErrorData
{
public:
    explicit KessaErrorDataFromPB(const Kessa14FileFormat::ErrorData &message);
};

#endif // KESSAERRORDATAFROMPB_H
