/*
 * Defines the category lcPc, which logging rules address as "kessa.pc".
 */
#include "kessapclog.h"

Q_LOGGING_CATEGORY(lcPc, "kessa.pc")
