#ifndef KDREPORTSABSTRACTTABLEELEMENT_H
#define KDREPORTSABSTRACTTABLEELEMENT_H

#include "kdreports.h"
#include "kdreportselement.h"

#include <QBrush>

class QTextTableFormat;

namespace KDReports {

// What every table has: its width and its border.
class KDREPORTS_EXPORT AbstractTableElement : public Element
{
public:
    ~AbstractTableElement() override;

    // Without a width the table is as wide as its contents need.
    void setWidth(qreal width, Unit unit = Percent);
    QBrush borderBrush() const;
    void setBorderBrush(const QBrush &brush);
    // Border width in millimetres, like the report's other lengths.
    void setBorder(qreal border);

protected:
    AbstractTableElement();
    AbstractTableElement(const AbstractTableElement &) = default;
    AbstractTableElement &operator=(const AbstractTableElement &) = default;

    QTextTableFormat tableFormat(const Builder &builder) const;

private:
    qreal m_widthPercent = 0;
    qreal m_border;
    QBrush m_borderBrush;
};

} // namespace KDReports

#endif // KDREPORTSABSTRACTTABLEELEMENT_H
