/*
 * Checks the paging helpers that sit between an item view and its model, one for QListView and one
 * for QTableView. Each helper stores a chosen index, moves the view's current row, and emits
 * has_page with two flags: whether an earlier and whether a later page exists. With the default
 * page size of 8 the list helper jumps to page starts (0, 8, 16), while the table helper steps 8
 * rows from where it is. Paging moves the view but leaves the stored index alone. init() and
 * cleanup() give each test a fresh 20-row model and fresh views.
 */
#include "fnwlistviewlogic.h"
#include "fnwtableviewlogic.h"

#include <QHeaderView>
#include <QListView>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTableView>
#include <QtTest>

#include "exposedwidget.h"
#include "kessatest.h"

namespace {

QStringList rows(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("row %1").arg(i);
    return list;
}

// Returns the flags of the latest has_page, earlier page first, so it doesn't matter how often a
// step emitted. The spy must hold at least one emission, because last() on an empty list is not
// allowed.
QList<bool> pages(const QSignalSpy &spy)
{
    const QList<QVariant> last = spy.last();
    return {last.at(0).toBool(), last.at(1).toBool()};
}

// The first row visible at the top of the viewport: where the view scrolled to.
int topRow(QAbstractItemView *view)
{
    // The point is in viewport coordinates, just inside the first visible row. The result is -1 if
    // no row lies there.
    return view->indexAt(QPoint(2, 2)).row();
}

} // namespace

class tst_FNWViewLogic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after each test function, and for data-driven
    // tests around each data row.
    void init();
    void cleanup();

    void listPaging_data();
    void listPaging();
    void tablePaging_data();
    void tablePaging();
    void listNearEnd();
    void pageSizeIgnoresNonPositive();
    void resetClampsIndex();
    void resetOfEmptyModel();
    void listOutsideRow();
    void tableOutsideRow();
    void nothingBeforeModel();
    void dataByRow();
    void replacedModelNoLongerResets();

private:
    // Recreated by init() for each test, so a test may reset or shrink the model without affecting
    // the next one.
    QStringListModel *m_model = nullptr;
    QListView *m_list = nullptr;
    QTableView *m_table = nullptr;
};

