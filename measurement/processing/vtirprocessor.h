#ifndef VTIRPROCESSOR_H
#define VTIRPROCESSOR_H

#include "bar.h"
#include "kessawidgets_export.h"
#include "vtirvalue.h"

#include <QList>
#include <QObject>

// Variable runout: for every bar, the lowest and the highest bar of the window
// of span bars starting at it, wrapping past the last bar.
class KESSAWIDGETS_EXPORT VtirProcessor : public QObject
{
    Q_OBJECT

public:
    explicit VtirProcessor(QObject *parent = nullptr);
    ~VtirProcessor() override;

    // 0 switches VTIR off.
    void setSpan(unsigned int span) { m_span = span; }
    bool process(const QList<Bar> &bars);
    VtirValue calcValueForSpan(const QList<Bar> &bars, int start, int span) const;

    QList<VtirValue> getValues() const { return m_values; }
    // The largest height difference, the first of equal ones; all zero without values.
    VtirValue getMaxValue() const;

private:
    QList<VtirValue> m_values;
    unsigned int m_span = 0;
};

#endif // VTIRPROCESSOR_H
