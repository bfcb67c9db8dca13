/*
 * Checks an editable table of bar values or shape samples, with row names in column 0 and
 * measurements to the right. In peak mode each added measurement has a column holding differences
 * to its first shown bar. In shape mode a single value column shows the samples of the active
 * measurement, read-only. The mode is set on the measurements, not on the model, and accepted
 * edits are written through to them, so the tests compare both the cell text and the stored bar.
 * Unit system and number language are process-wide settings that the tests must put back.
 */
#include "kessameasurementvaluesmodel.h"

#include "../../support/kessatest.h"
#include "../../support/messagecapture.h"
#include "../data/measurementfixture.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaplotmeasurementdata.h"
#include "fnlocaleunits.h"
#include "kessalocaleunits.h"
#include "kessapcdatetime.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFont>
#include <QSignalSpy>

#include <limits>

using Plotted = QSharedPointer<KessaPlotMeasurement>;
using System = KessaLocaleUnits::System;

// Lets the enum travel through QTest::addColumn<System>() and QFETCH, which store their values in
// QVariant-like cells and need a metatype.
Q_DECLARE_METATYPE(KessaLocaleUnits::System)

class tst_KessaMeasurementValuesModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void emptyModel();
    void peakColumns_data();
    void peakColumns();
    void rowsFollowLongestMeasurement();
    void slipRingRowName();
    void shapeShowsActiveOnly();
    void shapeCommutatorRows();
    void unconvertibleSamplesShownAbsent();
    void shapeRowsFollowActive();
    void shapeSlipRingPosition();
    void hundredThousandSamples();
    void setData_data();
    void setData();
    void setDataMarksChanged();
    void numbersInTheProgramsLanguage_data();
    void numbersInTheProgramsLanguage();
    void imperialEditRoundedOnce();
    void removeRowsOnePerCall();
    void removeRowsSkipsShortMeasurement();
    void duplicatesOnlyReported();
    void removedActiveStaysShown();
};

namespace {

// Gives 100, 110, 120 for three bars. The step makes each bar's value unique, so a test sees at
// once when a wrong bar was read, changed or removed.
QVector<int> barValues(int bars)
{
    QVector<int> values;
    for (int i = 0; i < bars; ++i)
        values.append(100 + 10 * i);
    return values;
}

// Bars 100, 110, 120 ... µm; with a width, 6 + 2 samples per bar (6 raw samples).
Plotted measurement(const QString &name, int bars, bool commutator = true, int width = 0)
{
    KessaMeasurement m = commutator ? fixture::commutator(barValues(bars))
                                    : fixture::slipRing(barValues(bars));
    // The tests that stay in peak mode leave the width at 0 and go without shape samples. Those
    // that switch to shape mode pass 6.
    if (width > 0)
        fixture::setShape(m, width, 2, 3000);
    auto pc = QSharedPointer<KessaPCMeasurement>::create(m);
    pc->fileName = name;
    return Plotted::create(pc);
}

// Call this with all measurements of a model, since each one carries its own plot mode.
void toShape(const QList<Plotted> &measurements)
{
    for (const Plotted &m : measurements)
        m->setPlotMode(KessaPlotMeasurement::ShapeMode);
}

QString text(const QAbstractItemModel &model, int row, int column)
{
    return model.data(model.index(row, column)).toString();
}

// A cell without a brush yields a default QBrush, whose colour is black. It therefore cannot pass
// for one of the light stripe colours the tests expect.
QColor background(const QAbstractItemModel &model, int row, int column)
{
    return model.data(model.index(row, column), Qt::BackgroundRole).value<QBrush>().color();
}

// Returns the absolute value in µm, not the difference shown in the cell. The position is the
// shown one, after any rotation.
int storedBar(const Plotted &m, int position)
{
    return KessaPlotBar(m->getPlotData(), position).barValue();
}

// Builds the expected text from the segment size constant, so the tests do not depend on its
// value. Fractions of a segment are allowed, as the samples need them.
QString position(double segments)
{
    return QString::number(segments * KessaMeasurement::s_segmentSize, 'f', 2);
}

} // namespace

