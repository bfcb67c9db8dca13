/*
 * Checks a table model that lists the VTIR values of several measurements side by side: column 0
 * holds the position, and an added measurement gets a column after it. The measurement() helper
 * builds input with known values, the tests add or remove it, and cells, headers and signals are
 * compared with literal results. Header texts depend on the unit system in the shared
 * KessaLocaleUnits instance, so init() puts it back to metric before each test.
 */
#include "kessameasurementvtirvaluesmodel.h"

#include "../data/measurementfixture.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessalocaleunits.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using Plotted = QSharedPointer<KessaPlotMeasurement>;

class tst_KessaMeasurementVtirValuesModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void emptyModel();
    void rowsFromLongestList();
    void withoutVtirShowsDashes_data();
    void withoutVtirShowsDashes();
    void positionTitle();
    void enabledSignal();
    void duplicateIgnored();
};

namespace {

// Value i is 10 * (i + 1) and the file name carries the count, so measurement(12) is m12.pb with
// 10 to 120, and a header or cell tells which measurement and row it came from.
Plotted measurement(int values, bool commutator = true, bool vtir = true, int span = 5)
{
    KessaMeasurement m = commutator ? fixture::commutator({1, 2, 3}) : fixture::slipRing({1, 2, 3});
    m.commutatorDetails.vtirEnabled = vtir;
    m.commutatorDetails.vtirSpan = span;
    for (int i = 0; i < values; ++i)
        m.getVtirData()->data.append(10 * (i + 1));
    auto pc = QSharedPointer<KessaPCMeasurement>::create(m);
    pc->fileName = QStringLiteral("m%1.pb").arg(values);
    return Plotted::create(pc);
}

} // namespace

void tst_KessaMeasurementVtirValuesModel::init()
{
    // Needed because rowsFromLongestList() leaves the instance on imperial.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

void tst_KessaMeasurementVtirValuesModel::emptyModel()
{
    KessaMeasurementVtirValuesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
    QVERIFY(!model.isVtirEnabled());
}

void tst_KessaMeasurementVtirValuesModel::rowsFromLongestList()
{
    KessaMeasurementVtirValuesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.addMeasurement(measurement(12));
    model.addMeasurement(measurement(10));
    QCOMPARE(model.rowCount(), 12);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.data(model.index(11, 0)).toString(), QStringLiteral("11"));
    // Row 9 is the tenth value, 10 * (9 + 1) = 100. The second list ends there, so row 10 is an
    // empty text and not dashes.
    QCOMPARE(model.data(model.index(9, 2)).toString(), QStringLiteral("100"));
    QCOMPARE(model.data(model.index(10, 2)).toString(), QString());
    // 130 is Qt::AlignRight (2) plus Qt::AlignVCenter (128).
    QCOMPARE(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt(), 130);
    QVERIFY(!model.data(model.index(0, 1), Qt::ToolTipRole).isValid());
    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsEnabled);
    QCOMPARE(model.flags(model.index(0, 1)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("m12.pb\n (µm)"));
    // The header has to follow a unit change without the measurements being added again.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial);
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("m10.pb\n (mils)"));
}

void tst_KessaMeasurementVtirValuesModel::withoutVtirShowsDashes_data()
{
    QTest::addColumn<bool>("commutator");
    QTest::newRow("slip ring") << false;
    QTest::newRow("VTIR disabled") << true;
}

void tst_KessaMeasurementVtirValuesModel::withoutVtirShowsDashes()
{
    QFETCH(bool, commutator);
    KessaMeasurementVtirValuesModel model;
    model.addMeasurement(measurement(2));
    model.addMeasurement(measurement(4, commutator, false));
    QCOMPARE(model.rowCount(), 4);  // the unshown values still count
    for (int row = 0; row < 4; ++row)
        QCOMPARE(model.data(model.index(row, 2)).toString(), QStringLiteral("---"));
}

void tst_KessaMeasurementVtirValuesModel::positionTitle()
{
    KessaMeasurementVtirValuesModel model;
    model.addMeasurement(measurement(3, true, true, 5));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("VTIR5 (bar)"));
    model.addMeasurement(measurement(4, true, true, 7));
    // Spans 5 and 7 differ, so the shared position column can no longer name one span and the
    // number is dropped.
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("VTIR (bar)"));
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
}

void tst_KessaMeasurementVtirValuesModel::enabledSignal()
{
    KessaMeasurementVtirValuesModel model;
    QSignalSpy spy(&model, &KessaMeasurementVtirValuesModel::vtirEnabledChanged);
    // A slip ring whose vtirEnabled flag is true: it must not count as enabled, so adding it emits
    // nothing.
    const Plotted without = measurement(2, false);
    const Plotted with = measurement(2);
    model.addMeasurement(without);
    QCOMPARE(spy.count(), 0);
    model.addMeasurement(with);
    QCOMPARE(spy.count(), 1);
    // takeFirst() also empties the spy, so the later counts start from zero again.
    QCOMPARE(spy.takeFirst().at(0).toBool(), true);
    // The flag is changed in place, and the signal on the next line is what reports it to the
    // model.
    with->getMeasurement()->commutatorDetails.vtirEnabled = false;
    emit with->sigMeasurementChanged(KessaPlotMeasurement::CurvesRedrawn);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst().at(0).toBool(), false);
    // The state is already false, so neither removal may emit again.
    model.removeMeasurement(with);
    model.removeMeasurement(without);
    QCOMPARE(spy.count(), 0);
    emit with->sigMeasurementChanged(KessaPlotMeasurement::CurvesRedrawn);  // disconnected
    QCOMPARE(model.columnCount(), 1);
}

void tst_KessaMeasurementVtirValuesModel::duplicateIgnored()
{
    KessaMeasurementVtirValuesModel model;
    const Plotted m = measurement(3);
    model.addMeasurement(m);
    // Both spies start after the first add, so a count above zero could only come from the second
    // one.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy enabled(&model, &KessaMeasurementVtirValuesModel::vtirEnabledChanged);
    model.addMeasurement(m);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(enabled.count(), 0);
}

QTEST_GUILESS_MAIN(tst_KessaMeasurementVtirValuesModel)
#include "tst_kessameasurementvtirvaluesmodel.moc"
