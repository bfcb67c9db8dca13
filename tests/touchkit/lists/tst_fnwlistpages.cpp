/*
 * Drives two list pages through their child widgets, as a user would: taps on rows, clicks on the
 * buttons, and presses beside the list. In FNWListView a tap only moves the index and the Select
 * button reports it; in FNWSimpleListView the tap itself reports the row, and a press outside the
 * list cancels. Other tests check the sizes the pages give to their list and the title taken from
 * the model. Children are found by object name, so renaming them in the pages breaks these tests.
 */
#include "fnwactionlistmodel.h"
#include "fnwbutton.h"
#include "fnwlistview.h"
#include "fnwsimplelistview.h"
#include "fnwtextlabel.h"

#include <QAction>
#include <QListView>
#include <QSignalSpy>
#include <QStringListModel>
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

// The lookup goes by object name and returns null if the page has no such child; callers use the
// result unchecked.
QListView *listOf(QWidget *page) { return page->findChild<QListView *>(QStringLiteral("listView")); }

FNWButton *button(QWidget *page, const char *name)
{
    return page->findChild<FNWButton *>(QLatin1String(name));
}

// visualRect() is in viewport coordinates, so the click has to go to the viewport and not to the
// list itself. The row must already be laid out and in sight, since nothing here scrolls to it;
// callers show the page first.
void tapRow(QListView *list, int row)
{
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

} // namespace

class tst_FNWListPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listTapThenSelect();
    void listSelectWithoutCurrent();
    void listSelectAfterEmptyReset();
    void listCancelOnly();
    void listPageSizeSetsHeight();
    void listPageButtons();
    void listFitContents();
    void simpleFitContents_data();
    void simpleFitContents();
    void simpleTitleFromModel();
    void simpleTapSelectsOnce();
    void simplePressBesideCancels();
};

void tst_FNWListPages::listTapThenSelect()
{
    QStringListModel model(rows(20));
    FNWListView page;
    page.setModel(&model);
    QVERIFY(kessaShowExposed(&page, QSize(640, 480)));
    QSignalSpy select(&page, &FNWListView::sigSelect);
    tapRow(listOf(&page), 5);
    QCOMPARE(page.index(), 5);
    QCOMPARE(listOf(&page)->currentIndex().row(), 5);
    button(&page, "btnSelect")->click();
    // The spy has been listening since before the tap, so a count of 1 also proves that the tap
    // alone sent no sigSelect.
    QCOMPARE(select.count(), 1);
    QCOMPARE(select.at(0).at(0).toInt(), 5);
}

void tst_FNWListPages::listSelectWithoutCurrent()
{
    QStringListModel model(rows(20));
    FNWListView page;
    page.setModel(&model);
    QSignalSpy select(&page, &FNWListView::sigSelect);
    button(&page, "btnSelect")->click();
    QCOMPARE(select.count(), 1);
    // With a model set but no row ever chosen, the index starts at 0, so Select reports the first
    // row. The page needn't be shown for click() to work.
    QCOMPARE(select.at(0).at(0).toInt(), 0);
}

void tst_FNWListPages::listSelectAfterEmptyReset()
{
    QStringListModel model(rows(3));
    FNWListView page;
    page.setModel(&model);
    // setStringList() resets the model. With no rows left the index falls to -1, Select still
    // emits with that value, and both page buttons go disabled.
    model.setStringList({});
    QSignalSpy select(&page, &FNWListView::sigSelect);
    button(&page, "btnSelect")->click();
    QCOMPARE(select.at(0).at(0).toInt(), -1);
    QVERIFY(!button(&page, "btnUp")->isEnabled());
    QVERIFY(!button(&page, "btnDown")->isEnabled());
}

void tst_FNWListPages::listCancelOnly()
{
    QStringListModel model(rows(20));
    FNWListView page;
    page.setModel(&model);
    QSignalSpy cancel(&page, &FNWListView::sigCancel);
    QSignalSpy select(&page, &FNWListView::sigSelect);
    button(&page, "btnCancel")->click();
    QCOMPARE(cancel.count(), 1);
    QVERIFY(select.isEmpty());
    QCOMPARE(page.index(), 0);
}

void tst_FNWListPages::listPageSizeSetsHeight()
{
    FNWListView page;
    QListView *list = listOf(&page);
    page.setNrPageItems(4); // no rows yet: only the page size changes
    QCOMPARE(page.nrPageItems(), 4);
    // Without rows there is no row height to multiply by, so the minimum height keeps its default
    // of 0.
    QCOMPARE(list->minimumHeight(), 0);

    QStringListModel model(rows(20));
    page.setModel(&model);
    const int rowHeight = list->sizeHintForRow(0);
    QVERIFY(rowHeight > 0);
    page.setNrPageItems(5);
    // Once rows exist, the page size also sets the height, for instance 5 rows of 20 pixels would
    // give 100.
    QCOMPARE(list->minimumHeight(), 5 * rowHeight);
}

