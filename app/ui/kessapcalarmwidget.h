#ifndef KESSAPCALARMWIDGET_H
#define KESSAPCALARMWIDGET_H

#include "kessaalarmfilterentry.h"

#include <QList>
#include <QWidget>

#include <memory>

class HierarchicalHeaderView;
class KessaValuesClipboardCopier;
class QAbstractItemModel;
class QSortFilterProxyModel;
class Ui_KessaPCAlarmWidget;

// The "Alarms" window: the alarm model in a table with a two-level header,
// filtered by alarm type, copied whole to the clipboard. It floats above the
// main window, or blocks it when "Float this window" is off.
class KessaPCAlarmWidget : public QWidget
{
    Q_OBJECT

public:
    // The model answers Qt::UserRole with its header model and emits
    // layoutChanged() after every change, as the alarm model does.
    KessaPCAlarmWidget(QAbstractItemModel *model, QWidget *parent);
    ~KessaPCAlarmWidget() override;

private Q_SLOTS:
    void onModelChanged();
    void updateFilter(int index);
    void floatWindow(bool doFloat);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillFilters();
    void fitColumns();

    QList<KessaAlarmFilterEntry> m_filters;
    std::unique_ptr<Ui_KessaPCAlarmWidget> m_form;
    HierarchicalHeaderView *m_headerView;  // child of the table
    std::unique_ptr<QSortFilterProxyModel> m_filterModel;
    std::unique_ptr<KessaValuesClipboardCopier> m_copier;
    bool m_fitWhenShown = true;
};

#endif // KESSAPCALARMWIDGET_H
