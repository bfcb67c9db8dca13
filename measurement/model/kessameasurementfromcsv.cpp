/*
 * Copies the samples of a parsed CSV file into the raw data of a measurement, with a marker in
 * place of the sampling frequency.
 */
#include "kessameasurementfromcsv.h"

#include "kessacsvmeasurement.h"

KessaMeasurementFromCSV::KessaMeasurementFromCSV(const KessaCSVMeasurement &csv)
{
    // The file does not tell the sampling frequency.
    rawData->sampleFreq = 0xFFFFFFFFu;
    rawData->nrSamplesPerTrigger = static_cast<unsigned int>(csv.getSamplesPerTrigger());
    const QList<int> samples = csv.getData();
    // The size is known, so one allocation up front serves the whole loop.
    rawData->data.reserve(samples.size());
    for (int sample : samples)
        rawData->data.append(static_cast<unsigned int>(sample));
}

KessaMeasurementFromCSV::~KessaMeasurementFromCSV() = default;
