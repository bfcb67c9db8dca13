#ifndef MEASUREMENTFIXTURE_H
#define MEASUREMENTFIXTURE_H

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QSharedPointer>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

#include <kessabardata.h>
#include <kessameasurement.h>
#include <kessameasurementprotobufwriter.h>
#include <kessanativefilename.h>
#include <kessashapedata.h>

// Small measurements for the data-side tests, written by our own writer.
namespace fixture {

inline void setBars(KessaMeasurement &measurement, const QVector<int> &values)
{
    measurement.getBarData()->data.clear();
    for (int value : values) {
        KessaBarSample bar;
        bar.value = value;
        measurement.getBarData()->data.append(bar);
    }
}

inline KessaMeasurement commutator(const QVector<int> &values, const QString &machine = {})
{
    KessaMeasurement measurement;
    measurement.hasCommutatorDetails = true;
    measurement.machineDetails.name = machine;
    setBars(measurement, values);
    return measurement;
}

inline KessaMeasurement slipRing(const QVector<int> &values, const QString &machine = {})
{
    KessaMeasurement measurement;
    measurement.hasSlipRingDetails = true;
    measurement.machineDetails.name = machine;
    setBars(measurement, values);
    return measurement;
}

// Bars of equal width over a shape profile: bar i covers samples
// [i * (width + gap), ...) and its gap follows.
inline void setShape(KessaMeasurement &measurement, int width, int gap, unsigned int level)
{
    auto &bars = measurement.getBarData()->data;
    auto &samples = measurement.getShapeData()->data;
    samples.clear();
    for (int i = 0; i < bars.size(); ++i) {
        bars[i].position = static_cast<unsigned int>(samples.size());
        bars[i].width = static_cast<unsigned int>(width);
        bars[i].gapWidth = static_cast<unsigned int>(gap);
        for (int s = 0; s < width; ++s)
            samples.append(level);
        for (int s = 0; s < gap; ++s)
            samples.append(level / 2);
    }
}

// The folder's names as the file system holds them, bytes and all.
inline QList<QByteArray> rawNames(const QString &folder)
{
    QList<QByteArray> names;
    DIR *dir = ::opendir(KessaNativeFileName::encode(folder).constData());
    while (const dirent *entry = dir ? ::readdir(dir) : nullptr) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    if (dir)
        ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

inline bool write(const KessaMeasurement &measurement, const QString &path)
{
    KessaMeasurementProtoBufWriter writer(path);
    return writer.writeMeasurement(measurement);
}

inline bool setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

// As an editor saves: the same file, truncated and written again, so that its
// folder sees no change.
inline bool rewriteInPlace(const QString &path, const KessaMeasurement &content)
{
    QTemporaryDir elsewhere;
    const QString written = elsewhere.filePath(QStringLiteral("other.tvr"));
    QFile source(written);
    if (!write(content, written) || !source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    QFile target(path);
    return target.open(QIODevice::ReadWrite | QIODevice::Truncate) && target.write(bytes) == bytes.size();
}

// Returns once a change made now gives a file a later change time than path's:
// the kernel's clock for it moves in ticks of some milliseconds, and a rewrite
// within the tick of the last change would look like no change at all.
inline bool waitForNextChangeTime(const QString &path)
{
    struct stat file;
    if (::stat(KessaNativeFileName::encode(path).constData(), &file) != 0)
        return false;
    QTemporaryDir probeDir;
    const QByteArray probe = QFile::encodeName(probeDir.filePath(QStringLiteral("probe")));
    for (int attempt = 0; attempt < 1000000; ++attempt) {
        QFile touched(QFile::decodeName(probe));
        struct stat now;
        if (!touched.open(QIODevice::WriteOnly) || !touched.resize(attempt % 2)
            || ::stat(probe.constData(), &now) != 0)
            return false;
        if (now.st_ctim.tv_sec > file.st_ctim.tv_sec
            || (now.st_ctim.tv_sec == file.st_ctim.tv_sec && now.st_ctim.tv_nsec > file.st_ctim.tv_nsec))
            return true;
    }
    return false;
}

} // namespace fixture

#endif // MEASUREMENTFIXTURE_H
