/*
 * Runs the values table view against real and recording models and together with the objects
 * around it: remove action, plot list, index converter, mode switcher and clipboard copier. A
 * selection in the table enables the action, triggering it removes the selected rows from the
 * model, and the action is visible only while the view is shown in peak mode. A click in a
 * measurement's column leaves the view as a row number of the plot list. Column 0 of the values
 * model holds the bar numbers, so in peak mode row n of the plot list stands in column n + 1.
 */
#include "kessapcvaluesview.h"

#include "../../support/exposedwidget.h"
#include "../../support/kessatest.h"
#include "../../support/mouseinput.h"
#include "../data/measurementfixture.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaplotmeasurementdata.h"
#include "kessameasurementplotmodeswitcher.h"
#include "kessaselectedmeasurementsmodel.h"
#include "kessaselectedmeasurementsstore.h"
#include "kessavaluesclipboardcopier.h"
#include "kessaactivemodelindexconverter.h"
#include "kessalocaleunits.h"
#include "kessameasurementvaluesmodel.h"

#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

using Plotted = QSharedPointer<KessaPlotMeasurement>;

namespace {

// Records the removals asked of it and removes nothing.
class RemovalRecorder : public QStandardItemModel
{
public:
    RemovalRecorder(int rows, int columns)
        : QStandardItemModel(rows, columns)
    {
    }

    // Leaving the rows in place keeps the row numbers as they were, so the recorded calls show the
    // order and the numbers the view asked for. The third entry is 0 for a top-level row and 1 for
    // a child row.
    bool removeRows(int row, int count, const QModelIndex &parent) override
    {
        calls.append({row, count, parent.isValid() ? 1 : 0});
        return true;
    }

    QList<QVector<int>> calls;
};

// The bars get 100, 110, 120 and so on, and the values model shows them relative to the first bar:
// three bars read 0, 10, 20. The cell texts expected in the tests rest on these steps.
Plotted measurement(const QString &name, int bars)
{
    QVector<int> values;
    for (int i = 0; i < bars; ++i)
        values.append(100 + 10 * i);
    auto pc = QSharedPointer<KessaPCMeasurement>::create(fixture::commutator(values));
    pc->fileName = name;
    return Plotted::create(pc);
}

QTableView *tableOf(KessaPCValuesView &view)
{
    return view.findChild<QTableView *>("tableView");
}

// visualRect() answers in viewport coordinates, so the click goes to the viewport and not to the
// table. The view must be shown first, so that the cell is laid out and can take the mouse.
void clickCell(KessaPCValuesView &view, int row, int column)
{
    QTableView *table = tableOf(view);
    const QRect cell = table->visualRect(table->model()->index(row, column));
    KessaMouse::click(table->viewport(), cell.center());
}

} // namespace

class tst_KessaPCValuesView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void tableLook();
    void actionFollowsSelection();
    void actionShownInPeakModeOnly();
    void removesHighestRowFirst();
    void removalDisablesAction();
    void columnClickSelectsPlotListRow();
    void invalidCurrentClearsActive();
    void otherCellOfCurrentRowAnnouncesNothing();
    void vtirViewWithoutAction();
    void plotListInBothModes();
    void editThroughTheTable();
    void copiesTheWholeTable();
};

void tst_KessaPCValuesView::init()
{
    // The unit instance is shared by the whole process, and the µm headers and numbers expected
    // below hold for the metric system.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

void tst_KessaPCValuesView::tableLook()
{
    KessaPCValuesView view(nullptr);
    QCOMPARE(view.objectName(), QStringLiteral("KessaPCValuesView"));
    QCOMPARE(view.windowTitle(), QStringLiteral("Frame"));
    QCOMPARE(view.size(), QSize(975, 683));
    QCOMPARE(view.frameShape(), QFrame::StyledPanel);
    QCOMPARE(view.frameShadow(), QFrame::Raised);
    QTableView *table = tableOf(view);
    QVERIFY(table);
    // The header has a section 0 only once a model with columns is set, so the resize mode is read
    // after setModel().
    QStandardItemModel model(2, 3);
    view.setModel(&model);
    QCOMPARE(table->horizontalHeader()->sectionResizeMode(0), QHeaderView::ResizeToContents);
    QVERIFY(table->alternatingRowColors());
    QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(table->selectionMode(), QAbstractItemView::ExtendedSelection);
    // Each palette group is checked, because a colour set for the active group alone would change
    // when the window loses focus or is disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(table->palette().color(group, QPalette::Base), QColor(250, 250, 255));
        QCOMPARE(table->palette().color(group, QPalette::AlternateBase), QColor(230, 230, 235));
    }
}

