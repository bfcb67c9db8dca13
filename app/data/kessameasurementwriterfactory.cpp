/*
 * Makes a fresh protobuf writer on each call and hands it over as the general file writer type.
 */
#include "kessameasurementwriterfactory.h"

#include <kessameasurementprotobufwriter.h>

KessaMeasurementWriterFactory::KessaMeasurementWriterFactory() = default;

KessaMeasurementWriterFactory::~KessaMeasurementWriterFactory() = default;

KessaMeasurementFileWriter *KessaMeasurementWriterFactory::create()
{
    return new KessaMeasurementProtoBufWriter;
}
