#ifndef KESSAFILETEXT_H
#define KESSAFILETEXT_H

#include <QDateTime>
#include <QString>

#include <string>

// Texts and dates as measurement files hold them: single-byte Latin-1, and the
// date in the English text form "ddd MMM d hh:mm:ss yyyy" whatever the locale,
// because files travel between the box and computers set to other languages.
class KessaFileText
{
public:
    // A character outside Latin-1 becomes a question mark.
    static std::string toFile(const QString &text);
    // Reads up to the first zero byte.
    static QString fromFile(const std::string &bytes);

    // An invalid date gives an empty text; milliseconds are dropped.
    static QString dateToText(const QDateTime &date);
    // An empty or unreadable text gives an invalid date.
    static QDateTime dateFromText(const QString &text);
};

#endif // KESSAFILETEXT_H
