/*
 * Defines the logging category that the volume lookups write their debug lines to.
 */
#include "volumeinfolog.h"

Q_LOGGING_CATEGORY(lcVolumeInfo, "kessa.volumeinfo")
