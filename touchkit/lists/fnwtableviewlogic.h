/*
 * Joins two bases: the paging base brings the state, the page slots and the has_page() signal,
 * while the interface brings the calls overridden here.
 */
#ifndef FNWTABLEVIEWLOGIC_H
#define FNWTABLEVIEWLOGIC_H

#include "fnwtableviewinterface.h"
#include "fnwviewpaginglogic.h"

class QTableView;

// Pages a table view a page of rows at a time from the current row.
class QD_FENWAWIDGETS_EXPORT FNWTableViewLogic : public FNWViewPagingLogic, public FNWTableViewInterface
{
    Q_OBJECT

public:
    explicit FNWTableViewLogic(QTableView *view);
    ~FNWTableViewLogic() override;

    void setModel(QAbstractItemModel *model) override;
    void setItemDelegate(QAbstractItemDelegate *delegate) override;
    void setSelectionFlags(QItemSelectionModel::SelectionFlags flags) override;
    void setScrollHint(QAbstractItemView::ScrollHint hint) override;
    void setNrPageItems(int count) override;
    // Not an override: the interface can set the page size but has no call to read it.
    int getNrPageItems() const;
    void setIndex(int index) override;
    int index() const override;
    QVariant data(int row, int column) override;
};

#endif // FNWTABLEVIEWLOGIC_H