void tst_FNWListPages::listPageButtons()
{
    QStringListModel model(rows(20));
    FNWListView page;
    page.setModel(&model);
    // isVisible() is false for every child of a page that isn't shown, so the checks on hidden
    // buttons mean something only after this.
    QVERIFY(kessaShowExposed(&page, QSize(640, 480)));
    page.showPageButtons(false);
    QVERIFY(!button(&page, "btnUp")->isVisible());
    QVERIFY(!button(&page, "btnDown")->isVisible());
    page.setIndex(0);
    // Hiding and enabling are separate: at row 0 there is no earlier page, so Up is disabled,
    // while Down is enabled though hidden.
    QVERIFY(!button(&page, "btnUp")->isEnabled());
    QVERIFY(button(&page, "btnDown")->isEnabled());
    button(&page, "btnDown")->click(); // hidden buttons still page when clicked
    // The default page size is 8, so one page down from row 0 lands on row 8, and now an earlier
    // page exists.
    QCOMPARE(listOf(&page)->currentIndex().row(), 8);
    QVERIFY(button(&page, "btnUp")->isEnabled());
    page.showPageButtons(true);
    QVERIFY(button(&page, "btnUp")->isVisible());
}

void tst_FNWListPages::listFitContents()
{
    QStringListModel model(rows(20));
    FNWListView page;
    page.setModel(&model);
    QListView *list = listOf(&page);
    const int rowHeight = list->sizeHintForRow(0);
    page.fitContents(3);
    QVERIFY(list->minimumWidth() > 0);
    QCOMPARE(list->minimumWidth(), list->sizeHintForColumn(0));
    QCOMPARE(list->minimumHeight(), 3 * rowHeight);
    // 0 means "use the page size", here the default 8, and not a list of no height.
    page.fitContents(0);
    QCOMPARE(list->minimumHeight(), 8 * rowHeight);
}

void tst_FNWListPages::simpleFitContents_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("height");
    // The heights fit two rows side by side on a line of 100 pixels, rounded up: 5 rows need 3
    // lines, or 300; the page size 8 needs 4 lines, or 400; a single row still takes a full line.
    QTest::newRow("5 rows, 3 lines") << 5 << 300;
    QTest::newRow("0 uses the page size 8") << 0 << 400;
    QTest::newRow("1 row, 1 line") << 1 << 100;
}

void tst_FNWListPages::simpleFitContents()
{
    // This local variable hides the rows() helper within the function.
    QFETCH(int, rows);
    QFETCH(int, height);
    FNWSimpleListView page;
    page.fitContents(rows);
    QListView *list = listOf(&page);
    QCOMPARE(list->minimumWidth(), 351);
    QCOMPARE(list->minimumHeight(), height);
    // Equal minimum and maximum fix the height, so a layout can neither stretch nor shrink the
    // list. No model is set: the height follows from the argument alone.
    QCOMPARE(list->maximumHeight(), height);
}

void tst_FNWListPages::simpleTitleFromModel()
{
    FNWSimpleListView page;
    auto *title = page.findChild<FNWTextLabel *>(QStringLiteral("lblTitle"));
    QCOMPARE(title->text(), QStringLiteral("Text label"));
    FNWActionListModel model;
    model.setTitle(QStringLiteral("Kies"));
    page.setModel(&model);
    QCOMPARE(title->text(), QStringLiteral("Kies"));
    FNWActionListModel untitled;
    page.setModel(&untitled);
    // An untitled FNWActionListModel returns an empty header, and the page then keeps the title it
    // already shows.
    QCOMPARE(title->text(), QStringLiteral("Kies"));
}

void tst_FNWListPages::simpleTapSelectsOnce()
{
    FNWActionListModel model;
    QList<QAction *> actions;
    // The model is the parent of the actions and is declared before the page, so both outlive the
    // page that displays them.
    for (int i = 0; i < 4; ++i)
        actions << new QAction(QStringLiteral("entry %1").arg(i), &model);
    model.setActionList(actions);
    FNWSimpleListView page;
    page.setModel(&model);
    page.fitContents(4);
    QVERIFY(kessaShowExposed(&page, QSize(640, 480)));
    QSignalSpy select(&page, &FNWSimpleListView::sigSelect);
    QSignalSpy cancel(&page, &FNWSimpleListView::sigCancel);
    tapRow(listOf(&page), 3);
    // One tap must give exactly one sigSelect, and must not also count as a press beside the list,
    // which would send sigCancel.
    QCOMPARE(select.count(), 1);
    QCOMPARE(select.at(0).at(0).toInt(), 3);
    QCOMPARE(page.index(), 3);
    QVERIFY(cancel.isEmpty());
}

void tst_FNWListPages::simplePressBesideCancels()
{
    FNWSimpleListView page;
    QVERIFY(kessaShowExposed(&page, QSize(640, 480)));
    QSignalSpy cancel(&page, &FNWSimpleListView::sigCancel);
    QSignalSpy select(&page, &FNWSimpleListView::sigSelect);
    // The click goes straight to the page widget, near its corner and away from the list. Press
    // and release together must cancel just once.
    QTest::mouseClick(&page, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(cancel.count(), 1);
    QVERIFY(select.isEmpty());
}

KESSA_TEST_MAIN(tst_FNWListPages)
#include "tst_fnwlistpages.moc"
