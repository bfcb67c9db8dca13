#ifndef KESSABARDATAFROMPB_H
#define KESSABARDATAFROMPB_H

#include "kessawidgets_export.h"
#include "kessabardata.h"

namespace Kessa14FileFormat {
class BarData;
}

// Bars read from their BarData message, in order.
class KESSAWIDGETS_EXPORT KessaBarDataFromPB : public KessaBarData
{
public:
    explicit KessaBarDataFromPB(const Kessa14FileFormat::BarData &message);
};

#endif // KESSABARDATAFROMPB_H
