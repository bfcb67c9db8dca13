#ifndef KESSASENSORUTILS_H
#define KESSASENSORUTILS_H

#include "kessawidgets_export.h"

class KessaSensorUtilsBase;

// The process-wide sensor conversions. Every file read sets their calibration
// from the file, or back to the defaults when the file carries none.
class KESSAWIDGETS_EXPORT KessaSensorUtils
{
public:
    static void resetCalibrationDefaults();
    static void getCalibrationDefaults(double &ax, double &b);
    static void setCalibrationData(double ax, double b);
    static void getCalibrationData(double &ax, double &b);

    static int adc2um(int adc);
    static int adcDelta2um(int delta);
    static int um2adc(int um);
    static int umDelta2adc(int delta);
    static int adc2um_shape(int adc);
    static int um2adc_shape(int um);

    static int getAdcOffset();
    static double segmentSize();
    static int mm2pulses(double mm);
    static double pulses2mm(unsigned int pulses);
    static double pulses2mm_precise(double pulses);

    // Created when the library loads, never freed.
    static KessaSensorUtilsBase *s_instance;

private:
    KessaSensorUtils() = delete;
};

#endif // KESSASENSORUTILS_H
