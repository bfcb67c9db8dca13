#include "kessameasurementfilename.h"

bool KessaMeasurementFileName::isAcceptable(const QString &name)
{
    // A leading "." hides the file from the data set; separators leave the folder.
    if (name.trimmed().isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString KessaMeasurementFileName::withExtension(const QString &name)
{
    if (name.endsWith(QLatin1String(".kes")) || name.endsWith(QLatin1String(".tvr")))
        return name;
    return name + QLatin1String(".tvr");
}
