#ifndef QTJSON_H
#define QTJSON_H

#include "qdqtjson_export.h"

#include <QString>
#include <QVariant>

namespace QtJson {

// Parses a JSON text: an object gives a QVariantMap, an array a QVariantList, nested
// to any depth. On malformed text (a bare scalar included, and an object that names
// a key twice, at any depth) success is false and the result is an invalid variant.
QD_QTJSON_EXPORT QVariant parse(const QString &json, bool &success);

} // namespace QtJson

#endif // QTJSON_H
