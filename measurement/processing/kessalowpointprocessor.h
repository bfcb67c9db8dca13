/*
 * Offers the index and value of the lowest bar as a single result item.
 */
#ifndef KESSALOWPOINTPROCESSOR_H
#define KESSALOWPOINTPROCESSOR_H

#include "kessawidgets_export.h"
#include "kessabardataprocessor.h"

// The lowest bar.
class KESSAWIDGETS_EXPORT KessaLowpointProcessor : public KessaBarDataProcessor
{
public:
    explicit KessaLowpointProcessor(QSharedPointer<KessaBarData> barData);

    QString processorName() const override;
    // With an empty bar list the earlier result stays and is checked against the alarm again.
    void process() override;
    int numResults() const override;
    KessaInfoItem getResult(unsigned int index) const override;

private:
    KessaInfoItem m_result;
};

#endif // KESSALOWPOINTPROCESSOR_H
