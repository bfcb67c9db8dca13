#ifndef FNWTABLEVIEWLOGIC_H
#define FNWTABLEVIEWLOGIC_H

#include "fnwtableviewinterface.h"
#include "qdfenwawidgets_export.h"

#include <QObject>

class QTableView;

// Pages a table view: moves its current row a page at a time, keeps the chosen
// row and tells with has_page() whether there is a page before and after.
// Does nothing until the view has a model.
class QD_FENWAWIDGETS_EXPORT FNWTableViewLogic : public QObject, public FNWTableViewInterface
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
    int getNrPageItems() const;
    void setIndex(int index) override;
    int index() const override;
    QVariant data(int row, int column) override;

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

    QTableView *m_view;
    int m_nrPageItems = 8;
    int m_index = 0;
    QItemSelectionModel::SelectionFlags m_selectionFlags = QItemSelectionModel::NoUpdate;
    QAbstractItemView::ScrollHint m_scrollHint = QAbstractItemView::PositionAtTop;
};

#endif // FNWTABLEVIEWLOGIC_H
