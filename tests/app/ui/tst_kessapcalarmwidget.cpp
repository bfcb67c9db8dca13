/*
 * Runs the alarm window against a real store, plot list, selection and alarm model, and reads the
 * result from its child widgets. Measurements enter through the store, whose signals pass them to
 * the plot list and to the alarm model. What is selected in the plot list decides which
 * measurements get columns in the table, and the window's combo box then filters the rows. The
 * whole chain is built anew before each test and taken down in reverse order after it, so a test
 * starts with two stored measurements, neither of them selected.
 */
#include "kessapcalarmwidget.h"

#include "../data/measurementfixture.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsmodel.h"
#include "kessaselectedmeasurementsstore.h"
#include "exposedwidget.h"
#include "hierarchicalheaderview.h"
#include "kessalocaleunits.h"
#include "kessapcalarmmodel.h"

#include "kessatest.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

#include <memory>

using Plotted = QSharedPointer<KessaPlotMeasurement>;
using Type = KessaInfoItem::Type;

namespace {

// Gives the measurement one alarm per entry of types. Alarm i starts at position i, is 2 long and
// has the value 10 + i, so a table text tells which entry it came from: the fifth entry has value
// 14 and position 4 and shows as "14 µm (4 - 6)".
QSharedPointer<KessaPCMeasurement> withAlarms(const QString &name, const QList<Type> &types)
{
    KessaMeasurement m = fixture::commutator({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, QStringLiteral("M1"));
    for (int i = 0; i < types.size(); ++i) {
        KessaInfoItem item;
        item.type = types.at(i);
        item.position = unsigned(i);
        item.length = 2;
        item.value = 10 + i;
        m.getErrorData()->data.append(item);
    }
    // Created after the alarms are appended, so it has them whether it copies or shares the error
    // data of m.
    auto pc = QSharedPointer<KessaPCMeasurement>::create(m);
    pc->fileName = name;
    return pc;
}

// The widths the columns really have, in the same order as fittedWidths gives them, so that the
// two lists can be compared whole.
QList<int> columnWidths(const QTableView *view)
{
    QList<int> widths;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        widths.append(view->columnWidth(c));
    return widths;
}

// The widths the window fits its columns to: each one's contents, header
// included, and 20 pixels more.
QList<int> fittedWidths(QTableView *view)
{
    // QTableView makes sizeHintForColumn protected while its base class has it public, hence the
    // cast; the call is virtual and still runs the table's version. With contents 50 wide and a
    // header of 70 the column is expected to be 90.
    QList<int> widths;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        widths.append(qMax(static_cast<QAbstractItemView *>(view)->sizeHintForColumn(c),
                           view->horizontalHeader()->sectionSizeHint(c))
                      + 20);
    return widths;
}

} // namespace

class tst_KessaPCAlarmWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void form();
    void widening();
    void emptyWithoutSelection();
    void twoLevelHeaderThroughFilter();
    void filters_data();
    void filters();
    void floatToggling();
    void columnsWiderThanContents();
    void hiddenFittedWhenShown();
    void copiedText();
    void closeOnlyHides();
    void screenshot();

private:
    // These lookups go by type and object name, so the object names in the form belong to what the
    // tests rely on. A name without a match gives a null pointer.
    QTableView *table() const { return m_widget->findChild<QTableView *>(QStringLiteral("tblAlarms")); }
    QComboBox *filter() const { return m_widget->findChild<QComboBox *>(QStringLiteral("cmbAlarmType")); }
    QCheckBox *floatBox() const { return m_widget->findChild<QCheckBox *>(QStringLiteral("chkFloatWindow")); }
    QPushButton *button(const char *name) const { return m_widget->findChild<QPushButton *>(QLatin1String(name)); }
    QStringList column(int c) const;
    void selectAll();

    // Each object below works on ones declared above it. Members are destroyed in reverse order of
    // declaration, so the widget also goes before its models if cleanup did not run.
    std::unique_ptr<KessaSelectedMeasurementsStore> m_store;
    std::unique_ptr<KessaSelectedMeasurementsModel> m_plotList;
    std::unique_ptr<QItemSelectionModel> m_selection;
    std::unique_ptr<KessaPCAlarmModel> m_alarms;
    std::unique_ptr<KessaPCAlarmWidget> m_widget;
};

