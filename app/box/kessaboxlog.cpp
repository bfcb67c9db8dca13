/*
 * Defines the category lcKessaBox and the name that logging rules match.
 */
#include "kessaboxlog.h"

Q_LOGGING_CATEGORY(lcKessaBox, "kessa.pc.box")
