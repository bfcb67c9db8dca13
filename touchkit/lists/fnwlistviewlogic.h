#ifndef FNWLISTVIEWLOGIC_H
#define FNWLISTVIEWLOGIC_H

#include "fnwlistviewinterface.h"
#include "qdfenwawidgets_export.h"

#include <QObject>

class QListView;

// Pages a list view: moves its current row a page at a time, keeps the chosen
// row and tells with has_page() whether there is a page before and after.
// Does nothing until the view has a model.
class QD_FENWAWIDGETS_EXPORT FNWListViewLogic : public QObject, public FNWListViewInterface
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

public Q_SLOTS:
    void page_previous();
    void page_next();

Q_SIGNALS:
    void has_page(bool prev_hasPage, bool next_hasPage);

private Q_SLOTS:
    void reset();

private:
    int pageStart(int row) const;
    int rowCount() const;
    QModelIndex modelIndex(int row) const;
    void moveTo(int target);
    void emitHasPage(int row);

    QListView *m_view;
    int m_nrPageItems = 8;
    int m_index = 0;
    QItemSelectionModel::SelectionFlags m_selectionFlags = QItemSelectionModel::NoUpdate;
    QAbstractItemView::ScrollHint m_scrollHint = QAbstractItemView::PositionAtTop;
};

#endif // FNWLISTVIEWLOGIC_H
