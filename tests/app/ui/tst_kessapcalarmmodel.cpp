/*
 * Checks a table model that shows the alarms of several measurements, two columns for each (alarm
 * type, value with range) and as many rows as the longest alarm list. The mode picks the
 * measurements shown: the selected rows of the plot list, its current row, or all that were added.
 * Titles live in a separate QStandardItemModel fetched through Qt::UserRole, and it is refreshed
 * apart from the table, so the tests compare both. They build measurements with known alarms,
 * change the mode, selection or data, and then look at cells, titles, resets and layout changes.
 */
#include "kessapcalarmmodel.h"

#include "../data/measurementfixture.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsmodel.h"
#include "fnlocaleunits.h"
#include "kessalocaleunits.h"
#include "messagecapture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

using Plotted = QSharedPointer<KessaPlotMeasurement>;

class tst_KessaPCAlarmModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void emptyTable();
    void cellTexts_data();
    void cellTexts();
    void slipRingQuarterPositions_data();
    void slipRingQuarterPositions();
    void threeAndOneAlarms();
    void headerModelThroughUserRole();
    void followsSelection();
    void showCurrent();
    void modeSwitchOnlyResets();
    void measurementChangeResets();
    void duplicatesAndStrangers();
    void removeTrimsHeader();

private:
    // The plot list's table and selection over these rows.
    void setPlotList(const QList<Plotted> &rows);

    // The selection model refers to the list, so it is declared second and destroyed first; init()
    // clears them in the same order.
    std::unique_ptr<KessaSelectedMeasurementsModel> m_plotList;
    std::unique_ptr<QItemSelectionModel> m_selection;
};

