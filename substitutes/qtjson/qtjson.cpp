#include "qtjson.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace QtJson {

QVariant parse(const QString &json, bool &success)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    success = error.error == QJsonParseError::NoError && !document.isNull();
    if (!success)
        return QVariant();
    return document.toVariant();
}

} // namespace QtJson
