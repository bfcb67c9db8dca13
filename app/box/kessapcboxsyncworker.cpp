#include "kessapcboxsyncworker.h"

#include "kessafoldermount.h"

#include <kessafailurereason.h>
#include <kessanativefilename.h>
#include <kessasafefile.h>
#include <kessapclog.h>

#include <volumeinfo.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <limits>

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QList<QByteArray> kMeasurementSuffixes = {QByteArrayLiteral(".kes"), QByteArrayLiteral(".tvr")};

// The dialog lists these texts to the user as they are, so they come translated;
// the reason, where one is known, follows.
QString copyFailed(const QString &name, const QString &reason = QString())
{
    const QString text = QCoreApplication::translate("KessaPCBoxSyncWorker", "Copy of %1 failed").arg(name);
    return reason.isEmpty() ? text : text + QStringLiteral(": ") + reason;
}

QString notDeleted(const QString &name, const QString &reason = QString())
{
    const QString text = QCoreApplication::translate("KessaPCBoxSyncWorker", "%1 could not be deleted.").arg(name);
    return reason.isEmpty() ? text : text + QStringLiteral(" (") + reason + QLatin1Char(')');
}

QString notAFile()
{
    return QCoreApplication::translate("KessaPCBoxSyncWorker", "something that is no measurement file is in the way");
}

// Names are read and written by their own bytes: a name that is no UTF-8 keeps them.
QByteArray native(const QString &path)
{
    return KessaNativeFileName::encode(path);
}

bool existsNatively(const QString &path)
{
    struct stat info;
    return !path.isEmpty() && ::lstat(native(path).constData(), &info) == 0;
}

// What a failure line calls each entry: the name of its file, taken from the path
// (the file may be gone by now), preferring the side named by fromRemote; with its
// machine folder where another entry of the same request has a file of that name in
// another folder. An entry without any path keeps the name the entry gives.
QStringList failureNames(const QList<SyncEntry> &entries, bool fromRemote)
{
    QList<QFileInfo> files;
    QHash<QString, QStringList> foldersByName;
    for (const SyncEntry &entry : entries) {
        const QString &preferred = fromRemote ? entry.remotePath : entry.localPath;
        const QString &other = fromRemote ? entry.localPath : entry.remotePath;
        const QFileInfo file(preferred.isEmpty() ? other : preferred);
        files.append(file);
        QStringList &folders = foldersByName[file.fileName()];
        if (!folders.contains(file.dir().dirName()))
            folders.append(file.dir().dirName());
    }
    QStringList names;
    for (int i = 0; i < entries.size(); ++i) {
        const QFileInfo &file = files.at(i);
        if (file.fileName().isEmpty())
            names.append(entries.at(i).getFileName());
        else if (foldersByName.value(file.fileName()).size() > 1)
            names.append(SyncEntry::shownName(file.dir().dirName() + QLatin1Char('/') + file.fileName()));
        else
            names.append(SyncEntry::shownName(file.fileName()));
    }
    return names;
}

// The path with every link resolved, by its own bytes; empty when it cannot be reached.
QString canonicalPath(const QString &path)
{
    char *resolved = path.isEmpty() ? nullptr : ::realpath(native(path).constData(), nullptr);
    if (!resolved)
        return QString();
    const QString canonical = KessaNativeFileName::decode(QByteArray(resolved));
    ::free(resolved);
    return canonical;
}

// An empty root would name the current folder: it counts as missing.
QString canonicalRoot(const QString &root)
{
    return canonicalPath(root);
}

bool liesInside(const QString &path, const QString &canonicalRootPath)
{
    const QString canonical = canonicalPath(path);
    if (canonical.isEmpty() || canonicalRootPath.isEmpty())
        return false;
    const QString prefix = canonicalRootPath.endsWith(QLatin1Char('/'))
            ? canonicalRootPath : canonicalRootPath + QLatin1Char('/');
    return canonical.startsWith(prefix);
}

// One file reached by two paths (a link, a hard link): no second copy of it.
bool isSameFile(const QString &a, const QString &b)
{
    struct stat first;
    struct stat second;
    return ::stat(native(a).constData(), &first) == 0
        && ::stat(native(b).constData(), &second) == 0
        && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// What tells a file changed: another file under the name, or the same one written.
struct FileState
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    struct timespec modified = {};
    // A writer can put the modification time back (touch -r, rsync -t); the change
    // time no one can set.
    struct timespec changed = {};
};