void tst_KessaPCValuesView::actionFollowsSelection()
{
    QAction remove(QStringLiteral("Remove selected values row"), nullptr);
    KessaPCValuesView view(&remove);
    RemovalRecorder model(5, 3);
    view.setModel(&model);
    view.setModel(&model);  // connecting twice does not double anything
    QVERIFY(!remove.isEnabled());
    QSignalSpy changes(&remove, &QAction::changed);
    // Plain Select through the selection model takes this one cell and not its row; a single cell
    // is enough to enable the action.
    view.selectionModel()->select(model.index(2, 1), QItemSelectionModel::Select);
    QVERIFY(remove.isEnabled());
    QCOMPARE(changes.count(), 1);
    view.selectionModel()->clearSelection();
    QVERIFY(!remove.isEnabled());
}

void tst_KessaPCValuesView::actionShownInPeakModeOnly()
{
    QAction remove(QStringLiteral("Remove selected values row"), nullptr);
    QTabWidget tabs;
    auto *view = new KessaPCValuesView(&remove);
    tabs.addTab(view, QStringLiteral("Values"));
    tabs.addTab(new QWidget, QStringLiteral("Chart"));
    // Hidden by hand first, so that its being visible later can only come from the view being
    // shown.
    remove.setVisible(false);
    // The window shows the current page without calling its setVisible.
    QVERIFY(kessaShowExposed(&tabs, QSize(800, 600)));
    QVERIFY(remove.isVisible());
    // Two conditions must hold together: the view is on screen and the mode is peak. The steps
    // below break one at a time and then restore it.
    view->switchedToPeakMode(false);
    QVERIFY(!remove.isVisible());
    view->switchedToPeakMode(true);
    QVERIFY(remove.isVisible());
    tabs.setCurrentIndex(1);
    QVERIFY(!remove.isVisible());
    view->switchedToPeakMode(false);
    QVERIFY(!remove.isVisible());
    // Peak mode set while the other tab is in front is remembered but does not bring the action
    // back; it takes effect when the tab returns.
    view->switchedToPeakMode(true);
    QVERIFY(!remove.isVisible());
    tabs.setCurrentIndex(0);
    QVERIFY(remove.isVisible());
    tabs.hide();
    QVERIFY(!remove.isVisible());
}

