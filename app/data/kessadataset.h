#ifndef KESSADATASET_H
#define KESSADATASET_H

#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>

#include "kessafilestamp.h"
#include "kessafoldermount.h"

#include <kessameasurementfilereader.h>

class KessaFile;
class KessaMeasurementProtoBufReader;
class KessaPCMeasurement;
class QThread;

// One folder of measurement files, read into measurements kept in a fixed order:
// newest file first, then by name. The folder is kept resolved (absolute, clean,
// links followed), as the reader gives the files' paths, so a file read once is
// known again.
class KessaDataSet : public QObject
{
    Q_OBJECT

public:
    // Told before each listed file with the files done and the files listed, and
    // once more when all are done, before deleted measurements are announced.
    using LoadProgress = std::function<void(int done, int total)>;

    explicit KessaDataSet(const QString &path, const LoadProgress &progress = LoadProgress());
    // Named and resolved as above, its folder not read yet: its first listing,
    // applied, fills it.
    enum UnreadTag { Unread };
    KessaDataSet(const QString &path, UnreadTag);
    ~KessaDataSet() override;

    QString getName() const;
    QString getPath() const;
    bool isValid() const;
    int getMeasurementCount() const;
    QList<QSharedPointer<KessaPCMeasurement>> getMeasurements() const;
    QStringList getMachineNames() const;
    QSharedPointer<KessaPCMeasurement> findMeasurement(const QString &fileName) const;
    QList<QSharedPointer<KessaPCMeasurement>> getMeasurementsForMachine(const QString &machineName) const;

    bool reload(const LoadProgress &progress = LoadProgress());

    // The measurement files of a folder in the data set's order.
    static QFileInfoList listMeasurementFiles(const QString &folder);
    // The paths of a folder's measurement file names, as a listing names them,
    // in no order and without a look at the files.
    static QStringList measurementFilePaths(const QString &folder);
    bool removeMeasurement(QSharedPointer<KessaPCMeasurement> measurement,
                           const LoadProgress &progress = LoadProgress());

    // A folder or file path absolute, without "." or ".." components, doubled
    // or trailing separators.
    static QString cleanPath(const QString &path);
    // A folder with its links followed, as a data set keeps it; clean only
    // while it does not exist.
    static QString resolvedFolder(const QString &folder);
    // A file path with its folder resolved, as the data set of that folder
    // lists the file.
    static QString resolvedPath(const QString &filePath);

    // Listed measurements whose files differ, at the last load, from what was
    // read: another program changed them. They stay as they were.
    QList<QSharedPointer<KessaPCMeasurement>> getChangedOnDisk() const;
    // Files of the last load that could not be read (perhaps still being
    // written), by path, with their stamps at the listing.
    QHash<QString, KessaFileStamp> getRefusedFiles() const;
    // The same files with what kept the reader from them, and the entries under
    // a measurement file's name that are no files (a FIFO), never opened.
    using Failure = KessaMeasurementFileReader::Failure;
    QHash<QString, Failure> getSkippedFiles() const;

    struct Replacement {
        QSharedPointer<KessaPCMeasurement> replaced;
        QSharedPointer<KessaPCMeasurement> replacement; // null when the file is gone
    };
    // Reads the listed files among the resolved paths given again, as new
    // measurements: their files were written over.
    QList<Replacement> rereadFiles(const QSet<QString> &cleanFilePaths,
                                   const LoadProgress &progress = LoadProgress());
    // Takes a measurement now bound to a file of this folder; measurements read
    // from that file before are dropped into displaced. False when the file
    // lies in another folder.
    bool adoptMeasurement(QSharedPointer<KessaPCMeasurement> measurement,
                          QList<QSharedPointer<KessaPCMeasurement>> &displaced,
                          const LoadProgress &progress = LoadProgress());

