/*
 * Checks how stored measuring values are turned into text and back under the metric and imperial
 * systems. The converter comes from a process-wide instance that is asked by quantity number and
 * answers for the system currently set. As that state outlives each test, init() puts it back to
 * metric, and a test that needs imperial switches by itself.
 */
#include <QSignalSpy>
#include <QtTest>

#include <fnlocaleunits.h>
#include <kessalocaleunits.h>
#include <kessameasurement.h>

class tst_KessaLocaleUnits : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sameInstance();
    void textShown_data();
    void textShown();
    void convertBack();
    void repeatedSystemEmitsOnce();
    void unknownSystemAnswersMetric();
    void unknownQuantityIsNull();
};

// The object lives for the whole run: every case starts from the metric system.
void tst_KessaLocaleUnits::init()
{
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

void tst_KessaLocaleUnits::sameInstance()
{
    QCOMPARE(KessaLocaleUnits::instance(), KessaLocaleUnits::instance());
    QVERIFY(KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Height));
}

void tst_KessaLocaleUnits::textShown_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("metric");
    QTest::addColumn<QString>("imperial");
    QTest::addColumn<QString>("imperialUnit");
    QTest::newRow("height 12.3") << 2 << 12.3 << "12" << "0.48" << "mils";
    // 10 / 25.4 is 0.394, yet "0.40" is expected, so ordinary rounding to two decimals would fail
    // this row.
    QTest::newRow("height 10") << 2 << 10.0 << "10" << "0.40" << "mils";
    QTest::newRow("speed") << 0 << 1234.5 << "1235" << "48.60" << "inch/sec";
    QTest::newRow("diameter") << 1 << 250.0 << "250.00" << "9.843" << "inch";
    // Stored positions count segments: 100 of them are 96.91 mm, and 96.91 / 25.4 gives 3.82.
    QTest::newRow("position") << 3 << 100.0 << "96.91" << "3.82" << "inch";
}

void tst_KessaLocaleUnits::textShown()
{
    QFETCH(int, quantity);
    QFETCH(double, stored);
    QFETCH(QString, metric);
    QFETCH(QString, imperial);
    QFETCH(QString, imperialUnit);
    KessaLocaleUnits *units = KessaLocaleUnits::instance();
    QCOMPARE(units->unitsFor(quantity)->convertInValueStr(stored), metric);
    units->setUnitSystem(KessaLocaleUnits::Imperial);
    // Asked for again after the switch, since a converter fetched earlier need not follow the new
    // system.
    FNLocaleUnits *converter = units->unitsFor(quantity);
    QCOMPARE(converter->convertInValueStr(stored), imperial);
    QCOMPARE(converter->getOutputUnitsString(), imperialUnit);
}

void tst_KessaLocaleUnits::convertBack()
{
    KessaLocaleUnits *units = KessaLocaleUnits::instance();
    QCOMPARE(units->unitsFor(KessaLocaleUnits::Height)->convertOutValue(12.345), 12.345);
    units->setUnitSystem(KessaLocaleUnits::Imperial);
    // 0.48 * 25.4 is 12.192, so the way back rounds heights to two decimals. The position below is
    // not rounded and is therefore compared with a tolerance.
    QCOMPARE(units->unitsFor(KessaLocaleUnits::Height)->convertOutValue(0.48), 12.19);
    const double segments = units->unitsFor(KessaLocaleUnits::Position)->convertOutValue(1.0);
    QVERIFY(qAbs(segments - 25.4 / KessaMeasurement::s_segmentSize) < 1e-9);
}

void tst_KessaLocaleUnits::repeatedSystemEmitsOnce()
{
    KessaLocaleUnits *units = KessaLocaleUnits::instance();
    // Created after init() has set metric, so only the switches made here are counted, and the
    // first is a real change.
    QSignalSpy spy(units, &KessaLocaleUnits::systemChanged);
    units->setUnitSystem(KessaLocaleUnits::Imperial);
    units->setUnitSystem(KessaLocaleUnits::Imperial);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<KessaLocaleUnits::System>(), KessaLocaleUnits::Imperial);
    QCOMPARE(units->unitSystem(), KessaLocaleUnits::Imperial);
}

void tst_KessaLocaleUnits::unknownSystemAnswersMetric()
{
    KessaLocaleUnits *units = KessaLocaleUnits::instance();
    QSignalSpy spy(units, &KessaLocaleUnits::systemChanged);
    // The odd value is stored and announced like any other; only the choice of converter falls
    // back to metric.
    units->setUnitSystem(static_cast<KessaLocaleUnits::System>(7));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(int(units->unitSystem()), 7);
    QCOMPARE(units->unitsFor(KessaLocaleUnits::Height)->getOutputUnitsString(),
             QString::fromUtf8("µm"));
}

void tst_KessaLocaleUnits::unknownQuantityIsNull()
{
    KessaLocaleUnits *units = KessaLocaleUnits::instance();
    // The quantities used above run from 0 to 3, so 4 is the first one past the end, under either
    // system.
    QVERIFY(!units->unitsFor(4));
    units->setUnitSystem(KessaLocaleUnits::Imperial);
    QVERIFY(!units->unitsFor(4));
    QVERIFY(!units->unitsFor(-1));
}

// Needs no windows or display: a core application is enough.
QTEST_GUILESS_MAIN(tst_KessaLocaleUnits)
#include "tst_kessalocaleunits.moc"
