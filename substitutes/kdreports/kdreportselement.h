#ifndef KDREPORTSELEMENT_H
#define KDREPORTSELEMENT_H

#include "kdreports_global.h"

#include <memory>

namespace KDReports {

class Builder;

// Base of everything a report or its header holds. The report keeps a copy of an
// element when it is added, so the caller's element may go right after.
class KDREPORTS_EXPORT Element
{
public:
    virtual ~Element();

protected:
    Element() = default;
    Element(const Element &) = default;
    Element &operator=(const Element &) = default;

private:
    friend class Builder;
    friend class ReportPrivate;
    friend class Header;
    friend class Report;

    // The copy the report keeps: it holds everything build() needs.
    virtual std::unique_ptr<Element> clone() const = 0;
    // Writes the element at the builder's cursor.
    virtual void build(Builder &builder) const = 0;
};

} // namespace KDReports

#endif // KDREPORTSELEMENT_H
