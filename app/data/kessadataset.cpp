#include "kessadataset.h"

#include "kessapclog.h"
#include "kessapcmeasurement.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>

#include <kessafile.h>
#include <kessameasurementprotobufreader.h>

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
        entries.append({info.lastModified().toSecsSinceEpoch(), info.fileName().toLower(), info});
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

KessaDataSet::KessaDataSet(const QString &path)
    : name(QDir(path).dirName())
    , path(path)
{
    qRegisterMetaType<QSharedPointer<KessaPCMeasurement>>();
    load(path);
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

bool KessaDataSet::reload()
{
    const QList<QSharedPointer<KessaPCMeasurement>> before = measurements;
    load(path);
    return before != measurements;
}

bool KessaDataSet::removeMeasurement(QSharedPointer<KessaPCMeasurement> measurement)
{
    measurements.removeAll(measurement);
    return reload();
}

void KessaDataSet::slotMeasurementChanged()
{
    emit sigDatasetChanged();
}

void KessaDataSet::load(const QString &folder)
{
    const QList<QSharedPointer<KessaPCMeasurement>> previous = measurements;
    measurements.clear();
    // The first measurement of each path, so a reload costs one lookup per file.
    QHash<QString, QSharedPointer<KessaPCMeasurement>> byPath;
    for (auto it = previous.crbegin(); it != previous.crend(); ++it)
        byPath.insert((*it)->filePath, *it);

    KessaMeasurementProtoBufReader reader{QString()};
    for (const QFileInfo &info : listMeasurementFiles(folder)) {
        const QString filePath = info.filePath();
        const QSharedPointer<KessaPCMeasurement> known = byPath.value(filePath);
        if (known) {
            measurements.append(known);
            continue;
        }
        reader.setFilepath(filePath);
        const QSharedPointer<KessaFile> file = reader.readMeasurementFile();
        if (!file) {
            qCDebug(lcPc) << "Failed to load measurement" << filePath;
            continue;
        }
        const KessaVersion &version = file->measurement.generalInfo.boxSwVersion;
        qCDebug(lcPc) << "Loaded new measurement" << filePath;
        qCDebug(lcPc).nospace() << "\tBox version: " << version.major << " " << version.minor
                                << " " << version.buildNr;
        auto measurement = QSharedPointer<KessaPCMeasurement>::create(file->measurement);
        connect(measurement.data(), &KessaPCMeasurement::changed, this,
                &KessaDataSet::slotMeasurementChanged);
        measurements.append(measurement);
    }
    QSet<KessaPCMeasurement *> kept;
    for (const QSharedPointer<KessaPCMeasurement> &measurement : measurements)
        kept.insert(measurement.data());
    for (const QSharedPointer<KessaPCMeasurement> &old : previous) {
        if (!kept.contains(old.data()))
            emit sigMeasurementDeleted(old);
    }
    if (!measurements.isEmpty())
        rebuildMachineNames();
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
