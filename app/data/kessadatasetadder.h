#ifndef KESSADATASETADDER_H
#define KESSADATASETADDER_H

#include <QHash>
#include <QObject>

#include "kessadataset.h"
#include <QSharedPointer>
#include <QStringList>

#include <memory>

class QProgressDialog;
class QWidget;
class KessaDataSetStore;
class KessaPlotMeasurement;

// Turns folders, picked by the user or given by the program, into data sets of
// the store.
class KessaDataSetAdder : public QObject
{
    Q_OBJECT

public:
    KessaDataSetAdder(KessaDataSetStore *store, const QString &defaultFolder, QWidget *dialogParent);
    ~KessaDataSetAdder() override;

    // Folders with more measurement files than this show a progress dialog
    // while they are read; smaller ones read too fast to need one.
    static int progressDialogFileCount();

    // Files a re-read skipped, named with why in one line, for the status line.
    static QString skippedFilesLine(const QString &folder, const QHash<QString, KessaDataSet::Failure> &skipped);

public Q_SLOTS:
    void doAdd();
    void doAddSilent();

private Q_SLOTS:
    void storeChangeRemoved(QSharedPointer<KessaPlotMeasurement> removedMeasurement);

private:
    QStringList chooseFolders();
    bool addFolder(const QString &path);
    QSharedPointer<KessaDataSet> readFolder(const QString &path) const;
    bool refreshOpenFolders(const QString &path) const;
    std::unique_ptr<QProgressDialog> createProgressDialog(const QString &path, int files) const;
    void warnIfNameTaken(const QString &path, const QString &name);
    void showEmptyFolderBox(const QString &path, const QHash<QString, KessaDataSet::Failure> &skipped);
    void showSkippedFilesBox(const QString &path, const QHash<QString, KessaDataSet::Failure> &skipped);

    QString m_defaultFolder;
    KessaDataSetStore *m_store;
    QWidget *m_dialogParent;
};

#endif // KESSADATASETADDER_H
