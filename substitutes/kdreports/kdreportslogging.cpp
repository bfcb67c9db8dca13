/*
 * Defines the logging category used for the report code's messages.
 */
#include "kdreportslogging_p.h"

Q_LOGGING_CATEGORY(lcKDReports, "kessa.kdreports")
