/*
 * Runs a choice page where one tap decides: a click on a row sends sigSelect at once, and a press
 * beside the list sends sigCancel. The model supplies the rows and, through its header, the title.
 * The current row and the paging are left to FNWListViewLogic.
 */
#include "fnwsimplelistview.h"

#include "fnwlistviewlogic.h"
#include "fnwlistviewpalette_p.h"
#include "ui_fnwsimplelistview.h"

#include <QMouseEvent>

FNWSimpleListView::FNWSimpleListView(QWidget *parent)
    : FNWPageBackground(parent)
    , m_ui(new Ui::FNWSimpleListView)
{
    m_ui->setupUi(this);
    connect(m_ui->listView, &QListView::clicked, this, &FNWSimpleListView::slotClicked);
    fnwMakeListTransparent(m_ui->listView);
    m_logic = new FNWListViewLogic(m_ui->listView);
}

FNWSimpleListView::~FNWSimpleListView() = default;

void FNWSimpleListView::setModel(QAbstractItemModel *model)
{
    m_logic->setModel(model);
    // A null model is still passed on above, but the title keeps its old text.
    if (!model)
        return;
    // FNWActionListModel returns its title here. A model without its own headerData() gives Qt's
    // default, section + 1, so the title reads 1 unless setTitle() is called afterwards.
    const QString title = model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString();
    if (!title.isEmpty())
        setTitle(title);
}

void FNWSimpleListView::setItemDelegate(QAbstractItemDelegate *delegate)
{
    m_logic->setItemDelegate(delegate);
}

void FNWSimpleListView::setSelectionFlags(QItemSelectionModel::SelectionFlags flags)
{
    m_logic->setSelectionFlags(flags);
}

void FNWSimpleListView::setScrollHint(QAbstractItemView::ScrollHint hint)
{
    m_logic->setScrollHint(hint);
}

void FNWSimpleListView::setNrPageItems(int count)
{
    m_logic->setNrPageItems(count);
    // Measured on the first row, so the model and delegate should be set before this call.
    const int rowHeight = m_ui->listView->sizeHintForRow(0);
    if (rowHeight > 0)
        m_ui->listView->setMinimumHeight(nrPageItems() * rowHeight);
}

int FNWSimpleListView::nrPageItems() const { return m_logic->nrPageItems(); }

void FNWSimpleListView::setIndex(int index) { m_logic->setIndex(index); }

int FNWSimpleListView::index() const { return m_logic->index(); }

void FNWSimpleListView::setTitle(const QString &text) { m_ui->lblTitle->setText(text); }

QVariant FNWSimpleListView::data(int row) { return m_logic->data(row); }

void FNWSimpleListView::fitContents(int rows)
{
    if (rows <= 0)
        rows = nrPageItems();
    // Rounds up, so an odd last entry gets its own line: 5 rows make 3 lines, 4 rows make 2.
    const int lines = (rows + 1) / 2; // two entries a line
    QListView *list = m_ui->listView;
    QSize cell = list->gridSize();
    // Without a grid set on the view, gridSize() is invalid, and the size hints of the first entry
    // are used.
    if (cell.width() <= 0 || cell.height() <= 0)
        cell = QSize(list->sizeHintForColumn(0), list->sizeHintForRow(0));
    list->setMinimumWidth(2 * cell.width() + 1);
    // Equal minimum and maximum fix the height, so a layout cannot stretch the list: 3 lines of 40
    // pixels stay at 120.
    list->setMinimumHeight(lines * cell.height());
    list->setMaximumHeight(lines * cell.height());
}

void FNWSimpleListView::mousePressEvent(QMouseEvent *event)
{
    // A press beside the list; presses on the list stay with the list.
    event->accept();
    // Sent on the press, not the release, and for any mouse button.
    Q_EMIT sigCancel();
}

void FNWSimpleListView::slotClicked(const QModelIndex &index)
{
    m_logic->setIndex(index.row());
    int row = m_logic->index();
    const QModelIndex current = m_ui->listView->currentIndex();
    // The row is read back from the view instead of taken from the click, so sigSelect reports the
    // row on which the view ended up.
    if (current.isValid()) {
        m_logic->setIndex(current.row());
        row = current.row();
    }
    Q_EMIT sigSelect(row);
}
