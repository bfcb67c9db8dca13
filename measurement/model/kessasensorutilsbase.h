#ifndef KESSASENSORUTILSBASE_H
#define KESSASENSORUTILSBASE_H

#include "kessawidgets_export.h"

// Converts the box's 12-bit sensor counts to micrometres and back with the
// sensor's linear calibration, and distance pulses to millimetres.
class KESSAWIDGETS_EXPORT KessaSensorUtilsBase
{
public:
    KessaSensorUtilsBase();

    void resetCalibrationDefaults();
    static void getCalibrationDefaults(double &ax, double &b);
    void setCalibrationData(double ax, double b);
    void getCalibrationData(double &ax, double &b) const;
    // Whether every 12-bit count converts to micrometres and back: a gain or offset
    // that is no finite number or 0, or one so large or small (1e308, 5e-324) that a
    // count or its inverse leaves the number range, would make up a profile.
    bool convertsSamples() const;

    int adc2um(int adc) const;
    int adc2um_shape(int adc) const;
    int adcDelta2um(int delta) const;
    int um2adc(int um) const;
    int um2adc_shape(int um) const;
    int umDelta2adc(int delta) const;

    static int getAdcOffset();
    // One distance pulse along the surface in millimetres: the measuring roller's
    // circumference over its pulses per turn, pi * 8.02 / 26.
    static constexpr double segmentSize() { return 0.9690605031457746; }
    static int mm2pulses(double mm);
    static double pulses2mm(unsigned int pulses);
    static double pulses2mm_precise(double pulses);

private:
    double m_gain;
    double m_offset;
};

#endif // KESSASENSORUTILSBASE_H
