#include "kessadatasetstore.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <memory>
#include <optional>

#include <sys/stat.h>

#include "kessadataset.h"
#include "kessapcmeasurement.h"
#include "kessawaitcursor.h"

namespace {

constexpr int kRefreshDelayMs = 500;
// The longest a slice of freeing closed measurements holds the event loop.
constexpr qint64 kFreeSliceMs = 20;

// 0 when there is no folder at the path.
quint64 folderInode(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return 0;
    return quint64(status.st_ino);
}

// The wait cursor while a data set reads its folder. It ends with the reading,
// before the data set announces deleted measurements: their listeners may ask
// the user something.
class ReadingCursor
{
public:
    KessaDataSet::LoadProgress progress()
    {
        return [this](int done, int total) {
            if (done == total)
                m_cursor.reset();
            else if (!m_cursor)
                m_cursor.emplace();
        };
    }

private:
    std::optional<KessaWaitCursor> m_cursor;
};

} // namespace

KessaDataSetStore::KessaDataSetStore()
    : m_refreshTimer(new QTimer(this))
    , m_watcher(new QFileSystemWatcher(this))
    , m_listingThread(new QThread(this))
    , m_listingContext(new QObject)
{
    m_listingThread->setObjectName(QStringLiteral("folder listing"));
    m_listingContext->moveToThread(m_listingThread);
    m_listingThread->start();
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(kRefreshDelayMs);
    connect(m_refreshTimer, &QTimer::timeout, this, &KessaDataSetStore::refreshInBackground);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_refreshTimer,
            QOverload<>::of(&QTimer::start));
    connect(m_watcher, &QFileSystemWatcher::fileChanged, m_refreshTimer,
            QOverload<>::of(&QTimer::start));
}

// A listing running ends at its next file; what it found is dropped with the
// store's queued events.
KessaDataSetStore::~KessaDataSetStore()
{
    m_stopListing = true;
    m_listingThread->quit();
    m_listingThread->wait();
    delete m_listingContext;
}

QSharedPointer<KessaDataSet> KessaDataSetStore::findDataSet(const QString &dataSetName) const
{
    return m_dataSetsByName.value(dataSetName);
}

QSharedPointer<KessaDataSet> KessaDataSetStore::findDataSetOfFolder(const QString &folder) const
{
    const QString path = KessaDataSet::resolvedFolder(folder);
    for (const QSharedPointer<KessaDataSet> &dataSet : m_dataSets) {
        if (dataSet->getPath() == path)
            return dataSet;
    }
    return {};
}

QSharedPointer<KessaPCMeasurement> KessaDataSetStore::findMeasurement(const QString &dataSetName,
                                                                      const QString &fileName) const
{
    const QSharedPointer<KessaDataSet> dataSet = findDataSet(dataSetName);
    return dataSet ? dataSet->findMeasurement(fileName) : QSharedPointer<KessaPCMeasurement>();
}

void KessaDataSetStore::setUnsavedChanges(const UnsavedChanges &unsavedChanges)
{
    m_unsavedChanges = unsavedChanges;
}

// The folder open already, whatever it was reached through, or another folder
// of that name.
QSharedPointer<KessaDataSet> KessaDataSetStore::openDataSetLike(const QSharedPointer<KessaDataSet> &dataSet) const
{
    const QSharedPointer<KessaDataSet> open = findDataSetOfFolder(dataSet->getPath());
    return open ? open : m_dataSetsByName.value(dataSet->getName());
}

namespace {

// What a wait and its job share: the job may outlive the wait (CONTRIBUTING.md,
// "Threads").
struct Waiting {
    std::atomic<int> done{0};
    std::atomic<int> total{0};
    // No call queued: the next figures post one.
    std::atomic<bool> told{true};
    // The rest on the waiting thread only.
    bool telling = false;
    bool jobEnded = false;
    KessaDataSet::LoadProgress progress;
    // Null once the wait is over.
    QEventLoop *loop = nullptr;
};

// A listener that runs the event loop (a modal progress dialog does) meets the
// next call inside its own: that one is left to the outer call, so the stack
// does not grow with the files.
void tell(Waiting &waiting)
{
    if (waiting.telling || !waiting.loop)
        return;
    waiting.telling = true;
    do {
        waiting.told = true;
        waiting.progress(waiting.done, waiting.total);
    } while (!waiting.told && waiting.loop);
    waiting.telling = false;
}

} // namespace