// First: MBTB, Overspeed, Sensor; second: High Mica, Overspeed, MBTB, MBTB, High Mica.
void tst_KessaPCAlarmWidget::init()
{
    // Fixed here because copiedText expects values in µm, whatever unit system was set before.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
    m_store.reset(new KessaSelectedMeasurementsStore);
    m_plotList.reset(new KessaSelectedMeasurementsModel);
    m_selection.reset(new QItemSelectionModel(m_plotList.get()));
    m_alarms.reset(new KessaPCAlarmModel(m_selection.get(), nullptr));
    // The connections come before the first addMeasurement, as a signal reaches only receivers
    // already connected. Slots run in the order they were connected, so the plot list has its new
    // row before the alarm model hears of the measurement.
    connect(m_store.get(), &KessaSelectedMeasurementsStore::storeChangeAdded, m_plotList.get(),
            &KessaSelectedMeasurementsModel::addMeasurement);
    connect(m_store.get(), &KessaSelectedMeasurementsStore::storeChangeAdded, m_alarms.get(),
            &KessaPCAlarmModel::addMeasurement);
    connect(m_store.get(), &KessaSelectedMeasurementsStore::storeChangeRemoved, m_plotList.get(),
            &KessaSelectedMeasurementsModel::removeMeasurement);
    connect(m_store.get(), &KessaSelectedMeasurementsStore::storeChangeRemoved, m_alarms.get(),
            &KessaPCAlarmModel::removeMeasurement);
    // The order of adding matters: the first measurement fills table columns 0 and 1, the second
    // columns 2 and 3.
    m_store->addMeasurement(withAlarms(QStringLiteral("first.tvr"),
                                       {KessaInfoItem::TYPE_MBTB, KessaInfoItem::TYPE_OVERSPEED,
                                        KessaInfoItem::TYPE_SENSOR_OUT_OF_RANGE}));
    m_store->addMeasurement(withAlarms(QStringLiteral("second.tvr"),
                                       {KessaInfoItem::TYPE_HIGH_MICA, KessaInfoItem::TYPE_OVERSPEED,
                                        KessaInfoItem::TYPE_MBTB, KessaInfoItem::TYPE_MBTB,
                                        KessaInfoItem::TYPE_HIGH_MICA}));
    m_widget.reset(new KessaPCAlarmWidget(m_alarms.get(), nullptr));
}

void tst_KessaPCAlarmWidget::cleanup()
{
    // Users go before what they use: the widget before the alarm model, that before the selection,
    // and the selection before the plot list. The store is emptied while both models are still
    // connected, so a removal it reports still finds its receivers.
    m_widget.reset();
    m_store->clearAllMeasurements();
    m_alarms.reset();
    m_selection.reset();
    m_plotList.reset();
    m_store.reset();
}

// Reads the model the table shows, not m_alarms, so rows the filter takes out are missing here
// too.
QStringList tst_KessaPCAlarmWidget::column(int c) const
{
    QStringList texts;
    const QAbstractItemModel *shown = table()->model();
    for (int row = 0; row < shown->rowCount(); ++row)
        texts << shown->index(row, c).data().toString();
    return texts;
}