// Every cell of rows 3 and 7 is selected; each row is removed once, 7 first.
void tst_KessaPCValuesView::removesHighestRowFirst()
{
    QAction remove(nullptr);
    KessaPCValuesView view(&remove);
    RemovalRecorder model(10, 4);
    view.setModel(&model);
    tableOf(view)->selectRow(3);
    // Select adds row 7 to row 3, where ClearAndSelect would replace it. Rows widens the index to
    // the full row, so 2 rows of 4 columns give the 8 selected indexes.
    view.selectionModel()->select(model.index(7, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(view.selectionModel()->selectedIndexes().size(), 8);
    remove.trigger();
    // Going down from the highest row keeps the numbers still to be removed valid: with row 3
    // taken out first, the old row 7 would have become row 6. Four selected cells in a row must
    // lead to one call, not four.
    QCOMPARE(model.calls, (QList<QVector<int>>{{7, 1, 0}, {3, 1, 0}}));
}

// The values model resets on a removal, which clears the selection silently.
void tst_KessaPCValuesView::removalDisablesAction()
{
    QAction remove(nullptr);
    KessaPCValuesView view(&remove);
    KessaMeasurementValuesModel model;
    const Plotted m = measurement("m.tvr", 6);
    model.addMeasurement(m);
    view.setModel(&model);
    tableOf(view)->selectRow(2);
    tableOf(view)->selectRow(4);
    // In extended selection, selectRow(4) replaces row 2 instead of joining it, so row 2 is added
    // back here. It also makes the rows come in the order 4, 2 of selection.
    view.selectionModel()->select(model.index(2, 1),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(remove.isEnabled());
    remove.trigger();
    QCOMPARE(model.rowCount(), 4);
    // The bars 100, 110, 130 and 150 remain, so row 2 now shows 130 - 100 = 30. Removing row 2
    // before row 4 would have taken out 150 in place of 140, which the row count alone would not
    // reveal.
    QCOMPARE(model.data(model.index(2, 1)).toString(), QStringLiteral("30"));
    // With no selection signal after the reset, the action has to be disabled by another route
    // than the one actionFollowsSelection() covers.
    QVERIFY(!remove.isEnabled());
}

// The clicked column goes from the view through sigSelectedMeasurementChanged to the converter,
// which selects the matching row in plotSelection.
void tst_KessaPCValuesView::columnClickSelectsPlotListRow()
{
    KessaSelectedMeasurementsModel plotList;
    QItemSelectionModel plotSelection(&plotList);
    KessaActiveModelIndexConverter converter(&plotSelection);
    KessaMeasurementValuesModel values;
    KessaPCValuesView view(nullptr);
    view.setModel(&values);
    connect(&view, &KessaPCValuesView::sigSelectedMeasurementChanged, &converter,
            &KessaActiveModelIndexConverter::selectCurrent);
    QSignalSpy clicks(&view, &KessaPCValuesView::sigSelectedMeasurementChanged);
    QVERIFY(kessaShowExposed(&view, QSize(600, 400)));
    for (const Plotted &m : {measurement("a.tvr", 4), measurement("b.tvr", 4)}) {
        plotList.addMeasurement(m);
        values.addMeasurement(m);
        // True after the first measurement only: with the bar numbers and a single measurement
        // there are two columns, and a click on the only measurement is not announced.
        if (values.columnCount() == 2) {
            clickCell(view, 1, 1);
            QCOMPARE(clicks.count(), 0);
        }
    }
    // Column 0 belongs to no measurement, so it stays silent even with two of them in the table.
    clickCell(view, 1, 0);
    QCOMPARE(clicks.count(), 0);
    clickCell(view, 1, 2);
    QCOMPARE(clicks.count(), 1);
    // The signal carries the plot list row, not the table column: column 2 less the bar number
    // column is row 1.
    QCOMPARE(clicks.first().first().toInt(), 1);
    const QModelIndexList rows = plotSelection.selectedRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().row(), 1);
    QCOMPARE(plotSelection.selectedIndexes().size(), plotList.columnCount());
    // The row is selected across all its columns but not made current, so a column click does not
    // change which measurement is active.
    QVERIFY(!plotSelection.currentIndex().isValid());
}

void tst_KessaPCValuesView::invalidCurrentClearsActive()
{
    KessaSelectedMeasurementsModel plotList;
    QItemSelectionModel plotSelection(&plotList);
    KessaActiveModelIndexConverter converter(&plotSelection);
    KessaMeasurementValuesModel values;
    connect(&converter, &KessaActiveModelIndexConverter::currentChanged, &values,
            &KessaMeasurementValuesModel::setActiveMeasurement);
    QSignalSpy spy(&converter, &KessaActiveModelIndexConverter::currentChanged);
    const Plotted a = measurement("a.tvr", 3);
    const Plotted b = measurement("b.tvr", 3);
    for (const Plotted &m : {a, b}) {
        plotList.addMeasurement(m);
        values.addMeasurement(m);
        // In shape mode the table has a column for the active measurement alone, which lets the
        // header of column 1 tell which one is active.
        m->setPlotMode(KessaPlotMeasurement::ShapeMode);
    }
    // NoUpdate moves the current index and leaves the selection empty, so the converter is seen to
    // follow the current index by itself.
    plotSelection.setCurrentIndex(plotList.index(0, 0), QItemSelectionModel::NoUpdate);
    // Any column of the row stands for its measurement, not only the first.
    plotSelection.setCurrentIndex(plotList.index(1, 3), QItemSelectionModel::NoUpdate);
    QCOMPARE(spy.count(), 2);
    // The first argument is the new measurement and the second the one before it.
    QCOMPARE(spy.at(1).at(0).value<Plotted>(), b);
    QCOMPARE(spy.at(1).at(1).value<Plotted>(), a);
    QCOMPARE(values.headerData(1, Qt::Horizontal).toString(), QStringLiteral("b.tvr\n (µm)"));
    plotSelection.clearCurrentIndex();
    QCOMPARE(spy.count(), 3);
    // Losing the current index is announced with a null measurement, and the values model then has
    // no header left for column 1.
    QVERIFY(spy.at(2).at(0).value<Plotted>().isNull());
    QCOMPARE(spy.at(2).at(1).value<Plotted>(), b);
    QVERIFY(!values.headerData(1, Qt::Horizontal).isValid());
}

// The summary under the charts shows every column of the plot list: a click into
// another cell of the current row must not drop the Info tab's edits or reset the tables.
void tst_KessaPCValuesView::otherCellOfCurrentRowAnnouncesNothing()
{
    KessaSelectedMeasurementsModel plotList;
    QItemSelectionModel plotSelection(&plotList);
    KessaActiveModelIndexConverter converter(&plotSelection);
    const Plotted a = measurement("a.tvr", 3);
    const Plotted b = measurement("b.tvr", 3);
    plotList.addMeasurement(a);
    plotList.addMeasurement(b);
    QSignalSpy spy(&converter, &KessaActiveModelIndexConverter::currentChanged);
    // Columns 0, 5 and 2 of row 1 give one signal between them. The move to row 0 gives the
    // second, which still names b as the previous measurement although the last moves were silent.
    plotSelection.setCurrentIndex(plotList.index(1, 0), QItemSelectionModel::NoUpdate);
    plotSelection.setCurrentIndex(plotList.index(1, 5), QItemSelectionModel::NoUpdate);
    plotSelection.setCurrentIndex(plotList.index(1, 2), QItemSelectionModel::NoUpdate);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<Plotted>(), b);
    plotSelection.setCurrentIndex(plotList.index(0, 2), QItemSelectionModel::NoUpdate);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).value<Plotted>(), a);
    QCOMPARE(spy.at(1).at(1).value<Plotted>(), b);
}

