#ifndef KESSABARTIRPROCESSOR_H
#define KESSABARTIRPROCESSOR_H

#include "kessawidgets_export.h"
#include "kessabardataprocessor.h"

// Runout (TIR): the spread between the highest and the lowest bar.
class KESSAWIDGETS_EXPORT KessaBarTirProcessor : public KessaBarDataProcessor
{
public:
    explicit KessaBarTirProcessor(QSharedPointer<KessaBarData> barData);

    QString processorName() const override;
    void process() override;
    int numResults() const override;
    KessaInfoItem getResult(unsigned int index) const override;

private:
    KessaInfoItem m_result;
};

#endif // KESSABARTIRPROCESSOR_H
