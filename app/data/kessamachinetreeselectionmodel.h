#ifndef KESSAMACHINETREESELECTIONMODEL_H
#define KESSAMACHINETREESELECTIONMODEL_H

#include <QItemSelectionModel>

// Keeps the selection of the machine tree to one kind of row: data sets or
// measurements, the kind of the first selected index.
class KessaMachineTreeSelectionModel : public QItemSelectionModel
{
    Q_OBJECT

public:
    explicit KessaMachineTreeSelectionModel(QAbstractItemModel *model);
    ~KessaMachineTreeSelectionModel() override;

public Q_SLOTS:
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
};

#endif // KESSAMACHINETREESELECTIONMODEL_H
