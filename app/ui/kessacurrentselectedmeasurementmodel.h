#ifndef KESSACURRENTSELECTEDMEASUREMENTMODEL_H
#define KESSACURRENTSELECTEDMEASUREMENTMODEL_H

#include <QAbstractTableModel>

class QItemSelectionModel;

// One row: the current row of a selection model, read from the model that row
// belongs to at every call. It hands out that model's own indexes and announces
// no change: nothing listens to it, callers ask when they need the answer.
class KessaCurrentSelectedMeasurementModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit KessaCurrentSelectedMeasurementModel(QItemSelectionModel *selectionModel,
                                                  QObject *parent = nullptr);
    ~KessaCurrentSelectedMeasurementModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QModelIndex current() const;

    QItemSelectionModel *m_selectionModel;  // not owned
};

#endif // KESSACURRENTSELECTEDMEASUREMENTMODEL_H
