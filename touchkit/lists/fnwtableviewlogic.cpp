/*
 * Implements the table interface by handing each call to the paging base, which holds all the
 * state. The one thing decided here is that the table pages by row.
 */
#include "fnwtableviewlogic.h"

#include <QTableView>

// The base makes the view this object's QObject parent, so deleting the view deletes the logic as
// well.
FNWTableViewLogic::FNWTableViewLogic(QTableView *view)
    : FNWViewPagingLogic(view, Paging::ByRow)
{
}

FNWTableViewLogic::~FNWTableViewLogic() = default;

void FNWTableViewLogic::setModel(QAbstractItemModel *model)
{
    applyModel(model);
}

void FNWTableViewLogic::setItemDelegate(QAbstractItemDelegate *delegate)
{
    applyItemDelegate(delegate);
}

void FNWTableViewLogic::setSelectionFlags(QItemSelectionModel::SelectionFlags flags)
{
    applySelectionFlags(flags);
}

void FNWTableViewLogic::setScrollHint(QAbstractItemView::ScrollHint hint)
{
    applyScrollHint(hint);
}

void FNWTableViewLogic::setNrPageItems(int count)
{
    applyNrPageItems(count);
}

int FNWTableViewLogic::getNrPageItems() const
{
    return pageItems();
}

void FNWTableViewLogic::setIndex(int index)
{
    applyIndex(index);
}

int FNWTableViewLogic::index() const
{
    return currentIndex();
}

QVariant FNWTableViewLogic::data(int row, int column)
{
    return cellData(row, column);
}
