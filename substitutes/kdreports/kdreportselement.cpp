#include "kdreportselement.h"

namespace KDReports {

Element::~Element() = default;

} // namespace KDReports
