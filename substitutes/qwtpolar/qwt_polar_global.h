/*
 * Exports the polar classes when QWT_POLAR_LIBRARY is defined, otherwise imports them.
 */
#ifndef QWT_POLAR_GLOBAL_H
#define QWT_POLAR_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(QWT_POLAR_LIBRARY)
#  define QWT_POLAR_EXPORT Q_DECL_EXPORT
#else
#  define QWT_POLAR_EXPORT Q_DECL_IMPORT
#endif

#endif // QWT_POLAR_GLOBAL_H
