#ifndef KESSASELECTEDMEASUREMENTSHEADER_H
#define KESSASELECTEDMEASUREMENTSHEADER_H

#include "kessaselectedmeasurementmodelitem.h"

// The column titles of the plot list; they follow the first row's measurement
// and the VTIR span that every row with VTIR shares.
class KessaSelectedMeasurementsHeader : public KessaSelectedMeasurementModelItem
{
public:
    KessaSelectedMeasurementsHeader();
    ~KessaSelectedMeasurementsHeader() override;

    QVariant data(int column, int role) const override;
    void setVtirValue(int value);

private:
    QString title(int column) const;
    QString vtirTitle() const;

    qint32 vtirValue = 0;
};

#endif // KESSASELECTEDMEASUREMENTSHEADER_H
