/*
 * Checks rotating, flipping, resetting and aligning of plotted measurements, mostly by triggering
 * the actions a user would. Measurements are added to the fixture's store, rows are selected, and
 * the result is read as the position of the lowest or highest bar. Positions count from 0 and wrap
 * around, so {5, 3, 4, 1, 2} has its lowest bar at 3 and its highest at 0. Alignment depends on
 * the selection: none means all, one row is aligned to another measurement, and several rows
 * follow the first of them.
 */
#include <QAction>
#include <QtTest>

#include <kessatest.h>

#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessawiringfixture.h"
#include "measurementfixture.h"

using PlotPtr = QSharedPointer<KessaPlotMeasurement>;

// The rotator run by its actions, as the data provider wires them.
class tst_KessaMeasurementRotator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nothingSelectedChangesNothing();
    void rotateFlipReset();
    void alignWithoutSelectionAlignsAll();
    void alignFirstToSecond();
    void alignToFirst_data();
    void alignToFirst();
    void singleMeasurementIsNotAligned();

private:
    PlotPtr plot(const QVector<int> &bars);
    void select(const QList<int> &rows);
    // Takes the getter as a member pointer, calls it on the fixture's action provider and triggers
    // the action it returns, so the connection to the rotator is tested too.
    void trigger(QAction *(KessaPCActionProvider::*getter)() const) { (f->actions.*getter)()->trigger(); }

    std::unique_ptr<KessaWiringFixture> f;
};

void tst_KessaMeasurementRotator::init()
{
    f.reset(new KessaWiringFixture);
}

void tst_KessaMeasurementRotator::cleanup()
{
    f.reset();
}

PlotPtr tst_KessaMeasurementRotator::plot(const QVector<int> &bars)
{
    f->plotStore.addMeasurement(QSharedPointer<KessaPCMeasurement>::create(fixture::commutator(bars)));
    // The new measurement is the last in the store, so the order of the plot() calls gives the row
    // numbers used by select().
    return f->plotStore.getMeasurements().last();
}

void tst_KessaMeasurementRotator::select(const QList<int> &rows)
{
    // Rows are added with Select below, so old ones must go first, including the row 0 that is
    // selected automatically.
    f->plotSelection.clearSelection();
    for (int row : rows)
        f->plotSelection.select(f->plotModel.index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void tst_KessaMeasurementRotator::nothingSelectedChangesNothing()
{
    const PlotPtr a = plot({5, 3, 4, 1, 2});
    f->plotSelection.clearSelection(); // the forcer selected row 0
    // Created after the set-up, so that changes made while adding are not counted.
    QSignalSpy changed(a.data(), &KessaPlotMeasurement::sigMeasurementChanged);
    f->rotator->rotateClockWise();
    f->rotator->rotateCounterClockWise();
    f->rotator->flip();
    f->rotator->reset();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(a->getLowestBar(), 3);
}

void tst_KessaMeasurementRotator::rotateFlipReset()
{
    const PlotPtr a = plot({5, 3, 4, 1, 2});
    const PlotPtr b = plot({1, 2, 3, 4, 5});
    select({0});

    trigger(&KessaPCActionProvider::getRotateClockwiseAction); // towards higher positions
    QCOMPARE(a->getLowestBar(), 4);
    QCOMPARE(b->getLowestBar(), 0);
    // Two steps back from 4 lead to 2, one below the starting position 3, so the step is seen to
    // work in both directions.
    trigger(&KessaPCActionProvider::getRotateCounterClockwiseAction);
    trigger(&KessaPCActionProvider::getRotateCounterClockwiseAction);
    QCOMPARE(a->getLowestBar(), 2);

    // Gives the reset both an offset and a flip to undo. The spy comes after these two, so the 2
    // changes counted are those of the reset.
    a->setRotationOffset(2);
    trigger(&KessaPCActionProvider::getFlipDataAction);
    QSignalSpy changed(a.data(), &KessaPlotMeasurement::sigMeasurementChanged);
    trigger(&KessaPCActionProvider::getResetRotationAction);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(a->getRotationOffset(), 0);
    QCOMPARE(a->getLowestBar(), 3); // as stored: offset 0, not flipped
    QCOMPARE(a->getHighestBar(), 0);
}

void tst_KessaMeasurementRotator::alignWithoutSelectionAlignsAll()
{
    const PlotPtr first = plot({5, 3, 4, 1, 2});  // lowest at 3
    const PlotPtr second = plot({4, 1, 5, 3, 2}); // lowest at 1
    const PlotPtr third = plot({0, 3, 4, 5, 2});  // lowest at 0
    f->plotSelection.clearSelection();
    QSignalSpy firstChanged(first.data(), &KessaPlotMeasurement::sigMeasurementChanged);

    // The first measurement is the reference with its lowest bar at 3. The second has to move by 2
    // and the third by 3 to match it.
    trigger(&KessaPCActionProvider::getAlignLowestAction);

    QCOMPARE(first->getLowestBar(), 3);
    QCOMPARE(firstChanged.count(), 1); // rotated by 0, rebuilt all the same
    QCOMPARE(second->getLowestBar(), 3);
    QCOMPARE(third->getLowestBar(), 3);
}

void tst_KessaMeasurementRotator::alignFirstToSecond()
{
    const PlotPtr first = plot({5, 3, 4, 1, 2});  // highest at 0
    const PlotPtr second = plot({4, 1, 5, 3, 2}); // highest at 2
    // With a single row selected, the other measurement is the reference: the highest bar of the
    // first moves from 0 to 2, and the second stays put.
    select({0});

    trigger(&KessaPCActionProvider::getAlignHighestAction);

    QCOMPARE(first->getHighestBar(), 2);
    QCOMPARE(second->getHighestBar(), 2);
}

void tst_KessaMeasurementRotator::alignToFirst_data()
{
    QTest::addColumn<bool>("highest");
    QTest::addColumn<int>("expected"); // where row 2's extreme bar ends up
    // The first measurement has its lowest bar at 3 and its highest at 0. Row 2 starts with them
    // at 1 and 2, so it has to move in both cases.
    QTest::newRow("lowest") << false << 3;
    QTest::newRow("highest") << true << 0;
}

void tst_KessaMeasurementRotator::alignToFirst()
{
    QFETCH(bool, highest);
    QFETCH(int, expected);
    const PlotPtr first = plot({5, 3, 4, 1, 2});
    const PlotPtr second = plot({4, 1, 5, 3, 2});
    const PlotPtr third = plot({2, 1, 5, 3, 4});
    select({0, 2});

    trigger(highest ? &KessaPCActionProvider::getAlignHighestAction : &KessaPCActionProvider::getAlignLowestAction);

    const auto extreme = [highest](const PlotPtr &m) { return highest ? m->getHighestBar() : m->getLowestBar(); };
    QCOMPARE(extreme(first), expected);
    QCOMPARE(extreme(third), expected);
    QCOMPARE(second->getRotationOffset(), 0); // not selected
}

void tst_KessaMeasurementRotator::singleMeasurementIsNotAligned()
{
    const PlotPtr only = plot({5, 3, 4, 1, 2});
    QSignalSpy changed(only.data(), &KessaPlotMeasurement::sigMeasurementChanged);
    // With one measurement there is nothing to align to. Unlike the reference in an alignment of
    // several, it is not even rebuilt.
    f->rotator->alignLowest();
    f->rotator->alignHighest();
    QCOMPARE(changed.count(), 0);
}

KESSA_TEST_MAIN(tst_KessaMeasurementRotator)
#include "tst_kessameasurementrotator.moc"
