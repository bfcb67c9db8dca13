#include "fnwlistviewlogic.h"

#include <QAbstractItemModel>
#include <QListView>

FNWListViewLogic::FNWListViewLogic(QListView *view)
    : QObject(view)
    , m_view(view)
{
}

FNWListViewLogic::~FNWListViewLogic() = default;

void FNWListViewLogic::setModel(QAbstractItemModel *model)
{
    m_index = 0;
    // A model handed over earlier no longer resets this view.
    if (m_view->model())
        disconnect(m_view->model(), nullptr, this, nullptr);
    m_view->setModel(model);
    if (model)
        connect(model, &QAbstractItemModel::modelReset, this, &FNWListViewLogic::reset,
                Qt::UniqueConnection);
}

void FNWListViewLogic::setItemDelegate(QAbstractItemDelegate *delegate)
{
    m_view->setItemDelegate(delegate);
}

void FNWListViewLogic::setSelectionFlags(QItemSelectionModel::SelectionFlags flags)
{
    m_selectionFlags = flags;
}

void FNWListViewLogic::setScrollHint(QAbstractItemView::ScrollHint hint)
{
    m_scrollHint = hint;
}

void FNWListViewLogic::setNrPageItems(int count)
{
    if (count > 0)
        m_nrPageItems = count;
}

int FNWListViewLogic::nrPageItems() const
{
    return m_nrPageItems;
}

void FNWListViewLogic::setIndex(int index)
{
    if (!m_view->model())
        return;
    const QModelIndex target = modelIndex(index);
    if (target.isValid()) {
        m_index = index;
        m_view->setCurrentIndex(target);
        m_view->scrollTo(modelIndex(pageStart(index)), m_scrollHint);
    }
    emitHasPage(index);
}

int FNWListViewLogic::index() const
{
    return m_index;
}

QVariant FNWListViewLogic::data(int row)
{
    const QModelIndex index = modelIndex(row);
    return index.isValid() ? index.data(Qt::DisplayRole) : QVariant();
}

void FNWListViewLogic::page_previous()
{
    if (!m_view->model() || !m_view->currentIndex().isValid())
        return;
    const int row = m_view->currentIndex().row();
    moveTo(pageStart(m_nrPageItems < row ? row - m_nrPageItems : 0));
}

void FNWListViewLogic::page_next()
{
    if (!m_view->model() || !m_view->currentIndex().isValid())
        return;
    const int row = m_view->currentIndex().row();
    const int rows = rowCount();
    moveTo(pageStart(row + m_nrPageItems < rows ? row + m_nrPageItems : rows - 1));
}

void FNWListViewLogic::reset()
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

int FNWListViewLogic::pageStart(int row) const
{
    return m_nrPageItems * (row / m_nrPageItems);
}

int FNWListViewLogic::rowCount() const
{
    return m_view->model()->rowCount(m_view->rootIndex());
}

QModelIndex FNWListViewLogic::modelIndex(int row) const
{
    if (!m_view->model())
        return QModelIndex();
    return m_view->model()->index(row, 0, m_view->rootIndex());
}

void FNWListViewLogic::moveTo(int target)
{
    const QModelIndex index = modelIndex(target);
    if (index.isValid()) {
        m_view->selectionModel()->setCurrentIndex(index, m_selectionFlags);
        m_view->scrollTo(modelIndex(pageStart(target)), m_scrollHint);
    }
    const int rows = rowCount();
    emit has_page(target >= m_nrPageItems, target + m_nrPageItems < rows);
}

void FNWListViewLogic::emitHasPage(int row)
{
    const int start = pageStart(row);
    emit has_page(start >= m_nrPageItems, start + m_nrPageItems < rowCount());
}
