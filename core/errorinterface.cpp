/*
 * Hands out consecutive error codes by reading the last one from a small file, adding one and
 * writing the result back. The new code is returned even when it cannot be stored.
 */
#include "errorinterface.h"

#include "fncorelogging_p.h"

#include <QCoreApplication>
#include <QFile>

#include <limits>

namespace {

const QString kFileName = QStringLiteral("/error.ini");

// Text that is no number, or an empty file, reads as 0, so the next code is 1; without a file it
// is 0.
int readLastCode(QFile &file)
{
    const QString line = QString::fromLatin1(file.readLine()).trimmed();
    return line.toInt(nullptr, 10);
}

} // namespace

ErrorInterface::ErrorInterface() = default;

ErrorInterface::~ErrorInterface() = default;

int ErrorInterface::getUniqueErrorCode()
{
    const QString path = QCoreApplication::applicationDirPath() + kFileName;
    QFile file(path);
    int code = 0;
    if (file.open(QIODevice::ReadOnly)) {
        const int last = readLastCode(file);
        // The largest code starts the count again, as a lost file does.
        code = last == std::numeric_limits<int>::max() ? 0 : last + 1;
        file.close();
    } else {
        qCDebug(lcCore) << "unable to open" << path;
    }
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QByteArray::number(code));
    else
        qCDebug(lcCore) << "unable to write" << path;
    return code;
}
