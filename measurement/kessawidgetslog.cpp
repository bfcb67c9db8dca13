/*
 * Holds the one definition of the category that its header declares; a second would not link.
 */
#include "kessawidgetslog.h"

Q_LOGGING_CATEGORY(lcKessaWidgets, "kessa.widgets")
