/*
 * Checks that a plot list keeps a sensible row selected while measurements come and go. Each test
 * changes the model through add() or removeMeasurement() and then reads the selection model; apart
 * from the last test, nothing calls the forcer directly, so the selection has to adjust as a
 * result of the model or selection changing.
 */
#include <QItemSelectionModel>
#include <QtTest>

#include <kessatest.h>

#include <kessaselectedmeasurementsmodelvisibility.h>

#include "kessapcmeasurement.h"
#include "kessapcselectionforcer.h"
#include "kessaplotmeasurement.h"
#include "measurementfixture.h"

using PlotPointer = QSharedPointer<KessaPlotMeasurement>;

class tst_KessaPCSelectionForcer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstPlotSelectsRowZero();
    void furtherPlotKeepsSelection();
    void removingSelectedSelectsFirst();
    void lastRemovedClearsSelection();
    void onlyFirstSelectedRowCounts();

private:
    PlotPointer add(const QString &name);
    int selectedRow() const;

    std::unique_ptr<KessaSelectedMeasurementsModelVisibility> m_model;
    std::unique_ptr<QItemSelectionModel> m_selection;
    std::unique_ptr<KessaPCSelectionForcer> m_forcer;
    QList<PlotPointer> m_plotted;
};

void tst_KessaPCSelectionForcer::init()
{
    m_model.reset(new KessaSelectedMeasurementsModelVisibility);
    m_selection.reset(new QItemSelectionModel(m_model.get()));
    m_forcer.reset(new KessaPCSelectionForcer(m_selection.get()));
}

void tst_KessaPCSelectionForcer::cleanup()
{
    // Torn down in the reverse order of init(), as the forcer was given the selection model and
    // the selection model points to the model.
    m_forcer.reset();
    m_selection.reset();
    m_model.reset();
    m_plotted.clear();
}

PlotPointer tst_KessaPCSelectionForcer::add(const QString &name)
{
    KessaMeasurement m = fixture::commutator({1, 2, 3});
    m.fileName = name;
    const auto plotted = PlotPointer::create(QSharedPointer<KessaPCMeasurement>::create(m));
    m_plotted << plotted;
    m_model->addMeasurement(plotted);
    return plotted;
}

// selectedRows() lists a row only if all its columns are selected, so a partly selected row counts
// as none and gives -1.
int tst_KessaPCSelectionForcer::selectedRow() const
{
    const QModelIndexList rows = m_selection->selectedRows(0);
    return rows.isEmpty() ? -1 : rows.first().row();
}

void tst_KessaPCSelectionForcer::firstPlotSelectsRowZero()
{
    add("a.tvr");
    QCOMPARE(selectedRow(), 0);
    QCOMPARE(m_selection->currentIndex(), m_model->index(0, 0));
    QVERIFY(m_selection->isRowSelected(0, QModelIndex()));
}

void tst_KessaPCSelectionForcer::furtherPlotKeepsSelection()
{
    add("a.tvr");
    add("b.tvr");
    // Row 1 is chosen because falling back to row 0 after the third plot would then show up.
    m_selection->select(m_model->index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    add("c.tvr");
    QCOMPARE(selectedRow(), 1);
}

void tst_KessaPCSelectionForcer::removingSelectedSelectsFirst()
{
    add("a.tvr");
    add("b.tvr");
    const PlotPointer c = add("c.tvr");
    // Moves both the current index and the selection to the row about to go. Row 2 is the last of
    // three and its neighbour is row 1, so expecting row 0 afterwards tells "first" apart from
    // "nearest".
    m_selection->setCurrentIndex(m_model->index(2, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_model->removeMeasurement(c);
    QCOMPARE(selectedRow(), 0);
    QVERIFY(m_selection->isRowSelected(0, QModelIndex()));
    QCOMPARE(m_selection->currentIndex(), m_model->index(0, 0));
}

void tst_KessaPCSelectionForcer::lastRemovedClearsSelection()
{
    const PlotPointer a = add("a.tvr");
    // m_plotted still holds the measurement, so it is the removal from the model that clears the
    // selection and not the object's destruction.
    m_model->removeMeasurement(a);
    QVERIFY(!m_selection->hasSelection());
}

// Only the first selected row is looked at: a whole-row selection that begins
// at a row holding a measurement is kept as it is.
void tst_KessaPCSelectionForcer::onlyFirstSelectedRowCounts()
{
    add("a.tvr");
    add("b.tvr");
    add("c.tvr");
    const auto rows = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    m_selection->select(m_model->index(2, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Without a clear flag this adds row 1 to the selected row 2, giving two whole rows.
    m_selection->select(m_model->index(1, 0), rows);
    // Empty arguments carry nothing about the two rows; both must still be selected after the
    // call.
    m_forcer->selectionChanged(QItemSelection(), QItemSelection());
    QCOMPARE(m_selection->selectedRows(0).size(), 2);
}

KESSA_TEST_MAIN(tst_KessaPCSelectionForcer)
#include "tst_kessapcselectionforcer.moc"
