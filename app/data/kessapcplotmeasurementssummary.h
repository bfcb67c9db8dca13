#ifndef KESSAPCPLOTMEASUREMENTSSUMMARY_H
#define KESSAPCPLOTMEASUREMENTSSUMMARY_H

#include <QFrame>
#include <QHeaderView>

#include <memory>

class KessaPCItemDelegate;
class QAbstractItemModel;
class QAction;
class QItemSelectionModel;
class Ui_KessaPCPlotMeasurementsSummary;

// The table of the plot list under each plot: every column, a colour picked by a
// double click on the colour cell, the alarm view opened from a non-zero count.
class KessaPCPlotMeasurementsSummary : public QFrame
{
    Q_OBJECT

public:
    explicit KessaPCPlotMeasurementsSummary(QAction *showAlarmsAction, QWidget *parent = nullptr);
    ~KessaPCPlotMeasurementsSummary() override;

    virtual QSize tableSizeHint() const;

    void setModel(QAbstractItemModel *model);
    void setSelectionModel(QItemSelectionModel *selectionModel);
    void setResizeMode(QHeaderView::ResizeMode mode);
    void setResizeMode(int section, QHeaderView::ResizeMode mode);
    void setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy policy);
    void setVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy);

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void onDoubleClicked(const QModelIndex &index);
    void onModelChanged();

private:
    int sourceColumn(int column) const;
    int viewColumn(int sourceColumn) const;
    void updateColumnDelegates();
    void pickColor(const QModelIndex &index);
    void fitToContents();

    std::unique_ptr<Ui_KessaPCPlotMeasurementsSummary> ui;
    QAction *showAlarmsAction;  // not owned
    KessaPCItemDelegate *valueDelegate;
    // The rows changed while the summary was hidden: fitted when shown.
    bool m_fitWhenShown = false;
};

#endif // KESSAPCPLOTMEASUREMENTSSUMMARY_H
