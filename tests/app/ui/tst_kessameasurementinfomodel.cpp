/*
 * Checks a table that shows measurement details, with a fixed set of rows and one column per added
 * measurement. The tests take a measurement from the fixture, change its fields, wrap it with
 * plotted() and add it to the model, then read cells back by row number, so the row order itself
 * is under test. Lengths are turned into text when a cell is read, using the unit system held by
 * the KessaLocaleUnits singleton. That shared state is why init() puts it back to metric.
 */
#include "kessameasurementinfomodel.h"

#include "../data/measurementfixture.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessalocaleunits.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <limits>

using Plotted = QSharedPointer<KessaPlotMeasurement>;

class tst_KessaMeasurementInfoModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void emptyModel();
    void duplicatesAndRemoval();
    void commutatorRows();
    void slipRingSize_data();
    void slipRingSize();
    void diameterFollowsUnitSystem();
    void diameterShownAsOnScreen_data();
    void diameterShownAsOnScreen();
    void invalidRequests();
};

namespace {

// Wraps a raw measurement in the two layers the model takes. Tests finish editing the raw
// measurement before this call, and the name given here is what the column header shows.
Plotted plotted(const KessaMeasurement &measurement, const QString &name = QStringLiteral("rec.pb"))
{
    auto pc = QSharedPointer<KessaPCMeasurement>::create(measurement);
    pc->fileName = name;
    return Plotted::create(pc);
}

QVariant cell(const KessaMeasurementInfoModel &model, int row, int column = 0)
{
    return model.data(model.index(row, column));
}

// Reaches cells that no view asks for.
class ProbeModel : public KessaMeasurementInfoModel
{
public:
    using KessaMeasurementInfoModel::createIndex;
};

} // namespace

void tst_KessaMeasurementInfoModel::init()
{
    // Qt Test runs this before each test function and each data row. Tests that switch to imperial
    // do not switch back, so without this line the next one would read inches.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

void tst_KessaMeasurementInfoModel::emptyModel()
{
    KessaMeasurementInfoModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The rows exist without any measurement: 17 rows, numbered 0 to 16, with "Remarks" as the
    // last. Inserting a row shifts the numbers used throughout these tests.
    QCOMPARE(model.rowCount(), 17);
    QCOMPARE(model.columnCount(), 0);
    QCOMPARE(model.flags(model.index(0, 0)), Qt::NoItemFlags);
    QCOMPARE(model.headerData(16, Qt::Vertical).toString(), QStringLiteral("Remarks"));
    QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("Company"));
}

void tst_KessaMeasurementInfoModel::duplicatesAndRemoval()
{
    KessaMeasurementInfoModel model;
    const Plotted m = plotted(fixture::commutator({1, 2}), QStringLiteral("a.pb"));
    // The same pointer may be added twice and gets two columns. Removing it once takes away one of
    // them, not both.
    model.addMeasurement(m);
    model.addMeasurement(m);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("a.pb"));
    model.removeMeasurement(m);
    QCOMPARE(model.columnCount(), 1);
    // This is a different object that was never added, so removing it must leave the remaining
    // column in place.
    model.removeMeasurement(plotted(fixture::commutator({1})));
    QCOMPARE(model.columnCount(), 1);
    // Created after the changes, so it checks the model in its final state with one column, not
    // the signals sent while adding and removing.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void tst_KessaMeasurementInfoModel::commutatorRows()
{
    KessaMeasurement measurement = fixture::commutator(QVector<int>(48, 10), QStringLiteral("M1"));
    // 48 values are stored but 50 bars are entered, so the test can tell row 13, which counts the
    // values, from row 14, which repeats the entered number.
    measurement.commutatorDetails.nrBars = 50;
    measurement.userDetails.company = QStringLiteral("Firm");
    measurement.remark = QStringLiteral("note");
    measurement.date = QDateTime(QDate(2024, 3, 1), QTime(12, 0));
    KessaMeasurementInfoModel model;
    model.addMeasurement(plotted(measurement));
    QCOMPARE(cell(model, 0).toString(), QStringLiteral("Firm"));
    QCOMPARE(cell(model, 4).toString(), QStringLiteral("M1"));
    QCOMPARE(cell(model, 12).toString(), QStringLiteral("Commutator"));
    QCOMPARE(cell(model, 13).toString(), QStringLiteral("48 bars"));
    QCOMPARE(cell(model, 14).toString(), QStringLiteral("50 bars"));
    // The date must arrive as a QDateTime and not as text. The type is checked apart because
    // toDateTime() would also convert some strings.
    QCOMPARE(cell(model, 15).userType(), int(QMetaType::QDateTime));
    QCOMPARE(cell(model, 15).toDateTime(), measurement.date);
    QCOMPARE(cell(model, 16).toString(), QStringLiteral("note"));
    QVERIFY(cell(model, 9).toString().endsWith(QStringLiteral(" µm")));
}

