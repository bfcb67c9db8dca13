#ifndef KESSAMAXBTBPROCESSOR_H
#define KESSAMAXBTBPROCESSOR_H

#include "kessawidgets_export.h"
#include "kessabardataprocessor.h"

// The largest step between neighbouring bars; the last bar neighbours the first.
class KESSAWIDGETS_EXPORT KessaMaxBTBProcessor : public KessaBarDataProcessor
{
public:
    explicit KessaMaxBTBProcessor(QSharedPointer<KessaBarData> barData);

    QString processorName() const override;
    void process() override;
    int numResults() const override;
    KessaInfoItem getResult(unsigned int index) const override;

private:
    KessaInfoItem m_result;
};

#endif // KESSAMAXBTBPROCESSOR_H
