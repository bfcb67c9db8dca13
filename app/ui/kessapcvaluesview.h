#ifndef KESSAPCVALUESVIEW_H
#define KESSAPCVALUESVIEW_H

#include <QFrame>
#include <QPointer>

#include <memory>

class QAbstractItemModel;
class QAction;
class QItemSelectionModel;

namespace Ui {
class KessaPCValuesView;
}

// The frame of the values and VTIR tabs: one table. With a remove action it
// removes the selected rows (bars), keeping the action visible only while the
// view is shown in peak mode and enabled only while rows are selected.
class KessaPCValuesView : public QFrame
{
    Q_OBJECT

public:
    // removeAction: null for the VTIR view, which removes nothing.
    explicit KessaPCValuesView(QAction *removeAction, QWidget *parent = nullptr);
    ~KessaPCValuesView() override;

    void setModel(QAbstractItemModel *model);
    QItemSelectionModel *selectionModel() const;
    void setVisible(bool visible) override;

Q_SIGNALS:
    void sigSelectedMeasurementChanged(int index);

public Q_SLOTS:
    void switchedToPeakMode(bool enabled);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private Q_SLOTS:
    void clicked(const QModelIndex &index);
    void removeRowTriggered();
    void tableSelectionChanged();

private:
    void setupTable();
    void updateActionVisibility();

    std::unique_ptr<Ui::KessaPCValuesView> m_ui;
    QPointer<QAction> m_removeAction;  // the registry's; shared with the toolbar
    bool m_peakMode = true;
};

#endif // KESSAPCVALUESVIEW_H
