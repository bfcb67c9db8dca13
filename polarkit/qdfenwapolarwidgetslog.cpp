/*
 * Defines the logging category that the library's debug output uses.
 */
#include "qdfenwapolarwidgetslog_p.h"

Q_LOGGING_CATEGORY(lcFenwaPolarWidgets, "kessa.fenwapolarwidgets")
