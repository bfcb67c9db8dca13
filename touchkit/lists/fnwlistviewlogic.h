/*
 * Declares an adapter with two bases: FNWViewPagingLogic does the work, and FNWListViewInterface
 * gives it the same calls as the pages that forward to it. The QObject base must stay first in the
 * list, as moc requires.
 */
#ifndef FNWLISTVIEWLOGIC_H
#define FNWLISTVIEWLOGIC_H

#include "fnwlistviewinterface.h"
#include "fnwviewpaginglogic.h"

class QListView;

// Pages a list view a page start at a time.
class QD_FENWAWIDGETS_EXPORT FNWListViewLogic : public FNWViewPagingLogic, public FNWListViewInterface
{
    Q_OBJECT

public:
    explicit FNWListViewLogic(QListView *view);
    ~FNWListViewLogic() override;

    void setModel(QAbstractItemModel *model) override;
    void setItemDelegate(QAbstractItemDelegate *delegate) override;
    void setSelectionFlags(QItemSelectionModel::SelectionFlags flags) override;
    void setScrollHint(QAbstractItemView::ScrollHint hint) override;
    void setNrPageItems(int count) override;
    int nrPageItems() const override;
    void setIndex(int index) override;
    int index() const override;
    QVariant data(int row) override;
};

#endif // FNWLISTVIEWLOGIC_H
