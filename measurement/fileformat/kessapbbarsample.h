#ifndef KESSAPBBARSAMPLE_H
#define KESSAPBBARSAMPLE_H

#include "kessawidgets_export.h"
#include "kessa14fileformat.pb.h"
#include "kessabarsample.h"

// The BarSample message of a bar; the gap depth goes out whatever its flag says.
class KESSAWIDGETS_EXPORT KessaPBBarSample : public Kessa14FileFormat::BarSample
{
public:
    explicit KessaPBBarSample(const KessaBarSample &value);
};

#endif // KESSAPBBARSAMPLE_H