// The view accepts a null action. The separate action here starts disabled and hidden, and showing
// the view, switching to peak mode and selecting a row must leave it that way.
void tst_KessaPCValuesView::vtirViewWithoutAction()
{
    QAction remove(nullptr);
    remove.setEnabled(false);
    remove.setVisible(false);
    KessaPCValuesView view(nullptr);
    RemovalRecorder model(5, 3);
    view.setModel(&model);
    QVERIFY(kessaShowExposed(&view, QSize(400, 300)));
    view.switchedToPeakMode(true);
    tableOf(view)->selectRow(1);
    remove.trigger();
    QVERIFY(model.calls.isEmpty());
    QVERIFY(!remove.isEnabled());
    QVERIFY(!remove.isVisible());
}

// The store feeds the model and the switcher the view, as the providers wire them.
void tst_KessaPCValuesView::plotListInBothModes()
{
    KessaSelectedMeasurementsStore store;
    KessaMeasurementPlotModeSwitcher switcher(&store, nullptr);
    KessaMeasurementValuesModel values;
    // Connected before anything is added, so the model hears of both measurements; it is not
    // filled from the store by any other call here.
    connect(&store, &KessaSelectedMeasurementsStore::storeChangeAdded, &values,
            &KessaMeasurementValuesModel::addMeasurement);
    connect(&store, &KessaSelectedMeasurementsStore::storeChangeRemoved, &values,
            &KessaMeasurementValuesModel::removeMeasurement);
    QAction remove(nullptr);
    KessaPCValuesView view(&remove);
    view.setModel(&values);
    connect(&switcher, &KessaMeasurementPlotModeSwitcher::switchedToPeakMode, &view,
            &KessaPCValuesView::switchedToPeakMode);
    QVERIFY(kessaShowExposed(&view, QSize(600, 400)));
    for (const QString &name : {QStringLiteral("a.tvr"), QStringLiteral("b.tvr")}) {
        auto pc = QSharedPointer<KessaPCMeasurement>::create(fixture::commutator({1, 2, 3}));
        fixture::setShape(*pc, 6, 2, 3000);
        pc->fileName = name;
        store.addMeasurement(pc);
    }
    // Peak mode gives the bar number column plus one for each of the two measurements; shape mode
    // below gives the first column plus the active measurement's.
    QCOMPARE(values.columnCount(), 3);
    switcher.switchToShapeMode();
    QVERIFY(!remove.isVisible());
    QCOMPARE(values.columnCount(), 2);
    // No index converter is connected in this test, so the active measurement is set by hand. The
    // 24 rows come from its shape, while peak mode counts its 3 bars.
    values.setActiveMeasurement(store.getMeasurements().last());
    QCOMPARE(values.rowCount(), 24);
    switcher.switchToPeakMode();
    QVERIFY(remove.isVisible());
    QCOMPARE(values.rowCount(), 3);
    store.removePlotMeasurement(store.getMeasurements().first());
    QCOMPARE(values.columnCount(), 2);
}

