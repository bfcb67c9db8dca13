/*
 * Fills the shape series in recording order, through um2adc_shape rather than the um2adc
 * conversion used for raw counts.
 */
#include "kessashapedatafromovr.h"

#include "kessaovrbarsamples.h"
#include "kessasensorutilsbase.h"

KessaShapeDataFromOVR::KessaShapeDataFromOVR(QSharedPointer<KessaSensorUtilsBase> sensorUtils,
                                             const KessaOVRBarSamples &samples)
{
    for (const KessaOVRSample *sample : samples.Samples)
        data.append(unsigned(sensorUtils->um2adc_shape(sample->y)));
}
