#include "kessadataset.h"

#include "kessapcmeasurement.h"

#include <kessapclog.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>

#include <sys/stat.h>

#include <kessafile.h>
#include <kessameasurementprotobufreader.h>

namespace {

// The file's modification time in whole seconds since the epoch, as
// QFileInfo::lastModified().toSecsSinceEpoch() gives it, without going through
// local time: that takes some microseconds a file, more than the stat itself.
qint64 modifiedSeconds(const QFileInfo &info)
{
    struct stat status;
    if (::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &status) != 0)
        return info.lastModified().toSecsSinceEpoch();
    const qint64 msecs = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
    return msecs / 1000;
}

} // namespace

// Newest first by whole seconds, ties by lower-cased name. Sorted here because
// QDir::Time compares milliseconds on some systems.
QFileInfoList KessaDataSet::listMeasurementFiles(const QString &folder)
{
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.kes"), QStringLiteral("*.tvr")});
    dir.setFilter(QDir::Files | QDir::Readable | QDir::Writable | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::NoSort);
    const QFileInfoList files = dir.entryInfoList();
    struct Entry {
        qint64 seconds;
        QString lowerName;
        QFileInfo info;
    };
    QVector<Entry> entries;
    entries.reserve(files.size());
    for (const QFileInfo &info : files)
        entries.append({modifiedSeconds(info), info.fileName().toLower(), info});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.seconds != b.seconds)
            return a.seconds > b.seconds;
        return a.lowerName < b.lowerName;
    });
    QFileInfoList sorted;
    sorted.reserve(entries.size());
    for (const Entry &entry : entries)
        sorted.append(entry.info);
    return sorted;
}

QString KessaDataSet::cleanPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// "/a//M//", "./M" or "M/" name the folder M: its files are matched by the
// paths the reader gives them, and the data set is named after it.
KessaDataSet::KessaDataSet(const QString &path, const LoadProgress &progress)
    : name(QDir(cleanPath(path)).dirName())
    , path(cleanPath(path))
{
    qRegisterMetaType<QSharedPointer<KessaPCMeasurement>>();
    load(this->path, progress);
}

KessaDataSet::~KessaDataSet() = default;

QString KessaDataSet::getName() const
{
    return name;
}

QString KessaDataSet::getPath() const
{
    return path;
}

bool KessaDataSet::isValid() const
{
    return valid;
}

int KessaDataSet::getMeasurementCount() const
{
    return measurements.size();
}

QList<QSharedPointer<KessaPCMeasurement>> KessaDataSet::getMeasurements() const
{
    return measurements;
}

QStringList KessaDataSet::getMachineNames() const
{
    return machineNames;
}

QSharedPointer<KessaPCMeasurement> KessaDataSet::findMeasurement(const QString &fileName) const
{
    for (const QSharedPointer<KessaPCMeasurement> &measurement : measurements) {
        if (measurement->fileName == fileName)
            return measurement;
    }
    return {};
}

QList<QSharedPointer<KessaPCMeasurement>>
KessaDataSet::getMeasurementsForMachine(const QString &machineName) const
{
    QList<QSharedPointer<KessaPCMeasurement>> found;
    for (const QSharedPointer<KessaPCMeasurement> &measurement : measurements) {
        if (measurement->machineDetails.name == machineName)
            found.append(measurement);
    }
    return found;
}

bool KessaDataSet::reload(const LoadProgress &progress)
{
    const QList<QSharedPointer<KessaPCMeasurement>> before = measurements;
    load(path, progress);
    return before != measurements;
}

bool KessaDataSet::removeMeasurement(QSharedPointer<KessaPCMeasurement> measurement,
                                     const LoadProgress &progress)
{
    drop(measurement);
    return reload(progress);
}

void KessaDataSet::drop(const QSharedPointer<KessaPCMeasurement> &measurement)
{
    measurements.removeAll(measurement);
    disconnect(measurement.data(), nullptr, this, nullptr);
}

// Dropped before the reading, the old measurements are not announced deleted:
// their files are there, with new content.
QList<KessaDataSet::Replacement> KessaDataSet::rereadFiles(const QSet<QString> &cleanFilePaths,
                                                           const LoadProgress &progress)
{
    QList<Replacement> replacements;
    const QList<QSharedPointer<KessaPCMeasurement>> listed = measurements;
    for (const QSharedPointer<KessaPCMeasurement> &measurement : listed) {
        if (cleanFilePaths.contains(cleanPath(measurement->filePath))) {
            replacements.append({measurement, {}});
            drop(measurement);
        }
    }
    if (replacements.isEmpty())
        return replacements;
    load(path, progress);
    for (Replacement &replacement : replacements) {
        const QString filePath = cleanPath(replacement.replaced->filePath);
        for (const QSharedPointer<KessaPCMeasurement> &measurement : qAsConst(measurements)) {
            if (cleanPath(measurement->filePath) == filePath) {
                replacement.replacement = measurement;
                break;
            }
        }
    }
    return replacements;
}

