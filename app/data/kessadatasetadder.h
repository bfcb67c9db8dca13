#ifndef KESSADATASETADDER_H
#define KESSADATASETADDER_H

#include <QHash>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>

#include <memory>

class QProgressDialog;
class QWidget;
class KessaDataSet;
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

public Q_SLOTS:
    void doAdd();
    void doAddSilent();

private Q_SLOTS:
    void storeChangeRemoved(QSharedPointer<KessaPlotMeasurement> removedMeasurement);

private:
    QStringList chooseFolders();
    bool addFolder(const QString &path);
    QSharedPointer<KessaDataSet> readFolder(const QString &path) const;
    void refreshOpenFolders(const QString &path) const;
    std::unique_ptr<QProgressDialog> createProgressDialog(const QString &path, int files) const;
    void warnIfNameTaken(const QString &path, const QString &name);
    void showEmptyFolderBox(const QString &path, const QHash<QString, QString> &skipped);

    QString m_defaultFolder;
    KessaDataSetStore *m_store;
    QWidget *m_dialogParent;
};

#endif // KESSADATASETADDER_H
