#include "fnwtableviewlogic.h"

#include <QAbstractItemModel>
#include <QTableView>

FNWTableViewLogic::FNWTableViewLogic(QTableView *view)
    : QObject(view)
    , m_view(view)
{
}

FNWTableViewLogic::~FNWTableViewLogic() = default;

void FNWTableViewLogic::setModel(QAbstractItemModel *model)
{
    m_index = 0;
    // A model handed over earlier no longer resets this view.
    if (m_view->model())
        disconnect(m_view->model(), nullptr, this, nullptr);
    m_view->setModel(model);
    if (model)
        connect(model, &QAbstractItemModel::modelReset, this, &FNWTableViewLogic::reset,
                Qt::UniqueConnection);
}

void FNWTableViewLogic::setItemDelegate(QAbstractItemDelegate *delegate)
{
    m_view->setItemDelegate(delegate);
}

void FNWTableViewLogic::setSelectionFlags(QItemSelectionModel::SelectionFlags flags)
{
    m_selectionFlags = flags;
}

void FNWTableViewLogic::setScrollHint(QAbstractItemView::ScrollHint hint)
{
    m_scrollHint = hint;
}

void FNWTableViewLogic::setNrPageItems(int count)
{
    if (count > 0)
        m_nrPageItems = count;
}

int FNWTableViewLogic::getNrPageItems() const
{
    return m_nrPageItems;
}

void FNWTableViewLogic::setIndex(int index)
{
    if (!m_view->model())
        return;
    const QModelIndex target = modelIndex(index);
    if (target.isValid()) {
        m_index = index;
        m_view->setCurrentIndex(target);
        m_view->scrollTo(modelIndex(pageStart(index)), m_scrollHint);
    }
    // A table reports the pages around the stored row, not the requested one.
    emitHasPage(m_index);
}

int FNWTableViewLogic::index() const
{
    return m_index;
}

QVariant FNWTableViewLogic::data(int row, int column)
{
    if (!m_view->model())
        return QVariant();
    const QModelIndex index = m_view->model()->index(row, column, m_view->rootIndex());
    return index.isValid() ? index.data(Qt::DisplayRole) : QVariant();
}

void FNWTableViewLogic::page_previous()
{
    if (!m_view->model() || !m_view->currentIndex().isValid())
        return;
    const int row = m_view->currentIndex().row();
    moveTo(m_nrPageItems < row ? row - m_nrPageItems : 0);
}

void FNWTableViewLogic::page_next()
{
    if (!m_view->model() || !m_view->currentIndex().isValid())
        return;
    const int row = m_view->currentIndex().row();
    const int rows = rowCount();
    moveTo(row + m_nrPageItems < rows ? row + m_nrPageItems : rows - 1);
}

void FNWTableViewLogic::reset()
{
    if (!m_view->model())
        return;
    const int rows = rowCount();
    if (m_index >= rows)
        m_index = rows - 1;
    const QModelIndex current = modelIndex(m_index);
    if (current.isValid())
        m_view->setCurrentIndex(current);
    emitHasPage(m_index);
}

int FNWTableViewLogic::pageStart(int row) const
{
    return m_nrPageItems * (row / m_nrPageItems);
}

int FNWTableViewLogic::rowCount() const
{
    return m_view->model()->rowCount(m_view->rootIndex());
}

QModelIndex FNWTableViewLogic::modelIndex(int row) const
{
    if (!m_view->model())
        return QModelIndex();
    return m_view->model()->index(row, 0, m_view->rootIndex());
}

void FNWTableViewLogic::moveTo(int target)
{
    const QModelIndex index = modelIndex(target);
    if (index.isValid()) {
        m_view->selectionModel()->setCurrentIndex(index, m_selectionFlags);
        m_view->scrollTo(modelIndex(pageStart(target)), m_scrollHint);
    }
    emitHasPage(target);
}

void FNWTableViewLogic::emitHasPage(int row)
{
    emit has_page(row >= m_nrPageItems, row + m_nrPageItems < rowCount());
}