void tst_KessaMeasurementValuesModel::init()
{
    // The unit system outlives a test, and the imperial ones leave it switched. Tests without a
    // unit of their own expect µm.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

void tst_KessaMeasurementValuesModel::emptyModel()
{
    KessaMeasurementValuesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    // The row name column stays even when there is nothing to show, but it has no header then.
    QCOMPARE(model.columnCount(), 1);
    QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
    QVERIFY(!model.data(model.index(0, 0)).isValid());
}

void tst_KessaMeasurementValuesModel::peakColumns_data()
{
    QTest::addColumn<System>("system");
    QTest::addColumn<QString>("zero");
    QTest::addColumn<QString>("unit");
    QTest::newRow("metric") << KessaLocaleUnits::Metric << "0" << "µm";
    // Zero is written "0.00" in mils and "0" in µm, so the cell format changes with the unit. The
    // unit itself appears in the header and not in the cells.
    QTest::newRow("imperial") << KessaLocaleUnits::Imperial << "0.00" << "mils";
}

void tst_KessaMeasurementValuesModel::peakColumns()
{
    QFETCH(System, system);
    QFETCH(QString, zero);
    QFETCH(QString, unit);
    KessaLocaleUnits::instance()->setUnitSystem(system);
    KessaMeasurementValuesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int i = 1; i <= 3; ++i)
        model.addMeasurement(measurement(QStringLiteral("m%1.tvr").arg(i), 4));
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Commutator - Bars"));
    for (int c = 1; c <= 3; ++c) {
        QCOMPARE(model.headerData(c, Qt::Horizontal).toString(),
                 QStringLiteral("m%1.tvr\n (%2)").arg(c).arg(unit));
        QCOMPARE(text(model, 0, c), zero);
    }
    // Row names are ordinary cells in column 0, so the vertical header stays empty.
    QVERIFY(!model.headerData(1, Qt::Vertical).isValid());
    QCOMPARE(text(model, 3, 0), QStringLiteral("3"));
    QCOMPARE(model.data(model.index(3, 2), Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignRight | Qt::AlignVCenter));
    QVERIFY(!model.data(model.index(3, 2), Qt::BackgroundRole).isValid());
    // Bar 3 holds 130 µm and bar 0 holds 100 µm, so the cell shows 30.
    if (system == KessaLocaleUnits::Metric)
        QCOMPARE(text(model, 3, 1), QStringLiteral("30"));
    // Three kinds of cell: names cannot be selected, the first bar can be selected but not edited
    // because it is the reference for the others, and the remaining bars can be edited.
    QCOMPARE(model.flags(model.index(1, 0)), Qt::ItemIsEnabled);
    QCOMPARE(model.flags(model.index(0, 1)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QCOMPARE(model.flags(model.index(1, 1)),
             Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
}

// A longer second measurement shows all its bars; the shorter one's cells
// beyond its bars stay empty and cannot be edited.
void tst_KessaMeasurementValuesModel::rowsFollowLongestMeasurement()
{
    KessaMeasurementValuesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const Plotted shorter = measurement("short.tvr", 3);
    model.addMeasurement(shorter);
    model.addMeasurement(measurement("long.tvr", 5));
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(text(model, 4, 0), QStringLiteral("4"));
    // Each column has its own reference: 140 - 100 = 40 for the last bar of the longer
    // measurement.
    QCOMPARE(text(model, 4, 2), QStringLiteral("40"));
    QCOMPARE(text(model, 3, 1), QString());
    QCOMPARE(model.flags(model.index(3, 1)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QVERIFY(!model.setData(model.index(3, 1), 5));
    QCOMPARE(storedBar(shorter, 0), 100);  // no wrap-around write into bar 0
}

void tst_KessaMeasurementValuesModel::slipRingRowName()
{
    KessaMeasurementValuesModel model;
    model.addMeasurement(measurement("ring.tvr", 4, false));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Slip Ring - Segments"));
    // The name of a slip ring row gives the segment number and then where the segment starts and
    // ends, so row 2 runs from 2 to 3 segment lengths.
    QCOMPARE(text(model, 2, 0), QStringLiteral("2 (%1 - %2)").arg(position(2), position(3)));
}

void tst_KessaMeasurementValuesModel::shapeShowsActiveOnly()
{
    KessaMeasurementValuesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const Plotted first = measurement("first.tvr", 3, true, 6);
    const Plotted second = measurement("second.tvr", 3, true, 6);
    model.addMeasurement(first);
    model.addMeasurement(second);
    toShape({first, second});
    QCOMPARE(model.columnCount(), 2);
    // 3 bars with 6 + 2 samples each give 24 rows. The raw samples fill just the first 18 of them.
    QCOMPARE(model.rowCount(), 24);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("         Commutator - Samples             "));
    QVERIFY(!model.headerData(1, Qt::Horizontal).isValid());
    // While no measurement is active the value column exists but must answer each of these roles
    // with nothing, not with a stripe or font for an empty cell.
    for (int role : {Qt::DisplayRole, Qt::BackgroundRole, Qt::FontRole, Qt::TextAlignmentRole})
        QVERIFY(!model.data(model.index(0, 1), role).isValid());
    model.setActiveMeasurement(second);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("second.tvr\n (µm)"));
    QCOMPARE(text(model, 0, 1), QStringLiteral("0"));
    // The same cell would be editable in peak mode; samples can be selected but not changed.
    QCOMPARE(model.flags(model.index(1, 1)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QVERIFY(!model.setData(model.index(1, 1), 5));
}

void tst_KessaMeasurementValuesModel::shapeCommutatorRows()
{
    KessaMeasurementValuesModel model;
    const Plotted m = measurement("c.tvr", 5, true, 6);
    model.addMeasurement(m);
    model.setActiveMeasurement(m);
    toShape({m});
    const int bar3 = 3 * 6;  // six raw samples per bar
    // Bars are counted from 0 and samples within a bar from 1. Row 18 is 3 * 6 + 0, so it opens
    // bar 3 and carries the bar's name; the rows after it show the sample number alone.
    QCOMPARE(text(model, bar3, 0), QStringLiteral("Bar 3     1"));
    QCOMPARE(text(model, bar3 + 1, 0), QStringLiteral("2"));
    QCOMPARE(text(model, bar3 + 2, 0), QStringLiteral("3"));
    const QFont bold = model.data(model.index(bar3, 0), Qt::FontRole).value<QFont>();
    QVERIFY(bold.bold());
    QCOMPARE(bold.pointSize(), 10);
    QVERIFY(!model.data(model.index(bar3 + 1, 0), Qt::FontRole).value<QFont>().bold());
    // The bold font marks the start of a bar in the name column and must not spread to the value
    // beside it.
    QVERIFY(!model.data(model.index(bar3, 1), Qt::FontRole).value<QFont>().bold());
    for (int column = 0; column < 2; ++column) {
        // Row 23 is the last sample of bar 3 and row 24 the first of bar 4. The shade has to
        // change there, in both columns.
        QCOMPARE(background(model, bar3 + 5, column), QColor(230, 230, 235));
        QCOMPARE(background(model, bar3 + 6, column), QColor(250, 250, 255));
    }
    QCOMPARE(model.data(model.index(bar3, 1), Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignRight | Qt::AlignVCenter));
}

// A calibration that cannot convert the samples leaves them without a number, not 0 µm.
void tst_KessaMeasurementValuesModel::unconvertibleSamplesShownAbsent()
{
    KessaMeasurementValuesModel model;
    const Plotted m = measurement("c.tvr", 5, true, 6);
    // NaN makes the conversion from raw sample to µm fail for this measurement. It is set before
    // the model reads any sample.
    m->getMeasurement()->getSensorUtils()->setCalibrationData(std::numeric_limits<double>::quiet_NaN(), 0.0);
    model.addMeasurement(m);
    model.setActiveMeasurement(m);
    toShape({m});
    // The row name does not depend on the calibration and stays readable.
    QCOMPARE(text(model, 3 * 6, 0), QStringLiteral("Bar 3     1"));
    QCOMPARE(text(model, 3 * 6, 1), QStringLiteral("---"));
    m->setPlotMode(KessaPlotMeasurement::PeakMode);
    // The bars' values are stored in micrometres: they stay as they are.
    QCOMPARE(text(model, 1, 1), QStringLiteral("10"));
}

// Rows beyond the raw samples are empty; the row count follows the active
// measurement, the first one only while none is active.
void tst_KessaMeasurementValuesModel::shapeRowsFollowActive()
{
    KessaMeasurementValuesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const Plotted first = measurement("first.tvr", 2, true, 6);
    const Plotted longer = measurement("longer.tvr", 4, true, 6);
    model.addMeasurement(first);
    model.addMeasurement(longer);
    toShape({first, longer});
    // No measurement is active yet, so the first one counts: 2 bars * 8 samples = 16. Activating
    // the longer one gives 4 * 8 = 32.
    QCOMPARE(model.rowCount(), 16);
    model.setActiveMeasurement(longer);
    QCOMPARE(model.rowCount(), 32);
    QVERIFY(!text(model, 23, 1).isEmpty());
    // Opened right before the read so that the list holds the message of this one cell. The longer
    // measurement has 4 * 6 = 24 raw samples, so row 23 is the last with a value and row 24 is the
    // first without.
    MessageCapture capture;
    QCOMPARE(text(model, 24, 1), QString());
    QCOMPARE(capture.texts(), QStringList{"ERROR: raw sample not valid"});
}

void tst_KessaMeasurementValuesModel::shapeSlipRingPosition()
{
    KessaMeasurementValuesModel model;
    const Plotted m = measurement("ring.tvr", 3, false, 6);
    model.addMeasurement(m);
    model.setActiveMeasurement(m);
    toShape({m});
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("          Slip Ring - Circumference        "));
    // Row 9 is 1 * 6 + 3, the middle of segment 1, so its place is 1.5 segment lengths along the
    // circumference.
    QCOMPARE(text(model, 9, 0), position(1 + 3.0 / 6));
    // Row 6 starts a segment, but a slip ring has no bars to mark, so the name is not bold.
    QVERIFY(!model.data(model.index(6, 0), Qt::FontRole).value<QFont>().bold());
    // Rows 9 and 10 lie in the same segment and still differ in shade, so the stripes here do not
    // follow the segments.
    QCOMPARE(background(model, 9, 0), QColor(230, 230, 235));
    QCOMPARE(background(model, 10, 1), QColor(250, 250, 255));
}

// Cells read the indexed sample list: the last of 100,000 samples answers
// like the first, and a reset does not touch the samples.
void tst_KessaMeasurementValuesModel::hundredThousandSamples()
{
    KessaMeasurementValuesModel model;
    const Plotted m = measurement("big.tvr", 12500, true, 6);
    model.addMeasurement(m);
    model.setActiveMeasurement(m);
    toShape({m});
    // 12500 bars * 6 raw samples = 75000; with the 2 further samples per bar the total is 100,000.
    // The last bar starts at row 12499 * 6 = 74994.
    QCOMPARE(m->getPlotData()->getRawSampleCount(), 75000);
    QCOMPARE(text(model, 74999, 0), QStringLiteral("6"));
    QCOMPARE(text(model, 74994, 0), QStringLiteral("Bar 12499     1"));
    QCOMPARE(text(model, 74994, 1), text(model, 0, 1));
}

void tst_KessaMeasurementValuesModel::setData_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("stored");
    // The stored column is the absolute value after the attempt. For a refused edit it equals the
    // old value, here the 100 of bar 0.
    QTest::newRow("row 0 is the reference") << 0 << QVariant("5") << false << 100;
    // The range is checked on the whole number; the value is rounded as typed.
    QTest::newRow("200.9 in range, rounded") << 1 << QVariant("200.9") << true << 301;
    QTest::newRow("201 out of range") << 1 << QVariant("201") << false << 110;
    // Cut to a whole number this is -200, which passes the range. Halves round upwards, to -200
    // again, and 100 - 200 = -100 is stored. Rounding away from zero would store -101.
    QTest::newRow("-200.5 in range, half up") << 1 << QVariant("-200.5") << true << -100;
    QTest::newRow("1.6 rounded, not cut") << 1 << QVariant("1.6") << true << 102;
    // The new value counts from bar 0, not from the bar's own old value of 120: 100 - 7 = 93.
    QTest::newRow("a double") << 2 << QVariant(-7.0) << true << 93;
    QTest::newRow("no number") << 1 << QVariant("abc") << false << 110;
    QTest::newRow("empty") << 1 << QVariant(QString()) << false << 110;
    QTest::newRow("inf") << 1 << QVariant("inf") << false << 110;
    QTest::newRow("nan") << 1 << QVariant("nan") << false << 110;
    QTest::newRow("infinite double") << 1 << QVariant(qInf()) << false << 110;
}

void tst_KessaMeasurementValuesModel::setData()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(int, stored);
    KessaMeasurementValuesModel model;
    const Plotted m = measurement("m.tvr", 3);
    model.addMeasurement(m);
    QCOMPARE(model.setData(model.index(row, 1), value), accepted);
    QCOMPARE(storedBar(m, row), stored);
    // A refused edit must not mark the measurement as changed, or the user would be asked to save
    // something that is the same as before.
    QCOMPARE(m->isDirty(), accepted);
    // Column 0 holds the row names and refuses any value, including those accepted in column 1.
    QVERIFY(!model.setData(model.index(1, 0), value));
}

void tst_KessaMeasurementValuesModel::setDataMarksChanged()
{
    KessaMeasurementValuesModel model;
    const Plotted m = measurement("m.tvr", 3);
    model.addMeasurement(m);
    m->rotate(1);  // shown: 110, 120, 100
    // The spies are created after adding and rotating, so the counts below belong to the one edit.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(m.data(), &KessaPlotMeasurement::sigMeasurementChanged);
    // Rotation moved 110 to the front, making it the reference: 110 - 5 = 105. With the unrotated
    // first bar the result would be 95.
    QVERIFY(model.setData(model.index(2, 1), "-5"));
    QCOMPARE(storedBar(m, 2), 105);  // relative to the first shown bar
    QCOMPARE(text(model, 2, 1), QStringLiteral("-5"));
    // One edit must cause one reset and one change signal. A second reset would show that the
    // model reacts twice to its own change.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().toInt(), int(KessaPlotMeasurement::CurvesRedrawn));
    QVERIFY(m->isDirty());
}

void tst_KessaMeasurementValuesModel::numbersInTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("message");  // empty: taken
    const QString en = QStringLiteral("en_GB");
    const QString de = QStringLiteral("de_DE");
    const QString range = QStringLiteral("enter a number from -200 to 200 \u00b5m relative to the first bar.");
    // 12,7 rounds to 13, and 100 + 13 = 113. The negative row gives -13 and so 87.
    QTest::newRow("German comma") << de << "12,7" << 113 << QString();
    QTest::newRow("German negative") << de << "-12,7" << 87 << QString();
    QTest::newRow("German point") << de << "12.7" << 113 << QString();
    // In German the point groups thousands, so this text could mean 1500 or 1.5. It is refused
    // rather than guessed, although a plain decimal point as in "12.7" is taken.
    QTest::newRow("German grouped") << de << "1.500" << 110 << "\"1.500\" is not a number: " + range;
    QTest::newRow("German letters") << de << "abc" << 110 << "\"abc\" is not a number: " + range;
    // This one parses, as 2009, and fails on the range. The message therefore says "was not taken"
    // instead of "is not a number".
    QTest::newRow("German too far") << de << "200,9e1" << 110 << "\"200,9e1\" was not taken: " + range;
    // The second attempt accepts a point but never a comma, so English input must not become 12.7
    // or 127.
    QTest::newRow("English comma") << en << "12,7" << 110 << "\"12,7\" is not a number: " + range;
}

// Typed in the program's language first; where that fails, with a point.
void tst_KessaMeasurementValuesModel::numbersInTheProgramsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, message);
    const QLocale saved = KessaPCDateTime::locale();
    KessaPCDateTime::setLocale(QLocale(language));
    KessaMeasurementValuesModel model;
    const Plotted m = measurement("m.tvr", 3);
    model.addMeasurement(m);
    QSignalSpy refused(&model, &KessaMeasurementValuesModel::editRefused);
    const bool taken = model.setData(model.index(1, 1), typed);
    // Restored before the first check, because a failing QCOMPARE returns from the function at
    // once and would leave the other language set for the tests that follow.
    KessaPCDateTime::setLocale(saved);
    // An empty message in the data row stands for an accepted edit, which must not emit
    // editRefused.
    QCOMPARE(taken, message.isEmpty());
    QCOMPARE(storedBar(m, 1), stored);
    QCOMPARE(refused.count(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(refused.first().first().toString(), message);
}

// Rounded once from the typed mils: 1.259 more than the first bar's 3.92 mils is
// 131.55 µm, 132; cut to 1.25 first it was 131.
void tst_KessaMeasurementValuesModel::imperialEditRoundedOnce()
{
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial);
    KessaMeasurementValuesModel model;
    const Plotted m = measurement("m.tvr", 3);
    model.addMeasurement(m);
    // 100 / 25.4 is 3.937, but the bar is shown as 3.92. The edit starts from the shown number:
    // (3.92 + 1.259) * 25.4 = 131.55.
    QCOMPARE(KessaPlotBar(m->getPlotData(), 0).getDisplayValue(), 3.92);
    QVERIFY(model.setData(model.index(1, 1), "1.259"));
    QCOMPARE(storedBar(m, 1), 132);
    // The limits of -200 and 200 apply to the number as typed, so here they count mils. As in
    // metric, 200.9 passes because its whole part is 200.
    QVERIFY(model.setData(model.index(2, 1), "200.9"));
    QVERIFY(!model.setData(model.index(2, 1), "201"));
}

