/*
 * Serves requests to scan for, list, copy to or from and delete on the box, with one new worker
 * for each. A request passes beginRequest(), connects the worker's answer, then startWorker() and
 * post() queue the call; the matching done slot saves results, drops the worker and emits the
 * public signal. The requests share the busy flag, one thread and what is known of the box: its
 * path from the scan, its device and identity from the listing. A scan therefore comes first, a
 * listing second, and copies or deletes after them. The version query alone reads the box directly
 * on the caller's thread.
 */
#include "kessapcboxsync.h"
#include "kessapcboxsyncworker.h"

#include <kessapclog.h>
#include <kessapcsettingkeys.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QThread>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kReleaseFileName = QStringLiteral("kessa14-release");
// The well-formed file is one short line; a larger one is no release file.
const qint64 kReleaseFileLimit = 4096;

// The bytes of a regular file of at most the limit, opened without blocking (a FIFO
// or a device there must not stop the caller, the GUI thread); null when the file
// is missing, a link, of another kind, larger or unreadable. A link is refused as
// the copies refuse one: it may lead off the box.
QByteArray readReleaseFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::lstat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kReleaseFileLimit)
        return QByteArray();
    // O_NOFOLLOW makes the open fail if a link took the name's place after lstat().
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    // One byte of room beyond the limit shows a file that grew after the size check: 4096 bytes
    // read pass, 4097 are refused below.
    QByteArray bytes(int(kReleaseFileLimit + 1), Qt::Uninitialized);
    qint64 done = 0;
    // Checked again on the open file: the name may lead elsewhere by now.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    while (ok && done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file and keeps what was read; an error discards all of it.
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        done += n;
    }
    ::close(fd);
    if (!ok || done > kReleaseFileLimit)
        return QByteArray();
    // The rest of the buffer was never initialised, so it is cut to the bytes read.
    bytes.truncate(int(done));
    return bytes;
}

// The folder downloads go to, read afresh at each call; empty when none is stored.
QString importDir()
{
    QSettings settings;
    settings.sync();
    return settings.value(kImportDirKey, QVariant()).toString();
}

} // namespace

KessaPCBoxSync::KessaPCBoxSync()
    : m_thread(new QThread)
{
    // The queued answer of a listing carries these hashes between threads, which needs the type
    // registered under this name.
    qRegisterMetaType<QHash<QString,QList<SyncEntry> > >("QHash<QString,QList<SyncEntry> >");
}

KessaPCBoxSync::~KessaPCBoxSync()
{
    // Null skips the test for pending workers, so the thread has ended before the workers living
    // on it are deleted.
    stopWorker(nullptr);
    // A worker still at work when its owner goes would answer no one.
    for (const QPointer<KessaPCBoxSyncWorker> &worker : qAsConst(m_workers))
        delete worker.data();
}

// Admits a request and makes its worker, or logs the refusal and returns null. A refused request
// returns false and brings no signal.
KessaPCBoxSyncWorker *KessaPCBoxSync::beginRequest(const char *refusal)
{
    if (m_busy == 1) {
        qCDebug(lcPc).noquote() << refusal;
        return nullptr;
    }
    m_busy = 1;
    auto *worker = new KessaPCBoxSyncWorker;
    m_workers.append(worker);
    return worker;
}

// Settles a request once its call was queued or not. If queuing failed, the worker goes and no
// answer will come. A scan keeps the busy flag until its answer; the other requests clear it here,
// so a further one is accepted while theirs still runs.
bool KessaPCBoxSync::post(KessaPCBoxSyncWorker *worker, bool posted, bool keepBusy)
{
    if (!posted) {
        stopWorker(worker);
        m_busy = 0;
        return false;
    }
    if (!keepBusy)
        m_busy = 0;
    return true;
}

bool KessaPCBoxSync::scanForBox(QString boxName)
{
    KessaPCBoxSyncWorker *worker = beginRequest("invalid state! (scanForBox)");
    if (!worker)
        return false;
    // Connected before the work starts, so no answer is missed; queued, so the slot runs on this
    // object's thread.
    connect(worker, &KessaPCBoxSyncWorker::doneScanForBox, this, &KessaPCBoxSync::doneScanForBox,
            Qt::QueuedConnection);
    startWorker(worker);
    return post(worker, QMetaObject::invokeMethod(worker, "scanForBox", Qt::QueuedConnection,
                                                  Q_ARG(QString, boxName)), true);
}

