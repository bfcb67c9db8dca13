#ifndef KESSASHAPEDATAFROMOVR_H
#define KESSASHAPEDATAFROMOVR_H

#include "kessawidgets_export.h"
#include "kessashapedata.h"

#include <QSharedPointer>

class KessaOVRBarSamples;
class KessaSensorUtilsBase;

// The high-resolution samples of a legacy recording as shape counts (mid-scale is height 0).
class KESSAWIDGETS_EXPORT KessaShapeDataFromOVR : public KessaShapeData
{
public:
    KessaShapeDataFromOVR(QSharedPointer<KessaSensorUtilsBase> sensorUtils, const KessaOVRBarSamples &samples);
};

#endif // KESSASHAPEDATAFROMOVR_H
