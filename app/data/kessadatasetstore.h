#ifndef KESSADATASETSTORE_H
#define KESSADATASETSTORE_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>

#include <functional>

#include <atomic>

#include "kessadataset.h"

class QFileSystemWatcher;
class QThread;
class QTimer;
class KessaPCMeasurement;

// Every open data set, identified by its name and by its resolved folder; watches
// their folders, and the files that could not be read yet, and re-reads them
// 500 ms after the last change of a burst. A listed file that another program
// changed is read again unless its measurement has unsaved changes. The folders
// are listed and their files read on a thread of the store's own; what crosses
// and who owns what: CONTRIBUTING.md, "Threads".
class KessaDataSetStore : public QObject
{
    Q_OBJECT

public:
    KessaDataSetStore();
    ~KessaDataSetStore() override;

    QSharedPointer<KessaPCMeasurement> findMeasurement(const QString &dataSetName,
                                                       const QString &fileName) const;
    QSharedPointer<KessaDataSet> findDataSet(const QString &dataSetName) const;
    // The data set of a folder, however the folder is reached (links followed).
    QSharedPointer<KessaDataSet> findDataSetOfFolder(const QString &folder) const;
    void reloadMeasurement(QSharedPointer<KessaPCMeasurement> measurement);
    // Whether a measurement carries edits not yet saved: its file, changed on
    // disk, is then left unread. Without it every changed file is read again.
    using UnsavedChanges = std::function<bool(const QSharedPointer<KessaPCMeasurement> &)>;
    void setUnsavedChanges(const UnsavedChanges &unsavedChanges);
    // Reads a folder for its first open on the listing thread, as the re-reads
    // are, and returns once it is read; the user's input waits meanwhile, as it
    // would for the GUI thread. Progress is told on this thread. The data set is
    // not added. Null when the wait was ended early (an application exit; see
    // CONTRIBUTING.md, "Threads").
    QSharedPointer<KessaDataSet> readFolder(const QString &folder,
                                            const KessaDataSet::LoadProgress &progress = KessaDataSet::LoadProgress());

    // Reads every folder again as refresh() does, listing and reading them on
    // the listing thread as readFolder() does, and returns once their listings
    // are taken. Progress is told for each folder. False, and nothing taken,
    // when the wait was ended early.
    bool refreshAndWait(const KessaDataSet::LoadProgress &progress = KessaDataSet::LoadProgress());

    // Told on the listing thread before each file that a waited-for listing
    // reads, for tests that change the folder at a known point of a first open
    // (another program swapping a file under the reading thread).
    void setListingProbe(const KessaDataSet::LoadProgress &probe);

public Q_SLOTS:
    // A data set of a folder or name open already is not taken: every folder
    // is read again (refreshAndWait()).
    void addDataSet(QSharedPointer<KessaDataSet> dataSet);
    void removeDataSet(QSharedPointer<KessaDataSet> dataSet);
    // Reads every folder again now.
    void refresh();
    // Lists every folder off the GUI thread and takes what it holds once listed;
    // a listing asked for while one of the folder runs replaces it.
    void refreshInBackground();
    // Files the program has just written over: every data set listing one reads
    // it again, and the measurement read before gives way to the new one.
    void reloadFiles(const QStringList &filePaths);
    // A measurement saved under another file: the data set of its old folder
    // lists that folder's files again, the one of its new folder takes it.
    void moveMeasurement(QSharedPointer<KessaPCMeasurement> measurement);

Q_SIGNALS:
    void storeChanged();
    void storeChanged(QSharedPointer<KessaDataSet> dataSet);
    void storeChangedAdded(QSharedPointer<KessaDataSet> dataSet);
    void storeChangedRemoved(QSharedPointer<KessaDataSet> dataSet);
    void sigMeasurementDeleted(QSharedPointer<KessaPCMeasurement> deletedMeasurement);
    // The file of replacedMeasurement was written over on purpose; replacement
    // holds what the file holds now.
    void sigMeasurementReplaced(QSharedPointer<KessaPCMeasurement> replacedMeasurement,
                                QSharedPointer<KessaPCMeasurement> replacement);
    // A re-read of an open data set skipped files it had not skipped before.
    void filesSkipped(QSharedPointer<KessaDataSet> dataSet, const QHash<QString, KessaDataSet::Failure> &newlySkipped);

private:
    // Runs the job on the listing thread and returns once it ended, or false
    // once the wait was ended early: nothing of the job may then be used. The
    // job is handed what tells its progress here, and shares what it fills.
    using ListingJob = std::function<void(const KessaDataSet::LoadProgress &)>;
    bool waitForListing(ListingJob job, const KessaDataSet::LoadProgress &progress);
    void reloadAll();
    void reloadNow(const QSharedPointer<KessaDataSet> &dataSet);
    bool takeAndAnnounce(const QSharedPointer<KessaDataSet> &dataSet, const KessaDataSet::Listing &listing);
    void startListing(const QSharedPointer<KessaDataSet> &dataSet);
    void listingArrived(KessaDataSet *dataSet, quint64 ticket, const KessaDataSet::Listing &listing);
    void endRefreshing();
    bool mayReplace(const QSharedPointer<KessaPCMeasurement> &measurement) const;
    void announceReplacements(const QList<KessaDataSet::Replacement> &replacements);
    void rereadChanged(const QSharedPointer<KessaDataSet> &dataSet);
    void reread(const QSharedPointer<KessaDataSet> &dataSet, const QSet<QString> &paths);
    QSharedPointer<KessaDataSet> openDataSetLike(const QSharedPointer<KessaDataSet> &dataSet) const;
    void watch(const QString &path);
    void unwatch(const QString &path);
    void addWatch(const QString &path);
    void watchAgain();
    void watchRefusedFiles();
    void compareNamesSinceListing(const QSharedPointer<KessaDataSet> &dataSet);
    void freeSlice();

    QList<QSharedPointer<KessaDataSet>> m_dataSets;
    QHash<QString, QSharedPointer<KessaDataSet>> m_dataSetsByName;
    QTimer *m_refreshTimer;
    QFileSystemWatcher *m_watcher;
    // A folder and its parent: the watch of a folder follows it when it is
    // moved, its parent sees it go. Counted, as data sets share parents.
    QHash<QString, int> m_watchCounts;
    // The inode each folder had when its watch was set: a watch follows a folder
    // moved away, and a folder made again at its path is another one.
    QHash<QString, quint64> m_watchedInodes;
    UnsavedChanges m_unsavedChanges;
    // A listener may ask the user during a refresh; a refresh asked for meanwhile
    // waits and runs once when the running one ends.
    bool m_refreshing = false;
    bool m_refreshPending = false;
    bool m_backgroundPending = false;

    // The listings running, one a data set at most: its ticket, and whether it
    // was asked for again meanwhile (its result is then dropped for a new one).
    struct Running {
        quint64 ticket = 0;
        bool again = false;
    };
    QHash<KessaDataSet *, Running> m_running;
    quint64 m_lastTicket = 0;
    QThread *m_listingThread;
    // Lives in the listing thread; its queued calls are the listings.
    QObject *m_listingContext;
    std::atomic<bool> m_stopListing{false};
    KessaDataSet::LoadProgress m_listingProbe;
    // The measurements of closed data sets, freed a slice at a time: tens of
    // thousands freed at once hold the window for a quarter of a second.
    QList<QSharedPointer<KessaPCMeasurement>> m_freeing;
};

#endif // KESSADATASETSTORE_H