bool KessaPCBoxSync::createSyncList(QString localPath, QString remotePath, QList<MachineEntry> machines)
{
    KessaPCBoxSyncWorker *worker = beginRequest("invalid state! (createSyncList)");
    if (!worker)
        return false;
    connect(worker, &KessaPCBoxSyncWorker::doneCreatingSyncList, this,
            &KessaPCBoxSync::doneCreateSyncList, Qt::QueuedConnection);
    startWorker(worker);
    return post(worker, QMetaObject::invokeMethod(worker, "createAllSyncLists", Qt::QueuedConnection,
                                                  Q_ARG(QString, localPath), Q_ARG(QString, remotePath),
                                                  Q_ARG(QList<MachineEntry>, machines)), false);
}

bool KessaPCBoxSync::createSyncList(QString localPath, QString remotePath)
{
    return createSyncList(localPath, remotePath, QList<MachineEntry>());
}

bool KessaPCBoxSync::sync(QList<SyncEntry> entries, SyncDirection dir)
{
    KessaPCBoxSyncWorker *worker = beginRequest("invalid state! (sync)");
    if (!worker)
        return false;
    connect(worker, &KessaPCBoxSyncWorker::doneSync, this, &KessaPCBoxSync::doneSync,
            Qt::QueuedConnection);
    // Read now, at the request: a later change of the import folder does not affect this pass.
    const QString targetRoot = dir == Download ? importDir() : m_boxDriveInfo.boxPath;
    // A direct call, so it comes before startWorker() hands the worker to the other thread.
    worker->setBox(m_boxDriveInfo.boxPath, m_boxDevice, m_boxIdentity);
    startWorker(worker);
    return post(worker, QMetaObject::invokeMethod(worker, "sync", Qt::QueuedConnection,
                                                  Q_ARG(QList<SyncEntry>, entries),
                                                  Q_ARG(QString, targetRoot),
                                                  Q_ARG(SyncDirection, dir)), false);
}

bool KessaPCBoxSync::download(QList<SyncEntry> entries)
{
    return sync(entries, Download);
}

bool KessaPCBoxSync::upload(QList<SyncEntry> entries)
{
    return sync(entries, Upload);
}

bool KessaPCBoxSync::deleteRemote(QList<SyncEntry> entries)
{
    KessaPCBoxSyncWorker *worker = beginRequest("invalid state! (deleteRemote)");
    if (!worker)
        return false;
    connect(worker, &KessaPCBoxSyncWorker::doneDeleteRemotes, this,
            &KessaPCBoxSync::doneDeleteRemotes, Qt::QueuedConnection);
    worker->setBox(m_boxDriveInfo.boxPath, m_boxDevice, m_boxIdentity);
    startWorker(worker);
    return post(worker, QMetaObject::invokeMethod(worker, "deleteRemotes", Qt::QueuedConnection,
                                                  Q_ARG(QList<SyncEntry>, entries)), false);
}

// Only an idle thread takes a worker. One that arrives while the thread runs stays on the thread
// that created it, and its queued call is delivered there.
void KessaPCBoxSync::startWorker(KessaPCBoxSyncWorker *worker)
{
    if (m_thread->isRunning()) {
        qCDebug(lcPc) << "Worker thread still running, new worker not started";
        return;
    }
    worker->moveToThread(m_thread.get());
    m_thread->start(QThread::InheritPriority);
}

void KessaPCBoxSync::stopWorker(KessaPCBoxSyncWorker *worker)
{
    // Removed first, or the worker that has just answered would count as pending and keep the
    // thread running.
    m_workers.removeAll(worker);
    // Stopping the thread while a worker on it has not answered would drop that
    // worker's queued call unrun; its own answer stops the thread later.
    if (!worker || !hasPendingWorkerOnThread()) {
        // wait() returns after the call in progress has ended, so nothing runs on the worker when
        // it is deleted. If an unmoved worker answers while another is busy on the thread, this
        // step is skipped and only the unmoved one is deleted.
        m_thread->exit(0);
        m_thread->wait();
    }
    delete worker;
}

bool KessaPCBoxSync::hasPendingWorkerOnThread() const
{
    return std::any_of(m_workers.cbegin(), m_workers.cend(), [this](const QPointer<KessaPCBoxSyncWorker> &w) {
        return w && w->thread() == m_thread.get();
    });
}

