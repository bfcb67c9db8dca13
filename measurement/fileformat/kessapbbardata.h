#ifndef KESSAPBBARDATA_H
#define KESSAPBBARDATA_H

#include "kessawidgets_export.h"
#include "kessa14fileformat.pb.h"
#include "kessabardata.h"

// The BarData message: one BarSample per bar, in order.
class KESSAWIDGETS_EXPORT KessaPBBarData : public Kessa14FileFormat::BarData
{
public:
    explicit KessaPBBarData(const KessaBarData &value);
};

#endif // KESSAPBBARDATA_H
