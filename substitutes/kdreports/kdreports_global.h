/*
 * Exports symbols while the library itself is built, and imports them otherwise.
 */
#ifndef KDREPORTS_GLOBAL_H
#define KDREPORTS_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(KDREPORTS_LIBRARY)
#  define KDREPORTS_EXPORT Q_DECL_EXPORT
#else
#  define KDREPORTS_EXPORT Q_DECL_IMPORT
#endif

#endif // KDREPORTS_GLOBAL_H
