/*
 * Forwards the sensor conversions to one shared KessaSensorUtilsBase object and guards it with a
 * mutex. Calls that go through the object hold the mutex until they return; calls to static
 * functions of the base class take no lock. The lock covers a single call, so a series of
 * conversions uses one calibration only as long as no other thread sets a new one in between.
 */
#include "kessasensorutils.h"

#include "kessasensorutilsbase.h"

#include <QMutex>
#include <QMutexLocker>

KessaSensorUtilsBase *KessaSensorUtils::s_instance = new KessaSensorUtilsBase;

namespace {

// Files are read on more than one thread, and each read sets the calibration.
QBasicMutex s_instanceMutex;

} // namespace

void KessaSensorUtils::resetCalibrationDefaults()
{
    QMutexLocker lock(&s_instanceMutex);
    s_instance->resetCalibrationDefaults();
}

void KessaSensorUtils::getCalibrationDefaults(double &ax, double &b)
{
    KessaSensorUtilsBase::getCalibrationDefaults(ax, b);
}

void KessaSensorUtils::setCalibrationData(double ax, double b)
{
    QMutexLocker lock(&s_instanceMutex);
    s_instance->setCalibrationData(ax, b);
}

void KessaSensorUtils::getCalibrationData(double &ax, double &b)
{
    // Reading both values under the setter's lock keeps a caller from getting ax of one
    // setCalibrationData() call with b of another.
    QMutexLocker lock(&s_instanceMutex);
    s_instance->getCalibrationData(ax, b);
}

int KessaSensorUtils::adc2um(int adc)
{
    QMutexLocker lock(&s_instanceMutex);
    return s_instance->adc2um(adc);
}

int KessaSensorUtils::adcDelta2um(int delta)
{
    QMutexLocker lock(&s_instanceMutex);
    return s_instance->adcDelta2um(delta);
}

int KessaSensorUtils::um2adc(int um)
{
    QMutexLocker lock(&s_instanceMutex);
    return s_instance->um2adc(um);
}

int KessaSensorUtils::umDelta2adc(int delta)
{
    QMutexLocker lock(&s_instanceMutex);
    return s_instance->umDelta2adc(delta);
}

int KessaSensorUtils::adc2um_shape(int adc)
{
    QMutexLocker lock(&s_instanceMutex);
    return s_instance->adc2um_shape(adc);
}

int KessaSensorUtils::um2adc_shape(int um)
{
    QMutexLocker lock(&s_instanceMutex);
    return s_instance->um2adc_shape(um);
}

int KessaSensorUtils::getAdcOffset()
{
    // This goes to a static function of the base class, so neither the shared object nor its lock
    // is involved.
    return KessaSensorUtilsBase::getAdcOffset();
}

double KessaSensorUtils::segmentSize()
{
    return KessaSensorUtilsBase::segmentSize();
}

int KessaSensorUtils::mm2pulses(double mm)
{
    return KessaSensorUtilsBase::mm2pulses(mm);
}

double KessaSensorUtils::pulses2mm(unsigned int pulses)
{
    return KessaSensorUtilsBase::pulses2mm(pulses);
}

double KessaSensorUtils::pulses2mm_precise(double pulses)
{
    return KessaSensorUtilsBase::pulses2mm_precise(pulses);
}
