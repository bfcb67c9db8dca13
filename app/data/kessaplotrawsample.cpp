/*
 * Reads one sample of a bar and converts it, first to micrometres through the sensor utils, then
 * to the height unit in use. The record carries its own bar and position and a shared pointer to
 * the utils.
 */
#include "kessaplotrawsample.h"

#include "kessaplotmeasurementdata.h"

#include <kessalocaleunits.h>
#include <kessasensorutilsbase.h>

#include <fnlocaleunits.h>

#include <limits>

KessaPlotRawSample::KessaPlotRawSample() = default;

KessaPlotRawSample::KessaPlotRawSample(const QSharedPointer<KessaSensorUtilsBase> &sensorUtils,
                                       const KessaPlotBar &bar, int barIndex, int indexInBar)
    : m_sensorUtils(sensorUtils)
    , m_bar(bar)
    , m_barIndex(barIndex)
    , m_indexInBar(indexInBar)
    , m_valid(true)
{
}

KessaPlotRawSample::KessaPlotRawSample(const KessaPlotMeasurementData *data, int index)
{
    // With null data the record keeps its defaults: isValid() is false and, with no sensor utils,
    // getMicrometres() answers -999.
    if (data)
        *this = data->rawSample(index);
}

int KessaPlotRawSample::getBarIndex() const
{
    return m_barIndex;
}

int KessaPlotRawSample::getIndexInBar() const
{
    return m_indexInBar;
}

bool KessaPlotRawSample::isValid() const
{
    return m_valid;
}

const KessaPlotBar &KessaPlotRawSample::getBar() const
{
    return m_bar;
}

int KessaPlotRawSample::getMicrometres() const
{
    unsigned int sample = 0;
    if (!m_sensorUtils || !m_bar.readSample(m_indexInBar, sample))
        return kNoSampleMicrometres;
    return m_sensorUtils->adc2um_shape(static_cast<int>(sample));
}

// No number where the calibration cannot convert the sample: 0 or a clamped
// count would be a profile the sensor never measured.
double KessaPlotRawSample::getDisplayValue() const
{
    // This test comes before getMicrometres(), whose int result has no way to carry a NaN.
    if (m_sensorUtils && !m_sensorUtils->convertsSamples())
        return std::numeric_limits<double>::quiet_NaN();
    return KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Height)
        ->convertInValue(getMicrometres());
}
