/*
 * Each method allocates a new measurement of the subclass that matches its source, whose
 * constructor is handed that source, and returns it as a shared pointer to the base class, so
 * callers need not know the subclasses.
 */
#include "kessameasurementfactory.h"

#include "kessameasurementfromcsv.h"
#include "kessameasurementfrompb.h"
#include "kessameasurementfromovr.h"

QSharedPointer<KessaMeasurement> KessaMeasurementFactory::buildFromProtoBuf(
    const Kessa14FileFormat::Measurement &message)
{
    return QSharedPointer<KessaMeasurement>(new KessaMeasurementFromPB(message));
}

QSharedPointer<KessaMeasurement> KessaMeasurementFactory::buildFromCSV(const KessaCSVMeasurement &csv)
{
    return QSharedPointer<KessaMeasurement>(new KessaMeasurementFromCSV(csv));
}

QSharedPointer<KessaMeasurement> KessaMeasurementFactory::buildFromOVR(const KessaOVRMeasurement &recording)
{
    return QSharedPointer<KessaMeasurement>(new KessaMeasurementFromOVR(recording));
}
