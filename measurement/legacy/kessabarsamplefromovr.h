#ifndef KESSABARSAMPLEFROMOVR_H
#define KESSABARSAMPLEFROMOVR_H

#include "kessawidgets_export.h"
#include "kessabarsample.h"

struct KessaOVRSample;

// One legacy peak value as a bar: value from y, position from x.
class KESSAWIDGETS_EXPORT KessaBarSampleFromOVR : public KessaBarSample
{
public:
    explicit KessaBarSampleFromOVR(const KessaOVRSample &sample);
};

#endif // KESSABARSAMPLEFROMOVR_H
