#ifndef KESSAPBMEASUREMENT_H
#define KESSAPBMEASUREMENT_H

#include "kessawidgets_export.h"
#include "kessa14fileformat.pb.h"
#include "kessameasurement.h"

// The Measurement message. The data series are taken through the virtual
// getters; optional parts go out only under their flags.
class KESSAWIDGETS_EXPORT KessaPBMeasurement : public Kessa14FileFormat::Measurement
{
public:
    explicit KessaPBMeasurement(const KessaMeasurement &value);
};

#endif // KESSAPBMEASUREMENT_H
