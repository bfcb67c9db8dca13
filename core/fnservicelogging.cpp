/*
 * Logging rules select this category by the string "kessa.core", not by lcFenwaServices.
 */
#include "fnservicelogging_p.h"

Q_LOGGING_CATEGORY(lcFenwaServices, "kessa.core")
