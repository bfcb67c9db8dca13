#ifndef KESSAMEASUREMENTFACTORY_H
#define KESSAMEASUREMENTFACTORY_H

#include "kessawidgets_export.h"

#include <QSharedPointer>

class KessaCSVMeasurement;
class KessaMeasurement;
class KessaOVRMeasurement;

namespace Kessa14FileFormat {
class Measurement;
}

// Makes shared measurements from the sources the library reads. The sources
// are not checked; the result is never null.
class KESSAWIDGETS_EXPORT KessaMeasurementFactory
{
public:
    KessaMeasurementFactory() = default;

    // Defined with the legacy conversion.
    static QSharedPointer<KessaMeasurement> buildFromOVR(const KessaOVRMeasurement &recording);
    static QSharedPointer<KessaMeasurement> buildFromProtoBuf(
        const Kessa14FileFormat::Measurement &message);
    static QSharedPointer<KessaMeasurement> buildFromCSV(const KessaCSVMeasurement &csv);
};

#endif // KESSAMEASUREMENTFACTORY_H
