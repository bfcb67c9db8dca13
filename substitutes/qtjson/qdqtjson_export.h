/*
 * Exports the marked symbols when QD_QTJSON_LIBRARY is defined, otherwise imports them.
 */
#ifndef QDQTJSON_EXPORT_H
#define QDQTJSON_EXPORT_H

#include <QtCore/qglobal.h>

#if defined(QD_QTJSON_LIBRARY)
#  define QD_QTJSON_EXPORT Q_DECL_EXPORT
#else
#  define QD_QTJSON_EXPORT Q_DECL_IMPORT
#endif

#endif // QDQTJSON_EXPORT_H
