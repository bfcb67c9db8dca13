/*
 * Connects the buttons of a generated form to a FNWListViewLogic, which does the paging and keeps
 * the current row. Up and down go straight to the logic, and its has_page signal comes back to
 * enable or disable them. A tap on a row just moves the index; the choice is announced when the
 * select button is clicked.
 */
#include "fnwlistview.h"

#include "fnwlistviewlogic.h"
#include "fnwlistviewpalette_p.h"
#include "ui_fnwlistview.h"

FNWListView::FNWListView(QWidget *parent)
    : FNWPageBackground(parent)
    , m_ui(new Ui::FNWListView)
{
    // Creates the child widgets, so it must run before anything touches m_ui's members.
    m_ui->setupUi(this);
    // The slot uses m_logic, which is set below; no click arrives before the constructor has
    // finished.
    connect(m_ui->listView, &QListView::clicked, this, &FNWListView::slotClicked);
    fnwMakeListTransparent(m_ui->listView);
    m_logic = new FNWListViewLogic(m_ui->listView);
    connect(m_logic, &FNWListViewLogic::has_page, this, &FNWListView::has_page);
    connect(m_ui->btnUp, &FNWButton::clicked, m_logic, &FNWListViewLogic::page_previous);
    connect(m_ui->btnDown, &FNWButton::clicked, m_logic, &FNWListViewLogic::page_next);
    connect(m_ui->btnSelect, &FNWButton::clicked, this, &FNWListView::btnSelect_clicked);
    connect(m_ui->btnCancel, &FNWButton::clicked, this, &FNWListView::sigCancel);
}

FNWListView::~FNWListView() = default;

void FNWListView::setModel(QAbstractItemModel *model) { m_logic->setModel(model); }

void FNWListView::setItemDelegate(QAbstractItemDelegate *delegate)
{
    m_logic->setItemDelegate(delegate);
}

void FNWListView::setSelectionFlags(QItemSelectionModel::SelectionFlags flags)
{
    m_logic->setSelectionFlags(flags);
}

void FNWListView::setScrollHint(QAbstractItemView::ScrollHint hint)
{
    m_logic->setScrollHint(hint);
}

void FNWListView::setNrPageItems(int count)
{
    m_logic->setNrPageItems(count);
    // The hint is -1 while there is no model or no row, and the height then stays as it was. Set
    // model and delegate first: 5 items of 40 pixels give at least 200.
    const int rowHeight = m_ui->listView->sizeHintForRow(0);
    if (rowHeight > 0)
        m_ui->listView->setMinimumHeight(nrPageItems() * rowHeight);
}

int FNWListView::nrPageItems() const { return m_logic->nrPageItems(); }

void FNWListView::setIndex(int index) { m_logic->setIndex(index); }

int FNWListView::index() const { return m_logic->index(); }

QVariant FNWListView::data(int row) { return m_logic->data(row); }

// Zero or a negative number stands for one page. Every row is taken to be as high as the first: 3
// rows of 40 pixels give 120.
void FNWListView::fitContents(int rows)
{
    m_ui->listView->setMinimumWidth(m_ui->listView->sizeHintForColumn(0));
    const int rowHeight = m_ui->listView->sizeHintForRow(0);
    if (rowHeight > 0)
        m_ui->listView->setMinimumHeight((rows > 0 ? rows : nrPageItems()) * rowHeight);
}

void FNWListView::showPageButtons(bool show)
{
    m_ui->btnUp->setVisible(show);
    m_ui->btnDown->setVisible(show);
}

void FNWListView::setHeader(const QString &text) { m_ui->lblHeader->setText(text); }

void FNWListView::btnSelect_clicked()
{
    int row = m_logic->index();
    const QModelIndex current = m_ui->listView->currentIndex();
    // The view's current row wins, because keys can move it without a click. With 2 in the logic
    // and 4 in the view, setIndex(4) runs first and sigSelect(4) follows, so the logic is told
    // before the receivers are.
    if (current.isValid()) {
        m_logic->setIndex(current.row());
        row = current.row();
    }
    Q_EMIT sigSelect(row);
}

void FNWListView::has_page(bool prev_hasPage, bool next_hasPage)
{
    m_ui->btnUp->setEnabled(prev_hasPage);
    m_ui->btnDown->setEnabled(next_hasPage);
}

void FNWListView::slotClicked(const QModelIndex &index) { m_logic->setIndex(index.row()); }
