#include "kessapcvaluesview.h"

#include "kessarowcolours.h"
#include "ui_kessapcvaluesview.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSet>

#include <algorithm>

KessaPCValuesView::KessaPCValuesView(QAction *removeAction, QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::KessaPCValuesView)
    , m_removeAction(removeAction)
{
    m_ui->setupUi(this);
    setupTable();
    connect(m_ui->tableView, &QTableView::clicked, this, &KessaPCValuesView::clicked);
    if (m_removeAction)
        connect(m_removeAction, &QAction::triggered, this, &KessaPCValuesView::removeRowTriggered);
}

KessaPCValuesView::~KessaPCValuesView() = default;

void KessaPCValuesView::setupTable()
{
    QTableView *table = m_ui->tableView;
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setAlternatingRowColors(true);
    QPalette palette = table->palette();
    palette.setColor(QPalette::Base, KessaRowColours::light());
    palette.setColor(QPalette::AlternateBase, KessaRowColours::darker());
    table->setPalette(palette);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
}

void KessaPCValuesView::setModel(QAbstractItemModel *model)
{
    m_ui->tableView->setModel(model);
    if (!m_removeAction)
        return;
    connect(m_ui->tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &KessaPCValuesView::tableSelectionChanged, Qt::UniqueConnection);
    // A reset clears the selection without a signal: the removed rows' selection
    // must not leave the action enabled.
    if (model)
        connect(model, &QAbstractItemModel::modelReset, this,
                &KessaPCValuesView::tableSelectionChanged, Qt::UniqueConnection);
    tableSelectionChanged();
}

QItemSelectionModel *KessaPCValuesView::selectionModel() const
{
    return m_ui->tableView->selectionModel();
}

void KessaPCValuesView::setVisible(bool visible)
{
    QFrame::setVisible(visible);
    updateActionVisibility();
}

// A window shown or hidden as a whole shows and hides its pages without calling
// their setVisible; the action must follow all the same.
void KessaPCValuesView::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    updateActionVisibility();
}

void KessaPCValuesView::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    updateActionVisibility();
}

void KessaPCValuesView::switchedToPeakMode(bool enabled)
{
    m_peakMode = enabled;
    updateActionVisibility();
}

// In shape mode the rows are samples, not bars, and cannot be removed.
void KessaPCValuesView::updateActionVisibility()
{
    if (m_removeAction)
        m_removeAction->setVisible(isVisible() && m_peakMode);
}

// Only with measurements side by side does a column name one of them.
void KessaPCValuesView::clicked(const QModelIndex &index)
{
    const QAbstractItemModel *model = m_ui->tableView->model();
    if (model && index.column() > 0 && model->columnCount() > 2)
        Q_EMIT sigSelectedMeasurementChanged(index.column() - 1);
}

// Highest row first, so that no removal moves a row still to be removed.
void KessaPCValuesView::removeRowTriggered()
{
    QAbstractItemModel *model = m_ui->tableView->model();
    QItemSelectionModel *selection = selectionModel();
    if (!model || !selection)
        return;
    QSet<int> unique;
    for (const QModelIndex &index : selection->selectedIndexes())
        unique.insert(index.row());
    QList<int> rows = unique.values();
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : qAsConst(rows))
        model->removeRows(row, 1, QModelIndex());
}

void KessaPCValuesView::tableSelectionChanged()
{
    const QItemSelectionModel *selection = selectionModel();
    if (m_removeAction)
        m_removeAction->setEnabled(selection && selection->hasSelection());
}
