#include "volumeinfo.h"
#include "volumeinfolog.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QStorageInfo>

#include <algorithm>

namespace {

struct TestVolumes
{
    QMutex mutex;
    bool active = false;
    QList<QPair<QString, QString>> volumes;
};

TestVolumes &testVolumes()
{
    static TestVolumes s_volumes;
    return s_volumes;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// udev names labels in /dev/disk/by-label with blanks and other bytes escaped as
// "\xHH"; Qt may hand that form on. Only two hexadecimal digits make an escape
// (a sign or a blank would pass a number parser), and the bytes are decoded whole:
// Qt's decoder of a byte array stops at a zero byte.
QString VolumeInfo::decodeLabel(const QString &name)
{
    if (!name.contains(QLatin1String("\\x")))
        return name;
    QByteArray bytes;
    const QByteArray raw = name.toUtf8();
    for (int i = 0; i < raw.size(); ++i) {
        if (raw.at(i) == '\\' && i + 3 < raw.size() && raw.at(i + 1) == 'x' && hexDigit(raw.at(i + 2)) >= 0
            && hexDigit(raw.at(i + 3)) >= 0) {
            bytes.append(char(hexDigit(raw.at(i + 2)) * 16 + hexDigit(raw.at(i + 3))));
            i += 3;
            continue;
        }
        bytes.append(raw.at(i));
    }
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

QStringList VolumeInfo::drives()
{
    TestVolumes &test = testVolumes();
    {
        QMutexLocker lock(&test.mutex);
        if (test.active) {
            QStringList roots;
            for (const auto &volume : qAsConst(test.volumes))
                roots.append(volume.first);
            return roots;
        }
    }
    QStringList roots;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        if (volume.isValid() && volume.isReady())
            roots.append(volume.rootPath());
    }
    qCDebug(lcVolumeInfo) << "mounted volumes" << roots;
    return roots;
}

QString VolumeInfo::label(const QString &root)
{
    TestVolumes &test = testVolumes();
    {
        QMutexLocker lock(&test.mutex);
        if (test.active) {
            for (const auto &volume : qAsConst(test.volumes)) {
                if (volume.first == root)
                    return volume.second;
            }
            return QString();
        }
    }
    const QStorageInfo volume(root);
    if (!volume.isValid() || !volume.isReady())
        return QString();
    return decodeLabel(volume.name());
}

bool VolumeInfo::isMounted(const QString &root)
{
    if (root.isEmpty())
        return false;
    TestVolumes &test = testVolumes();
    {
        QMutexLocker lock(&test.mutex);
        if (test.active) {
            return std::any_of(test.volumes.cbegin(), test.volumes.cend(),
                               [&root](const QPair<QString, QString> &volume) { return volume.first == root; });
        }
    }
    // Looked up afresh: the volume of a path is the mount that holds it, "/" for a
    // folder whose own volume is gone.
    const QStorageInfo volume(root);
    return volume.isValid() && volume.isReady() && QDir::cleanPath(volume.rootPath()) == QDir::cleanPath(root);
}

void VolumeInfo::setTestVolumes(const QList<QPair<QString, QString>> &volumes)
{
    TestVolumes &test = testVolumes();
    QMutexLocker lock(&test.mutex);
    test.active = true;
    test.volumes = volumes;
}

void VolumeInfo::clearTestVolumes()
{
    TestVolumes &test = testVolumes();
    QMutexLocker lock(&test.mutex);
    test.active = false;
    test.volumes.clear();
}
