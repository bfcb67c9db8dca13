/*
 * Checks that the two printer models show the same cells as the on-screen models they are compared
 * with, but without any background colour. Each comparison feeds the same shared measurements to a
 * printer model and a base model, then walks both tables cell by cell through compareCells. The
 * alarm cases also pin the dashes, the row count and the headers. In most cases a
 * QAbstractItemModelTester watches the printer model while measurements are added, so it has to be
 * attached before the first addMeasurement.
 */
#include "../data/measurementfixture.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessalocaleunits.h"
#include "kessameasurementvaluesprintermodel.h"
#include "kessapcalarmprintermodel.h"

#include <QAbstractItemModelTester>
#include "kessatest.h"

using Plotted = QSharedPointer<KessaPlotMeasurement>;

// Both printer models: the alarm printer model and the values printer model.
class tst_KessaPrinterModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void alarmEmpty();
    void alarmWithoutItemsPrintsDashes();
    void alarmHeaderOnlyEvenDisplay();
    void alarmKeepsBaseRowsAndTexts();
    void valuesLikeBaseWithoutBackground_data();
    void valuesLikeBaseWithoutBackground();
};

namespace {

// Builds a four-bar commutator with as many overspeed items as asked for: errors = 3 gives
// positions 0, 1, 2 with values 100, 101, 102. A shapeWidth of 0 leaves the fixture's shape data
// as it is.
Plotted plotted(const QString &name, int errors = 0, int shapeWidth = 0)
{
    KessaMeasurement m = fixture::commutator({10, 20, 30, 40});
    if (shapeWidth > 0)
        fixture::setShape(m, shapeWidth, 2, 3000);
    for (int i = 0; i < errors; ++i) {
        KessaInfoItem item;
        item.type = KessaInfoItem::TYPE_OVERSPEED;
        item.position = unsigned(i);
        item.length = 1;
        item.value = 100 + i;
        m.getErrorData()->data.append(item);
    }
    auto pc = QSharedPointer<KessaPCMeasurement>::create(m);
    pc->fileName = name;
    return Plotted::create(pc);
}

QStringList row(const QAbstractItemModel &model, int r)
{
    QStringList texts;
    for (int c = 0; c < model.columnCount(); ++c)
        texts << model.index(r, c).data().toString();
    return texts;
}

// QCOMPARE returns from this helper only, so a caller carries on after a mismatch and the test is
// still marked as failed. The sizes are compared first because the loops run over the base model's
// rows and columns.
void compareCells(const QAbstractItemModel &printer, const QAbstractItemModel &base, int role)
{
    QCOMPARE(printer.rowCount(), base.rowCount());
    QCOMPARE(printer.columnCount(), base.columnCount());
    for (int r = 0; r < base.rowCount(); ++r) {
        for (int c = 0; c < base.columnCount(); ++c)
            QCOMPARE(printer.index(r, c).data(role), base.index(r, c).data(role));
    }
}

} // namespace

void tst_KessaPrinterModels::init()
{
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

void tst_KessaPrinterModels::alarmEmpty()
{
    KessaPCAlarmPrinterModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.columnCount(), 0);
    // One row is there even with no measurement and no column.
    QCOMPARE(model.rowCount(), 1);
}

void tst_KessaPrinterModels::alarmWithoutItemsPrintsDashes()
{
    KessaPCAlarmPrinterModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.addMeasurement(plotted("first.tvr"));
    model.addMeasurement(plotted("second.tvr"));
    QCOMPARE(model.columnCount(), 0); // the initial mode shows nothing without a selection
    model.setModeShowAll();
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.rowCount(), 1);
    // Each measurement takes two columns, so two measurements without alarms give one row of four
    // dashes.
    QCOMPARE(row(model, 0), QStringList({"---", "---", "---", "---"}));
    QStringList headers;
    for (int section = 0; section < 4; ++section)
        headers << model.headerData(section, Qt::Horizontal).toString();
    // The file name stands over the first of a measurement's two columns. The second header is an
    // invalid variant, which toString turns into an empty text.
    QCOMPARE(headers, QStringList({"first.tvr", "", "second.tvr", ""}));
}

