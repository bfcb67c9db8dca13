#ifndef FNWVIEWPAGINGLOGIC_H
#define FNWVIEWPAGINGLOGIC_H

#include "qdfenwawidgets_export.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QObject>

class QAbstractItemDelegate;
class QAbstractItemModel;

// The paging common to the list and the table logic: moves the view's current
// row a page at a time, keeps the chosen row and tells with has_page() whether
// there is a page before and after. Does nothing until the view has a model.
class QD_FENWAWIDGETS_EXPORT FNWViewPagingLogic : public QObject
{
    Q_OBJECT

public:
    ~FNWViewPagingLogic() override;

public Q_SLOTS:
    void page_previous();
    void page_next();

Q_SIGNALS:
    void has_page(bool prev_hasPage, bool next_hasPage);

protected:
    // A list moves to and reports on page starts (after setIndex: the requested
    // row's page); a table moves row by row and reports on the row it stands on.
    enum class Paging { ByPageStart, ByRow };

    FNWViewPagingLogic(QAbstractItemView *view, Paging paging);

    void applyModel(QAbstractItemModel *model);
    void applyItemDelegate(QAbstractItemDelegate *delegate);
    void applySelectionFlags(QItemSelectionModel::SelectionFlags flags);
    void applyScrollHint(QAbstractItemView::ScrollHint hint);
    void applyNrPageItems(int count);
    int pageItems() const;
    void applyIndex(int index);
    int currentIndex() const;
    QVariant cellData(int row, int column) const;

private Q_SLOTS:
    void reset();

private:
    int pageStart(int row) const;
    int rowCount() const;
    QModelIndex modelIndex(int row, int column = 0) const;
    void moveTo(int target);
    void emitHasPage(int row);

    QAbstractItemView *m_view;
    Paging m_paging;
    int m_nrPageItems = 8;
    int m_index = 0;
    QItemSelectionModel::SelectionFlags m_selectionFlags = QItemSelectionModel::NoUpdate;
    QAbstractItemView::ScrollHint m_scrollHint = QAbstractItemView::PositionAtTop;
};

#endif // FNWVIEWPAGINGLOGIC_H
