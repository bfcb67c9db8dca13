#include "kessamachinetreemodel.h"

#include "kessadataset.h"
#include "kessamachinedirtreeitem.h"
#include "kessamachineroottreeitem.h"
#include "kessapcmeasurement.h"

#include <QSet>

// The icons live in the program's static library, which no linker keeps alive on its own.
static void initResources()
{
    Q_INIT_RESOURCE(kessa14pc);
}

KessaMachineTreeModel::KessaMachineTreeModel(QObject *parent)
    : KessaTreeModel(new KessaMachineRootTreeItem, parent)
{
    initResources();
}

KessaMachineTreeModel::~KessaMachineTreeModel() = default;

// Views take two invalid indexes as "anything changed" and repaint.
void KessaMachineTreeModel::refresh()
{
    Q_EMIT dataChanged(QModelIndex(), QModelIndex());
}

void KessaMachineTreeModel::addDataSet(QSharedPointer<KessaDataSet> dataset)
{
    const int row = root()->childCount();
    beginInsertRows(QModelIndex(), row, row);
    auto *item = new KessaMachineDirTreeItem(dataset, root());
    item->updateChildren();
    root()->appendChild(item);
    dataSetItems.insert(dataset->getName(), item);
    endInsertRows();
    connect(dataset.data(), &KessaDataSet::sigDatasetChanged, this, &KessaMachineTreeModel::refresh);
}

void KessaMachineTreeModel::removeDataSet(QSharedPointer<KessaDataSet> dataset)
{
    KessaMachineDirTreeItem *item = dataSetItems.value(dataset->getName());
    if (item) {
        const int row = root()->indexOfChild(item);
        beginRemoveRows(QModelIndex(), row, row);
        root()->removeChild(item);
        dataSetItems.remove(dataset->getName());
        endRemoveRows();
    }
    disconnect(dataset.data(), &KessaDataSet::sigDatasetChanged, this, &KessaMachineTreeModel::refresh);
}

// Only the rows that changed go or come, so the view keeps the selection and
// the state of every other row, and a folder of thousands of files costs no
// more than its changed rows.
void KessaMachineTreeModel::updateDataSet(QSharedPointer<KessaDataSet> dataset)
{
    KessaMachineDirTreeItem *item = dataSetItems.value(dataset->getName());
    if (!item)
        return;
    const QModelIndex parent = index(root()->indexOfChild(item), 0);
    const QList<QSharedPointer<KessaPCMeasurement>> measurements = item->getDataSet()->getMeasurements();
    removeGoneRows(parent, item, measurements);
    placeRows(parent, item, measurements);
}

namespace {

// A file moved in the order moves its row; when many rows move (files set back
// in time), one removal and one insertion of the rest cost less than each move.
constexpr int kMaxMoves = 16;

KessaPCMeasurement *measurementOf(const KessaTreeItem *child)
{
    return static_cast<const KessaMachineTreeItem *>(child)->getMeasurement().data();
}

} // namespace

// Each run of rows whose measurement left the list goes in one removal, from
// the last run back, so the rows before a run keep their numbers.
void KessaMachineTreeModel::removeGoneRows(const QModelIndex &parent, KessaMachineDirTreeItem *item,
                                           const QList<QSharedPointer<KessaPCMeasurement>> &measurements)
{
    QSet<KessaPCMeasurement *> listed;
    listed.reserve(measurements.size());
    for (const QSharedPointer<KessaPCMeasurement> &measurement : measurements)
        listed.insert(measurement.data());
    int last = item->childCount() - 1;
    while (last >= 0) {
        if (listed.contains(measurementOf(item->child(last)))) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && !listed.contains(measurementOf(item->child(first - 1))))
            --first;
        beginRemoveRows(parent, first, last);
        item->removeChildren(first, last - first + 1);
        endRemoveRows();
        last = first - 1;
    }
}

// The kept rows now hold a part of the list; new measurements come in runs
// where the list has them, and a kept row whose file moved in the order (a
// newer modification time) moves to its place.
void KessaMachineTreeModel::placeRows(const QModelIndex &parent, KessaMachineDirTreeItem *item,
                                      const QList<QSharedPointer<KessaPCMeasurement>> &measurements)
{
    // The measurements of the rows from the current one on.
    QSet<KessaPCMeasurement *> kept;
    kept.reserve(item->childCount());
    for (int row = 0; row < item->childCount(); ++row)
        kept.insert(measurementOf(item->child(row)));
    int moves = 0;
    for (int row = 0; row < measurements.size(); ++row) {
        KessaPCMeasurement *wanted = measurements.at(row).data();
        if (row < item->childCount() && measurementOf(item->child(row)) == wanted) {
            kept.remove(wanted);
            continue;
        }
        if (kept.contains(wanted) && ++moves > kMaxMoves) {
            replaceRowsFrom(parent, item, measurements, row);
            return;
        }
        if (kept.remove(wanted)) {
            int from = row + 1;
            while (measurementOf(item->child(from)) != wanted)
                ++from;
            beginMoveRows(parent, from, from, parent, row);
            item->moveChild(from, row);
            endMoveRows();
            continue;
        }
        int last = row;
        while (last + 1 < measurements.size() && !kept.contains(measurements.at(last + 1).data()))
            ++last;
        beginInsertRows(parent, row, last);
        for (int i = row; i <= last; ++i)
            item->insertChild(i, new KessaMachineTreeItem(measurements.at(i), item));
        endInsertRows();
        row = last;
    }
}

void KessaMachineTreeModel::replaceRowsFrom(const QModelIndex &parent, KessaMachineDirTreeItem *item,
                                            const QList<QSharedPointer<KessaPCMeasurement>> &measurements,
                                            int first)
{
    if (first < item->childCount()) {
        beginRemoveRows(parent, first, item->childCount() - 1);
        item->removeChildren(first, item->childCount() - first);
        endRemoveRows();
    }
    if (first < measurements.size()) {
        beginInsertRows(parent, first, measurements.size() - 1);
        for (int i = first; i < measurements.size(); ++i)
            item->appendChild(new KessaMachineTreeItem(measurements.at(i), item));
        endInsertRows();
    }
}

bool KessaMachineTreeModel::removeRows(int row, int count, const QModelIndex &parent)
{
    Q_UNUSED(count)
    if (parent.isValid())
        return false;
    auto *item = static_cast<KessaMachineTreeItem *>(root()->child(row));
    if (item)
        Q_EMIT sigDataSetRemoved(item->getDataSet());
    return true;
}