    // A reading of the folder in three steps, so that the listing and the reading
    // of files may run on the store's listing thread: asked for, filled by list(),
    // taken (CONTRIBUTING.md, "Threads").
    struct Listing {
        QString folder;
        // What the data set held when it was asked: its list's generation and the
        // stamps of its files, by path.
        quint64 generation = 0;
        QHash<QString, KessaFileStamp> known;
        // Also read the known files whose stamps differ, to replace their
        // measurements; otherwise those are only noted as changed on disk.
        bool readChanged = false;
        // The folder's files in the data set's order.
        QStringList paths;
        QVector<KessaFileStamp> stamps;
        // The files read, by path; null for a file that could not be read, whose
        // reader's reason is in errors.
        QHash<QString, QSharedPointer<KessaFile>> read;
        QHash<QString, Failure> errors;
        // Entries under a measurement file's name that are no files (a FIFO, a
        // device): skipped unopened.
        QStringList special;
        // Set for a first open: the files read are made into measurements
        // there and then, handed to this thread, so that taking the listing
        // costs the thread little more than a pass over the paths.
        QThread *measurementsThread = nullptr;
        QHash<QString, QSharedPointer<KessaPCMeasurement>> made;
        bool complete = false;
    };
    Listing listingRequest() const;
    static void list(Listing &listing, const LoadProgress &progress = LoadProgress(),
                     const std::atomic<bool> *stop = nullptr);
    // Whether the data set is as it was when the listing was asked for: only
    // then may the listing be taken.
    bool isCurrent(const Listing &listing) const;
    // Whether a measurement whose file another program changed may be replaced
    // by what the file holds now.
    using MayReplace = std::function<bool(const QSharedPointer<KessaPCMeasurement> &)>;
    // Takes a complete, current listing as the data set's content; measurements
    // replaced go to replacements (their replacement null when the file could
    // not be read). False, and nothing changed, for a stale listing.
    bool takeIfCurrent(const Listing &listing, const MayReplace &mayReplace = MayReplace(),
                       QList<Replacement> *replacements = nullptr);

Q_SIGNALS:
    void sigDatasetChanged();
    void sigMeasurementDeleted(QSharedPointer<KessaPCMeasurement> deletedMeasurement);
    // A reading after the first skipped files the one before did not.
    void sigFilesSkipped(const QHash<QString, KessaDataSet::Failure> &newlySkipped);

private Q_SLOTS:
    void slotMeasurementChanged();

private:
    struct ListedFile {
        QFileInfo info;
        KessaFileStamp stamp;
    };
    static QStringList entryNames(const QString &folder);
    static bool isListedName(const QString &name);
    static QVector<ListedFile> listFiles(const QString &folder, QStringList *special = nullptr);
    QString folderPrefix() const;
    static QString keyOf(const QSharedPointer<KessaPCMeasurement> &measurement, const QString &prefix);
    const QHash<QString, QSharedPointer<KessaPCMeasurement>> &byPath() const;
    void load(const LoadProgress &progress);
    bool listsAsItIs(const Listing &listing, const QHash<QString, QSharedPointer<KessaPCMeasurement>> &known) const;
    void take(const Listing &listing, const QHash<QString, QSharedPointer<KessaPCMeasurement>> &known,
              const MayReplace &mayReplace, QList<Replacement> *replacements);
    static QSharedPointer<KessaFile> readFile(KessaMeasurementProtoBufReader &reader, const QString &filePath);
    QSharedPointer<KessaPCMeasurement> measurementOf(const QSharedPointer<KessaFile> &file,
                                                     const KessaFileStamp &stamp);
    QSharedPointer<KessaPCMeasurement> measurementOf(const Listing &listing, const QString &filePath,
                                                     const KessaFileStamp &stamp);
    void announceDeleted(const QList<QSharedPointer<KessaPCMeasurement>> &previous);
    void announceSkipped(const QHash<QString, Failure> &before);
    void rebuildMachineNames();
    void drop(const QSharedPointer<KessaPCMeasurement> &measurement);
    void listChanged();

    QString name;
    QString path;
    // Where the folder was when it was opened: its measurements carry it to their saves.
    KessaFolderMount mount;
    bool valid = false;
    QList<QSharedPointer<KessaPCMeasurement>> measurements;
    QStringList machineNames;
    QList<QSharedPointer<KessaPCMeasurement>> changed;
    QHash<QString, KessaFileStamp> refused;
    QHash<QString, Failure> skipped;
    // The first open's skipped files are told by whoever opens the data set.
    bool listedOnce = false;
    // Counts the changes of the list and of its measurements: a listing asked
    // for before one of them is stale.
    quint64 generation = 1;
    // The first measurement of each listed path and its stamp, as of
    // cachedGeneration: a listing is asked for without a pass over them.
    mutable QHash<QString, QSharedPointer<KessaPCMeasurement>> cachedByPath;
    mutable QHash<QString, KessaFileStamp> cachedStamps;
    mutable quint64 cachedGeneration = 0;
};

#endif // KESSADATASET_H
