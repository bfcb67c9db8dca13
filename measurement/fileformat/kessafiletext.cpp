#include "kessafiletext.h"

#include <QLocale>

#include <cstring>

std::string KessaFileText::toFile(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

QString KessaFileText::fromFile(const std::string &bytes)
{
    const char *begin = bytes.data();
    size_t length = bytes.size();
    if (const void *zero = std::memchr(begin, 0, length))
        length = size_t(static_cast<const char *>(zero) - begin);
    return QString::fromLatin1(begin, int(length));
}

QString KessaFileText::dateToText(const QDateTime &date)
{
    if (!date.isValid())
        return QString();
    // Qt 5's text date would use the machine's day and month names and add a
    // time-zone suffix to UTC times; files carry the English form without one.
    return QLocale::c().toString(date, QStringLiteral("ddd MMM d hh:mm:ss yyyy"));
}

QDateTime KessaFileText::dateFromText(const QString &text)
{
    // Qt's text-date parser reads the English names under every locale.
    return QDateTime::fromString(text, Qt::TextDate);
}
