#include "kessapbfileaccess.h"

#include <QFile>
#include <QSaveFile>

#include <google/protobuf/message.h>

bool KessaPBFileAccess::parse(const QString &path, google::protobuf::Message &message,
                              QString &lastError)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        lastError = QStringLiteral("Opening file failed");
        return false;
    }
    const int fd = file.handle();
    if (fd <= 0) {
        lastError = QStringLiteral("Invalid file handle");
        return false;
    }
    if (!message.ParseFromFileDescriptor(fd)) {
        lastError = QStringLiteral("Parsing protobuf data failed");
        return false;
    }
    file.close();
    return true;
}

void KessaPBFileAccess::save(const QString &path, const google::protobuf::Message &message,
                             const QString &openFailedText, QString &lastError)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        lastError = openFailedText;
        return;
    }
    const int fd = file.handle();
    if (fd <= 0) {
        lastError = QStringLiteral("Invalid file handle");
        file.cancelWriting();
        return;
    }
    if (!message.SerializeToFileDescriptor(fd)) {
        lastError = QStringLiteral("Writing file failed");
        file.cancelWriting();
        return;
    }
    if (!file.commit())
        lastError = QStringLiteral("Writing file failed");
}
