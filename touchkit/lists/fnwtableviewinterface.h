/*
 * Lets callers drive a paged table by row and column without knowing the widget behind it: setup
 * goes in through the setters, the chosen row and the cell values come back out.
 */
#ifndef FNWTABLEVIEWINTERFACE_H
#define FNWTABLEVIEWINTERFACE_H

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QVariant>

class QAbstractItemDelegate;
class QAbstractItemModel;

// A table that is paged a screen at a time instead of scrolled.
class FNWTableViewInterface
{
public:
    virtual void setModel(QAbstractItemModel *model) = 0;
    virtual void setItemDelegate(QAbstractItemDelegate *delegate) = 0;
    virtual void setSelectionFlags(QItemSelectionModel::SelectionFlags flags) = 0;
    virtual void setScrollHint(QAbstractItemView::ScrollHint hint) = 0;
    virtual void setNrPageItems(int count) = 0;
    virtual void setIndex(int index) = 0;
    virtual int index() const = 0;
    virtual QVariant data(int row, int column) = 0;

protected:
    // Protected and not virtual, so an implementation can't be deleted through a pointer to this
    // interface.
    ~FNWTableViewInterface() = default;
};

#endif // FNWTABLEVIEWINTERFACE_H
