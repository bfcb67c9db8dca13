/*
 * Declares the page with its form and paging logic as forward declarations, so users include
 * neither. Code that knows FNWListViewInterface alone can set up the list, while header text,
 * button visibility and fitting to the contents need this class.
 */
#ifndef FNWLISTVIEW_H
#define FNWLISTVIEW_H

#include "fnwlistviewinterface.h"
#include "fnwpagebackground.h"
#include "qdfenwawidgets_export.h"

#include <memory>

class FNWListViewLogic;
namespace Ui {
class FNWListView;
}

// A full-screen choice page: a header, a paged list and up, down, select and
// cancel buttons.
class QD_FENWAWIDGETS_EXPORT FNWListView : public FNWPageBackground, public FNWListViewInterface
{
    Q_OBJECT

public:
    explicit FNWListView(QWidget *parent = nullptr);
    ~FNWListView() override;

    void setModel(QAbstractItemModel *model) override;
    void setItemDelegate(QAbstractItemDelegate *delegate) override;
    void setSelectionFlags(QItemSelectionModel::SelectionFlags flags) override;
    void setScrollHint(QAbstractItemView::ScrollHint hint) override;
    void setNrPageItems(int count) override;
    int nrPageItems() const override;
    void setIndex(int index) override;
    int index() const override;
    QVariant data(int row) override;

    void fitContents(int rows = 0);
    void showPageButtons(bool show);
    void setHeader(const QString &text);

Q_SIGNALS:
    // Carries a row number, sent by the select button and not by a tap on a row.
    void sigSelect(int index);
    void sigCancel();

private Q_SLOTS:
    void btnSelect_clicked();
    void has_page(bool prev_hasPage, bool next_hasPage);
    void slotClicked(const QModelIndex &index);

private:
    // The form type is incomplete here, so the destructor is defined in the source file, where
    // unique_ptr can delete it.
    std::unique_ptr<Ui::FNWListView> m_ui;
    FNWListViewLogic *m_logic;
};

#endif // FNWLISTVIEW_H
