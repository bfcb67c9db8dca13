/*
 * Converts the samples' micrometre values to unsigned sensor counts through the sensor's um2adc,
 * keeping the order of the recording.
 */
#include "kessarawdatafromovr.h"

#include "kessaovrbarsamples.h"
#include "kessasensorutilsbase.h"

KessaRawDataFromOVR::KessaRawDataFromOVR(QSharedPointer<KessaSensorUtilsBase> sensorUtils,
                                         const KessaOVRBarSamples &samples)
{
    for (const KessaOVRSample *sample : samples.Samples)
        data.append(unsigned(sensorUtils->um2adc(sample->y)));
}
