#ifndef KESSABARDATAFROMOVR_H
#define KESSABARDATAFROMOVR_H

#include "kessawidgets_export.h"
#include "kessabardata.h"

#include <QSharedPointer>

class KessaOVRMeasurement;
class KessaSensorUtilsBase;

// The bars (or segments) of a legacy recording, in micrometres: one per peak
// value, or one per group of high-resolution samples.
class KESSAWIDGETS_EXPORT KessaBarDataFromOVR : public KessaBarData
{
public:
    // The sensor conversions are not needed: bar values stay in micrometres.
    KessaBarDataFromOVR(QSharedPointer<KessaSensorUtilsBase> sensorUtils, const KessaOVRMeasurement &recording);

    // Whether the bars come from the high-resolution groups. Decided by the
    // data the recording holds: the file's blocks are all of one kind, which
    // its last recording's flag chooses, so a recording's own flag can
    // disagree with what was read for it.
    static bool barsFromHighRes(const KessaOVRMeasurement &recording);

    // The number of bars or segments the conversion makes.
    static int barCount(const KessaOVRMeasurement &recording);
};

#endif // KESSABARDATAFROMOVR_H
