/*
 * Defines a Qt logging category under the name fenwa.touchkit.
 */
#include "fnwtouchkitlogging_p.h"

Q_LOGGING_CATEGORY(lcTouchKit, "fenwa.touchkit")
