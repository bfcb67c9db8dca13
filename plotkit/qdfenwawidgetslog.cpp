/*
 * Defines the logging category; without a level argument its message types start enabled.
 */
#include "qdfenwawidgetslog_p.h"

Q_LOGGING_CATEGORY(lcFenwaWidgets, "kessa.fenwawidgets")