void tst_KessaPrinterModels::alarmHeaderOnlyEvenDisplay()
{
    KessaPCAlarmPrinterModel model;
    model.addMeasurement(plotted("first.tvr"));
    model.setModeShowAll();
    QVERIFY(model.headerData(0, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(1, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::FontRole).isValid());
}

void tst_KessaPrinterModels::alarmKeepsBaseRowsAndTexts()
{
    KessaPCAlarmPrinterModel printer;
    KessaPCAlarmModel base(nullptr, nullptr);
    QAbstractItemModelTester tester(&printer, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Lists of different length are used on purpose: the longer one sets the row count of 3, and
    // below the single alarm of the other both models must fill the cells alike.
    for (const Plotted &m : {plotted("three.tvr", 3), plotted("one.tvr", 1)}) {
        printer.addMeasurement(m);
        base.addMeasurement(m);
    }
    printer.setModeShowAll();
    base.setModeShowAll();
    QCOMPARE(printer.rowCount(), 3);
    compareCells(printer, base, Qt::DisplayRole);
    // Shows that the base model does colour its cells; without this the loop below would pass even
    // if there were no colour to leave out.
    QVERIFY(base.index(0, 0).data(Qt::BackgroundRole).isValid());
    for (int r = 0; r < printer.rowCount(); ++r) {
        for (int c = 0; c < printer.columnCount(); ++c)
            QVERIFY(!printer.index(r, c).data(Qt::BackgroundRole).isValid());
    }
    // An invalid index with the user role still has to yield an object, as the printer model
    // answers this role without looking at a cell.
    QCOMPARE(printer.data(QModelIndex(), Qt::UserRole).value<QObject *>() != nullptr, true);
}

void tst_KessaPrinterModels::valuesLikeBaseWithoutBackground_data()
{
    QTest::addColumn<int>("plotMode");
    QTest::newRow("peak") << int(KessaPlotMeasurement::PeakMode);
    QTest::newRow("shape") << int(KessaPlotMeasurement::ShapeMode);
}

void tst_KessaPrinterModels::valuesLikeBaseWithoutBackground()
{
    QFETCH(int, plotMode);
    KessaMeasurementValuesPrinterModel printer;
    KessaMeasurementValuesModel base;
    QAbstractItemModelTester tester(&printer, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A shape width of 4 gives both measurements shape samples, which the shape row of the test
    // data needs.
    const Plotted a = plotted("a.tvr", 0, 4);
    const Plotted b = plotted("b.tvr", 0, 4);
    for (const Plotted &m : {a, b}) {
        m->setPlotMode(plotMode);
        printer.addMeasurement(m);
        base.addMeasurement(m);
    }
    // The values table follows the active measurement, so both models get the same one before any
    // cell is compared.
    printer.setActiveMeasurement(a);
    base.setActiveMeasurement(a);
    QVERIFY(printer.rowCount() > 0);
    for (int role : {int(Qt::DisplayRole), int(Qt::FontRole), int(Qt::TextAlignmentRole)})
        compareCells(printer, base, role);
    // Collects whether the base model colours any cell of its first column, while each cell of the
    // printer model must stay without a background.
    bool baseColoured = false;
    for (int r = 0; r < base.rowCount(); ++r) {
        baseColoured = baseColoured || base.index(r, 0).data(Qt::BackgroundRole).isValid();
        for (int c = 0; c < printer.columnCount(); ++c)
            QVERIFY(!printer.index(r, c).data(Qt::BackgroundRole).isValid());
    }
    // The base model colours rows in shape mode only, so the peak case shows equal tables and the
    // shape case shows the colour being dropped.
    QCOMPARE(baseColoured, plotMode == KessaPlotMeasurement::ShapeMode);
}

KESSA_TEST_MAIN(tst_KessaPrinterModels)
#include "tst_kessaprintermodels.moc"