void KessaPCBoxSync::doneScanForBox(KessaPCBoxSyncWorker *worker, QString boxPath, QString boxLabel)
{
    stopWorker(worker);
    m_busy = 0;
    // Device and identity belong to a listing of the previous scan's box; until the next listing
    // they count as unknown.
    m_boxDevice = 0;
    m_boxIdentity.clear();
    const bool complete = !boxPath.isEmpty() && !boxLabel.isEmpty();
    m_boxDriveInfo.boxPath = complete ? boxPath : QStringLiteral("");
    m_boxDriveInfo.boxLabel = complete ? boxLabel : QStringLiteral("");
    Q_EMIT scanDone(!boxPath.isEmpty());
}

void KessaPCBoxSync::doneCreateSyncList(KessaPCBoxSyncWorker *worker,
                                        QHash<QString,QList<SyncEntry> > syncListDownload,
                                        QHash<QString,QList<SyncEntry> > syncListUpload)
{
    qCDebug(lcPc) << "doneCreateSyncList " << worker << " " << syncListDownload.size() << syncListUpload.size();
    // A listing of some other root must not lend its device to the current box. The values are
    // read before stopWorker() deletes the worker.
    if (worker && worker->listedRoot() == m_boxDriveInfo.boxPath) {
        m_boxDevice = worker->listedBoxDevice();
        m_boxIdentity = worker->listedBoxIdentity();
    }
    stopWorker(worker);
    m_syncListDownload = syncListDownload;
    m_syncListUpload = syncListUpload;
    dumpSyncList(m_syncListDownload);
    dumpSyncList(m_syncListUpload);
    // Lists and flag are settled before the signal, so a receiver may fetch the lists or make a
    // new request at once.
    m_busy = 0;
    Q_EMIT syncListDone();
}

void KessaPCBoxSync::dumpSyncList(const QHash<QString,QList<SyncEntry> > &lists) const
{
    for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
        qCDebug(lcPc) << "DIR" << it.key();
        for (const SyncEntry &entry : it.value()) {
            qCDebug(lcPc).nospace() << "filename: " << entry.getFileName();
            qCDebug(lcPc).nospace() << "remote: " << QFileInfo::exists(entry.remotePath);
            qCDebug(lcPc).nospace() << "local: " << QFileInfo::exists(entry.localPath);
        }
    }
}

// Success means every file was copied: a pass whose copies all failed is no success.
void KessaPCBoxSync::doneSync(KessaPCBoxSyncWorker *worker, QStringList errorList)
{
    // Taken from the worker before it is deleted and stored before the signal, whose receivers may
    // ask isBoxGone().
    m_boxGone = worker && worker->isBoxGone();
    stopWorker(worker);
    m_busy = 0;
    Q_EMIT syncDone(errorList.isEmpty(), errorList);
}

void KessaPCBoxSync::doneDeleteRemotes(KessaPCBoxSyncWorker *worker, QStringList errorList)
{
    m_boxGone = worker && worker->isBoxGone();
    stopWorker(worker);
    m_busy = 0;
    Q_EMIT deleteRemotesDone(errorList.isEmpty(), errorList);
}

// Splits the release text at its first word "release": "Alpha Beta release 1.2 x" gives product
// "Alpha Beta" and version "1.2". Both are needed for true; after false, one of them may still be
// filled.
bool KessaPCBoxSync::getBoxVersion(QString &product, QString &version) const
{
    product = QString();
    version = QString();
    const QString boxPath = m_boxDriveInfo.boxPath;
    if (boxPath.isEmpty() || !QFileInfo(boxPath).isDir())
        return false;
    QByteArray bytes = readReleaseFile(QDir(boxPath).filePath(kReleaseFileName));
    if (bytes.isEmpty())
        return false;
    // Text from the first NUL byte on is ignored.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    const QStringList tokens = QString::fromUtf8(bytes).split(QLatin1Char(' '));
    for (int i = 0; i < tokens.size(); ++i) {
        if (tokens.at(i) == QLatin1String("release")) {
            if (i + 1 < tokens.size())
                version = tokens.at(i + 1);
            break;
        }
        // No space is put before the first word, so leading blanks vanish, while a double blank
        // between words is kept through its empty token.
        if (!product.isEmpty())
            product += QLatin1Char(' ');
        product += tokens.at(i);
    }
    return !product.isEmpty() && !version.isEmpty();
}
