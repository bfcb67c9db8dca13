#ifndef KESSAMEASUREMENTFROMOVR_H
#define KESSAMEASUREMENTFROMOVR_H

#include "kessawidgets_export.h"
#include "kessameasurement.h"

#include <QDateTime>
#include <QString>

class KessaOVRMeasurement;

// A legacy OVR-7100 recording converted into a measurement, with its runout
// and bar-to-bar maximum (commutator) or runout and low point (slip ring)
// evaluated. The conversion happens once, here; the result is an ordinary
// measurement.
class KESSAWIDGETS_EXPORT KessaMeasurementFromOVR : public KessaMeasurement
{
public:
    explicit KessaMeasurementFromOVR(const KessaOVRMeasurement &recording);
    ~KessaMeasurementFromOVR() override;

    // The legacy test time, e.g. "5 Mar 2010 (1:02:03pm)"; invalid when it does not match.
    static QDateTime convertDateTime(QString text);
};

#endif // KESSAMEASUREMENTFROMOVR_H
