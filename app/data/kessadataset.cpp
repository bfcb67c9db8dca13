#include "kessadataset.h"

#include "kessapcmeasurement.h"

#include <kessapclog.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>

#include <kessafile.h>
#include <kessameasurementprotobufreader.h>

// Newest first by whole seconds, ties by lower-cased name. Sorted here because
// QDir::Time compares milliseconds on some systems. The one stat a file gives
// the order and the stamp that tells a changed file.
QVector<KessaDataSet::ListedFile> KessaDataSet::listFiles(const QString &folder)
{
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.kes"), QStringLiteral("*.tvr")});
    dir.setFilter(QDir::Files | QDir::Readable | QDir::Writable | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::NoSort);
    const QFileInfoList files = dir.entryInfoList();
    struct Entry {
        qint64 seconds;
        QString lowerName;
        ListedFile file;
    };
    QVector<Entry> entries;
    entries.reserve(files.size());
    for (const QFileInfo &info : files) {
        const KessaFileStamp stamp = KessaFileStamp::of(info.absoluteFilePath());
        const qint64 seconds =
            stamp.isKnown() ? stamp.modifiedSeconds() : info.lastModified().toSecsSinceEpoch();
        entries.append({seconds, info.fileName().toLower(), {info, stamp}});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.seconds != b.seconds)
            return a.seconds > b.seconds;
        return a.lowerName < b.lowerName;
    });
    QVector<ListedFile> sorted;
    sorted.reserve(entries.size());
    for (const Entry &entry : entries)
        sorted.append(entry.file);
    return sorted;
}

QFileInfoList KessaDataSet::listMeasurementFiles(const QString &folder)
{
    QFileInfoList files;
    for (const ListedFile &file : listFiles(folder))
        files.append(file.info);
    return files;
}

QString KessaDataSet::cleanPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString KessaDataSet::resolvedFolder(const QString &folder)
{
    const QString clean = cleanPath(folder);
    const QString canonical = QFileInfo(clean).canonicalFilePath();
    return canonical.isEmpty() ? clean : canonical;
}

// The file itself stays unresolved: a link in the folder is listed by its own name.
QString KessaDataSet::resolvedPath(const QString &filePath)
{
    const QFileInfo info(cleanPath(filePath));
    const QString folder = QFileInfo(info.path()).canonicalFilePath();
    if (folder.isEmpty())
        return info.filePath();
    return folder.endsWith(QLatin1Char('/')) ? folder + info.fileName()
                                             : folder + QLatin1Char('/') + info.fileName();
}

// "/a//M//", "./M" or "M/" name the folder M: the data set is named after the
// folder as the user gave it, and reads the folder its links lead to, so that
// one folder is one data set however it was reached. The folder is resolved
// once: it keeps its place while it is moved away and made again.
KessaDataSet::KessaDataSet(const QString &path, const LoadProgress &progress)
    : name(QDir(cleanPath(path)).dirName())
    , path(resolvedFolder(path))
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

QList<QSharedPointer<KessaPCMeasurement>> KessaDataSet::getChangedOnDisk() const
{
    return changed;
}

QHash<QString, KessaFileStamp> KessaDataSet::getRefusedFiles() const
{
    return refused;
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
    const QString prefix = folderPrefix();
    for (const QSharedPointer<KessaPCMeasurement> &measurement : listed) {
        if (cleanFilePaths.contains(keyOf(measurement, prefix))) {
            replacements.append({measurement, {}});
            drop(measurement);
        }
    }
    if (replacements.isEmpty())
        return replacements;
    load(path, progress);
    for (Replacement &replacement : replacements) {
        const QString filePath = keyOf(replacement.replaced, prefix);
        for (const QSharedPointer<KessaPCMeasurement> &measurement : qAsConst(measurements)) {
            if (keyOf(measurement, prefix) == filePath) {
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
    const QString filePath = resolvedPath(measurement->filePath);
    if (QFileInfo(filePath).path() != path)
        return false;
    const QList<QSharedPointer<KessaPCMeasurement>> listed = measurements;
    const QString prefix = folderPrefix();
    for (const QSharedPointer<KessaPCMeasurement> &other : listed) {
        if (other != measurement && keyOf(other, prefix) == filePath) {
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

QString KessaDataSet::folderPrefix() const
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// A measurement's file as the listing of this folder names it. Only a file
// bound to the folder through a link (a save through it) costs a resolution.
QString KessaDataSet::keyOf(const QSharedPointer<KessaPCMeasurement> &measurement, const QString &prefix)
{
    const QString clean = cleanPath(measurement->filePath);
    if (clean.startsWith(prefix) && clean.indexOf(QLatin1Char('/'), prefix.size()) < 0)
        return clean;
    return resolvedPath(clean);
}

QList<QSharedPointer<KessaPCMeasurement>>
KessaDataSet::readFolder(const QString &folder, const QList<QSharedPointer<KessaPCMeasurement>> &previous,
                         const LoadProgress &progress)
{
    // The first measurement of each path, so a reload costs one lookup per file.
    const QString prefix = folderPrefix();
    QHash<QString, QSharedPointer<KessaPCMeasurement>> byPath;
    for (auto it = previous.crbegin(); it != previous.crend(); ++it)
        byPath.insert(keyOf(*it, prefix), *it);

    KessaMeasurementProtoBufReader reader{QString()};
    const QVector<ListedFile> files = listFiles(folder);
    QList<QSharedPointer<KessaPCMeasurement>> loaded;
    refused.clear();
    changed.clear();
    for (int i = 0; i < files.size(); ++i) {
        if (progress)
            progress(i, files.size());
        const ListedFile &file = files.at(i);
        const QString filePath = file.info.filePath();
        QSharedPointer<KessaPCMeasurement> measurement = byPath.value(filePath);
        if (measurement) {
            // Kept as it is: whether it is read again is the store's call.
            if (!measurement->fileStamp.isKnown())
                measurement->fileStamp = file.stamp;
            else if (measurement->fileStamp != file.stamp)
                changed.append(measurement);
        } else {
            measurement = readMeasurement(reader, filePath);
            if (measurement)
                measurement->fileStamp = file.stamp;
            else
                refused.insert(filePath, file.stamp);
        }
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
