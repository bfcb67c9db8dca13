#include "kessadatasetlist.h"

#include <QAction>
#include <QTimer>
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
    , m_resizeTimer(new QTimer(this))
{
    ui->setupUi(this);
    m_resizeTimer->setSingleShot(true);
    m_resizeTimer->setInterval(0);
    connect(m_resizeTimer, &QTimer::timeout, this, &KessaDatasetList::resizeColumn);
    setModel(model);
    ui->treeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(ui->treeView, &QTreeView::expanded, this, &KessaDatasetList::rowExpanded);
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
    // A data set re-read removes and moves measurement rows as well.
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &parent) {
        if (parent.isValid())
            resizeColumnLater();
    });
    connect(model, &QAbstractItemModel::rowsMoved, this, &KessaDatasetList::resizeColumnLater);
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

// A new data set opens at once and shows its measurements. Only a data-set row
// is expanded: Qt reports even a row without children as expanded, and each
// report would size the column over all rows again.
void KessaDatasetList::modelRowsInserted(const QModelIndex &parent, int first, int last)
{
    m_openingInserted = true;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = m_model->index(row, 0, parent);
        if (!parent.isValid() || m_model->hasChildren(index))
            ui->treeView->expand(index);
    }
    m_openingInserted = false;
    if (parent.isValid())
        resizeColumnLater();
    else
        resizeColumn();
}

// A data-set row opened by hand shows names the column may not fit yet.
void KessaDatasetList::rowExpanded()
{
    if (!m_openingInserted)
        resizeColumn();
}

void KessaDatasetList::resizeColumnLater()
{
    m_resizeTimer->start();
}

void KessaDatasetList::resizeColumn()
{
    m_resizeTimer->stop();
    if (m_model && m_model->columnCount() > 0)
        ui->treeView->resizeColumnToContents(0);
}
