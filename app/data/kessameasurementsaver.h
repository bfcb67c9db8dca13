#ifndef KESSAMEASUREMENTSAVER_H
#define KESSAMEASUREMENTSAVER_H

#include "kessafoldermount.h"

#include <QObject>
#include <QSharedPointer>
#include <QStringList>

#include <functional>

class QItemSelectionModel;
class KessaMeasurementWriterFactory;
class KessaPCMeasurement;
class KessaPlotMeasurement;
class KessaSelectedMeasurementsStore;

// Writes plotted measurements to their files: the selected ones in place, to a
// chosen file, or as a copy; and asks about unsaved changes when the window closes.
// Every write of a plotted measurement goes through its one write, writeTo, the
// plot list's save before a removal too: while the saver lives it is the store's
// write-back.
class KessaMeasurementSaver : public QObject
{
    Q_OBJECT

public:
    KessaMeasurementSaver(KessaMeasurementWriterFactory *factory, KessaSelectedMeasurementsStore *store,
                          QItemSelectionModel *selectionModel);
    ~KessaMeasurementSaver() override;

    bool writeMeasurement(QSharedPointer<KessaPlotMeasurement> measurement);
    bool saveAll();
    // Asks for each changed measurement whether to save it; false when the user
    // cancels, or a save failed and the user keeps the window open.
    bool saveChangesOnClose();
    // The plot list's save before a measurement leaves it: false, with a failure
    // reported, when it was not written (the user kept the file another program
    // changed, or the write failed), and the measurement stays plotted.
    bool writeBack(const QSharedPointer<KessaPlotMeasurement> &measurement);
    QString getSaveFileName(const QString &name);
    bool saveMeasurementAs(QSharedPointer<KessaPlotMeasurement> measurement);
    bool saveMeasurementCopy(QSharedPointer<KessaPlotMeasurement> measurement);

Q_SIGNALS:
    // Saved under another file: the measurement is bound to that file now.
    void measurementMoved(QSharedPointer<KessaPCMeasurement> measurement);
    // A copy written over a file that an open data set may list.
    void filesWritten(QStringList filePaths);

public Q_SLOTS:
    bool saveSelection();
    bool saveAs();
    bool saveCopy();

private:
    enum class Outcome { Saved, Failed, Cancelled };
    // A file chosen in the save dialog and the drive its folder lay on while the
    // dialog showed it; not available when the folder was gone by the time the
    // dialog returned, or the dialog named no folder at all.
    struct Target
    {
        QString path;
        KessaFolderMount drive;
        bool available = true;
    };
    // The reason of a failure in error.
    using Operation = std::function<Outcome(const QSharedPointer<KessaPlotMeasurement> &, QString *error)>;
    using Label = std::function<QString(const QSharedPointer<KessaPlotMeasurement> &)>;

    Outcome saveAsOutcome(const QSharedPointer<KessaPlotMeasurement> &measurement, QString *error = nullptr);
    Outcome copyOutcome(const QSharedPointer<KessaPlotMeasurement> &measurement, QString *error = nullptr);
    Target chooseFile(const QString &name);
    // An empty path when the user stops.
    Target chooseTarget(const QSharedPointer<KessaPlotMeasurement> &measurement);
    // Cancelled: the user kept the file another program changed (error says so).
    // A file chosen in the dialog is written only onto the drive it was chosen on.
    Outcome writeTo(const QSharedPointer<KessaPlotMeasurement> &measurement, const QString &path,
                    QString *error = nullptr, const Target *chosen = nullptr);
    static bool isOwnFile(const QSharedPointer<KessaPlotMeasurement> &measurement, const QString &path);
    static bool isFolderAvailable(const QSharedPointer<KessaPlotMeasurement> &measurement, const QString &path,
                                  QString *error, const Target *chosen);
    static void recordOwnWrite(const QSharedPointer<KessaPlotMeasurement> &measurement);
    bool mayOverwriteChangedFile(const QSharedPointer<KessaPlotMeasurement> &measurement, const QString &path);
    static QString changedOnDiskQuestion(const QSharedPointer<KessaPlotMeasurement> &measurement);
    QList<QSharedPointer<KessaPlotMeasurement>> selectedMeasurements() const;
    void saveSelected(const Operation &operation, const Label &label, bool clearsFlag);
    void showResult(const QStringList &saved, const QStringList &failed);
    int askToSave(const QSharedPointer<KessaPlotMeasurement> &measurement);
    bool mayCloseAfterFailure(const QSharedPointer<KessaPlotMeasurement> &measurement, const QString &error);

    KessaSelectedMeasurementsStore *m_store;       // not owned
    QItemSelectionModel *m_selectionModel;         // not owned
    KessaMeasurementWriterFactory *m_factory;      // not owned
};

#endif // KESSAMEASUREMENTSAVER_H
