/*
 * Maps the list interface onto the paging base class: each method passes its call to a base-class
 * counterpart and keeps no state of its own.
 */
#include "fnwlistviewlogic.h"

#include <QListView>

// The paging mode is fixed here; no setter of this class changes it.
FNWListViewLogic::FNWListViewLogic(QListView *view)
    : FNWViewPagingLogic(view, Paging::ByPageStart)
{
}

FNWListViewLogic::~FNWListViewLogic() = default;

void FNWListViewLogic::setModel(QAbstractItemModel *model)
{
    applyModel(model);
}

void FNWListViewLogic::setItemDelegate(QAbstractItemDelegate *delegate)
{
    applyItemDelegate(delegate);
}

void FNWListViewLogic::setSelectionFlags(QItemSelectionModel::SelectionFlags flags)
{
    applySelectionFlags(flags);
}

void FNWListViewLogic::setScrollHint(QAbstractItemView::ScrollHint hint)
{
    applyScrollHint(hint);
}

void FNWListViewLogic::setNrPageItems(int count)
{
    applyNrPageItems(count);
}

int FNWListViewLogic::nrPageItems() const
{
    return pageItems();
}

void FNWListViewLogic::setIndex(int index)
{
    applyIndex(index);
}

int FNWListViewLogic::index() const
{
    return currentIndex();
}

QVariant FNWListViewLogic::data(int row)
{
    // The list interface knows rows alone, so column 0 is filled in.
    return cellData(row, 0);
}
