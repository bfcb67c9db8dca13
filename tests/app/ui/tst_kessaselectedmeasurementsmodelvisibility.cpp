/*
 * Checks a table model whose columns come and go with its rows: it has none while empty, nine with
 * measurements, and a tenth, VTIR, as soon as one of them has VTIR enabled. The tests add, remove
 * and switch measurements and watch the model's signals, the mapping between shown and source
 * columns, and a real table view attached to it. The VTIR column sits at index 6, so hiding it
 * moves the columns after it one place to the left. Much of what is checked here is that reading,
 * writing, searching and persistent indexes all follow that move.
 */
#include "kessaselectedmeasurementsmodelvisibility.h"

#include "../data/measurementfixture.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessalocaleunits.h"
#include "messagecapture.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <kessatest.h>

using PlotPointer = QSharedPointer<KessaPlotMeasurement>;

class tst_KessaSelectedMeasurementsModelVisibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstAndLastWithView_data();
    void firstAndLastWithView();
    void removalWithCurrentCell_data();
    void removalWithCurrentCell();
    void vtirColumnFollowsRows();
    void hiddenVtirShiftsColumns();
    void vtirSwitchedInDetails();
    void mapping();

private:
    static PlotPointer plotted(bool vtir, const QString &name);
    static QStringList titles(const QAbstractItemModel &model);
};