// Committing an edit resets the model under the open editor.
void tst_KessaPCValuesView::editThroughTheTable()
{
    KessaMeasurementValuesModel values;
    const Plotted m = measurement("m.tvr", 4);
    values.addMeasurement(m);
    KessaPCValuesView view(nullptr);
    view.setModel(&values);
    QVERIFY(kessaShowExposed(&view, QSize(600, 400)));
    QTableView *table = tableOf(view);
    table->edit(values.index(2, 1));
    // The editor exists only after edit() has opened it, as a child somewhere below the table.
    auto *editor = table->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText(QStringLiteral("-12"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(m->isDirty());  // the delegate commits by a queued call
    QCOMPARE(values.data(values.index(2, 1)).toString(), QStringLiteral("-12"));
    // The typed number is relative to the first bar, so -12 is stored as 100 - 12 = 88. Row 2 held
    // 120 before and showed 20.
    QCOMPARE(KessaPlotBar(m->getPlotData(), 2).barValue(), 88);
    QVERIFY(m->isDirty());
}

// The widget provider hands the view's selection to the values copier.
void tst_KessaPCValuesView::copiesTheWholeTable()
{
    KessaMeasurementValuesModel values;
    values.addMeasurement(measurement("a.tvr", 3));
    values.addMeasurement(measurement("b.tvr", 2));
    KessaPCValuesView view(nullptr);
    view.setModel(&values);
    KessaValuesClipboardCopier copier(&values, view.selectionModel());
    // A single row is selected to show that the selection does not limit what is copied.
    tableOf(view)->selectRow(1);
    copier.trigger();
    // The second measurement has two bars, so its cell in row 2 is empty and that line ends with
    // the tab. The header line ends with a tab as well, and the line break that the table header
    // has before the unit is left out.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Commutator - Bars\ta.tvr (µm)\tb.tvr (µm)\t\n"
                            "0\t0\t0\n1\t10\t10\n2\t20\t"));
}

KESSA_TEST_MAIN(tst_KessaPCValuesView)
#include "tst_kessapcvaluesview.moc"
