/*
 * Keeps a tree of two levels, data sets below the root and measurements below each data set.
 * updateDataSet() brings the rows in line with the data set's list in two steps, first removals,
 * then insertions and moves. A removal asked for by a view is announced through
 * sigDataSetRemoved(), and the row itself goes in removeDataSet().
 */
#ifndef KESSAMACHINETREEMODEL_H
#define KESSAMACHINETREEMODEL_H

#include <QHash>
#include <QSharedPointer>

#include "kessatreemodel.h"

class KessaDataSet;
class KessaMachineDirTreeItem;
class KessaPCMeasurement;

// Data-set rows with their measurement rows, following the data-set store.
class KessaMachineTreeModel : public KessaTreeModel
{
    Q_OBJECT

public:
    explicit KessaMachineTreeModel(QObject *parent = nullptr);
    ~KessaMachineTreeModel() override;

    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

Q_SIGNALS:
    void sigDataSetRemoved(QSharedPointer<KessaDataSet> dataset);

public Q_SLOTS:
    void refresh();
    void addDataSet(QSharedPointer<KessaDataSet> dataset);
    void removeDataSet(QSharedPointer<KessaDataSet> dataset);
    void updateDataSet(QSharedPointer<KessaDataSet> dataset);

private:
    // Has to run before placeRows(), which counts on the measurement of each remaining row still
    // being listed.
    void removeGoneRows(const QModelIndex &parent, KessaMachineDirTreeItem *item,
                        const QList<QSharedPointer<KessaPCMeasurement>> &measurements);
    void placeRows(const QModelIndex &parent, KessaMachineDirTreeItem *item,
                   const QList<QSharedPointer<KessaPCMeasurement>> &measurements);
    void replaceRowsFrom(const QModelIndex &parent, KessaMachineDirTreeItem *item,
                         const QList<QSharedPointer<KessaPCMeasurement>> &measurements, int first);

    // Keyed by the data set's name; an entry is dropped together with its row.
    QHash<QString, KessaMachineDirTreeItem *> dataSetItems;
};

#endif // KESSAMACHINETREEMODEL_H