void tst_KessaSelectedMeasurementsModelVisibility::init()
{
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

// The vtir flag alone decides whether this measurement calls for the extra column; bars and span
// are the same in each case. The name ends up in column 0, where the tests use it to tell rows
// apart.
PlotPointer tst_KessaSelectedMeasurementsModelVisibility::plotted(bool vtir, const QString &name)
{
    KessaMeasurement m = fixture::commutator({1, 2, 3});
    m.commutatorDetails.vtirEnabled = vtir;
    m.commutatorDetails.vtirSpan = 4;
    m.fileName = name;
    return PlotPointer::create(QSharedPointer<KessaPCMeasurement>::create(m));
}

// Lists the headers in shown order, so a hidden column is missing from the result instead of
// leaving a gap.
QStringList tst_KessaSelectedMeasurementsModelVisibility::titles(const QAbstractItemModel &model)
{
    QStringList result;
    for (int column = 0; column < model.columnCount(); ++column)
        result << model.headerData(column, Qt::Horizontal).toString();
    return result;
}

void tst_KessaSelectedMeasurementsModelVisibility::firstAndLastWithView_data()
{
    QTest::addColumn<bool>("vtir");
    QTest::addColumn<int>("columns");
    QTest::newRow("without VTIR") << false << 9;
    QTest::newRow("with VTIR") << true << 10;
}

// The columns come and go inside the open row insertion and removal, one
// notification each, and a real view must follow that. (The model tester
// cannot be attached: rowCount answers the rows for any parent.)
void tst_KessaSelectedMeasurementsModelVisibility::firstAndLastWithView()
{
    QFETCH(bool, vtir);
    QFETCH(int, columns);
    KessaSelectedMeasurementsModelVisibility model;
    QTableView view;
    view.setModel(&model);
    view.show();
    QCOMPARE(model.columnCount(), 0);
    // Collects the signals in the order they arrive. The order matters here, and separate signal
    // spies would give the counts only.
    QStringList order;
    connect(&model, &QAbstractItemModel::columnsInserted, this, [&] { order << "column+"; });
    connect(&model, &QAbstractItemModel::columnsRemoved, this, [&] { order << "column-"; });
    connect(&model, &QAbstractItemModel::rowsInserted, this, [&] { order << "row+"; });
    connect(&model, &QAbstractItemModel::rowsRemoved, this, [&] { order << "row-"; });
    const PlotPointer measurement = plotted(vtir, "a.tvr");
    model.addMeasurement(measurement);
    // Nine or ten separate notifications, one for each column, and the row's own comes last. When
    // the view hears of the row, the columns are already there.
    QCOMPARE(order.count("column+"), columns);
    QCOMPARE(order.last(), QStringLiteral("row+"));
    QCOMPARE(model.columnCount(), columns);
    // The header counts its sections from the notifications, so a missed or doubled one shows up
    // here.
    QCOMPARE(view.horizontalHeader()->count(), columns);
    QCOMPARE(view.model()->index(0, 0).data().toString(), QStringLiteral("a.tvr"));
    order.clear();
    model.removeMeasurement(measurement);
    // The way back mirrors the insertion: the columns go one at a time and the row's notification
    // closes the sequence.
    QCOMPARE(order.count("column-"), columns);
    QCOMPARE(order.last(), QStringLiteral("row-"));
    QCOMPARE(model.columnCount(), 0);
    QCOMPARE(view.horizontalHeader()->count(), 0);
}

void tst_KessaSelectedMeasurementsModelVisibility::removalWithCurrentCell_data()
{
    QTest::addColumn<QList<bool>>("rows");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("currentRow");
    // Each case removes a row whose going takes columns along, either because it was the last row
    // or because it was the one with VTIR. removed and currentRow are counted before the removal.
    QTest::newRow("last without VTIR") << QList<bool>{false} << 0 << 0;
    QTest::newRow("last with VTIR") << QList<bool>{true} << 0 << 0;
    QTest::newRow("VTIR row before current") << QList<bool>{true, false} << 0 << 1;
    QTest::newRow("VTIR row after current") << QList<bool>{false, true} << 1 << 0;
    QTest::newRow("VTIR row is current") << QList<bool>{false, true} << 1 << 1;
}

// The view keeps its current and selected cells as persistent indexes; the
// columns that go inside the open row removal must not lose track of them.
void tst_KessaSelectedMeasurementsModelVisibility::removalWithCurrentCell()
{
    QFETCH(QList<bool>, rows);
    QFETCH(int, removed);
    QFETCH(int, currentRow);
    KessaSelectedMeasurementsModelVisibility model;
    QTableView view;
    view.setModel(&model);
    view.show();
    QList<PlotPointer> measurements;
    for (int row = 0; row < rows.size(); ++row) {
        measurements << plotted(rows.at(row), QStringLiteral("%1.tvr").arg(row));
        model.addMeasurement(measurements.last());
    }
    // The last column lies to the right of VTIR, so its index changes when VTIR goes: Remarks
    // moves from 9 to 8.
    const QModelIndex last = model.index(currentRow, model.columnCount() - 1);
    view.setCurrentIndex(last);
    // Adds a selected cell in column 0 to the current one, so the view holds persistent indexes on
    // both sides of the column that may go. Select keeps what is selected already.
    view.selectionModel()->select(model.index(currentRow, 0), QItemSelectionModel::Select);
    QCOMPARE(view.currentIndex(), last);
    QStringList order;
    // Connected after the measurements were added, so the list holds the removal alone.
    connect(&model, &QAbstractItemModel::rowsRemoved, this, [&] { order << "row-"; });
    connect(&model, &QAbstractItemModel::columnsRemoved, this, [&] { order << "column-"; });
    {
        // Limits the capture to the removal itself. Qt reports trouble with persistent indexes as
        // a message and not as a return value, so the absence of warnings is part of the result.
        MessageCapture capture;
        model.removeMeasurement(measurements.at(removed));
        QCOMPARE(capture.texts(QtWarningMsg), QStringList());
        QCOMPARE(capture.texts(QtCriticalMsg), QStringList());
    }
    QVERIFY(!order.isEmpty());
    QCOMPARE(order.last(), QStringLiteral("row-"));
    QCOMPARE(model.rowCount(), rows.size() - 1);
    QCOMPARE(view.horizontalHeader()->count(), model.columnCount());
    // When the current row itself is removed, the view picks another current cell, and which one
    // is left open. Otherwise the current cell must still be on the same measurement.
    if (currentRow != removed) {
        // Rows below the removed one move up: with row 0 removed, a current row 1 becomes row 0
        // and still shows 1.tvr.
        const int row = currentRow > removed ? currentRow - 1 : currentRow;
        QCOMPARE(view.currentIndex().row(), row);
        QCOMPARE(model.index(row, 0).data().toString(), QStringLiteral("%1.tvr").arg(currentRow));
        // The column is checked by its title because its index may have changed with the VTIR
        // column.
        QCOMPARE(model.headerData(view.currentIndex().column(), Qt::Horizontal).toString(),
                 QStringLiteral("Remarks"));
    }
    // Paints at once, so the view asks the model for its remaining cells while the test is still
    // running.
    view.repaint();
}

void tst_KessaSelectedMeasurementsModelVisibility::vtirColumnFollowsRows()
{
    KessaSelectedMeasurementsModelVisibility model;
    const PlotPointer withVtir = plotted(true, "v.tvr");
    model.addMeasurement(plotted(false, "a.tvr"));
    model.addMeasurement(withVtir);
    QCOMPARE(model.columnCount(), 10);
    // With every column shown, the shown and the source index are the same.
    QCOMPARE(model.sourceColumn(6), 6);
    QSignalSpy removed(&model, &QAbstractItemModel::columnsRemoved);
    model.removeMeasurement(withVtir);
    QCOMPARE(removed.count(), 1);
    // The second argument of columnsRemoved is the first column removed: VTIR at 6, and in a
    // single notification.
    QCOMPARE(removed.first().at(1).toInt(), 6);
    QCOMPARE(model.columnCount(), 9);
    QCOMPARE(model.headerData(8, Qt::Horizontal).toString(), QStringLiteral("Remarks"));
    // Without VTIR the shown column 8 is source column 9. An index past the shown columns gives
    // -1, which a caller has to check for.
    QCOMPARE(model.sourceColumn(8), 9);
    QCOMPARE(model.sourceColumn(9), -1);
}

void tst_KessaSelectedMeasurementsModelVisibility::hiddenVtirShiftsColumns()
{
    KessaSelectedMeasurementsModelVisibility model;
    model.addMeasurement(plotted(false, "a.tvr"));
    QCOMPARE(titles(model), (QStringList{"Measurement name", "Color", "Date", "Machine", "(Actual) #Bars",
                                         "TIR", "Max. BTB", "Alarms", "Remarks"}));
    // Shown column 6 is Max. BTB, source column 7. A call that forgot the shift would land on the
    // hidden VTIR column instead.
    const QModelIndex mbtb = model.index(0, 6);
    QCOMPARE(mbtb.data().toString(), QStringLiteral("0 µm (0 - 0)"));
    QCOMPARE(model.flags(mbtb), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // Max. BTB is read-only and refuses the colour, while the Color column in front of the hidden
    // one takes it. Writing therefore uses the same mapping as reading.
    QVERIFY(!model.setData(mbtb, QColor(Qt::blue)));
    QVERIFY(model.setData(model.index(0, 1), QColor(Qt::blue)));
    QCOMPARE(model.index(0, 1).data(Qt::EditRole).value<QColor>(), QColor(Qt::blue));
    QCOMPARE(model.itemData(mbtb).value(Qt::DisplayRole).toString(), mbtb.data().toString());
    // The search has to answer in shown columns too: the hit is in column 8, where the search
    // began, and not in source column 9.
    const QModelIndexList found = model.match(model.index(0, 8), Qt::DisplayRole, QString());
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().column(), 8);
    // Columns and rows follow the measurements alone, so the general calls for inserting and
    // removing them are refused.
    QVERIFY(!model.insertColumns(0, 1));
    QVERIFY(!model.removeColumns(0, 1));
    QVERIFY(!model.insertRows(0, 1));
}

void tst_KessaSelectedMeasurementsModelVisibility::vtirSwitchedInDetails()
{
    KessaSelectedMeasurementsModelVisibility model;
    const PlotPointer measurement = plotted(false, "a.tvr");
    model.addMeasurement(measurement);
    QSignalSpy inserted(&model, &QAbstractItemModel::columnsInserted);
    QSignalSpy rows(&model, &QAbstractItemModel::rowsInserted);
    measurement->getMeasurement()->commutatorDetails.vtirEnabled = true;
    // Setting the flag sends nothing by itself; the signal is what makes the model look at it
    // again.
    emit measurement->getMeasurement()->changed();
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(model.columnCount(), 10);
    QCOMPARE(model.headerData(6, Qt::Horizontal).toString(), QStringLiteral("VTIR"));
    measurement->getMeasurement()->commutatorDetails.vtirEnabled = false;
    // The way back goes through the signal of the plot measurement, so both signals are shown to
    // update the columns.
    emit measurement->sigMeasurementChanged(4);
    QCOMPARE(model.columnCount(), 9);
    // Only the column came and went. The row stayed in place, which keeps a selection on it alive.
    QCOMPARE(rows.count(), 0);
}

void tst_KessaSelectedMeasurementsModelVisibility::mapping()
{
    KessaSelectedMeasurementsModelVisibility model;
    model.addMeasurement(plotted(false, "a.tvr"));
    const QModelIndex mapped = model.mapToSource(model.index(0, 7));
    // Shown column 7 maps to source column 8, as it lies behind the hidden VTIR column; the row is
    // unchanged.
    QCOMPARE(mapped.column(), 8);
    QCOMPARE(mapped.row(), 0);
    // The mapped index belongs to this same model and not to a separate source model. It must not
    // be passed back as a shown index, or the shift would be applied twice.
    QCOMPARE(mapped.model(), &model);
    QCOMPARE(model.mapToSource(QModelIndex()), QModelIndex());
    // Nine columns are shown, so column 9 lies outside the table and gives no data, although a
    // source column with that number exists.
    QVERIFY(!model.data(model.index(0, 9)).isValid());
    QCOMPARE(model.headerData(0, Qt::Vertical).toInt(), 1);
    QVERIFY(model.data(model.index(0, 0), KessaSelectedMeasurementsModel::PlotMeasurementRole)
                .value<PlotPointer>());
}

KESSA_TEST_MAIN(tst_KessaSelectedMeasurementsModelVisibility)
#include "tst_kessaselectedmeasurementsmodelvisibility.moc"
