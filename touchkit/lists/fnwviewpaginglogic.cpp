/*
 * Turns page steps and row requests into a current row and a scroll position in the view, then
 * reports whether there is more before and after. Two positions exist side by side: m_index, the
 * last row asked for through applyIndex(), and the view's own current row, from which the page
 * slots count. Paging leaves m_index alone, so a model reset brings the view back to the row last
 * asked for.
 */
#include "fnwviewpaginglogic.h"

#include <QAbstractItemModel>

FNWViewPagingLogic::FNWViewPagingLogic(QAbstractItemView *view, Paging paging)
    : QObject(view)
    , m_view(view)
    , m_paging(paging)
{
}

FNWViewPagingLogic::~FNWViewPagingLogic() = default;

void FNWViewPagingLogic::applyModel(QAbstractItemModel *model)
{
    m_index = 0;
    // A model handed over earlier no longer resets this view.
    if (m_view->model())
        disconnect(m_view->model(), nullptr, this, nullptr);
    // The view connects its own reset to the model in this call, before ours is connected below.
    // On modelReset it therefore drops its current row first, and reset() can then set it again.
    m_view->setModel(model);
    if (model)
        connect(model, &QAbstractItemModel::modelReset, this, &FNWViewPagingLogic::reset,
                Qt::UniqueConnection);
}

void FNWViewPagingLogic::applyItemDelegate(QAbstractItemDelegate *delegate)
{
    m_view->setItemDelegate(delegate);
}

void FNWViewPagingLogic::applySelectionFlags(QItemSelectionModel::SelectionFlags flags)
{
    m_selectionFlags = flags;
}

void FNWViewPagingLogic::applyScrollHint(QAbstractItemView::ScrollHint hint)
{
    m_scrollHint = hint;
}

void FNWViewPagingLogic::applyNrPageItems(int count)
{
    // Keeps the page size above 0, since pageStart() divides by it.
    if (count > 0)
        m_nrPageItems = count;
}

int FNWViewPagingLogic::pageItems() const
{
    return m_nrPageItems;
}

void FNWViewPagingLogic::applyIndex(int index)
{
    if (!m_view->model())
        return;
    const QModelIndex target = modelIndex(index);
    if (target.isValid()) {
        m_index = index;
        m_view->setCurrentIndex(target);
        m_view->scrollTo(modelIndex(pageStart(index)), m_scrollHint);
    }
    // For a row out of range a list still reports on the requested row, a table on the last valid
    // one.
    emitHasPage(m_paging == Paging::ByPageStart ? index : m_index);
}

int FNWViewPagingLogic::currentIndex() const
{
    return m_index;
}

QVariant FNWViewPagingLogic::cellData(int row, int column) const
{
    const QModelIndex index = modelIndex(row, column);
    return index.isValid() ? index.data(Qt::DisplayRole) : QVariant();
}

void FNWViewPagingLogic::page_previous()
{
    if (!m_view->model() || !m_view->currentIndex().isValid())
        return;
    const int row = m_view->currentIndex().row();
    moveTo(m_nrPageItems < row ? row - m_nrPageItems : 0);
}

void FNWViewPagingLogic::page_next()
{
    if (!m_view->model() || !m_view->currentIndex().isValid())
        return;
    const int row = m_view->currentIndex().row();
    const int rows = rowCount();
    // From row 5 with 8 rows a page and 20 rows in all, a table goes to 13 and a list to 8, the
    // start of the page holding 13. From 13 the sum 21 is past the end, so the target is row 19
    // and a list lands on 16.
    moveTo(row + m_nrPageItems < rows ? row + m_nrPageItems : rows - 1);
}

void FNWViewPagingLogic::reset()
{
    if (!m_view->model())
        return;
    const int rows = rowCount();
    // An empty model gives -1 here, which makes an invalid index, so no current row is set.
    if (m_index >= rows)
        m_index = rows - 1;
    const QModelIndex current = modelIndex(m_index);
    if (current.isValid())
        m_view->setCurrentIndex(current);
    emitHasPage(m_index);
}

int FNWViewPagingLogic::pageStart(int row) const
{
    return m_nrPageItems * (row / m_nrPageItems);
}

int FNWViewPagingLogic::rowCount() const
{
    return m_view->model()->rowCount(m_view->rootIndex());
}

QModelIndex FNWViewPagingLogic::modelIndex(int row, int column) const
{
    if (!m_view->model())
        return QModelIndex();
    return m_view->model()->index(row, column, m_view->rootIndex());
}

void FNWViewPagingLogic::moveTo(int target)
{
    if (m_paging == Paging::ByPageStart)
        target = pageStart(target);
    const QModelIndex index = modelIndex(target);
    if (index.isValid()) {
        // With the default NoUpdate flag this moves the current row without changing the
        // selection.
        m_view->selectionModel()->setCurrentIndex(index, m_selectionFlags);
        m_view->scrollTo(modelIndex(pageStart(target)), m_scrollHint);
    }
    Q_EMIT has_page(target >= m_nrPageItems, target + m_nrPageItems < rowCount());
}

void FNWViewPagingLogic::emitHasPage(int row)
{
    const int first = m_paging == Paging::ByPageStart ? pageStart(row) : row;
    Q_EMIT has_page(first >= m_nrPageItems, first + m_nrPageItems < rowCount());
}
