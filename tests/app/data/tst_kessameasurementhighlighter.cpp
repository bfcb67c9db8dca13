/*
 * Checks that selecting a row of the plot list lifts its curve above the others. The fixture
 * supplies the store, model, selection and plot already connected; the tests change the selection
 * and read the z value of the curve. An unselected curve lies at 100 and a selected one at 101.
 */
#include <QtTest>

#include <qwt_plot_curve.h>

#include <kessatest.h>

#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessawiringfixture.h"
#include "measurementfixture.h"

using PlotPtr = QSharedPointer<KessaPlotMeasurement>;

class tst_KessaMeasurementHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void raisesSelectedCurves();
    void otherColumnsAreSkipped();

private:
    double z(int row) const;

    std::unique_ptr<KessaWiringFixture> f;
};

void tst_KessaMeasurementHighlighter::init()
{
    f.reset(new KessaWiringFixture);
    // Both measurements have the same bars, so their curves can be told apart only by the colour
    // each one gets.
    for (int i = 0; i < 2; ++i)
        f->plotStore.addMeasurement(QSharedPointer<KessaPCMeasurement>::create(fixture::commutator({1, 2, 3})));
}

void tst_KessaMeasurementHighlighter::cleanup()
{
    f.reset();
}

// The z of the row's curve on the program's linear plot, told apart by colour.
double tst_KessaMeasurementHighlighter::z(int row) const
{
    const QColor colour = f->plotStore.getMeasurements().at(row)->getColor();
    for (QwtPlotItem *item : f->linearPlot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
        if (static_cast<QwtPlotCurve *>(item)->pen().color() == colour)
            return item->z();
    }
    // Lies outside the expected values, so a curve that was not found fails the comparison.
    return -1;
}

void tst_KessaMeasurementHighlighter::raisesSelectedCurves()
{
    QItemSelectionModel &selection = f->plotSelection;
    // The forcer selected row 0 before the plots had curves.
    selection.clearSelection();
    selection.select(f->plotModel.index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(z(0), 101.0);

    // Deselecting A and selecting B in one change: deselection goes first.
    selection.select(f->plotModel.index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(z(0), 100.0);
    QCOMPARE(z(1), 101.0);
    // The highlight shows in the z value alone; the line does not get thicker.
    QCOMPARE(f->plotStore.getMeasurements().at(1)->getLineThickness(), 1.0);
}

void tst_KessaMeasurementHighlighter::otherColumnsAreSkipped()
{
    f->plotSelection.clearSelection(); // the forcer selected row 0
    QCOMPARE(z(0), 100.0);
    // Without the Rows flag just the cell in column 1 is selected, and that must not raise the
    // curve of its row.
    f->plotSelection.select(f->plotModel.index(0, 1), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(z(0), 100.0);
}

KESSA_TEST_MAIN(tst_KessaMeasurementHighlighter)
#include "tst_kessameasurementhighlighter.moc"