namespace {

KessaInfoItem item(KessaInfoItem::Type type, unsigned position, unsigned length, int value)
{
    KessaInfoItem info;
    info.type = type;
    info.position = position;
    info.length = length;
    info.value = value;
    return info;
}

// The commutator flag decides how cells write positions: position 5 reads as 5 for a commutator,
// but counts quarter segments, 1.25, for a slip ring.
Plotted plotted(const QString &name, const QList<KessaInfoItem> &errors, bool commutator = true)
{
    KessaMeasurement m = commutator ? fixture::commutator({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
                                    : fixture::slipRing({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    m.getErrorData()->data = errors;
    auto pc = QSharedPointer<KessaPCMeasurement>::create(m);
    pc->fileName = name;
    return Plotted::create(pc);
}

// Alarm i sits at position i with length 1 and value 100 + i, so a cell shows which alarm it came
// from: i = 2 reads 102 mm/sec (2 - 3).
Plotted withAlarms(const QString &name, int count)
{
    QList<KessaInfoItem> errors;
    for (int i = 0; i < count; ++i)
        errors.append(item(KessaInfoItem::TYPE_OVERSPEED, unsigned(i), 1, 100 + i));
    return plotted(name, errors);
}

QString text(const QAbstractItemModel &model, int row, int column)
{
    return model.index(row, column).data().toString();
}

QStandardItemModel *headerOf(const QAbstractItemModel &model)
{
    // The invalid index stands for the root. The cast gives null if the variant holds no
    // QStandardItemModel, and headerTexts() uses the result without a check.
    return qobject_cast<QStandardItemModel *>(model.data(QModelIndex(), Qt::UserRole).value<QObject *>());
}

// "name: title1 | title2" for each top-level header cell.
QStringList headerTexts(const QAbstractItemModel &model)
{
    QStringList texts;
    QStandardItemModel *header = headerOf(model);
    for (int i = 0; i < header->columnCount(); ++i) {
        // A measurement has one top-level cell in row 0, and its two column titles are children of
        // that cell.
        const QStandardItem *top = header->item(0, i);
        // The three-argument arg() fills the places in one pass, so a percent sequence in a file
        // name is not taken for a place marker.
        texts << QStringLiteral("%1: %2 | %3")
                     .arg(top->text(), top->child(0, 0)->text(), top->child(0, 1)->text());
    }
    return texts;
}

} // namespace

void tst_KessaPCAlarmModel::initTestCase()
{
    // QSignalSpy stores signal arguments as variants, so the argument types of layoutChanged must
    // be registered before a spy on it is made.
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
}

void tst_KessaPCAlarmModel::init()
{
    // The unit system is shared by the whole process and the cell tests switch it, so each test
    // and data row starts from metric.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
    m_selection.reset();
    m_plotList.reset();
}

void tst_KessaPCAlarmModel::setPlotList(const QList<Plotted> &rows)
{
    m_plotList.reset(new KessaSelectedMeasurementsModel);
    // Row i of the list is rows[i], which the tests rely on when they select by number.
    for (const Plotted &row : rows)
        m_plotList->addMeasurement(row);
    m_selection.reset(new QItemSelectionModel(m_plotList.get()));
}

void tst_KessaPCAlarmModel::emptyTable()
{
    KessaPCAlarmModel model(nullptr, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.columnCount(), 0);
    QCOMPARE(model.rowCount(), 0);

    // Without a selection model the default mode shows nothing, however many are added.
    model.addMeasurement(withAlarms(QStringLiteral("a.tvr"), 2));
    QCOMPARE(model.columnCount(), 0);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(headerOf(model)->columnCount(), 0);

    // The mode alone decides what is shown: the measurement added above appears without being
    // added again.
    model.setModeShowAll();
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.rowCount(), 2);
    // The table is flat, so a cell must report no children of its own.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(0, 0)), 0);
    // The titles are in the header model, so the ordinary header call gives nothing.
    QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
    // The root index answers the user role but has no display text.
    QVERIFY(!model.data(QModelIndex()).isValid());
    QCOMPARE(model.flags(model.index(0, 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    QVERIFY(!model.index(0, 0).data(Qt::ToolTipRole).isValid());
}

void tst_KessaPCAlarmModel::cellTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<QString>("valueText");

    const int metric = KessaLocaleUnits::Metric;
    const int imperial = KessaLocaleUnits::Imperial;
    // The rows share position 5, length 3 and value 12, so the range ends at 5 + 3 = 8.
    QTest::newRow("MBTB: end is position plus length") << 2 << metric << "MBTB" << "12 µm (5 - 8)";
    QTest::newRow("MBTB imperial") << 2 << imperial << "MBTB" << "0.48 mils (5 - 8)";
    QTest::newRow("TIR") << 1 << metric << "TIR" << "12 µm (5 - 8)";
    QTest::newRow("lowpoint") << 3 << metric << "Lowpoint" << "12 µm (5 - 8)";
    QTest::newRow("overspeed") << 4 << metric << "Overspeed" << "12 mm/sec (5 - 8)";
    // 12 / 25.4 = 0.472: speed is written with two decimals, while the imperial diameter below
    // keeps three.
    QTest::newRow("overspeed imperial") << 4 << imperial << "Overspeed" << "0.47 inch/sec (5 - 8)";
    QTest::newRow("high mica") << 5 << metric << "High Mica" << "12 µm (5 - 8)";
    QTest::newRow("sensor") << 6 << metric << "Sensor Out-of-range" << "12 µm (5 - 8)";
    QTest::newRow("diameter") << 7 << metric << "Diameter" << "12.00 mm (5 - 8)";
    QTest::newRow("diameter imperial") << 7 << imperial << "Diameter" << "0.472 inch (5 - 8)";
    // The value 12 gives way to fixed wording, while the range stays.
    QTest::newRow("underspeed") << 8 << metric << "Underspeed" << "rotation too slow (5 - 8)";
    // A type without a quantity has no unit, and the empty unit text leaves two spaces before the
    // bracket.
    QTest::newRow("unknown 0") << 0 << metric << "Unknown" << "12  (5 - 8)";
    QTest::newRow("VTIR is unknown here") << 9 << metric << "Unknown" << "12  (5 - 8)";
}

// Each value is written in the unit its type's quantity names, with that unit's precision.
void tst_KessaPCAlarmModel::cellTexts()
{
    QFETCH(int, type);
    QFETCH(int, system);
    QFETCH(QString, typeText);
    QFETCH(QString, valueText);
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::System(system));

    KessaPCAlarmModel model(nullptr, nullptr);
    model.setModeShowAll();
    model.addMeasurement(plotted(QStringLiteral("a.tvr"), {item(KessaInfoItem::Type(type), 5, 3, 12)}));
    QCOMPARE(text(model, 0, 0), typeText);
    QCOMPARE(text(model, 0, 1), valueText);
}

void tst_KessaPCAlarmModel::slipRingQuarterPositions_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("valueText");
    // The expected numbers are those after conversion: 1.25 segments become 1.21 and 2 segments
    // become 1.94 in metric, 0.05 and 0.08 in imperial.
    QTest::newRow("metric") << int(KessaLocaleUnits::Metric) << "12 µm (1.21 - 1.94)";
    QTest::newRow("imperial") << int(KessaLocaleUnits::Imperial) << "0.48 mils (0.05 - 0.08)";
}

// Position 5 and end 8 count quarter segments: 1.25 and 2 segments.
void tst_KessaPCAlarmModel::slipRingQuarterPositions()
{
    QFETCH(int, system);
    QFETCH(QString, valueText);
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::System(system));
    // Checks the expected text against the converter before the model is involved. Format 'g' with
    // six digits would show further decimals, so the converted start must already be rounded, as
    // 1.21 is.
    FNLocaleUnits *position = KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Position);
    QVERIFY(valueText.contains(QString::number(position->convertInValue(1.25), 'g', 6)));

    KessaPCAlarmModel model(nullptr, nullptr);
    model.setModeShowAll();
    model.addMeasurement(plotted(QStringLiteral("s.tvr"), {item(KessaInfoItem::TYPE_MBTB, 5, 3, 12)}, false));
    QCOMPARE(text(model, 0, 0), QStringLiteral("MBTB"));
    QCOMPARE(text(model, 0, 1), valueText);
}

void tst_KessaPCAlarmModel::threeAndOneAlarms()
{
    KessaPCAlarmModel model(nullptr, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setModeShowAll();
    model.addMeasurement(withAlarms(QStringLiteral("three.tvr"), 3));
    model.addMeasurement(withAlarms(QStringLiteral("one.tvr"), 1));

    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(text(model, 2, 1), QStringLiteral("102 mm/sec (2 - 3)"));
    QCOMPARE(text(model, 0, 2), QStringLiteral("Overspeed"));
    QCOMPARE(text(model, 0, 3), QStringLiteral("100 mm/sec (0 - 1)"));
    // The shorter list is padded up to the row count of the longest, and both of its columns get
    // dashes.
    for (int row = 1; row < 3; ++row) {
        QCOMPARE(text(model, row, 2), QStringLiteral("---"));
        QCOMPARE(text(model, row, 3), QStringLiteral("---"));
    }
    // Shading alternates by row, not by column or content: rows 0 and 2 share a colour, although
    // the cell in row 2, column 2 is only padding.
    QCOMPARE(model.index(0, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(230, 230, 235));
    QCOMPARE(model.index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(250, 250, 255));
    QCOMPARE(model.index(2, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(230, 230, 235));
}

// The header view asks the root (and through a filter, the invalid index) for it.
void tst_KessaPCAlarmModel::headerModelThroughUserRole()
{
    KessaPCAlarmModel model(nullptr, nullptr);
    model.setModeShowAll();
    QStandardItemModel *header = headerOf(model);
    QVERIFY(header);

    model.addMeasurement(withAlarms(QStringLiteral("three.tvr"), 3));
    model.addMeasurement(withAlarms(QStringLiteral("one.tvr"), 1));
    // Even a padding cell hands out the header. The pointer is the one taken before the adds, so
    // the header must be refilled in place and not replaced by a new model.
    QCOMPARE(model.index(1, 3).data(Qt::UserRole).value<QObject *>(), header);
    QCOMPARE(headerOf(model), header);
    QCOMPARE(header->rowCount(), 1);
    QCOMPARE(headerTexts(model), QStringList({"three.tvr: Alarm type | Value & range",
                                              "one.tvr: Alarm type | Value & range"}));
}

void tst_KessaPCAlarmModel::followsSelection()
{
    const Plotted a = withAlarms(QStringLiteral("a.tvr"), 1);
    const Plotted b = withAlarms(QStringLiteral("b.tvr"), 2);
    const Plotted c = withAlarms(QStringLiteral("c.tvr"), 3);
    setPlotList({a, b, c});

    KessaPCAlarmModel model(m_selection.get(), nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const Plotted &p : {a, b, c})
        model.addMeasurement(p);
    // Three measurements are added but none is selected, so the default mode shows no columns.
    QCOMPARE(model.columnCount(), 0);

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
    const auto rows = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    // Row 2 is selected before row 0, so the header check below can tell selection order from list
    // order: c comes before a although it was added last.
    m_selection->select(m_plotList->index(2, 0), rows);
    m_selection->select(m_plotList->index(0, 0), rows);
    // A lower bound only: the two selects need at least one reset each, and the next check asks
    // for as many layout changes as resets.
    QVERIFY(resets.count() >= 2);
    QCOMPARE(layouts.count(), resets.count());
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(headerTexts(model).size(), 2);
    QVERIFY(headerTexts(model).at(0).startsWith(QLatin1String("c.tvr:")));
    QVERIFY(headerTexts(model).at(1).startsWith(QLatin1String("a.tvr:")));

    // Only whole rows count.
    m_selection->clearSelection();
    // A single cell leaves row 1 only partly selected, which counts as no selection.
    m_selection->select(m_plotList->index(1, 1), QItemSelectionModel::Select);
    QCOMPARE(model.columnCount(), 0);
    QCOMPARE(headerOf(model)->columnCount(), 0);
}

void tst_KessaPCAlarmModel::showCurrent()
{
    const Plotted a = withAlarms(QStringLiteral("a.tvr"), 1);
    const Plotted b = withAlarms(QStringLiteral("b.tvr"), 2);
    setPlotList({a, b});
    KessaPCAlarmModel model(m_selection.get(), nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.addMeasurement(a);
    model.addMeasurement(b);
    model.setModeShowCurrent();
    QCOMPARE(model.columnCount(), 0);

    // NoUpdate moves the current index without selecting anything, and column 1 shows that the
    // current cell need not be the first of its row.
    m_selection->setCurrentIndex(m_plotList->index(1, 1), QItemSelectionModel::NoUpdate);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(headerTexts(model), QStringList({"b.tvr: Alarm type | Value & range"}));
}

// Nothing rebuilds the header on a mode switch: the next selection change does.
void tst_KessaPCAlarmModel::modeSwitchOnlyResets()
{
    const Plotted a = withAlarms(QStringLiteral("a.tvr"), 1);
    setPlotList({a});
    KessaPCAlarmModel model(m_selection.get(), nullptr);
    model.addMeasurement(a);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);

    model.setModeShowAll();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(layouts.count(), 0);
    QCOMPARE(model.columnCount(), 2);
    // At this point table and header differ: the table already has two columns while the header
    // model has no cell yet.
    QCOMPARE(headerOf(model)->columnCount(), 0);

    // A value that matches no mode must give an empty table, even with a measurement added.
    model.setMode(KessaPCAlarmModel::Mode(7));
    QCOMPARE(model.columnCount(), 0);
    QCOMPARE(model.rowCount(), 0);

    model.setModeShowAll();
    // In show-all mode, too, a change of the current index rebuilds the header. That brings the
    // single layoutChanged of this test; none of the three mode switches caused one.
    m_selection->setCurrentIndex(m_plotList->index(0, 0), QItemSelectionModel::NoUpdate);
    QCOMPARE(headerOf(model)->columnCount(), 1);
    QCOMPARE(layouts.count(), 1);
}

void tst_KessaPCAlarmModel::measurementChangeResets()
{
    const Plotted a = withAlarms(QStringLiteral("a.tvr"), 1);
    KessaPCAlarmModel model(nullptr, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setModeShowAll();
    model.addMeasurement(a);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);

    // The list is edited in place through the shared measurement, and the signal on the next line
    // is what makes the model read it again.
    a->getMeasurement()->getErrorData()->data.append(item(KessaInfoItem::TYPE_HIGH_MICA, 1, 1, 4));
    emit a->sigMeasurementChanged(4);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(layouts.count(), 1);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(text(model, 1, 0), QStringLiteral("High Mica"));

    // A renamed file (Save As, a new recording name in the Info tab) is named anew.
    a->getMeasurement()->fileName = QStringLiteral("renamed.tvr");
    emit a->sigMeasurementChanged(4);
    QCOMPARE(headerTexts(model), QStringList({"renamed.tvr: Alarm type | Value & range"}));

    model.removeMeasurement(a);
    // Drops the resets counted so far, so that the last check covers only the emit. The test still
    // holds a, so its signal can fire after the model has let go of it.
    resets.clear();
    emit a->sigMeasurementChanged(4);
    QCOMPARE(resets.count(), 0);
}

void tst_KessaPCAlarmModel::duplicatesAndStrangers()
{
    const Plotted a = withAlarms(QStringLiteral("a.tvr"), 1);
    KessaPCAlarmModel model(nullptr, nullptr);
    model.setModeShowAll();
    model.addMeasurement(a);
    // Created after the first add, so it must stay at zero through the duplicate add and the
    // failed removal.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    {
        MessageCapture capture;
        model.addMeasurement(a);
        QVERIFY(capture.contains(QStringLiteral("Something weird happened: measurement already added?")));
    }
    QCOMPARE(model.columnCount(), 2);
    {
        MessageCapture capture;
        // Same name and same alarms, but another object: entries are matched by identity and not
        // by file name, so a stays in the table.
        model.removeMeasurement(withAlarms(QStringLiteral("a.tvr"), 1));
        QVERIFY(capture.contains(QStringLiteral("Something weird happened: measurement already removed?")));
    }
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(resets.count(), 0);

    // One change signal per add: the entry is connected once.
    emit a->sigMeasurementChanged(5);
    QCOMPARE(resets.count(), 1);
}

void tst_KessaPCAlarmModel::removeTrimsHeader()
{
    const Plotted a = withAlarms(QStringLiteral("a.tvr"), 1);
    const Plotted b = withAlarms(QStringLiteral("b.tvr"), 2);
    KessaPCAlarmModel model(nullptr, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setModeShowAll();
    model.addMeasurement(a);
    model.addMeasurement(b);
    // b moves from columns 2 and 3 to columns 0 and 1, and its header cell has to move along with
    // it.
    model.removeMeasurement(a);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(headerTexts(model), QStringList({"b.tvr: Alarm type | Value & range"}));
    model.removeMeasurement(b);
    QCOMPARE(model.columnCount(), 0);
    QCOMPARE(headerOf(model)->columnCount(), 0);
}

// The model, its header and the colours work without a window, so a core application is enough.
QTEST_GUILESS_MAIN(tst_KessaPCAlarmModel)
#include "tst_kessapcalarmmodel.moc"
