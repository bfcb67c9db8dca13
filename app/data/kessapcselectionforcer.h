#ifndef KESSAPCSELECTIONFORCER_H
#define KESSAPCSELECTIONFORCER_H

#include <QItemSelection>
#include <QObject>

class QItemSelectionModel;

// Keeps a plotted measurement selected in the plot list while it has rows, so that
// the parts following the selection always have one to work on.
class KessaPCSelectionForcer : public QObject
{
    Q_OBJECT

public:
    explicit KessaPCSelectionForcer(QItemSelectionModel *selectionModel);
    ~KessaPCSelectionForcer() override;

public Q_SLOTS:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous);
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void rowsInserted(const QModelIndex &parent, int start, int end);
    void rowsRemoved(const QModelIndex &parent, int start, int end);

private:
    void check();
    bool showsMeasurement(const QModelIndex &index) const;

    QItemSelectionModel *selectionModel;  // not owned
};

#endif // KESSAPCSELECTIONFORCER_H