void tst_FNWViewLogic::init()
{
    m_model = new QStringListModel(rows(20), this);
    m_list = new QListView;
    m_list->setUniformItemSizes(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_table = new QTableView;
    // Fixed rows of 20 pixels make the geometry predictable: the 80-pixel window of tablePaging()
    // holds exactly 4 rows, provided that no frame or header takes part of the height.
    m_table->verticalHeader()->setDefaultSectionSize(20);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Four rows fit, so the view can put row 16 at the top.
    m_table->horizontalHeader()->hide();
    m_table->setFrameShape(QFrame::NoFrame);
}

void tst_FNWViewLogic::cleanup()
{
    // The views go before the model, so neither is left displaying a deleted one. The list helper
    // is a child of its view and goes with it, which is why tests create helpers with new and
    // never delete them.
    delete m_list;
    delete m_table;
    delete m_model;
}

void tst_FNWViewLogic::listPaging_data()
{
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("prev");
    QTest::addColumn<bool>("more");
    // Row 10 is on the page that starts at 8. The next page starts at 16, and 16 + 8 is past the
    // last row 19, so no later page remains.
    QTest::newRow("next from 10") << true << 16 << true << false;
    // The page before the one at 8 starts at 0, which has no earlier page.
    QTest::newRow("previous from 10") << false << 0 << false << true;
}

void tst_FNWViewLogic::listPaging()
{
    QFETCH(bool, next);
    QFETCH(int, row);
    QFETCH(bool, prev);
    QFETCH(bool, more);
    auto *logic = new FNWListViewLogic(m_list);
    QCOMPARE(logic->parent(), m_list);
    logic->setModel(m_model);
    // topRow() needs a laid-out view. The height is small so that rows 16 to 19 fill it; otherwise
    // scrolling would stop before row 16 reached the top.
    QVERIFY(kessaShowExposed(m_list, QSize(200, 50)));
    QSignalSpy spy(logic, &FNWListViewLogic::has_page);
    logic->setIndex(10);
    QCOMPARE(pages(spy), QList<bool>({true, true}));
    next ? logic->page_next() : logic->page_previous();
    QCOMPARE(m_list->currentIndex().row(), row);
    QCOMPARE(topRow(m_list), row);
    QCOMPARE(pages(spy), QList<bool>({prev, more}));
    QCOMPARE(logic->index(), 10); // paging moves the view only
}

void tst_FNWViewLogic::tablePaging_data()
{
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("prev");
    QTest::addColumn<bool>("more");
    // The table goes from 10 to 10 + 8 = 18. Only 4 rows fit, so the view can't scroll beyond 20 -
    // 4 = 16, and the top row differs from the current one. A further step to 26 would leave the
    // model, so the last flag is false.
    QTest::newRow("next from 10") << true << 18 << 16 << true << false;
    // Going back gives 10 - 8 = 2. Another 8 rows back would be below 0, so there is no earlier
    // page.
    QTest::newRow("previous from 10") << false << 2 << 0 << false << true;
}

void tst_FNWViewLogic::tablePaging()
{
    QFETCH(bool, next);
    QFETCH(int, row);
    QFETCH(int, top);
    QFETCH(bool, prev);
    QFETCH(bool, more);
    auto *logic = new FNWTableViewLogic(m_table);
    logic->setModel(m_model);
    QVERIFY(kessaShowExposed(m_table, QSize(200, 80)));
    QSignalSpy spy(logic, &FNWTableViewLogic::has_page);
    logic->setIndex(10);
    QCOMPARE(pages(spy), QList<bool>({true, true}));
    next ? logic->page_next() : logic->page_previous();
    QCOMPARE(m_table->currentIndex().row(), row);
    QCOMPARE(topRow(m_table), top);
    QCOMPARE(pages(spy), QList<bool>({prev, more}));
    QCOMPARE(logic->index(), 10);
}

void tst_FNWViewLogic::listNearEnd()
{
    auto *logic = new FNWListViewLogic(m_list);
    logic->setModel(m_model);
    logic->setIndex(17);
    logic->page_next();
    // Row 17 is already on the last page, 16 to 19. Paging on finds no further page and goes to
    // the start of this one.
    QCOMPARE(m_list->currentIndex().row(), 16);
}

void tst_FNWViewLogic::pageSizeIgnoresNonPositive()
{
    auto *list = new FNWListViewLogic(m_list);
    auto *table = new FNWTableViewLogic(m_table);
    // 5 differs from the default 8, so the checks can tell an ignored value from a fallback to the
    // default.
    list->setNrPageItems(5);
    table->setNrPageItems(5);
    list->setNrPageItems(0);
    table->setNrPageItems(-3);
    QCOMPARE(list->nrPageItems(), 5);
    QCOMPARE(table->getNrPageItems(), 5);
}

void tst_FNWViewLogic::resetClampsIndex()
{
    auto *list = new FNWListViewLogic(m_list);
    auto *table = new FNWTableViewLogic(m_table);
    list->setModel(m_model);
    table->setModel(m_model);
    list->setIndex(12);
    table->setIndex(12);
    // The reset leaves rows 0 to 4, so the stored index 12 is pulled back to the last row, 4, in
    // both helpers and both views.
    m_model->setStringList(rows(5));
    QCOMPARE(list->index(), 4);
    QCOMPARE(table->index(), 4);
    QCOMPARE(m_list->currentIndex().row(), 4);
    QCOMPARE(m_table->currentIndex().row(), 4);
}

void tst_FNWViewLogic::resetOfEmptyModel()
{
    auto *list = new FNWListViewLogic(m_list);
    auto *table = new FNWTableViewLogic(m_table);
    list->setModel(m_model);
    table->setModel(m_model);
    QSignalSpy listSpy(list, &FNWListViewLogic::has_page);
    QSignalSpy tableSpy(table, &FNWTableViewLogic::has_page);
    QVERIFY(listSpy.isEmpty()); // setModel alone says nothing
    m_model->setStringList({});
    // With no rows the same clamping gives -1, which stands for "no row", and the view has no
    // current index.
    QCOMPARE(list->index(), -1);
    QCOMPARE(table->index(), -1);
    QVERIFY(!m_list->currentIndex().isValid());
    QCOMPARE(pages(listSpy), QList<bool>({false, false}));
    QCOMPARE(pages(tableSpy), QList<bool>({false, false}));
}

void tst_FNWViewLogic::listOutsideRow()
{
    auto *logic = new FNWListViewLogic(m_list);
    logic->setModel(m_model);
    logic->setIndex(3);
    QSignalSpy spy(logic, &FNWListViewLogic::has_page);
    logic->setIndex(25); // page 24 of the requested row
    QCOMPARE(logic->index(), 3);
    QCOMPARE(m_list->currentIndex().row(), 3);
    // Row 25 is refused, yet the flags are worked out for it: its page starts at 24, so an earlier
    // page exists, and 24 + 8 is beyond the 20 rows.
    QCOMPARE(pages(spy), QList<bool>({true, false}));
}

void tst_FNWViewLogic::tableOutsideRow()
{
    auto *logic = new FNWTableViewLogic(m_table);
    logic->setModel(m_model);
    logic->setIndex(3);
    QSignalSpy spy(logic, &FNWTableViewLogic::has_page);
    logic->setIndex(25); // reported for the stored row 3
    QCOMPARE(logic->index(), 3);
    QCOMPARE(m_table->currentIndex().row(), 3);
    // Unlike the list helper, the flags here describe row 3: 3 - 8 is negative, so no earlier
    // page, and 3 + 8 = 11 is still a row.
    QCOMPARE(pages(spy), QList<bool>({false, true}));
}

void tst_FNWViewLogic::nothingBeforeModel()
{
    auto *list = new FNWListViewLogic(m_list);
    auto *table = new FNWTableViewLogic(m_table);
    QSignalSpy spy(list, &FNWListViewLogic::has_page);
    list->setIndex(2);
    list->page_next();
    list->page_previous();
    table->setIndex(2);
    table->page_next();
    QVERIFY(!list->data(0).isValid());
    QVERIFY(!table->data(0, 0).isValid());
    QVERIFY(spy.isEmpty());
    // The early setIndex(2) is dropped and not remembered for a later model, so the index still
    // has its initial 0.
    QCOMPARE(list->index(), 0);
}

void tst_FNWViewLogic::dataByRow()
{
    auto *list = new FNWListViewLogic(m_list);
    auto *table = new FNWTableViewLogic(m_table);
    list->setModel(m_model);
    table->setModel(m_model);
    QCOMPARE(list->data(7).toString(), QStringLiteral("row 7"));
    QCOMPARE(table->data(19, 0).toString(), QStringLiteral("row 19"));
    // Rows run from 0 to 19, so 20 is the first one outside; likewise column 1 is outside this
    // one-column model. Both give an invalid value.
    QVERIFY(!list->data(20).isValid());
    QVERIFY(!table->data(1, 1).isValid());
}

void tst_FNWViewLogic::replacedModelNoLongerResets()
{
    auto *logic = new FNWListViewLogic(m_list);
    logic->setModel(m_model);
    QStringListModel other(rows(20));
    logic->setModel(&other);
    logic->setIndex(12);
    QSignalSpy spy(logic, &FNWListViewLogic::has_page);
    // If the helper were still connected to the old model, this reset to 3 rows would emit
    // has_page and could pull the index from 12 down to 2.
    m_model->setStringList(rows(3));
    QVERIFY(spy.isEmpty());
    QCOMPARE(logic->index(), 12);
}

KESSA_TEST_MAIN(tst_FNWViewLogic)
#include "tst_fnwviewlogic.moc"