FileState stateOf(const struct stat &info)
{
    FileState state;
    state.device = info.st_dev;
    state.inode = info.st_ino;
    state.size = info.st_size;
    state.modified = info.st_mtim;
    state.changed = info.st_ctim;
    return state;
}

bool operator==(const FileState &a, const FileState &b)
{
    return a.device == b.device && a.inode == b.inode && a.size == b.size
        && a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec
        && a.changed.tv_sec == b.changed.tv_sec && a.changed.tv_nsec == b.changed.tv_nsec;
}

// The state of the regular file the path names itself; false for a link, a FIFO, a
// device, a folder or nothing at all.
bool readState(const QString &path, FileState &state)
{
    struct stat info;
    if (::lstat(native(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    state = stateOf(info);
    return true;
}

bool isUnchanged(const QString &path, const FileState &before)
{
    FileState now;
    return readState(path, now) && now == before;
}

// A copy's target or a file to delete: nothing there yet, or a regular file of its
// own (not a link that leads elsewhere, a FIFO, a device or a folder).
bool isRegularOrAbsent(const QString &path, bool absentAllowed, QString *reason = nullptr)
{
    struct stat info;
    if (::lstat(native(path).constData(), &info) != 0) {
        if (reason && errno != ENOENT)
            *reason = KessaFailureReason::of(errno);
        return absentAllowed && errno == ENOENT;
    }
    if (reason && !S_ISREG(info.st_mode))
        *reason = S_ISDIR(info.st_mode) ? KessaFailureReason::of(EISDIR) : notAFile();
    return S_ISREG(info.st_mode);
}

// The source of a copy, opened without waiting and without following a link: a FIFO
// or a device put in a listed file's place would otherwise hold the worker in open()
// for good, and the program with it. Whatever is not a regular file once open fails.
class SourceFile : public QFile
{
public:
    using QFile::QFile;

    bool open(OpenMode mode) override
    {
        const int fd = ::open(native(fileName()).constData(),
                              O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return false;
        struct stat info;
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !QFile::open(fd, mode, AutoCloseHandle)) {
            ::close(fd);
            return false;
        }
        return true;
    }
};

// 0 when the path cannot be reached.
quint64 deviceOf(const QString &path)
{
    struct stat info;
    return !path.isEmpty() && ::stat(native(path).constData(), &info) == 0 ? quint64(info.st_dev) : 0;
}

// The names of a folder's entries that pass the test, hidden ones left out as QDir
// leaves them out, by their own bytes, in the order of their names.
QStringList entryNames(const QString &folder, const std::function<bool(const QByteArray &path)> &passes)
{
    DIR *listing = folder.isEmpty() ? nullptr : ::opendir(native(folder).constData());
    if (!listing)
        return {};
    QStringList names;
    while (const dirent *entry = ::readdir(listing)) {
        if (entry->d_name[0] == '.')
            continue;
        if (passes(native(folder) + '/' + entry->d_name))
            names.append(KessaNativeFileName::decode(QByteArray(entry->d_name)));
    }
    ::closedir(listing);
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

// QDir would turn a name that is no UTF-8 into one that opens nothing, or leave it out.
QFileInfoList machineFolders(const QString &root)
{
    QFileInfoList folders;
    const QStringList names = entryNames(root, [](const QByteArray &path) {
        struct stat info;
        return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
    });
    for (const QString &name : names)
        folders.append(QFileInfo(QDir(root).filePath(name)));
    return folders;
}

// An empty root lists nothing, so neither does a machine folder under it.
QString machineFolder(const QString &root, const QString &folder)
{
    return root.isEmpty() ? QString() : QDir(root).filePath(folder);
}

// The readable measurement files of a folder, links left out, by their own bytes.
QFileInfoList measurementFiles(const QString &folder)
{
    QFileInfoList files;
    const QStringList names = entryNames(folder, [](const QByteArray &path) {
        const bool measurement = std::any_of(kMeasurementSuffixes.cbegin(), kMeasurementSuffixes.cend(),
                                             [&path](const QByteArray &suffix) {
                                                 return path.size() > suffix.size()
                                                        && path.right(suffix.size()).toLower() == suffix;
                                             });
        struct stat info;
        return measurement && ::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode)
               && ::access(path.constData(), R_OK) == 0;
    });
    for (const QString &name : names)
        files.append(QFileInfo(QDir(folder).filePath(name)));
    return files;
}

} // namespace

KessaPCBoxSyncWorker::KessaPCBoxSyncWorker()
    : m_openSource(defaultSourceOpener())
{
    qRegisterMetaType<MachineEntry>("MachineEntry");
    qRegisterMetaType<QList<MachineEntry>>("QList<MachineEntry>");
    qRegisterMetaType<QList<SyncEntry>>("QList<SyncEntry>");
    qRegisterMetaType<SyncDirection>("SyncDirection");
}

KessaPCBoxSyncWorker::SourceOpener KessaPCBoxSyncWorker::defaultSourceOpener()
{
    return [](const QString &path) { return std::make_unique<SourceFile>(path); };
}

KessaPCBoxSyncWorker::~KessaPCBoxSyncWorker() = default;

bool KessaPCBoxSyncWorker::removeFile(const QString &path)
{
    return QFile::remove(path);
}

void KessaPCBoxSyncWorker::setBox(const QString &root, quint64 device, const QByteArray &identity)
{
    m_boxRoot = root;
    m_boxDevice = device;
    m_boxIdentity = identity;
}

// Checked right before each file operation, so that a box unplugged or unmounted
// meanwhile fails the entry instead of filling, or emptying, the folder left behind.
bool KessaPCBoxSyncWorker::boxIsThere()
{
    if (m_boxRoot.isEmpty())
        return true;
    const bool there = VolumeInfo::isMounted(m_boxRoot)
            && (m_boxDevice == 0 || deviceOf(m_boxRoot) == m_boxDevice)
            && (m_boxIdentity.isEmpty() || KessaFolderMount::identityOf(m_boxRoot) == m_boxIdentity);
    if (!there) {
        qCDebug(lcPc).nospace() << "The box is no longer mounted at " << m_boxRoot;
        m_boxGone = true;
    }
    return there;
}

void KessaPCBoxSyncWorker::scanForBox(QString boxName)
{
    qCDebug(lcPc).nospace() << "scanForBox " << boxName;
    const QStringList drives = VolumeInfo::drives();
    qCDebug(lcPc).nospace() << "Found " << drives.size() << " drives";
    QString path;
    QString label;
    for (const QString &drive : drives) {
        const QString driveLabel = getVolumeLabel(drive);
        if (driveLabel.contains(boxName, Qt::CaseSensitive)) {
            path = drive;
            label = driveLabel;
        }
    }
    Q_EMIT doneScanForBox(this, path, label);
}

QString KessaPCBoxSyncWorker::getVolumeLabel(const QString &root) const
{
    return VolumeInfo::label(root).trimmed();
}

void KessaPCBoxSyncWorker::createAllSyncLists(QString rootLocalPath, QString rootRemotePath,
                                              QList<MachineEntry> machines)
{
    const auto download = createSyncList(rootLocalPath, rootRemotePath, machines, Download);
    const auto upload = createSyncList(rootLocalPath, rootRemotePath, machines, Upload);
    Q_EMIT doneCreatingSyncList(this, download, upload);
}

void KessaPCBoxSyncWorker::createDownloadSyncLists(QString rootLocalPath, QString rootRemotePath,
                                                   QList<MachineEntry> machines)
{
    Q_EMIT doneCreatingSyncList(this, createSyncList(rootLocalPath, rootRemotePath, machines, Download), {});
}

void KessaPCBoxSyncWorker::createUploadSyncLists(QString rootLocalPath, QString rootRemotePath,
                                                 QList<MachineEntry> machines)
{
    Q_EMIT doneCreatingSyncList(this, {}, createSyncList(rootLocalPath, rootRemotePath, machines, Upload));
}

QHash<QString, QList<SyncEntry>> KessaPCBoxSyncWorker::createSyncList(
        const QString &local, const QString &remote, const QList<MachineEntry> &machines,
        SyncDirection direction)
{
    qCDebug(lcPc).nospace() << "createSyncList: local - " << local << " remote - " << remote;
    m_listedRoot = remote;
    m_listedBoxDevice = deviceOf(remote);
    m_listedBoxIdentity = remote.isEmpty() ? QByteArray() : KessaFolderMount::identityOf(remote);
    const QString canonicalLocal = canonicalRoot(local);
    // One folder written two ways (a trailing "/", a link) is still one folder.
    if (local == remote || (!canonicalLocal.isEmpty() && canonicalLocal == canonicalRoot(remote))) {
        qCDebug(lcPc) << "Error: local and remote are equel. Aborting.";
        return {};
    }
    QStringList folders;
    if (machines.isEmpty()) {
        const QString source = direction == Download ? remote : local;
        const QString boxRoot = canonicalRoot(remote);
        const QFileInfoList listed = machineFolders(source);
        for (const QFileInfo &folder : listed) {
            // A link on the box must not lead the synchronisation off the box.
            if (direction == Download && !liesInside(folder.absoluteFilePath(), boxRoot))
                continue;
            qCDebug(lcPc).nospace() << "Preparing : " << folder.fileName();
            folders.append(folder.fileName());
        }
    } else {
        for (const MachineEntry &machine : machines)
            folders.append(machine.folderName);
    }
    QHash<QString, QList<SyncEntry>> lists;
    for (const QString &folder : qAsConst(folders)) {
        qCDebug(lcPc).nospace() << "createSyncListForDir: " << folder;
        const QList<SyncEntry> entries = createSyncListForDir(machineFolder(local, folder),
                                                              machineFolder(remote, folder), direction);
        if (!entries.isEmpty())
            lists.insert(folder, entries);
    }
    return lists;
}

QList<SyncEntry> KessaPCBoxSyncWorker::createSyncListForDir(const QString &localDir,
                                                            const QString &remoteDir,
                                                            SyncDirection direction) const
{
    const QString boxRoot = canonicalRoot(QFileInfo(remoteDir).absolutePath());
    const QFileInfoList localFiles = measurementFiles(localDir);
    const QFileInfoList remoteFiles = liesInside(remoteDir, boxRoot) ? measurementFiles(remoteDir)
                                                                    : QFileInfoList();
    const bool download = direction == Download;
    const QFileInfoList &sources = download ? remoteFiles : localFiles;
    const QFileInfoList &targets = download ? localFiles : remoteFiles;
    QList<SyncEntry> entries;
    for (const QFileInfo &source : sources) {
        const QString sourcePath = source.absoluteFilePath();
        qCDebug(lcPc).nospace() << "Checking: " << source.fileName();
        auto match = std::find_if(targets.cbegin(), targets.cend(), [&source](const QFileInfo &target) {
            return target.dir().dirName() == source.dir().dirName() && target.fileName() == source.fileName();
        });
        // A computer folder that leads into the box shows the box's own files: they
        // are neither copied onto themselves nor offered for deletion.
        if (match != targets.cend() && isSameFile(sourcePath, match->absoluteFilePath())) {
            qCDebug(lcPc).nospace() << "Same file on both sides: " << sourcePath;
            continue;
        }
        SyncEntry entry;
        QString &own = download ? entry.remotePath : entry.localPath;
        QString &other = download ? entry.localPath : entry.remotePath;
        own = sourcePath;
        if (match != targets.cend()) {
            qCDebug(lcPc).nospace() << "QList<QFileInfo>::iterator i: " << match->filePath();
            other = match->absoluteFilePath();
        }
        entries.append(entry);
        if (match == targets.cend())
            qCDebug(lcPc) << "not found";
    }
    return entries;
}

void KessaPCBoxSyncWorker::sync(QList<SyncEntry> entries, QString targetRootDir, SyncDirection direction)
{
    QStringList errorList;
    const QStringList names = failureNames(entries, direction == Download);
    for (int i = 0; i < entries.size(); ++i) {
        const SyncEntry &entry = entries.at(i);
        const QString &name = names.at(i);
        if (!boxIsThere()) {
            errorList.append(copyFailed(name));
            continue;
        }
        const QString sourcePath = direction == Download ? entry.remotePath : entry.localPath;
        const QFileInfo source(sourcePath);
        if (sourcePath.isEmpty() || !existsNatively(sourcePath)) {
            errorList.append(tr("%1 no source file path specified").arg(name));
            continue;
        }
        const QString targetDir = targetRootDir.isEmpty()
                ? QString() : QDir(targetRootDir).filePath(source.dir().dirName());
        // A link on the box must not lead an upload off the box.
        const bool offBox = direction != Download && QFileInfo::exists(targetDir)
                && !liesInside(targetDir, canonicalRoot(targetRootDir));
        QString reason;
        if (offBox)
            errorList.append(copyFailed(name, tr("its folder on the box leads off the box")));
        else if (!copyFile(source.absoluteFilePath(), targetDir, source.fileName(), true, &reason))
            errorList.append(copyFailed(name, reason));
    }
    // A box gone during the last entry is said too, not only by the next one's check.
    if (!entries.isEmpty())
        boxIsThere();
    Q_EMIT doneSync(this, errorList);
}

bool KessaPCBoxSyncWorker::copyFile(const QString &source, const QString &targetDir,
                                    const QString &targetName, bool overwrite, QString *reason) const
{
    // An empty root names no folder (QDir("") would be the current one).
    if (targetDir.isEmpty()) {
        *reason = KessaFailureReason::of(ENOENT);
        return false;
    }
    if (!existsNatively(targetDir) && ::mkdir(native(targetDir).constData(), 0777) != 0) {
        *reason = KessaFailureReason::of(errno);
        return false;
    }
    const QString target = QDir(targetDir).filePath(targetName);
    // The safe replace writes through a link, to wherever it leads, and would put the
    // copy in place of a FIFO or a device.
    if (!isRegularOrAbsent(target, true, reason))
        return false;
    if (!overwrite && existsNatively(target))
        return false;
    return replaceWithCopy(source, target, reason);
}

// The copy goes through the measurement writer's safe replace: the bytes reach a
// temporary file beside the target and replace it only once all are on disk, so a
// failed copy leaves the old file as it was, and a source that is the target
// itself survives. Measurement files are small enough to copy in one piece. A read
// that fails part-way (a drive pulled, a bad sector) or ends short of the size the
// source had when it was opened is a failed copy, never a shorter file. So is a
// source written or replaced while it was read: the bytes may mix two versions.
bool KessaPCBoxSyncWorker::replaceWithCopy(const QString &sourcePath, const QString &targetPath,
                                           QString *reason) const
{
    *reason = tr("the measurement could not be read");
    FileState opened;
    if (!readState(sourcePath, opened))
        return false;
    const std::unique_ptr<QIODevice> source = m_openSource(sourcePath);
    if (!source || !source->open(QIODevice::ReadOnly))
        return false;
    const auto *file = qobject_cast<QFileDevice *>(source.get());
    // The file opened must be the one looked at, not one put in its place meanwhile.
    struct stat info;
    if (file && file->handle() >= 0
            && (::fstat(file->handle(), &info) != 0 || !S_ISREG(info.st_mode) || !(stateOf(info) == opened)))
        return false;
    const qint64 size = source->size();
    if (size < 0 || size > std::numeric_limits<int>::max() - 1)
        return false;
    QByteArray bytes(int(size), Qt::Uninitialized);
    qint64 done = 0;
    char spare;
    for (;;) {
        // One byte past the size shows a source that grew meanwhile.
        const qint64 n = done < size ? source->read(bytes.data() + done, size - done) : source->read(&spare, 1);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        done += n;
        if (done > size)
            return false;
    }
    if (done != size || (file && file->error() != QFileDevice::NoError))
        return false;
    if (!isUnchanged(sourcePath, opened)) {
        *reason = tr("the measurement was changed while it was copied");
        return false;
    }
    if (KessaSafeFile::replace(targetPath, bytes, reason) != KessaSafeFile::Result::Saved)
        return false;
    reason->clear();
    return true;
}

void KessaPCBoxSyncWorker::deleteRemotes(QList<SyncEntry> entries)
{
    QStringList errorList;
    const QStringList names = failureNames(entries, true);
    for (int i = 0; i < entries.size(); ++i) {
        const SyncEntry &entry = entries.at(i);
        const QString &name = names.at(i);
        if (!boxIsThere()) {
            errorList.append(notDeleted(name));
            continue;
        }
        const QFileInfo remote(entry.remotePath);
        if (entry.remotePath.isEmpty() || !existsNatively(entry.remotePath)) {
            errorList.append(tr("%1 no remote file path specified").arg(name));
            continue;
        }
        // Only a measurement file itself is deleted, never a FIFO, a device or a link
        // put in its place.
        QString reason;
        if (!isRegularOrAbsent(remote.absoluteFilePath(), false, &reason))
            errorList.append(notDeleted(name, reason));
        else if (::unlink(native(remote.absoluteFilePath()).constData()) != 0)
            errorList.append(notDeleted(name, KessaFailureReason::of(errno)));
        const QDir folder = remote.absoluteDir();
        const QStringList rest = folder.entryList(QDir::Files | QDir::Readable | QDir::Writable
                                                  | QDir::NoDotAndDotDot);
        if (rest.isEmpty()) {
            qCDebug(lcPc).nospace() << "Deleting empty dir: " << folder.path();
            QDir().rmdir(folder.path());
        }
    }
    if (!entries.isEmpty())
        boxIsThere();
    Q_EMIT doneDeleteRemotes(this, errorList);
}
