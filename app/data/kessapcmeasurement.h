#ifndef KESSAPCMEASUREMENT_H
#define KESSAPCMEASUREMENT_H

#include <QObject>
#include <QSharedPointer>

#include <kessameasurement.h>

#include "kessafilestamp.h"
#include "kessafoldermount.h"

// One measurement file in memory, shared by the data set, the plot list and the
// views; it recomputes its bar statistics and deletes or renames its file.
class KessaPCMeasurement : public QObject, public KessaMeasurement
{
    Q_OBJECT

public:
    explicit KessaPCMeasurement(QObject *parent = nullptr);
    explicit KessaPCMeasurement(const KessaMeasurement &measurement);
    ~KessaPCMeasurement() override;

    void updateStatistics();
    // The same where the bars changed since the items were last made, or read:
    // bars as the file had them keep its items (the box may place them
    // otherwise than we do), and a save writes them as they were read.
    void updateStatisticsOfChangedBars();
    void updateMeasuredNrBars();
    void updateTir();
    void updateMbtb();
    void updateLowpoint();

    int getMaxBarIndex() const;
    int getMinBarIndex() const;
    int getMbtbIndex() const;

    // False, with the reason in error, when the file is still there, or when it
    // is gone but so is its folder or the drive it was read from.
    bool removeFile(QString *error = nullptr);
    void rename(const QString &newName);

    // The file as it was read, or as the program last wrote it: a file on disk
    // with another stamp was changed by someone else since.
    KessaFileStamp fileStamp;
    void recordFileStamp();
    bool changedOnDisk() const;
    // The mount its folder lay on when that folder was opened (or saved into):
    // a save makes the folder again only on that mount, never on the disk below
    // a drive that went away. Unknown for a measurement no folder gave.
    KessaFolderMount folderMount;

Q_SIGNALS:
    void changed();

private:
    bool isOnItsDrive(const QString &folder) const;
    int barCount() const;
    int barValue(int index) const;
    quint64 barsFingerprint() const;

    // Of the bars the statistics items were made from.
    quint64 m_statisticsBars = 0;
};


#endif // KESSAPCMEASUREMENT_H