void tst_KessaMeasurementValuesModel::removeRowsOnePerCall()
{
    KessaMeasurementValuesModel model;
    const Plotted a = measurement("a.tvr", 5);
    const Plotted b = measurement("b.tvr", 5);
    model.addMeasurement(a);
    model.addMeasurement(b);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // The count of 3 is not honoured: a call removes the bar at the first row and no more, which
    // leaves 4 of 5. The bar goes from each added measurement, and 120 moves up to position 1.
    QVERIFY(model.removeRows(1, 3));
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 4);
    for (const Plotted &m : {a, b}) {
        QCOMPARE(storedBar(m, 1), 120);
        QVERIFY(m->isDirty());
    }
}

// A bar only the longer measurement has is removed from it alone; the shorter
// one loses no bar through the rotation's wrap-around.
void tst_KessaMeasurementValuesModel::removeRowsSkipsShortMeasurement()
{
    KessaMeasurementValuesModel model;
    const Plotted shorter = measurement("short.tvr", 3);
    const Plotted longer = measurement("long.tvr", 5);
    model.addMeasurement(shorter);
    model.addMeasurement(longer);
    // Row 4 lies beyond the three bars of the shorter measurement. Wrapped around, it would hit
    // bar 4 % 3 = 1 there.
    QVERIFY(model.removeRows(4, 1));
    QCOMPARE(shorter->getPlotData()->getBarCount(), 3);
    QVERIFY(!shorter->isDirty());
    QCOMPARE(longer->getPlotData()->getBarCount(), 4);
    QCOMPARE(model.rowCount(), 4);
}

