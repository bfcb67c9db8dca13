/*
 * Drives a page indicator through its setters and checks the outcome twice: in the numbers its
 * getters return and in the radio button children found below it. The dots are looked up again for
 * each check, so a row that was rebuilt in between is seen as it now stands. Each test makes its
 * own indicator, so no page count or current page carries over.
 */
#include "fnwpageindicator.h"
#include "fnwradiobutton.h"

#include <QtTest>

#include "kessatest.h"
#include "mouseinput.h"

class tst_FNWPageIndicator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageCounts_data();
    void pageCounts();
    void currentPageKeptOutsideRange();
    void dotsTakeNoInput();
};

namespace {
QList<FNWRadioButton *> dots(const FNWPageIndicator &indicator)
{
    return indicator.findChildren<FNWRadioButton *>();
}

int checkedDot(const FNWPageIndicator &indicator)
{
    const QList<FNWRadioButton *> all = dots(indicator);
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i)->isChecked())
            return i;
    return -1;
}
} // namespace

void tst_FNWPageIndicator::pageCounts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");
    QTest::newRow("one page shows no dot") << 1 << 0;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("nine") << 9 << 9;
    QTest::newRow("ten refused") << 10 << 4;
    QTest::newRow("negative refused") << -1 << 4;
}

void tst_FNWPageIndicator::pageCounts()
{
    QFETCH(int, count);
    QFETCH(int, expected);
    FNWPageIndicator indicator;
    // Starting from 4 makes a refusal visible: 10 and -1 must leave 4 pages, while 0 and 1 must
    // also remove the dots that were there.
    indicator.setNrPages(4);
    indicator.setNrPages(count);
    QCOMPARE(indicator.getNrPages(), expected);
    QCOMPARE(dots(indicator).size(), expected);
    if (expected > 0) {
        QCOMPARE(checkedDot(indicator), 0);
        QVERIFY(!dots(indicator).first()->isEnabled());
    }
}

void tst_FNWPageIndicator::currentPageKeptOutsideRange()
{
    FNWPageIndicator indicator;
    indicator.setCurrentPage(3);
    QCOMPARE(indicator.getCurrentPage(), 0);
    indicator.setNrPages(8);
    indicator.setCurrentPage(5);
    indicator.setNrPages(3);
    // Shrinking to 3 pages keeps page 5 current although only dots 0 to 2 exist, so no dot is
    // checked and the helper gives -1.
    QCOMPARE(indicator.getCurrentPage(), 5);
    QCOMPARE(checkedDot(indicator), -1);
    indicator.setCurrentPage(2);
    QCOMPARE(indicator.getCurrentPage(), 2);
    QCOMPARE(checkedDot(indicator), 2);
}

void tst_FNWPageIndicator::dotsTakeNoInput()
{
    FNWPageIndicator indicator;
    indicator.setNrPages(3);
    indicator.show();
    // last() needs a non-empty list, which the 3 pages provide. The click goes to dot 2 while dot
    // 0 is the checked one.
    FNWRadioButton *last = dots(indicator).last();
    KessaMouse::click(last, QPoint(5, 5));
    QVERIFY(!last->isChecked());
    QCOMPARE(checkedDot(indicator), 0);
}

KESSA_TEST_MAIN(tst_FNWPageIndicator)
#include "tst_fnwpageindicator.moc"
