#ifndef KESSAMEASUREMENTFROMPB_H
#define KESSAMEASUREMENTFROMPB_H

#include "kessawidgets_export.h"
#include "kessameasurement.h"

namespace Kessa14FileFormat {
class Measurement;
}

// A measurement read from its Measurement message. The data objects made by
// the base constructor are kept and filled in place.
class KESSAWIDGETS_EXPORT KessaMeasurementFromPB : public KessaMeasurement
{
public:
    explicit KessaMeasurementFromPB(const Kessa14FileFormat::Measurement &message);
    ~KessaMeasurementFromPB() override;
};

#endif // KESSAMEASUREMENTFROMPB_H
