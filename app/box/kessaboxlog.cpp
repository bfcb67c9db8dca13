#include "kessaboxlog.h"

Q_LOGGING_CATEGORY(lcBox, "kessa.pc.box")