void tst_KessaMeasurementInfoModel::slipRingSize_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("size");
    // Both rows describe the same ring: 96.91 / 25.4 = 3.815, shown as 3.82.
    QTest::newRow("metric") << int(KessaLocaleUnits::Metric) << "96.91 mm";
    QTest::newRow("imperial") << int(KessaLocaleUnits::Imperial) << "3.82 inch";
}

void tst_KessaMeasurementInfoModel::slipRingSize()
{
    QFETCH(int, system);
    QFETCH(QString, size);
    KessaMeasurementInfoModel model;
    model.addMeasurement(plotted(fixture::slipRing(QVector<int>(100, 3))));
    // Switched after the measurement was added, so the test fails if the model keeps text
    // formatted at that time.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::System(system));
    QCOMPARE(cell(model, 12).toString(), QStringLiteral("Slip Ring"));
    QCOMPARE(cell(model, 13).toString(), size);
    // A slip ring gives the plain number 0 here, not a "bars" text. The type check is needed
    // because toInt() on an invalid QVariant also returns 0.
    QCOMPARE(cell(model, 14).userType(), int(QMetaType::Int));
    QCOMPARE(cell(model, 14).toInt(), 0);
}

void tst_KessaMeasurementInfoModel::diameterFollowsUnitSystem()
{
    KessaMeasurement measurement = fixture::commutator({1});
    measurement.machineDetails.setMeasuredDiameter(250);
    KessaMeasurementInfoModel model;
    model.addMeasurement(plotted(measurement));
    // 250 mm is 250 / 25.4 = 9.8425 inch. Diameters have three decimals in inches, hence 9.843,
    // while the slip ring size above has two.
    QCOMPARE(cell(model, 7).toString(), QStringLiteral("250.00 mm"));
    QCOMPARE(cell(model, 8).toString(), QStringLiteral("---"));  // never set: unknown, as on the Info tab
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial);
    QCOMPARE(cell(model, 7).toString(), QStringLiteral("9.843 inch"));
}

void tst_KessaMeasurementInfoModel::diameterShownAsOnScreen_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("metric");
    QTest::addColumn<QString>("imperial");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "---" << "---";
    QTest::newRow("infinite") << inf << "---" << "---";
    QTest::newRow("minus infinite") << -inf << "---" << "---";
    // The smallest positive double rounds to zero on screen, yet it is finite and so must not turn
    // into "---".
    QTest::newRow("denormal") << 5e-324 << "0.00 mm" << "0.000 inch";
    // The expected text is computed because it has over 300 digits. Dividing by 25.4 keeps the
    // value finite, so it counts as a number in inches too.
    QTest::newRow("largest") << 1e308 << QString::number(1e308, 'f', 2) + " mm"
                             << QString::number(1e308 / 25.4, 'f', 3) + " inch";
}

// The report's rows read as the Info tab's fields: a value that is no finite
// number is unknown, a finite one is the number it is.
void tst_KessaMeasurementInfoModel::diameterShownAsOnScreen()
{
    QFETCH(double, value);
    KessaMeasurement measurement = fixture::commutator({1});
    measurement.machineDetails.measuredDiameter = value;
    measurement.machineDetails.diameter = value;
    measurement.machineDetails.hasDiameter = true;
    KessaMeasurementInfoModel model;
    model.addMeasurement(plotted(measurement));
    // QTEST compares with the named column of the current data row, so the expected texts need no
    // QFETCH.
    QTEST(cell(model, 7).toString(), "metric");
    QTEST(cell(model, 8).toString(), "metric");
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial);
    QTEST(cell(model, 7).toString(), "imperial");
    QTEST(cell(model, 8).toString(), "imperial");
}

void tst_KessaMeasurementInfoModel::invalidRequests()
{
    KessaMeasurement neither = fixture::commutator({1, 2, 3});
    // With this flag off the measurement is neither a commutator nor a slip ring. The type reads
    // "Unknown", but the size still counts the three values as bars.
    neither.hasCommutatorDetails = false;
    ProbeModel model;
    model.addMeasurement(plotted(neither));
    QCOMPARE(cell(model, 12).toString(), QStringLiteral("Unknown"));
    QCOMPARE(cell(model, 13).toString(), QStringLiteral("3 bars"));
    QCOMPARE(cell(model, 14).toInt(), 0);
    QVERIFY(!model.data(model.index(0, 0), Qt::EditRole).isValid());
    // createIndex() does no range check, unlike index(), so these two requests reach data() with a
    // row or column that does not exist. Row 17 is one past the last.
    QVERIFY(!model.data(model.createIndex(17, 0)).isValid());
    QVERIFY(!model.data(model.createIndex(0, 1)).isValid());  // beyond the list
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

QTEST_GUILESS_MAIN(tst_KessaMeasurementInfoModel)
#include "tst_kessameasurementinfomodel.moc"
