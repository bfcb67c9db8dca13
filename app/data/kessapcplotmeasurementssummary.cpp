/*
 * Shows the plot list as a table, fits it to its contents and answers double clicks on the colour
 * and alarms columns. The model may leave columns out, so columns are tested by their number in
 * the full layout, with sourceColumn and viewColumn translating. Inserted rows and changed data
 * lead to a new fit, which showEvent makes up for if the frame was hidden; inserted or removed
 * columns lead to delegates being set again.
 */
#include "kessapcplotmeasurementssummary.h"

#include <QAction>
#include <QColorDialog>

#include <kessaselectedmeasurementsmodelvisibility.h>

#include "kessapcitemdelegate.h"
#include "ui_kessapcplotmeasurementssummary.h"

namespace {

// Columns of the plot-list model's full layout.
const int kColorColumn = 1;
// Both ends belong to the range: columns 4 to 7 are widened, the VTIR column 6 among them.
const int kFirstValueColumn = 4;
const int kVtirColumn = 6;
const int kLastValueColumn = 7;
const int kAlarmsColumn = 8;
const QSize kValueWidening(20, 0);

} // namespace

KessaPCPlotMeasurementsSummary::KessaPCPlotMeasurementsSummary(QAction *showAlarmsAction, QWidget *parent)
    : QFrame(parent),
      ui(new Ui_KessaPCPlotMeasurementsSummary),
      showAlarmsAction(showAlarmsAction),
      valueDelegate(new KessaPCItemDelegate(this))
{
    ui->setupUi(this);
    // The view does not own its delegates; this one is freed as a child of the frame.
    valueDelegate->setSizeHint(kValueWidening);
    connect(ui->tableView, &QTableView::doubleClicked, this, &KessaPCPlotMeasurementsSummary::onDoubleClicked);
    updateColumnDelegates();
}

KessaPCPlotMeasurementsSummary::~KessaPCPlotMeasurementsSummary() = default;

QSize KessaPCPlotMeasurementsSummary::tableSizeHint() const
{
    return ui->tableView->sizeHint();
}

void KessaPCPlotMeasurementsSummary::setModel(QAbstractItemModel *model)
{
    ui->tableView->setModel(model);
    connect(model, &QAbstractItemModel::rowsInserted, this, &KessaPCPlotMeasurementsSummary::onModelChanged);
    connect(model, &QAbstractItemModel::dataChanged, this, &KessaPCPlotMeasurementsSummary::onModelChanged);
    // Columns that come and go move the value columns.
    connect(model, &QAbstractItemModel::columnsInserted, this, [this] { updateColumnDelegates(); });
    connect(model, &QAbstractItemModel::columnsRemoved, this, [this] { updateColumnDelegates(); });
    // The signals tell of later changes only; the columns the model has already are dealt with
    // here.
    updateColumnDelegates();
}

void KessaPCPlotMeasurementsSummary::setSelectionModel(QItemSelectionModel *selectionModel)
{
    // Call after setModel: the view accepts only a selection model on its own model, and setting a
    // model replaces the selection model.
    ui->tableView->setSelectionModel(selectionModel);
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
}

void KessaPCPlotMeasurementsSummary::setResizeMode(QHeaderView::ResizeMode mode)
{
    ui->tableView->horizontalHeader()->setSectionResizeMode(mode);
}

void KessaPCPlotMeasurementsSummary::setResizeMode(int section, QHeaderView::ResizeMode mode)
{
    // section is a column as displayed, not its number in the full layout.
    ui->tableView->horizontalHeader()->setSectionResizeMode(section, mode);
}

void KessaPCPlotMeasurementsSummary::setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy policy)
{
    ui->tableView->setHorizontalScrollBarPolicy(policy);
}

void KessaPCPlotMeasurementsSummary::setVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy)
{
    ui->tableView->setVerticalScrollBarPolicy(policy);
}

void KessaPCPlotMeasurementsSummary::onDoubleClicked(const QModelIndex &index)
{
    // If one column before the alarms is left out, a click on displayed column 7 gives 8 here.
    const int column = sourceColumn(index.column());
    if (column == kColorColumn)
        pickColor(index);
    else if (column == kAlarmsColumn && index.data(Qt::DisplayRole).toInt() > 0)
        showAlarmsAction->activate(QAction::Trigger);
}

// The VTIR column shows only while the first row has VTIR.
void KessaPCPlotMeasurementsSummary::onModelChanged()
{
    QAbstractItemModel *model = ui->tableView->model();
    const int vtir = viewColumn(kVtirColumn);
    if (model && vtir >= 0) {
        // An empty title is the sign that there is no VTIR. Where the model leaves the column out,
        // vtir is -1 and there is nothing to hide.
        const bool untitled = model->headerData(vtir, Qt::Horizontal, Qt::DisplayRole).toString().isEmpty();
        ui->tableView->setColumnHidden(vtir, untitled);
    }
    // The summary under a hidden tab's plot is fitted once shown: each rotation
    // or flip on the chart changes every row.
    if (!isVisible()) {
        m_fitWhenShown = true;
        return;
    }
    fitToContents();
}

void KessaPCPlotMeasurementsSummary::fitToContents()
{
    m_fitWhenShown = false;
    ui->tableView->resizeColumnsToContents();
    ui->tableView->resizeRowsToContents();
}

void KessaPCPlotMeasurementsSummary::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    if (m_fitWhenShown)
        fitToContents();
}

// The visibility model leaves unused columns out: its displayed columns map to
// the full layout through sourceColumn.
int KessaPCPlotMeasurementsSummary::sourceColumn(int column) const
{
    const auto *visibility = qobject_cast<const KessaSelectedMeasurementsModelVisibility *>(ui->tableView->model());
    return visibility ? visibility->sourceColumn(column) : column;
}

int KessaPCPlotMeasurementsSummary::viewColumn(int sourceColumn) const
{
    const QAbstractItemModel *model = ui->tableView->model();
    // Without a model the full layout is assumed, 8 + 2 = 10 columns.
    const int count = model ? model->columnCount() : kAlarmsColumn + 2;
    for (int column = 0; column < count; ++column) {
        if (this->sourceColumn(column) == sourceColumn)
            return column;
    }
    return -1;
}

void KessaPCPlotMeasurementsSummary::updateColumnDelegates()
{
    const QAbstractItemModel *model = ui->tableView->model();
    // Goes through at least 10 columns even if the model has fewer: the view keeps a delegate by
    // column number, so one set earlier must be taken off where no value column is now.
    const int count = qMax(model ? model->columnCount() : 0, kAlarmsColumn + 2);
    for (int column = 0; column < count; ++column) {
        const int source = sourceColumn(column);
        const bool value = source >= kFirstValueColumn && source <= kLastValueColumn;
        // Null gives the column back to the view's general delegate.
        ui->tableView->setItemDelegateForColumn(column, value ? valueDelegate : nullptr);
    }
}

void KessaPCPlotMeasurementsSummary::pickColor(const QModelIndex &index)
{
    const QVariant value = index.model() ? index.data(Qt::EditRole) : QVariant();
    const QColor current = value.canConvert<QColor>() ? value.value<QColor>() : QColor();
    const QColor picked = QColorDialog::getColor(current, parentWidget());
    // A cancelled dialog returns an invalid colour, and the cell keeps the one it has.
    if (picked.isValid())
        ui->tableView->model()->setData(index, picked, Qt::EditRole);
}
