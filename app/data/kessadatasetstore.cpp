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

// The listing thread tells its progress through one queued call at a time,
// which takes the newest figures when it runs: tens of thousands of files post
// no more calls than the event loop takes. A listener that runs the event loop
// (a modal progress dialog does) meets the next call inside its own: that one
// is left to the outer call, so the stack does not grow with the files.
void KessaDataSetStore::waitForListing(const std::function<void(const KessaDataSet::LoadProgress &)> &job,
                                       const KessaDataSet::LoadProgress &progress)
{
    struct Telling {
        std::atomic<int> done{0};
        std::atomic<int> total{0};
        // No call queued: the next figures post one.
        std::atomic<bool> told{true};
        bool telling = false;
    };
    const auto figures = std::make_shared<Telling>();
    const auto tell = [figures, progress]() {
        if (figures->telling)
            return;
        figures->telling = true;
        do {
            figures->told = true;
            progress(figures->done, figures->total);
        } while (!figures->told);
        figures->telling = false;
    };
    QEventLoop loop;
    // Dropped with a call still queued to it once the job is over.
    QObject receiver;
    QMetaObject::invokeMethod(
        m_listingContext,
        [figures, tell, &job, &receiver, &loop, hasProgress = bool(progress)]() {
            KessaDataSet::LoadProgress post;
            if (hasProgress) {
                post = [figures, tell, &receiver](int done, int total) {
                    figures->done = done;
                    figures->total = total;
                    if (figures->told.exchange(false))
                        QMetaObject::invokeMethod(&receiver, tell, Qt::QueuedConnection);
                };
            }
            job(post);
            QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!figures->told)
        tell();
}

// The new data set takes its listing on the listing thread too, and the
// listing goes there: no one sees the data set before it is returned, and
// taking tens of thousands of measurements here would stop the event loop for
// longer than it may.
QSharedPointer<KessaDataSet> KessaDataSetStore::readFolder(const QString &folder,
                                                           const KessaDataSet::LoadProgress &progress)
{
    const QSharedPointer<KessaDataSet> dataSet(new KessaDataSet(folder, KessaDataSet::Unread));
    KessaDataSet::Listing listing = dataSet->listingRequest();
    listing.measurementsThread = thread();
    waitForListing(
        [this, &listing, unread = dataSet.data()](const KessaDataSet::LoadProgress &post) {
            KessaDataSet::list(listing, post, &m_stopListing);
            unread->apply(listing);
            listing = KessaDataSet::Listing();
        },
        progress);
    return dataSet;
}

// A listing whose data set changed meanwhile gives way to a reading here.
void KessaDataSetStore::refreshAndWait(const KessaDataSet::LoadProgress &progress)
{
    if (m_refreshing) {
        m_refreshPending = true;
        return;
    }
    m_refreshing = true;
    watchAgain();
    const QList<QSharedPointer<KessaDataSet>> dataSets = m_dataSets;
    QVector<KessaDataSet::Listing> listings;
    listings.reserve(dataSets.size());
    for (const QSharedPointer<KessaDataSet> &dataSet : dataSets) {
        listings.append(dataSet->listingRequest());
        listings.last().readChanged = true;
    }
    {
        KessaWaitCursor cursor;
        waitForListing(
            [this, &listings](const KessaDataSet::LoadProgress &post) {
                for (KessaDataSet::Listing &listing : listings)
                    KessaDataSet::list(listing, post, &m_stopListing);
            },
            progress);
    }
    for (int i = 0; i < dataSets.size(); ++i) {
        const QSharedPointer<KessaDataSet> &dataSet = dataSets.at(i);
        if (m_dataSets.contains(dataSet) && !applyListing(dataSet, listings.at(i)))
            reloadNow(dataSet);
    }
    watchRefusedFiles();
    endRefreshing();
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
    m_dataSets.append(dataSet);
    m_dataSetsByName.insert(dataSet->getName(), dataSet);
    Q_EMIT storeChangedAdded(dataSet);
    watch(dataSet->getPath());
    watch(QFileInfo(dataSet->getPath()).absolutePath());
    watchRefusedFiles();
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

// The listing carries values only, and the store waits for the thread before it
// goes: the thread never meets a measurement or a deleted store.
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
                this, [this, key, ticket, listing]() { listed(key, ticket, listing); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

// Only the newest listing of a folder is taken, and only while the data set is
// as it was when it was asked for; otherwise the folder is listed again.
void KessaDataSetStore::listed(KessaDataSet *key, quint64 ticket, const KessaDataSet::Listing &listing)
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
    takeListing(dataSet, listing);
}

void KessaDataSetStore::takeListing(const QSharedPointer<KessaDataSet> &dataSet,
                                    const KessaDataSet::Listing &listing)
{
    m_refreshing = true;
    applyListing(dataSet, listing);
    watchRefusedFiles();
    endRefreshing();
}

// False, and nothing changed, where the data set changed since it was listed.
bool KessaDataSetStore::applyListing(const QSharedPointer<KessaDataSet> &dataSet,
                                     const KessaDataSet::Listing &listing)
{
    const QList<QSharedPointer<KessaPCMeasurement>> before = dataSet->getMeasurements();
    QList<KessaDataSet::Replacement> replacements;
    if (!dataSet->apply(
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
