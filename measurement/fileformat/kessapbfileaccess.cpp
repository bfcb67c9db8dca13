#include "kessapbfileaccess.h"

#include "kessasafefile.h"

#include <QFile>

#include <google/protobuf/message.h>

#include <limits>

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
    // One buffer and one write: streaming to the descriptor writes 8 KB blocks,
    // dozens of system calls for a file with shape data.
    const size_t size = message.ByteSizeLong();
    if (size > size_t(std::numeric_limits<int>::max())) {
        lastError = QStringLiteral("Writing file failed");
        return;
    }
    QByteArray bytes(int(size), Qt::Uninitialized);
    if (!message.SerializeToArray(bytes.data(), bytes.size())) {
        lastError = QStringLiteral("Writing file failed");
        return;
    }
    switch (KessaSafeFile::replace(path, bytes)) {
    case KessaSafeFile::Result::Saved:
        break;
    case KessaSafeFile::Result::CreateFailed:
        lastError = openFailedText;
        break;
    case KessaSafeFile::Result::WriteFailed:
        lastError = QStringLiteral("Writing file failed");
        break;
    }
}
