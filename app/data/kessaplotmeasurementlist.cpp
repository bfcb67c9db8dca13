/*
 * Forwards a caller's model and selection to a list view and ties a remove button to them: a
 * selection change sets whether the button is enabled, and a click triggers the caller's action if
 * it reports ready. setModel() has to run before setSelectionModel(), because a Qt view refuses a
 * selection model that belongs to another model.
 */
#include "kessaplotmeasurementlist.h"

#include <QItemSelectionModel>

#include "kessamodelaction.h"
#include "ui_kessaplotmeasurementlist.h"

KessaPlotMeasurementList::KessaPlotMeasurementList(QWidget *parent)
    : QFrame(parent), ui(new Ui_KessaPlotMeasurementList)
{
    ui->setupUi(this);
    ui->btnRemove->setEnabled(false);
    connect(ui->btnRemove, &QToolButton::clicked, this, &KessaPlotMeasurementList::onRemoveClick);
}

// Defined here, where Ui_KessaPlotMeasurementList is a complete type, as the unique_ptr needs to
// delete it.
KessaPlotMeasurementList::~KessaPlotMeasurementList() = default;

void KessaPlotMeasurementList::setModel(QAbstractItemModel *model)
{
    ui->listView->setModel(model);
}

void KessaPlotMeasurementList::setSelectionModel(QItemSelectionModel *selection)
{
    selectionModel = selection;
    ui->listView->setSelectionModel(selection);
    ui->listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->listView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(selection, &QItemSelectionModel::selectionChanged, this,
            &KessaPlotMeasurementList::selectionChanged);
}

void KessaPlotMeasurementList::setRemoveAction(KessaModelAction *action)
{
    removeAction = action;
}

void KessaPlotMeasurementList::onRemoveClick()
{
    if (removeAction && removeAction->isReady())
        removeAction->trigger();
}

void KessaPlotMeasurementList::selectionChanged(const QItemSelection &, const QItemSelection &)
{
    ui->btnRemove->setEnabled(!selectionModel->selectedRows(0).isEmpty());
}
