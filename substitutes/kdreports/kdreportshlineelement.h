#ifndef KDREPORTSHLINEELEMENT_H
#define KDREPORTSHLINEELEMENT_H

#include "kdreportselement.h"

namespace KDReports {

// A horizontal line across the text width, as a paragraph of its own.
class KDREPORTS_EXPORT HLineElement : public Element
{
public:
    HLineElement();
    ~HLineElement() override;

private:
    std::unique_ptr<Element> clone() const override;
    void build(Builder &builder) const override;
};

} // namespace KDReports

#endif // KDREPORTSHLINEELEMENT_H
