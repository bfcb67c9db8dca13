#ifndef KESSADATASETADDER_H
#define KESSADATASETADDER_H

#include <QObject>
#include <QSharedPointer>
#include <QStringList>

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

public slots:
    void doAdd();
    void doAddSilent();

private slots:
    void storeChangeRemoved(QSharedPointer<KessaPlotMeasurement> removedMeasurement);

private:
    QStringList chooseFolders();
    bool addFolder(const QString &path);
    void warnIfNameTaken(const QString &path, const QString &name);
    void showEmptyFolderBox(const QString &path);

    QString m_defaultFolder;
    KessaDataSetStore *m_store;
    QWidget *m_dialogParent;
};

#endif // KESSADATASETADDER_H
