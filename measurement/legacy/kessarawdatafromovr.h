#ifndef KESSARAWDATAFROMOVR_H
#define KESSARAWDATAFROMOVR_H

#include "kessawidgets_export.h"
#include "kessarawdata.h"

#include <QSharedPointer>

class KessaOVRBarSamples;
class KessaSensorUtilsBase;

// The high-resolution samples of a legacy recording as sensor counts.
class KESSAWIDGETS_EXPORT KessaRawDataFromOVR : public KessaRawData
{
public:
    KessaRawDataFromOVR(QSharedPointer<KessaSensorUtilsBase> sensorUtils, const KessaOVRBarSamples &samples);
};

#endif // KESSARAWDATAFROMOVR_H
