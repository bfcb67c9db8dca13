#ifndef KESSAPLOTMEASUREMENTLIST_H
#define KESSAPLOTMEASUREMENTLIST_H

#include <QFrame>
#include <QItemSelection>

#include <memory>

class KessaModelAction;
class QAbstractItemModel;
class QItemSelectionModel;
class Ui_KessaPlotMeasurementList;

// The plot-list panel: the plotted measurements' names and a remove button that
// is enabled while a row is selected.
class KessaPlotMeasurementList : public QFrame
{
    Q_OBJECT

public:
    explicit KessaPlotMeasurementList(QWidget *parent = nullptr);
    ~KessaPlotMeasurementList() override;

    void setModel(QAbstractItemModel *model);
    void setSelectionModel(QItemSelectionModel *selection);
    void setRemoveAction(KessaModelAction *action);

private Q_SLOTS:
    void onRemoveClick();
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

private:
    std::unique_ptr<Ui_KessaPlotMeasurementList> ui;
    KessaModelAction *removeAction = nullptr;      // not owned
    QItemSelectionModel *selectionModel = nullptr;  // not owned
};

#endif // KESSAPLOTMEASUREMENTLIST_H
