#ifndef KESSABARSAMPLEFROMPB_H
#define KESSABARSAMPLEFROMPB_H

#include "kessawidgets_export.h"
#include "kessabarsample.h"

namespace Kessa14FileFormat {
class BarSample;
}

// A bar read from its BarSample message.
class KESSAWIDGETS_EXPORT KessaBarSampleFromPB : public KessaBarSample
{
public:
    explicit KessaBarSampleFromPB(const Kessa14FileFormat::BarSample &message);
};

#endif // KESSABARSAMPLEFROMPB_H