void tst_KessaMeasurementValuesModel::duplicatesOnlyReported()
{
    KessaMeasurementValuesModel model;
    const Plotted m = measurement("m.tvr", 3);
    model.addMeasurement(m);
    MessageCapture capture;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // This model takes a measurement once. Adding it again, or removing one it does not hold, logs
    // a message and leaves the view alone: no reset, and still the name column plus one.
    model.addMeasurement(m);
    model.removeMeasurement(measurement("other.tvr", 3));
    QCOMPARE(capture.texts(), (QStringList{"Something weird happened: measurement already added?",
                                           "Something weird happened: measurement already removed?"}));
    QCOMPARE(resets.count(), 0);
    QCOMPARE(model.columnCount(), 2);
}

void tst_KessaMeasurementValuesModel::removedActiveStaysShown()
{
    KessaMeasurementValuesModel model;
    const Plotted first = measurement("first.tvr", 3, true, 6);
    const Plotted active = measurement("active.tvr", 3, true, 6);
    model.addMeasurement(first);
    model.addMeasurement(active);
    model.setActiveMeasurement(active);
    toShape({first, active});
    // The model keeps its own pointer to the active measurement, so taking it off the list does
    // not clear the value column. The caller has to choose another one or pass a null pointer, as
    // done below.
    model.removeMeasurement(active);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("active.tvr\n (µm)"));
    emit active->sigMeasurementChanged(KessaPlotMeasurement::CurvesRedrawn);  // disconnected
    model.setActiveMeasurement(Plotted());
    QVERIFY(!model.headerData(1, Qt::Horizontal).isValid());
}

KESSA_TEST_MAIN(tst_KessaMeasurementValuesModel)
#include "tst_kessameasurementvaluesmodel.moc"
