#include "kessadataset.h"

#include "kessapcmeasurement.h"

#include <kessapclog.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <kessafile.h>
#include <kessanativefilename.h>
#include <kessameasurementprotobufreader.h>

namespace {

// Whatever the case. Not through QDir::match: its regular expression matches no
// text holding a byte of a name of no UTF-8.
bool isMeasurementFileName(const QString &name)
{
    return name.endsWith(QLatin1String(".kes"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String(".tvr"), Qt::CaseInsensitive);
}

// A FIFO, a socket or a device under a measurement file's name: never opened
// (a FIFO would hold the reader), only named. A folder is no file to the user.
bool isSpecialFile(const QString &path)
{
    struct stat status;
    return ::stat(KessaNativeFileName::encode(path).constData(), &status) == 0 && !S_ISREG(status.st_mode)
        && !S_ISDIR(status.st_mode);
}

} // namespace

// The folder's names as the file system holds them: QDir decodes a name of no
// UTF-8 into one that opens nothing, and passes over its file.
QStringList KessaDataSet::entryNames(const QString &folder)
{
    QStringList names;
    DIR *dir = ::opendir(KessaNativeFileName::encode(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(KessaNativeFileName::decode(name));
    }
    ::closedir(dir);
    return names;
}

// Hidden files stay hidden, as QDir leaves them out.
bool KessaDataSet::isListedName(const QString &name)
{
    return !name.startsWith(QLatin1Char('.')) && isMeasurementFileName(name);
}

QStringList KessaDataSet::measurementFilePaths(const QString &folder)
{
    const QDir dir(folder);
    QStringList paths;
    for (const QString &name : entryNames(folder)) {
        if (isListedName(name))
            paths.append(dir.filePath(name));
    }
    return paths;
}

// Newest first by whole seconds, ties by lower-cased name. Sorted here because
// QDir::Time compares milliseconds on some systems. The one stat a file gives
// the order and the stamp that tells a changed file; as for QDir::Files, a link
// counts as the file it leads to. A FIFO of a measurement's name is listed too,
// so that its reader names it as skipped (and a measurement read from a file of
// that name stays, changed on disk).
QVector<KessaDataSet::ListedFile> KessaDataSet::listFiles(const QString &folder, QStringList *special)
{
    struct Entry {
        qint64 seconds;
        QString lowerName;
        ListedFile file;
    };
    const QDir dir(folder);
    QVector<Entry> entries;
    for (const QString &name : entryNames(folder)) {
        if (!isListedName(name))
            continue;
        const QString filePath = dir.filePath(name);
        const KessaFileStamp stamp = KessaFileStamp::of(filePath);
        const bool listed = stamp.isKnown() || stamp.kind == KessaFileStamp::Kind::Fifo;
        if (listed && ::access(KessaNativeFileName::encode(filePath).constData(), R_OK | W_OK) == 0)
            entries.append({stamp.modifiedSeconds(), name.toLower(), {QFileInfo(filePath), stamp}});
        else if (special && !stamp.isKnown() && isSpecialFile(filePath))
            special->append(filePath);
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
    , mount(KessaFolderMount::of(this->path))
{
    qRegisterMetaType<QSharedPointer<KessaPCMeasurement>>();
    load(progress);
}

KessaDataSet::KessaDataSet(const QString &path, UnreadTag)
    : name(QDir(cleanPath(path)).dirName())
    , path(resolvedFolder(path))
    , mount(KessaFolderMount::of(this->path))
{
    qRegisterMetaType<QSharedPointer<KessaPCMeasurement>>();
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

QHash<QString, KessaDataSet::Failure> KessaDataSet::getSkippedFiles() const
{
    return skipped;
}

bool KessaDataSet::reload(const LoadProgress &progress)
{
    const QList<QSharedPointer<KessaPCMeasurement>> before = measurements;
    load(progress);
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
    listChanged();
}

void KessaDataSet::listChanged()
{
    ++generation;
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
    load(progress);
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
    // "Save As" takes any name: a file the listing passes over is not the folder's.
    const QFileInfo file(resolvedPath(measurement->filePath));
    if (file.path() != path || !isMeasurementFileName(file.fileName()))
        return false;
    const QString filePath = file.filePath();
    const QList<QSharedPointer<KessaPCMeasurement>> listed = measurements;
    const QString prefix = folderPrefix();
    for (const QSharedPointer<KessaPCMeasurement> &other : listed) {
        if (other != measurement && keyOf(other, prefix) == filePath) {
            displaced.append(other);
            drop(other);
        }
    }
    // Listed already, it is cached under the path it had: the listing must know it by its new one.
    listChanged();
    if (!measurements.contains(measurement)) {
        measurements.append(measurement);
        connect(measurement.data(), &KessaPCMeasurement::changed, this, &KessaDataSet::slotMeasurementChanged,
                Qt::UniqueConnection);
    }
    load(progress);
    return true;
}

// A measurement renamed has another path: a listing asked for before is stale.
void KessaDataSet::slotMeasurementChanged()
{
    listChanged();
    Q_EMIT sigDatasetChanged();
}

// The old list stays visible until the new one is complete: a progress listener
// may let the event loop run while files are read. The list is taken whatever
// happened meanwhile, against the measurements known when the reading began.
void KessaDataSet::load(const LoadProgress &progress)
{
    const QHash<QString, QSharedPointer<KessaPCMeasurement>> known = byPath();
    Listing listing = listingRequest();
    list(listing, progress);
    take(listing, known, MayReplace(), nullptr);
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

// Kept while the list does not change, and made anew by each listing taken:
// the GUI thread's part of a listing is then one pass over the files.
const QHash<QString, QSharedPointer<KessaPCMeasurement>> &KessaDataSet::byPath() const
{
    if (cachedGeneration != generation) {
        const QString prefix = folderPrefix();
        cachedByPath.clear();
        cachedStamps.clear();
        cachedByPath.reserve(measurements.size());
        cachedStamps.reserve(measurements.size());
        for (auto it = measurements.crbegin(); it != measurements.crend(); ++it) {
            const QString key = keyOf(*it, prefix);
            cachedByPath.insert(key, *it);
            cachedStamps.insert(key, (*it)->fileStamp);
        }
        cachedGeneration = generation;
    }
    return cachedByPath;
}

KessaDataSet::Listing KessaDataSet::listingRequest() const
{
    Listing listing;
    listing.folder = path;
    byPath();
    listing.generation = generation;
    listing.known = cachedStamps;
    return listing;
}

bool KessaDataSet::isCurrent(const Listing &listing) const
{
    if (listing.generation != generation || listing.folder != path)
        return false;
    const QHash<QString, QSharedPointer<KessaPCMeasurement>> &known = byPath();
    if (known.size() != listing.known.size())
        return false;
    for (auto it = known.cbegin(); it != known.cend(); ++it) {
        const auto stamp = listing.known.constFind(it.key());
        if (stamp == listing.known.cend() || *stamp != it.value()->fileStamp) {
            // A stamp recorded since: the next listing asks with the new ones.
            cachedGeneration = 0;
            return false;
        }
    }
    return true;
}

// Reads only files, through a reader of its own, into values, and into
// measurements that no one sees before they belong to their thread: safe on
// any thread (CONTRIBUTING.md, "Threads").
void KessaDataSet::list(Listing &listing, const LoadProgress &progress, const std::atomic<bool> *stop)
{
    KessaMeasurementProtoBufReader reader{QString()};
    const QVector<ListedFile> files = listFiles(listing.folder, &listing.special);
    listing.paths.reserve(files.size());
    listing.stamps.reserve(files.size());
    for (int i = 0; i < files.size(); ++i) {
        if (stop && stop->load())
            return;
        if (progress)
            progress(i, files.size());
        const ListedFile &file = files.at(i);
        const QString filePath = file.info.filePath();
        listing.paths.append(filePath);
        listing.stamps.append(file.stamp);
        const auto known = listing.known.constFind(filePath);
        const bool unknown = known == listing.known.cend();
        if (!unknown && !(listing.readChanged && known->isKnown() && *known != file.stamp))
            continue;
        const QSharedPointer<KessaFile> read = readFile(reader, filePath);
        if (read && listing.measurementsThread) {
            auto measurement = QSharedPointer<KessaPCMeasurement>::create(read->measurement);
            measurement->fileStamp = file.stamp;
            measurement->moveToThread(listing.measurementsThread);
            listing.made.insert(filePath, measurement);
        } else {
            listing.read.insert(filePath, read);
            if (!read)
                listing.errors.insert(filePath, reader.getLastFailure());
        }
    }
    if (progress)
        progress(files.size(), files.size());
    listing.complete = true;
}

bool KessaDataSet::takeIfCurrent(const Listing &listing, const MayReplace &mayReplace,
                                 QList<Replacement> *replacements)
{
    if (!listing.complete || !isCurrent(listing))
        return false;
    const QHash<QString, QSharedPointer<KessaPCMeasurement>> known = byPath();
    take(listing, known, mayReplace, replacements);
    return true;
}

// A folder read again as it was (the same files, order and stamps, nothing
// refused) leaves the list and its caches as they are: taking tens of thousands
// of measurements anew would cost the GUI thread for nothing.
bool KessaDataSet::listsAsItIs(const Listing &listing,
                               const QHash<QString, QSharedPointer<KessaPCMeasurement>> &known) const
{
    if (listing.generation != generation || cachedGeneration != generation || !listing.special.isEmpty()
        || listing.paths.size() != measurements.size() || known.size() != measurements.size())
        return false;
    for (int i = 0; i < listing.paths.size(); ++i) {
        const QSharedPointer<KessaPCMeasurement> &measurement = measurements.at(i);
        const auto it = known.constFind(listing.paths.at(i));
        if (it == known.cend() || *it != measurement || !measurement->fileStamp.isKnown()
            || measurement->fileStamp != listing.stamps.at(i))
            return false;
    }
    return true;
}

void KessaDataSet::take(const Listing &listing, const QHash<QString, QSharedPointer<KessaPCMeasurement>> &known,
                        const MayReplace &mayReplace, QList<Replacement> *replacements)
{
    if (listsAsItIs(listing, known)) {
        refused.clear();
        skipped.clear();
        changed.clear();
        listChanged();
        cachedGeneration = generation;
        listedOnce = true;
        return;
    }
    const QHash<QString, Failure> skippedBefore = skipped;
    const QList<QSharedPointer<KessaPCMeasurement>> previous = measurements;
    QList<QSharedPointer<KessaPCMeasurement>> loaded;
    QHash<QString, QSharedPointer<KessaPCMeasurement>> listed;
    QHash<QString, KessaFileStamp> listedStamps;
    listed.reserve(listing.paths.size());
    listedStamps.reserve(listing.paths.size());
    QSet<KessaPCMeasurement *> replaced;
    refused.clear();
    skipped.clear();
    changed.clear();
    for (int i = 0; i < listing.paths.size(); ++i) {
        const QString &filePath = listing.paths.at(i);
        const KessaFileStamp &stamp = listing.stamps.at(i);
        QSharedPointer<KessaPCMeasurement> measurement = known.value(filePath);
        if (!measurement) {
            measurement = measurementOf(listing, filePath, stamp);
        } else if (!measurement->fileStamp.isKnown()) {
            measurement->fileStamp = stamp;
        } else if (measurement->fileStamp != stamp) {
            // Kept as it is unless the caller lets the file's new content in.
            const auto read = listing.read.constFind(filePath);
            if (replacements && read != listing.read.cend() && mayReplace && mayReplace(measurement)) {
                replaced.insert(measurement.data());
                disconnect(measurement.data(), nullptr, this, nullptr);
                const QSharedPointer<KessaPCMeasurement> replacement = measurementOf(*read, stamp);
                replacements->append({measurement, replacement});
                measurement = replacement;
            } else {
                changed.append(measurement);
            }
        }
        if (measurement) {
            loaded.append(measurement);
            listed.insert(filePath, measurement);
            listedStamps.insert(filePath, measurement->fileStamp);
        } else {
            refused.insert(filePath, stamp);
            skipped.insert(filePath, listing.errors.value(filePath));
        }
    }
    for (const QString &filePath : listing.special)
        skipped.insert(filePath, Failure::NotRegular);
    measurements = loaded;
    listChanged();
    cachedByPath = listed;
    cachedStamps = listedStamps;
    cachedGeneration = generation;
    QList<QSharedPointer<KessaPCMeasurement>> gone = previous;
    if (!replaced.isEmpty()) {
        gone.erase(std::remove_if(gone.begin(), gone.end(),
                                  [&](const QSharedPointer<KessaPCMeasurement> &m) {
                                      return replaced.contains(m.data());
                                  }),
                   gone.end());
    }
    announceDeleted(gone);
    if (!measurements.isEmpty())
        rebuildMachineNames();
    announceSkipped(skippedBefore);
}

void KessaDataSet::announceSkipped(const QHash<QString, Failure> &before)
{
    const bool first = !listedOnce;
    listedOnce = true;
    if (first)
        return;
    QHash<QString, Failure> newly;
    for (auto it = skipped.cbegin(); it != skipped.cend(); ++it) {
        if (!before.contains(it.key()))
            newly.insert(it.key(), it.value());
    }
    if (!newly.isEmpty())
        Q_EMIT sigFilesSkipped(newly);
}

QSharedPointer<KessaFile> KessaDataSet::readFile(KessaMeasurementProtoBufReader &reader, const QString &filePath)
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
    return file;
}

QSharedPointer<KessaPCMeasurement> KessaDataSet::measurementOf(const Listing &listing, const QString &filePath,
                                                              const KessaFileStamp &stamp)
{
    const auto made = listing.made.constFind(filePath);
    if (made == listing.made.cend())
        return measurementOf(listing.read.value(filePath), stamp);
    (*made)->folderMount = mount;
    connect(made->data(), &KessaPCMeasurement::changed, this, &KessaDataSet::slotMeasurementChanged);
    return *made;
}

QSharedPointer<KessaPCMeasurement> KessaDataSet::measurementOf(const QSharedPointer<KessaFile> &file,
                                                              const KessaFileStamp &stamp)
{
    if (!file)
        return {};
    auto measurement = QSharedPointer<KessaPCMeasurement>::create(file->measurement);
    measurement->fileStamp = stamp;
    measurement->folderMount = mount;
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
    // Tens of thousands of measurements of a few machines: a look-up each.
    QSet<QString> seen;
    for (const QSharedPointer<KessaPCMeasurement> &measurement : measurements) {
        const QString &machine = measurement->machineDetails.name;
        if (!seen.contains(machine)) {
            seen.insert(machine);
            machineNames.append(machine);
        }
    }
}
