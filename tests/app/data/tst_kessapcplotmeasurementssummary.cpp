/*
 * Checks how the plotted-measurements summary table reacts to double clicks, which columns it
 * shows and which ones it widens. Before a test, init() builds a model, a selection model and a
 * summary widget; add() then feeds measurements into the model, and the test emits the table's
 * doubleClicked signal directly instead of simulating the mouse. Columns are named by their number
 * in the full layout and go through viewColumn(), because the VTIR column comes and goes with the
 * data and can shift the columns after it.
 */
#include <QAction>
#include <QColorDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <kessatest.h>
#include <modaldialoganswerer.h>

#include <kessainfoitem.h>
#include <kessaerrordata.h>
#include <kessaselectedmeasurementsmodelvisibility.h>

#include "kessapcitemdelegate.h"
#include "kessapcmeasurement.h"
#include "kessapcplotmeasurementssummary.h"
#include "kessaplotmeasurement.h"
#include "measurementfixture.h"

using PlotPointer = QSharedPointer<KessaPlotMeasurement>;

class tst_KessaPCPlotMeasurementsSummary : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void colourDialog_data();
    void colourDialog();
    void alarmCount_data();
    void alarmCount();
    void vtirColumn_data();
    void vtirColumn();
    void valueColumnsWidened();

private:
    PlotPointer add(bool vtir, int alarms = 0);
    QTableView *table() const { return m_summary->findChild<QTableView *>("tableView"); }
    int viewColumn(int source) const;

    QAction m_showAlarms{"Show Alarms", nullptr};
    std::unique_ptr<QAbstractItemModel> m_model;
    std::unique_ptr<QItemSelectionModel> m_selection;
    std::unique_ptr<QWidget> m_parent;
    // Owned by m_parent as its child widget, so resetting m_parent in cleanup() deletes it.
    KessaPCPlotMeasurementsSummary *m_summary = nullptr;
    QList<PlotPointer> m_plotted;
};

void tst_KessaPCPlotMeasurementsSummary::init()
{
    m_model.reset(new KessaSelectedMeasurementsModelVisibility);
    m_selection.reset(new QItemSelectionModel(m_model.get()));
    m_parent.reset(new QWidget);
    m_summary = new KessaPCPlotMeasurementsSummary(&m_showAlarms, m_parent.get());
    m_summary->setModel(m_model.get());
    m_summary->setSelectionModel(m_selection.get());
}

void tst_KessaPCPlotMeasurementsSummary::cleanup()
{
    // The widget goes first because it was given pointers to the selection model and the model;
    // the selection model in turn points to the model, so it goes before it.
    m_parent.reset();
    m_selection.reset();
    m_model.reset();
    m_plotted.clear();
}

// Builds a three-bar commutator measurement with the given VTIR flag and one overspeed entry per
// requested alarm, then plots it as a new row. m_plotted holds a further reference, so the
// measurement outlives its removal from the model until cleanup().
PlotPointer tst_KessaPCPlotMeasurementsSummary::add(bool vtir, int alarms)
{
    KessaMeasurement m = fixture::commutator({1, 2, 3});
    m.commutatorDetails.vtirEnabled = vtir;
    m.commutatorDetails.vtirSpan = 3;
    for (int i = 0; i < alarms; ++i) {
        KessaInfoItem error;
        error.type = KessaInfoItem::TYPE_OVERSPEED;
        m.getErrorData()->data << error;
    }
    const auto plotted = PlotPointer::create(QSharedPointer<KessaPCMeasurement>::create(m));
    m_plotted << plotted;
    static_cast<KessaSelectedMeasurementsModel *>(m_model.get())->addMeasurement(plotted);
    return plotted;
}

// Searches the visible columns for the one that maps to the given full-layout column. It returns
// -1 when the model currently leaves that column out, which the tests use as the sign that it is
// absent.
int tst_KessaPCPlotMeasurementsSummary::viewColumn(int source) const
{
    auto *model = static_cast<KessaSelectedMeasurementsModelVisibility *>(m_model.get());
    for (int column = 0; column < model->columnCount(); ++column) {
        if (model->sourceColumn(column) == source)
            return column;
    }
    return -1;
}

void tst_KessaPCPlotMeasurementsSummary::colourDialog_data()
{
    QTest::addColumn<bool>("vtir");
    QTest::addColumn<bool>("accept");
    QTest::newRow("picked") << false << true;
    QTest::newRow("cancelled") << false << false;
    QTest::newRow("picked with a VTIR column") << true << true;
}

void tst_KessaPCPlotMeasurementsSummary::colourDialog()
{
    QFETCH(bool, vtir);
    QFETCH(bool, accept);
    const PlotPointer plotted = add(vtir);
    plotted->setColor(Qt::darkGreen);
    QColor offered;
    // The answerer has to exist before the double click, so that its callback is in place when the
    // dialog opens. A dialog that is not a colour dialog is closed at once, which leaves offered
    // invalid and fails the first comparison.
    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        auto *colors = qobject_cast<QColorDialog *>(dialog);
        if (!colors) {
            dialog->close();
            return;
        }
        offered = colors->currentColor();
        // The new colour is set in the cancelled case too, so that case shows that a rejected
        // choice is dropped and the row stays dark green.
        colors->setCurrentColor(Qt::magenta);
        accept ? colors->accept() : colors->reject();
    });
    emit table()->doubleClicked(m_model->index(0, viewColumn(1)));
    QCOMPARE(offered, QColor(Qt::darkGreen));
    QCOMPARE(plotted->getColor(), accept ? QColor(Qt::magenta) : QColor(Qt::darkGreen));
    // Column 1 lies before the VTIR column, so it needs no mapping here.
    QCOMPARE(m_model->index(0, 1).data(Qt::EditRole).value<QColor>(), plotted->getColor());
}

