#ifndef KDREPORTS_H
#define KDREPORTS_H

#include "kdreports_global.h"

#include <QFlags>

namespace KDReports {

// Units of element widths.
enum Unit {
    Percent = 1 // of the text width
};

// Pages a header is drawn on; the report has one header, for odd and even pages alike.
enum HeaderLocation {
    OddPages = 0x02,
    EvenPages = 0x04
};
Q_DECLARE_FLAGS(HeaderLocations, HeaderLocation)
Q_DECLARE_OPERATORS_FOR_FLAGS(HeaderLocations)

// Values a header fills in for each page.
enum VariableType {
    PageNumber = 0,
    PageCount = 1
};

} // namespace KDReports

#endif // KDREPORTS_H
