#include "kessabarsample.h"

#include "kessatest.h"

#include <thread>

// The bar lists' nodes come from blocks shared by the bars of a thread; these
// tests move lists between threads and outlive the threads that made them. The
// test build's address sanitizer reports a block freed while a bar in it lives,
// and its leak check one that is never freed.
class tst_KessaBarSample : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void barsKeepTheirValuesAcrossThreads_data();
    void barsKeepTheirValuesAcrossThreads();
};

namespace {

KessaBarSample bar(int index)
{
    KessaBarSample b;
    b.value = -index;
    b.position = unsigned(index) * 40u;
    b.speed = 1000u + unsigned(index % 50);
    b.isVirtual = index % 7 == 0;
    b.gapDepth = index % 800 - 1000;
    b.hasGapDepth = index % 3 != 0;
    b.width = 30u + unsigned(index % 4);
    b.gapWidth = 8u + unsigned(index % 3);
    return b;
}

QList<KessaBarSample> bars(int count, int first)
{
    QList<KessaBarSample> list;
    for (int i = 0; i < count; ++i)
        list.append(bar(first + i));
    return list;
}

bool holds(const QList<KessaBarSample> &list, int count, int first)
{
    if (list.size() != count)
        return false;
    for (int i = 0; i < count; ++i) {
        if (list.at(i) != bar(first + i))
            return false;
    }
    return true;
}

} // namespace

void tst_KessaBarSample::barsKeepTheirValuesAcrossThreads_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("madeOnThread");
    QTest::addColumn<bool>("freedOnThread");

    // A block holds some two thousand bars: one bar, a block and one, several blocks.
    for (int count : {1, 2047, 10000}) {
        const QByteArray n = QByteArray::number(count);
        QTest::newRow(n + " made and freed here") << count << false << false;
        QTest::newRow(n + " made on a thread that ended before") << count << true << false;
        QTest::newRow(n + " made here, freed on a thread") << count << false << true;
    }
}

void tst_KessaBarSample::barsKeepTheirValuesAcrossThreads()
{
    QFETCH(int, count);
    QFETCH(bool, madeOnThread);
    QFETCH(bool, freedOnThread);

    QList<KessaBarSample> made;
    if (madeOnThread)
        std::thread([&made, count]() { made = bars(count, 0); }).join();
    else
        made = bars(count, 0);

    // A detached copy with every other bar gone, and bars made after it.
    QList<KessaBarSample> copy = made;
    for (int i = 1; i < copy.size(); ++i)
        copy.removeAt(i);
    const QList<KessaBarSample> later = bars(count, count);
    QVERIFY(holds(made, count, 0));

    if (freedOnThread)
        std::thread([list = std::move(made)]() mutable { list.clear(); }).join();
    else
        made.clear();

    QCOMPARE(copy.size(), (count + 1) / 2);
    for (int i = 0; i < copy.size(); ++i)
        QCOMPARE(copy.at(i), bar(2 * i));
    QVERIFY(holds(later, count, count));
    QVERIFY(holds(bars(count, 2 * count), count, 2 * count));
}

KESSA_TEST_MAIN(tst_KessaBarSample)
#include "tst_kessabarsample.moc"