void tst_KessaPCPlotMeasurementsSummary::alarmCount_data()
{
    QTest::addColumn<bool>("vtir");
    QTest::addColumn<int>("alarms");
    QTest::addColumn<int>("triggered");
    QTest::newRow("none") << false << 0 << 0;
    QTest::newRow("two") << false << 2 << 1;
    // Two alarms still mean one trigger, since the action fires per double click and not per
    // alarm; the VTIR row repeats this with an extra column in front of column 8.
    QTest::newRow("two with a VTIR column") << true << 2 << 1;
}

void tst_KessaPCPlotMeasurementsSummary::alarmCount()
{
    QFETCH(bool, vtir);
    QFETCH(int, alarms);
    QFETCH(int, triggered);
    add(vtir, alarms);
    QSignalSpy spy(&m_showAlarms, &QAction::triggered);
    ModalDialogAnswerer answerer([](QWidget *dialog) { dialog->close(); });
    emit table()->doubleClicked(m_model->index(0, viewColumn(8)));
    // Double clicks the remaining columns as well, to show that the alarm column alone fires the
    // action. The colour column would open its dialog, so column 0 is clicked in its place; that
    // is why the answerer must end with no dialogs answered.
    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (column != viewColumn(8))
            emit table()->doubleClicked(m_model->index(0, column == viewColumn(1) ? 0 : column));
    }
    QCOMPARE(spy.count(), triggered);
    QCOMPARE(answerer.answered(), 0);
}

void tst_KessaPCPlotMeasurementsSummary::vtirColumn_data()
{
    QTest::addColumn<QList<bool>>("rows");
    QTest::addColumn<bool>("hasColumn");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("no VTIR") << QList<bool>{false} << false << false;
    QTest::newRow("first has VTIR") << QList<bool>{true, false} << true << false;
    // The model has the column as soon as one row has VTIR, but the table hides it unless the
    // first row has it: {false, true} gives a column that exists and is hidden.
    QTest::newRow("only a later row has VTIR") << QList<bool>{false, true} << true << true;
}

// Column 6 of the full layout is the VTIR column, wherever the view shows it.
void tst_KessaPCPlotMeasurementsSummary::vtirColumn()
{
    QFETCH(QList<bool>, rows);
    QFETCH(bool, hasColumn);
    QFETCH(bool, hidden);
    for (bool vtir : rows)
        add(vtir);
    const int column = viewColumn(6);
    QCOMPARE(column >= 0, hasColumn);
    if (hasColumn)
        QCOMPARE(table()->isColumnHidden(column), hidden);
    // When the VTIR column is absent, column is -1 and matches no c, so the loop then checks every
    // column.
    for (int c = 0; c < m_model->columnCount(); ++c) {
        if (c != column)
            QVERIFY(!table()->isColumnHidden(c));
    }
}

void tst_KessaPCPlotMeasurementsSummary::valueColumnsWidened()
{
    add(false);
    const PlotPointer withVtir = add(true);
    // Yields null both for a column without a delegate of its own and for one with another
    // delegate type, so it tests for the widening delegate alone.
    auto delegateAt = [&](int source) {
        return qobject_cast<KessaPCItemDelegate *>(table()->itemDelegateForColumn(viewColumn(source)));
    };
    for (int source : {4, 5, 6, 7})
        QVERIFY2(delegateAt(source), qPrintable(QString::number(source)));
    for (int source : {0, 1, 8, 9})
        QVERIFY(!delegateAt(source));
    // Removing the one VTIR row takes column 6 out of the model. The delegates must follow the
    // full-layout columns and not stay at their old view positions, so 7 and 8 are looked up
    // again.
    static_cast<KessaSelectedMeasurementsModel *>(m_model.get())->removeMeasurement(withVtir);
    QCOMPARE(viewColumn(6), -1);
    QVERIFY(delegateAt(7));
    QVERIFY(!delegateAt(8));

    KessaPCItemDelegate delegate;
    delegate.setSizeHint(QSize(20, 0));
    QItemDelegate plain;
    const QModelIndex cell = m_model->index(0, viewColumn(5));
    QStyleOptionViewItem option;
    // Both size hints depend on the font, so the option takes the table's own; otherwise the
    // column width check below would compare different text sizes.
    option.font = table()->font();
    QCOMPARE(delegate.sizeHint(option, cell), plain.sizeHint(option, cell) + QSize(20, 0));
    table()->resizeColumnsToContents();
    // The width may exceed the hint, since resizing to contents also takes the header and the
    // other cells into account.
    QVERIFY(table()->columnWidth(cell.column()) >= plain.sizeHint(option, cell).width() + 20);
}

KESSA_TEST_MAIN(tst_KessaPCPlotMeasurementsSummary)
#include "tst_kessapcplotmeasurementssummary.moc"
