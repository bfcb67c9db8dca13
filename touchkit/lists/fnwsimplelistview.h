#ifndef FNWSIMPLELISTVIEW_H
#define FNWSIMPLELISTVIEW_H

#include "fnwlistviewinterface.h"
#include "fnwpagebackground.h"
#include "qdfenwawidgets_export.h"

#include <memory>

class FNWListViewLogic;
namespace Ui {
class FNWSimpleListView;
}

// A full-screen one-tap choice page: a title over a two-column grid of icon
// entries. A tap on an entry chooses it, a tap beside the list cancels.
class QD_FENWAWIDGETS_EXPORT FNWSimpleListView : public FNWPageBackground, public FNWListViewInterface
{
    Q_OBJECT

public:
    explicit FNWSimpleListView(QWidget *parent = nullptr);
    ~FNWSimpleListView() override;

    void setModel(QAbstractItemModel *model) override;
    void setItemDelegate(QAbstractItemDelegate *delegate) override;
    void setSelectionFlags(QItemSelectionModel::SelectionFlags flags) override;
    void setScrollHint(QAbstractItemView::ScrollHint hint) override;
    void setNrPageItems(int count) override;
    int nrPageItems() const override;
    void setIndex(int index) override;
    int index() const override;
    virtual void setTitle(const QString &text);
    QVariant data(int row) override;
    virtual void fitContents(int rows = 0);

Q_SIGNALS:
    void sigSelect(int index);
    void sigCancel();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private Q_SLOTS:
    void slotClicked(const QModelIndex &index);

private:
    std::unique_ptr<Ui::FNWSimpleListView> m_ui;
    FNWListViewLogic *m_logic;
};

#endif // FNWSIMPLELISTVIEW_H