// Selects both measurements in the plot list, not rows in the alarm table. Select without Clear
// adds to the selection, so the second call keeps the first measurement selected.
void tst_KessaPCAlarmWidget::selectAll()
{
    m_selection->select(m_plotList->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_selection->select(m_plotList->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void tst_KessaPCAlarmWidget::form()
{
    QCOMPARE(m_widget->windowTitle(), QStringLiteral("Alarms"));
    // Read before the window is shown, so this is the size the form itself sets and no window
    // manager has changed it.
    QCOMPARE(m_widget->size(), QSize(300, 517));
    QVERIFY(!m_widget->windowIcon().isNull());
    QVERIFY(m_widget->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(m_widget->windowModality(), Qt::NonModal);
    QVERIFY(floatBox()->isChecked());
    QCOMPARE(floatBox()->text(), QStringLiteral("Float this window"));
    QCOMPARE(button("btnCopy")->text(), QStringLiteral("Copy"));
    QCOMPARE(button("btnClose")->text(), QStringLiteral("Close"));
    QCOMPARE(filter()->maximumWidth(), 231);
    QStringList labels;
    for (int i = 0; i < filter()->count(); ++i)
        labels << filter()->itemText(i);
    // The order counts, since the other tests choose a filter by index. The wording differs from
    // the table's cells: "BTB" here is "MBTB" there, and "Sensor out of range" is "Sensor
    // Out-of-range".
    QCOMPARE(labels, QStringList({"All", "Overspeed", "Sensor out of range", "BTB", "High Mica"}));
    QCOMPARE(filter()->currentIndex(), 0);
    QVERIFY(qobject_cast<HierarchicalHeaderView *>(table()->horizontalHeader()));
}

// The label and combo box keep to the group's right edge, the buttons to the row's ends.
void tst_KessaPCAlarmWidget::widening()
{
    // 400 pixels wider than the form's own 300, so a control that stretches or stays at the wrong
    // edge shows up in the checks below.
    QVERIFY(kessaShowExposed(m_widget.get(), QSize(700, 517)));
    auto *group = m_widget->findChild<QWidget *>(QStringLiteral("groupBox"));
    QVERIFY(filter()->width() <= 231 && filter()->width() >= 140);
    // The filter's geometry is relative to its parent, so this is the gap at the group's right
    // edge. In a group 680 wide, a box at x 440 that is 231 wide has its right edge at 670 and
    // leaves 10.
    QVERIFY(group->width() - filter()->geometry().right() < 20);
    QVERIFY(button("btnCopy")->x() < 20);
    QVERIFY(m_widget->width() - button("btnClose")->geometry().right() < 20);
    QCOMPARE(button("btnCopy")->size(), QSize(81, 31));
    QCOMPARE(button("btnClose")->size(), QSize(91, 31));
}

void tst_KessaPCAlarmWidget::emptyWithoutSelection()
{
    // Both measurements are in the store, yet without a selection the table has not even columns.
    QVERIFY(kessaShowExposed(m_widget.get(), QSize(300, 517)));
    QCOMPARE(table()->model()->columnCount(), 0);
    QCOMPARE(table()->model()->rowCount(), 0);
    QCOMPARE(table()->horizontalHeader()->count(), 0);
}

// Through the filter the header view still finds the alarm model's header model:
// two levels, so twice the height of a plain header over the same model.
void tst_KessaPCAlarmWidget::twoLevelHeaderThroughFilter()
{
    selectAll();
    QVERIFY(kessaShowExposed(m_widget.get(), QSize(600, 517)));
    // Two columns for each of the two selected measurements: the alarm's type and its value with
    // the position.
    QCOMPARE(table()->horizontalHeader()->count(), 4);
    // A plain table in the same font and style gives the measure, so no pixel height is fixed in
    // the test.
    QTableView plain;
    plain.setModel(table()->model());
    const int plainHeight = plain.horizontalHeader()->sizeHint().height();
    // Half as high again lies between one level and two: with a plain header of 24 the limit is
    // 36, which one level at 24 misses and two levels at about 48 pass.
    QVERIFY2(table()->horizontalHeader()->sizeHint().height() > plainHeight * 3 / 2,
             qPrintable(QStringLiteral("%1 against %2").arg(table()->horizontalHeader()->sizeHint().height()).arg(plainHeight)));
}

// The choice is an index into the combo box, and types is what column 0, the first measurement's
// alarm types, then shows from top to bottom.
void tst_KessaPCAlarmWidget::filters_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("types");
    const QString none = QStringLiteral("---");
    // The second measurement has five alarms and the first three, so the first one's column is
    // filled up with two placeholder rows.
    QTest::newRow("All") << 0 << QStringList({"MBTB", "Overspeed", "Sensor Out-of-range", none, none});
    QTest::newRow("Overspeed") << 1 << QStringList({"Overspeed"});
    QTest::newRow("Sensor out of range") << 2 << QStringList({"Sensor Out-of-range"});
    // The second measurement's MBTB rows and High Mica rows do not count.
    QTest::newRow("BTB") << 3 << QStringList({"MBTB"});
    // The first measurement has no such alarm, so no row is left although the second has two.
    QTest::newRow("High Mica") << 4 << QStringList();
}

void tst_KessaPCAlarmWidget::filters()
{
    QFETCH(int, choice);
    QFETCH(QStringList, types);
    selectAll();
    filter()->setCurrentIndex(choice);
    QCOMPARE(column(0), types);
    // Going back to the first entry must bring back all five rows, so filtering takes nothing out
    // of the alarm model.
    filter()->setCurrentIndex(0);
    QCOMPARE(table()->model()->rowCount(), 5);
}

// Off: the window blocks the main window and may be covered; on: it floats again.
void tst_KessaPCAlarmWidget::floatToggling()
{
    QWidget mainWindow;
    mainWindow.show();
    QVERIFY(kessaShowExposed(m_widget.get(), QSize(300, 517)));
    floatBox()->setChecked(false);
    // Qt hides a window when its flags are changed, so this checks that the widget shows itself
    // again after the switch. The same holds for the way back below.
    QVERIFY(m_widget->isVisible());
    QCOMPARE(m_widget->windowModality(), Qt::ApplicationModal);
    QVERIFY(!(m_widget->windowFlags() & Qt::WindowStaysOnTopHint));
    // The modality property alone would not prove that other windows are blocked; this shows that
    // Qt treats the visible window as modal.
    QCOMPARE(QApplication::activeModalWidget(), m_widget.get());

    floatBox()->setChecked(true);
    QVERIFY(m_widget->isVisible());
    QCOMPARE(m_widget->windowModality(), Qt::NonModal);
    QVERIFY(m_widget->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_KessaPCAlarmWidget::columnsWiderThanContents()
{
    // Shown before anything is selected, so the columns have to be fitted when they arrive and not
    // by the show itself.
    QVERIFY(kessaShowExposed(m_widget.get(), QSize(600, 517)));
    selectAll();
    QTableView *view = table();
    QCOMPARE(view->model()->columnCount(), 4);
    QCOMPARE(columnWidths(view), fittedWidths(view));
    // The removal travels from the store's signal to the alarm model. One measurement stays, so
    // two columns remain and must be fitted again.
    m_store->removeMeasurement(m_store->getMeasurements().first()->getMeasurement());
    QCOMPARE(view->model()->columnCount(), 2);
    QCOMPARE(columnWidths(view), fittedWidths(view));
}

// The window is seldom open while the plotted measurements turn and change:
// a hidden window measures nothing until it is shown, and then fits.
void tst_KessaPCAlarmWidget::hiddenFittedWhenShown()
{
    QTableView *view = table();
    // Setting a new width makes the header send sectionResized, so a count of zero means that no
    // column was fitted.
    QSignalSpy resized(view->horizontalHeader(), &QHeaderView::sectionResized);
    selectAll();
    QCOMPARE(view->model()->columnCount(), 4);
    QCOMPARE(resized.count(), 0);
    QVERIFY(kessaShowExposed(m_widget.get(), QSize(600, 517)));
    QCOMPARE(columnWidths(view), fittedWidths(view));
    m_widget->hide();
    // Showing the window has just resized the columns; without clearing, those signals would count
    // against the hidden change that follows.
    resized.clear();
    m_store->removeMeasurement(m_store->getMeasurements().first()->getMeasurement());
    QCOMPARE(resized.count(), 0);
    m_widget->show();
    QCOMPARE(columnWidths(view), fittedWidths(view));
}

// One tab per column in the first line (the model has no header texts), then the
// rows that pass the filter, whatever is selected in the table.
void tst_KessaPCAlarmWidget::copiedText()
{
    selectAll();
    // Leaves one row, the one where the first measurement has MBTB.
    filter()->setCurrentIndex(3);
    table()->selectRow(0);
    // Emptied so that the text compared below can only come from the button.
    QGuiApplication::clipboard()->clear();
    button("btnCopy")->click();
    // Four columns give four tabs and a line end. In the row the tabs stand between the cells,
    // with none after the last, and no line end follows.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("\t\t\t\t\nMBTB\t10 µm (0 - 2)\tHigh Mica\t10 µm (0 - 2)"));

    filter()->setCurrentIndex(0);
    button("btnCopy")->click();
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    // One header line and five rows. The last row is past the first measurement's three alarms,
    // hence the placeholders, and holds the second one's fifth alarm: 10 + 4 = 14, from 4 to 4 + 2
    // = 6.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(5), QStringLiteral("---\t---\tHigh Mica\t14 µm (4 - 6)"));
}

void tst_KessaPCAlarmWidget::closeOnlyHides()
{
    // Turns null when the widget is destroyed, which the unique_ptr would not notice.
    QPointer<KessaPCAlarmWidget> alive(m_widget.get());
    QVERIFY(kessaShowExposed(m_widget.get(), QSize(300, 517)));
    button("btnClose")->click();
    QVERIFY(!m_widget->isVisible());
    // A window that deletes itself on closing does so through a posted event. Delivering such
    // events now makes the deletion happen before the check, not some time later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alive);
    m_widget->show();
    QVERIFY(m_widget->isVisible());
}

// Compares no pixels: it passes when a path comes back, and prints that path for whoever wants to
// look at the picture.
void tst_KessaPCAlarmWidget::screenshot()
{
    selectAll();
    QVERIFY(kessaShowExposed(m_widget.get(), QSize(560, 400)));
    const QString path = kessaSaveScreenshot(m_widget->grab().toImage(), QStringLiteral("kessapcalarmwidget.png"));
    QVERIFY(!path.isEmpty());
    qInfo() << "screenshot:" << path;
}

KESSA_TEST_MAIN(tst_KessaPCAlarmWidget)
#include "tst_kessapcalarmwidget.moc"
