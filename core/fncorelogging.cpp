/*
 * Defines the logging category that the core services' debug output goes to.
 */
#include "fncorelogging_p.h"

Q_LOGGING_CATEGORY(lcCore, "kessa.core")
