#include "kessadatasetlist.h"

#include <QAction>
#include <QTreeView>

#include "ui_kessadatasetlist.h"

KessaDatasetList::KessaDatasetList(QAbstractItemModel *model, QAction *openAction, QAction *closeAction,
                                   QAction *plotAction, QAction *removeAction, QAction *deleteFileAction,
                                   QWidget *parent)
    : QFrame(parent)
    , ui(new Ui_KessaDatasetList)
    , m_openAction(openAction)
    , m_closeAction(closeAction)
    , m_plotAction(plotAction)
    , m_removeAction(removeAction)
    , m_deleteFileAction(deleteFileAction)
{
    ui->setupUi(this);
    setModel(model);
    ui->treeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(ui->treeView, &QTreeView::expanded, this, &KessaDatasetList::modelDataChanged);
    connect(ui->treeView, &QTreeView::doubleClicked, this, &KessaDatasetList::doubleClicked);
    ui->btnOpen->setDefaultAction(m_openAction);
    ui->btnClose->setDefaultAction(m_closeAction);
    ui->btnAdd->setDefaultAction(m_plotAction);
    ui->btnRemove->setDefaultAction(m_removeAction);
    ui->btnDeleteFile->setDefaultAction(m_deleteFileAction);
}

KessaDatasetList::~KessaDatasetList() = default;

void KessaDatasetList::setModel(QAbstractItemModel *model)
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    ui->treeView->setModel(model);
    if (!model)
        return;
    connect(model, &QAbstractItemModel::rowsInserted, this, &KessaDatasetList::modelRowsInserted);
    connect(model, &QAbstractItemModel::dataChanged, this, &KessaDatasetList::modelDataChanged);
}

void KessaDatasetList::setSelectionModel(QItemSelectionModel *selectionModel)
{
    ui->treeView->setSelectionModel(selectionModel);
}

// Whatever row was hit: the plot action plots the selection, enabled or not.
void KessaDatasetList::doubleClicked(const QModelIndex &)
{
    m_plotAction->activate(QAction::Trigger);
}

void KessaDatasetList::modelDataChanged()
{
    resizeColumn();
}

// A new data set opens at once and shows its measurements.
void KessaDatasetList::modelRowsInserted(const QModelIndex &parent, int first, int last)
{
    resizeColumn();
    for (int row = first; row <= last; ++row)
        ui->treeView->expand(m_model->index(row, 0, parent));
}

void KessaDatasetList::resizeColumn()
{
    if (m_model && m_model->columnCount() > 0)
        ui->treeView->resizeColumnToContents(0);
}