// The listing thread tells its progress through one queued call at a time,
// which takes the newest figures when it runs: tens of thousands of files post
// no more calls than the event loop takes. The job goes back to this thread
// with its end, so that what it holds is released where it was made.
bool KessaDataSetStore::waitForListing(ListingJob job, const KessaDataSet::LoadProgress &progress)
{
    const auto waiting = std::make_shared<Waiting>();
    waiting->progress = progress;
    QMetaObject::invokeMethod(
        m_listingContext,
        [this, waiting, job = std::move(job), hasProgress = bool(progress), probe = m_listingProbe]() mutable {
            KessaDataSet::LoadProgress post;
            if (hasProgress || probe) {
                post = [this, waiting, hasProgress, probe](int done, int total) {
                    if (probe)
                        probe(done, total);
                    if (!hasProgress)
                        return;
                    waiting->done = done;
                    waiting->total = total;
                    if (waiting->told.exchange(false))
                        QMetaObject::invokeMethod(this, [waiting]() { tell(*waiting); }, Qt::QueuedConnection);
                };
            }
            job(post);
            QMetaObject::invokeMethod(
                this,
                [waiting, job = std::move(job)]() {
                    waiting->jobEnded = true;
                    if (waiting->loop)
                        waiting->loop->quit();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    QEventLoop loop;
    waiting->loop = &loop;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (waiting->jobEnded && !waiting->told)
        tell(*waiting);
    waiting->loop = nullptr;
    waiting->progress = KessaDataSet::LoadProgress();
    return waiting->jobEnded;
}

// The new data set takes its listing on the listing thread too, and the
// listing goes there (CONTRIBUTING.md, "Threads"): taking tens of thousands of
// measurements here would stop the event loop for longer than it may. A wait
// cut short leaves both to the job, which ends here.
QSharedPointer<KessaDataSet> KessaDataSetStore::readFolder(const QString &folder,
                                                           const KessaDataSet::LoadProgress &progress)
{
    struct FirstOpen {
        QSharedPointer<KessaDataSet> dataSet;
        KessaDataSet::Listing listing;
    };
    const auto open = std::make_shared<FirstOpen>();
    open->dataSet.reset(new KessaDataSet(folder, KessaDataSet::Unread));
    open->listing = open->dataSet->listingRequest();
    open->listing.measurementsThread = thread();
    const bool read = waitForListing(
        [this, open](const KessaDataSet::LoadProgress &post) {
            KessaDataSet::list(open->listing, post, &m_stopListing);
            // Measurements not taken belong to this thread: they go with the job.
            if (open->dataSet->takeIfCurrent(open->listing))
                open->listing = KessaDataSet::Listing();
        },
        progress);
    return read ? open->dataSet : QSharedPointer<KessaDataSet>();
}

void KessaDataSetStore::setListingProbe(const KessaDataSet::LoadProgress &probe)
{
    m_listingProbe = probe;
}

// A listing whose data set changed meanwhile gives way to a reading here.
bool KessaDataSetStore::refreshAndWait(const KessaDataSet::LoadProgress &progress)
{
    if (m_refreshing) {
        m_refreshPending = true;
        return true;
    }
    m_refreshing = true;
    watchAgain();
    const QList<QSharedPointer<KessaDataSet>> dataSets = m_dataSets;
    const auto listings = std::make_shared<QVector<KessaDataSet::Listing>>();
    listings->reserve(dataSets.size());
    for (const QSharedPointer<KessaDataSet> &dataSet : dataSets) {
        listings->append(dataSet->listingRequest());
        listings->last().readChanged = true;
    }
    bool listed = false;
    {
        KessaWaitCursor cursor;
        listed = waitForListing(
            [this, listings](const KessaDataSet::LoadProgress &post) {
                for (KessaDataSet::Listing &listing : *listings)
                    KessaDataSet::list(listing, post, &m_stopListing);
            },
            progress);
    }
    if (listed) {
        for (int i = 0; i < dataSets.size(); ++i) {
            const QSharedPointer<KessaDataSet> &dataSet = dataSets.at(i);
            if (m_dataSets.contains(dataSet) && !takeAndAnnounce(dataSet, listings->at(i)))
                reloadNow(dataSet);
        }
        watchRefusedFiles();
    }
    endRefreshing();
    return listed;
}

void KessaDataSetStore::addDataSet(QSharedPointer<KessaDataSet> dataSet)
{
    if (openDataSetLike(dataSet)) {
        refreshAndWait();
        // Watched as well, as long as the watcher holds it.
        if (!m_watchCounts.contains(dataSet->getPath()))
            watch(dataSet->getPath());
        return;
    }
    connect(dataSet.data(), &KessaDataSet::sigMeasurementDeleted, this, &KessaDataSetStore::sigMeasurementDeleted);
    connect(dataSet.data(), &KessaDataSet::sigFilesSkipped, this,
            [this, open = dataSet.toWeakRef()](const QHash<QString, KessaDataSet::Failure> &newlySkipped) {
                if (const QSharedPointer<KessaDataSet> dataSet = open.toStrongRef())
                    Q_EMIT filesSkipped(dataSet, newlySkipped);
            });
    m_dataSets.append(dataSet);
    m_dataSetsByName.insert(dataSet->getName(), dataSet);
    Q_EMIT storeChangedAdded(dataSet);
    watch(dataSet->getPath());
    watch(QFileInfo(dataSet->getPath()).absolutePath());
    watchRefusedFiles();
    compareNamesSinceListing(dataSet);
}

// A file that arrived between the first open's reading of the names and the
// watch is in neither: the names are compared once more, on the listing
// thread, now that the watch is set, and a difference sets off the re-read a
// notice would. A watch set before the reading would have its notices dropped
// during the wait.
void KessaDataSetStore::compareNamesSinceListing(const QSharedPointer<KessaDataSet> &dataSet)
{
    const KessaDataSet::Listing listed = dataSet->listingRequest();
    QMetaObject::invokeMethod(
        m_listingContext,
        [this, folder = listed.folder, known = listed.known, skipped = dataSet->getSkippedFiles()]() {
            const QStringList paths = KessaDataSet::measurementFilePaths(folder);
            bool missed = paths.size() != known.size() + skipped.size();
            for (int i = 0; !missed && i < paths.size(); ++i)
                missed = !known.contains(paths.at(i)) && !skipped.contains(paths.at(i));
            if (missed)
                QMetaObject::invokeMethod(m_refreshTimer, QOverload<>::of(&QTimer::start), Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void KessaDataSetStore::removeDataSet(QSharedPointer<KessaDataSet> dataSet)
{
    disconnect(dataSet.data(), nullptr, this, nullptr);
    unwatch(dataSet->getPath());
    unwatch(QFileInfo(dataSet->getPath()).absolutePath());
    m_running.remove(dataSet.data());
    const int row = m_dataSets.indexOf(dataSet);
    if (row >= 0) {
        m_dataSets.removeAt(row);
        m_dataSetsByName.remove(dataSet->getName());
    }
    watchRefusedFiles();
    // Held here, the measurements outlive the data set and every listener's list,
    // and go a slice at a time once the event loop runs again.
    const bool idle = m_freeing.isEmpty();
    m_freeing.append(dataSet->getMeasurements());
    Q_EMIT storeChangedRemoved(dataSet);
    if (idle && !m_freeing.isEmpty())
        QTimer::singleShot(0, this, &KessaDataSetStore::freeSlice);
}

void KessaDataSetStore::freeSlice()
{
    QElapsedTimer slice;
    slice.start();
    for (int n = 0; !m_freeing.isEmpty(); ++n) {
        if (n % 64 == 63 && slice.elapsed() >= kFreeSliceMs)
            break;
        m_freeing.removeLast();
    }
    if (!m_freeing.isEmpty())
        QTimer::singleShot(0, this, &KessaDataSetStore::freeSlice);
}

void KessaDataSetStore::refresh()
{
    if (m_refreshing) {
        m_refreshPending = true;
        return;
    }
    m_refreshing = true;
    do {
        m_refreshPending = false;
        watchAgain();
        reloadAll();
        watchRefusedFiles();
    } while (m_refreshPending);
    endRefreshing();
}

void KessaDataSetStore::endRefreshing()
{
    m_refreshing = false;
    if (m_refreshPending)
        refresh();
    if (m_backgroundPending) {
        m_backgroundPending = false;
        refreshInBackground();
    }
}

void KessaDataSetStore::refreshInBackground()
{
    if (m_refreshing) {
        m_backgroundPending = true;
        return;
    }
    watchAgain();
    const QList<QSharedPointer<KessaDataSet>> dataSets = m_dataSets;
    for (const QSharedPointer<KessaDataSet> &dataSet : dataSets)
        startListing(dataSet);
}

// The listing carries values only, with a ticket (CONTRIBUTING.md, "Threads").
void KessaDataSetStore::startListing(const QSharedPointer<KessaDataSet> &dataSet)
{
    Running &running = m_running[dataSet.data()];
    if (running.ticket != 0) {
        running.again = true;
        return;
    }
    running.ticket = ++m_lastTicket;
    KessaDataSet::Listing listing = dataSet->listingRequest();
    listing.readChanged = true;
    KessaDataSet *key = dataSet.data();
    const quint64 ticket = running.ticket;
    QMetaObject::invokeMethod(
        m_listingContext,
        [this, key, ticket, listing]() mutable {
            KessaDataSet::list(listing, KessaDataSet::LoadProgress(), &m_stopListing);
            QMetaObject::invokeMethod(
                this, [this, key, ticket, listing]() { listingArrived(key, ticket, listing); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

// Back from the listing thread: only the newest listing of a folder is taken,
// and only while the data set is as it was when it was asked for; otherwise
// the folder is listed again.
void KessaDataSetStore::listingArrived(KessaDataSet *key, quint64 ticket, const KessaDataSet::Listing &listing)
{
    const auto running = m_running.find(key);
    if (running == m_running.end() || running->ticket != ticket)
        return; // the data set was closed
    const bool again = running->again;
    m_running.erase(running);
    QSharedPointer<KessaDataSet> dataSet;
    for (const QSharedPointer<KessaDataSet> &open : qAsConst(m_dataSets)) {
        if (open.data() == key)
            dataSet = open;
    }
    if (!dataSet)
        return;
    if (m_refreshing) {
        m_backgroundPending = true;
        return;
    }
    if (again || !dataSet->isCurrent(listing)) {
        startListing(dataSet);
        return;
    }
    m_refreshing = true;
    takeAndAnnounce(dataSet, listing);
    watchRefusedFiles();
    endRefreshing();
}

// False, and nothing changed or emitted, where the data set changed since it
// was listed.
bool KessaDataSetStore::takeAndAnnounce(const QSharedPointer<KessaDataSet> &dataSet,
                                        const KessaDataSet::Listing &listing)
{
    const QList<QSharedPointer<KessaPCMeasurement>> before = dataSet->getMeasurements();
    QList<KessaDataSet::Replacement> replacements;
    if (!dataSet->takeIfCurrent(
            listing, [this](const QSharedPointer<KessaPCMeasurement> &m) { return mayReplace(m); }, &replacements))
        return false;
    if (before != dataSet->getMeasurements())
        Q_EMIT storeChanged(dataSet);
    announceReplacements(replacements);
    return true;
}

// Edits not yet saved keep the measurement as it is; its save asks before it
// writes over the other program's file.
bool KessaDataSetStore::mayReplace(const QSharedPointer<KessaPCMeasurement> &measurement) const
{
    return !m_unsavedChanges || !m_unsavedChanges(measurement);
}

void KessaDataSetStore::reloadAll()
{
    const QList<QSharedPointer<KessaDataSet>> dataSets = m_dataSets;
    for (const QSharedPointer<KessaDataSet> &dataSet : dataSets)
        reloadNow(dataSet);
}

// Read again here, and the files changed on disk read anew where they may be.
void KessaDataSetStore::reloadNow(const QSharedPointer<KessaDataSet> &dataSet)
{
    {
        ReadingCursor cursor;
        if (dataSet->reload(cursor.progress()))
            Q_EMIT storeChanged(dataSet);
    }
    rereadChanged(dataSet);
}

void KessaDataSetStore::rereadChanged(const QSharedPointer<KessaDataSet> &dataSet)
{
    QSet<QString> paths;
    for (const QSharedPointer<KessaPCMeasurement> &measurement : dataSet->getChangedOnDisk()) {
        if (mayReplace(measurement))
            paths.insert(KessaDataSet::resolvedPath(measurement->filePath));
    }
    if (!paths.isEmpty())
        reread(dataSet, paths);
}

void KessaDataSetStore::reloadMeasurement(QSharedPointer<KessaPCMeasurement> measurement)
{
    const QList<QSharedPointer<KessaDataSet>> dataSets = m_dataSets;
    for (const QSharedPointer<KessaDataSet> &dataSet : dataSets) {
        if (!dataSet->getMeasurements().contains(measurement))
            continue;
        ReadingCursor cursor;
        dataSet->removeMeasurement(measurement, cursor.progress());
        Q_EMIT storeChanged(dataSet);
    }
    watchRefusedFiles();
}

void KessaDataSetStore::watch(const QString &path)
{
    if (m_watchCounts[path]++ == 0)
        addWatch(path);
}

void KessaDataSetStore::addWatch(const QString &path)
{
    const quint64 inode = folderInode(path);
    if (inode != 0 && m_watcher->addPath(path))
        m_watchedInodes.insert(path, inode);
}

void KessaDataSetStore::unwatch(const QString &path)
{
    const auto it = m_watchCounts.find(path);
    if (it == m_watchCounts.end())
        return;
    if (--it.value() == 0) {
        m_watchCounts.erase(it);
        m_watchedInodes.remove(path);
        m_watcher->removePath(path);
    }
}

// Resolved as the data sets keep their folders: a file written through a link
// is known in the folder the link leads to.
// The watcher drops a folder that is deleted, and its watch goes with a folder
// moved away; the parent's watch tells when one is made again at the path, and
// from then on that one is watched. A stat a folder.
void KessaDataSetStore::watchAgain()
{
    const QStringList held = m_watcher->directories();
    const QSet<QString> watched(held.cbegin(), held.cend());
    const QStringList paths = m_watchCounts.keys();
    for (const QString &path : paths) {
        const quint64 inode = folderInode(path);
        if (inode == 0)
            continue;
        const bool isWatched = watched.contains(path);
        if (isWatched && m_watchedInodes.value(path) == inode)
            continue;
        if (isWatched)
            m_watcher->removePath(path);
        m_watchedInodes.remove(path);
        addWatch(path);
    }
}

// Only files that could not be read are watched one by one: a file copied in
// slowly is refused while incomplete, and its folder hears nothing of the rest
// of the copy. Few files, so the watch costs nothing for large folders.
void KessaDataSetStore::watchRefusedFiles()
{
    QHash<QString, KessaFileStamp> refused;
    for (const QSharedPointer<KessaDataSet> &dataSet : qAsConst(m_dataSets)) {
        const QHash<QString, KessaFileStamp> files = dataSet->getRefusedFiles();
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            refused.insert(it.key(), it.value());
    }
    const QStringList held = m_watcher->files();
    for (const QString &file : held) {
        if (!refused.contains(file))
            m_watcher->removePath(file);
    }
    const QSet<QString> watched(held.cbegin(), held.cend());
    bool missed = false;
    for (auto it = refused.cbegin(); it != refused.cend(); ++it) {
        if (watched.contains(it.key()))
            continue;
        m_watcher->addPath(it.key());
        // Written to between its listing and its watch: nothing else would tell.
        missed = missed || KessaFileStamp::of(it.key()) != it.value();
    }
    if (missed)
        m_refreshTimer->start();
}

void KessaDataSetStore::reloadFiles(const QStringList &filePaths)
{
    QSet<QString> paths;
    for (const QString &filePath : filePaths)
        paths.insert(KessaDataSet::resolvedPath(filePath));
    const QList<QSharedPointer<KessaDataSet>> dataSets = m_dataSets;
    for (const QSharedPointer<KessaDataSet> &dataSet : dataSets)
        reread(dataSet, paths);
    watchRefusedFiles();
}

void KessaDataSetStore::reread(const QSharedPointer<KessaDataSet> &dataSet, const QSet<QString> &paths)
{
    QList<KessaDataSet::Replacement> replacements;
    {
        ReadingCursor cursor;
        replacements = dataSet->rereadFiles(paths, cursor.progress());
    }
    if (replacements.isEmpty())
        return;
    Q_EMIT storeChanged(dataSet);
    announceReplacements(replacements);
}

void KessaDataSetStore::announceReplacements(const QList<KessaDataSet::Replacement> &replacements)
{
    for (const KessaDataSet::Replacement &replacement : replacements) {
        if (replacement.replacement)
            Q_EMIT sigMeasurementReplaced(replacement.replaced, replacement.replacement);
        else
            Q_EMIT sigMeasurementDeleted(replacement.replaced);
    }
}

void KessaDataSetStore::moveMeasurement(QSharedPointer<KessaPCMeasurement> measurement)
{
    if (!measurement)
        return;
    const QList<QSharedPointer<KessaDataSet>> dataSets = m_dataSets;
    for (const QSharedPointer<KessaDataSet> &dataSet : dataSets) {
        QList<QSharedPointer<KessaPCMeasurement>> displaced;
        {
            ReadingCursor cursor;
            if (!dataSet->adoptMeasurement(measurement, displaced, cursor.progress())) {
                if (!dataSet->getMeasurements().contains(measurement))
                    continue;
                dataSet->removeMeasurement(measurement, cursor.progress());
            }
        }
        Q_EMIT storeChanged(dataSet);
        for (const QSharedPointer<KessaPCMeasurement> &old : qAsConst(displaced))
            Q_EMIT sigMeasurementReplaced(old, measurement);
    }
    watchRefusedFiles();
}
