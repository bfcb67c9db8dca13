#ifndef KESSAMEASUREMENTFROMCSV_H
#define KESSAMEASUREMENTFROMCSV_H

#include "kessawidgets_export.h"
#include "kessameasurement.h"

class KessaCSVMeasurement;

// A measurement whose raw data holds the samples of a loaded CSV file.
class KESSAWIDGETS_EXPORT KessaMeasurementFromCSV : public KessaMeasurement
{
public:
    explicit KessaMeasurementFromCSV(const KessaCSVMeasurement &csv);
    ~KessaMeasurementFromCSV() override;
};

#endif // KESSAMEASUREMENTFROMCSV_H