bool KessaDataSet::adoptMeasurement(QSharedPointer<KessaPCMeasurement> measurement,
                                    QList<QSharedPointer<KessaPCMeasurement>> &displaced,
                                    const LoadProgress &progress)
{
    const QString filePath = cleanPath(measurement->filePath);
    if (QFileInfo(filePath).absolutePath() != path)
        return false;
    const QList<QSharedPointer<KessaPCMeasurement>> listed = measurements;
    for (const QSharedPointer<KessaPCMeasurement> &other : listed) {
        if (other != measurement && cleanPath(other->filePath) == filePath) {
            displaced.append(other);
            drop(other);
        }
    }
    if (!measurements.contains(measurement)) {
        measurements.append(measurement);
        connect(measurement.data(), &KessaPCMeasurement::changed, this, &KessaDataSet::slotMeasurementChanged,
                Qt::UniqueConnection);
    }
    load(path, progress);
    return true;
}

void KessaDataSet::slotMeasurementChanged()
{
    Q_EMIT sigDatasetChanged();
}

void KessaDataSet::load(const QString &folder, const LoadProgress &progress)
{
    const QList<QSharedPointer<KessaPCMeasurement>> previous = measurements;
    // The old list stays visible until the new one is complete: a progress
    // listener may let the event loop run while files are read.
    measurements = readFolder(folder, previous, progress);
    announceDeleted(previous);
    if (!measurements.isEmpty())
        rebuildMachineNames();
}

QList<QSharedPointer<KessaPCMeasurement>>
KessaDataSet::readFolder(const QString &folder, const QList<QSharedPointer<KessaPCMeasurement>> &previous,
                         const LoadProgress &progress)
{
    // The first measurement of each path, so a reload costs one lookup per file.
    QHash<QString, QSharedPointer<KessaPCMeasurement>> byPath;
    for (auto it = previous.crbegin(); it != previous.crend(); ++it)
        byPath.insert(cleanPath((*it)->filePath), *it);

    KessaMeasurementProtoBufReader reader{QString()};
    const QFileInfoList files = listMeasurementFiles(folder);
    QList<QSharedPointer<KessaPCMeasurement>> loaded;
    for (int i = 0; i < files.size(); ++i) {
        if (progress)
            progress(i, files.size());
        const QString filePath = files.at(i).filePath();
        QSharedPointer<KessaPCMeasurement> measurement = byPath.value(filePath);
        if (!measurement)
            measurement = readMeasurement(reader, filePath);
        if (measurement)
            loaded.append(measurement);
    }
    if (progress)
        progress(files.size(), files.size());
    return loaded;
}

QSharedPointer<KessaPCMeasurement> KessaDataSet::readMeasurement(KessaMeasurementProtoBufReader &reader,
                                                                 const QString &filePath)
{
    reader.setFilepath(filePath);
    const QSharedPointer<KessaFile> file = reader.readMeasurementFile();
    if (!file) {
        qCDebug(lcPc) << "Failed to load measurement" << filePath;
        return {};
    }
    const KessaVersion &version = file->measurement.generalInfo.boxSwVersion;
    qCDebug(lcPc) << "Loaded new measurement" << filePath;
    qCDebug(lcPc).nospace() << "\tBox version: " << version.major << " " << version.minor << " "
                            << version.buildNr;
    auto measurement = QSharedPointer<KessaPCMeasurement>::create(file->measurement);
    connect(measurement.data(), &KessaPCMeasurement::changed, this, &KessaDataSet::slotMeasurementChanged);
    return measurement;
}

void KessaDataSet::announceDeleted(const QList<QSharedPointer<KessaPCMeasurement>> &previous)
{
    QSet<KessaPCMeasurement *> kept;
    for (const QSharedPointer<KessaPCMeasurement> &measurement : qAsConst(measurements))
        kept.insert(measurement.data());
    for (const QSharedPointer<KessaPCMeasurement> &old : previous) {
        if (!kept.contains(old.data()))
            Q_EMIT sigMeasurementDeleted(old);
    }
}

void KessaDataSet::rebuildMachineNames()
{
    machineNames.clear();
    valid = true;
    for (const QSharedPointer<KessaPCMeasurement> &measurement : measurements) {
        if (!machineNames.contains(measurement->machineDetails.name))
            machineNames.append(measurement->machineDetails.name);
    }
}
