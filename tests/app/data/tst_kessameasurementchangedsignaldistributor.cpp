/*
 * Checks that receivers hear a measurement's change signal from the moment it is added until it is
 * removed. The tests call the added and removed handlers directly, emit the signal by hand and
 * read how often a counting receiver was called. Receivers have to be registered before the
 * measurement is added.
 */
#include <QtTest>

#include "kessameasurementchangedsignaldistributor.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "measurementfixture.h"

using PlotPtr = QSharedPointer<KessaPlotMeasurement>;

namespace {
class Counter : public QObject
{
    Q_OBJECT

public:
    int count = 0;

public slots:
    void forcedUpdate() { ++count; }
};
} // namespace

class tst_KessaMeasurementChangedSignalDistributor : public QObject
{
    Q_OBJECT

private slots:
    void connectsWhileInPlotList();
    void laterReceiverHearsLaterMeasurementsOnly();

private:
    static PlotPtr measurement()
    {
        return PlotPtr::create(QSharedPointer<KessaPCMeasurement>::create(fixture::commutator({1, 2})));
    }
};

void tst_KessaMeasurementChangedSignalDistributor::connectsWhileInPlotList()
{
    KessaMeasurementChangedSignalDistributor fanOut;
    Counter first, second;
    // This is the string that SLOT(forcedUpdate()) produces: Qt marks slots with a leading 1. It
    // is looked up by name at run time, so renaming the slot would not fail at compile time.
    fanOut.addReceiver(&first, QStringLiteral("1forcedUpdate()"));
    fanOut.addReceiver(&second, QStringLiteral("1forcedUpdate()"));
    const PlotPtr m = measurement();

    fanOut.onMeasurementAdded(m, 0);
    emit m->sigMeasurementChanged(KessaPlotMeasurement::CurvesRedrawn);
    QCOMPARE(first.count, 1);
    QCOMPARE(second.count, 1);

    fanOut.onMeasurementRemoved(m);
    // The counts must stay at 1, which shows that removal cut the connections of both receivers.
    emit m->sigMeasurementChanged(KessaPlotMeasurement::CurvesRedrawn);
    QCOMPARE(first.count, 1);
    QCOMPARE(second.count, 1);
}

void tst_KessaMeasurementChangedSignalDistributor::laterReceiverHearsLaterMeasurementsOnly()
{
    KessaMeasurementChangedSignalDistributor fanOut;
    const PlotPtr early = measurement();
    fanOut.onMeasurementAdded(early, 0); // no receivers: connects nothing
    Counter counter;
    fanOut.addReceiver(&counter, QStringLiteral("1forcedUpdate()"));
    const PlotPtr late = measurement();
    fanOut.onMeasurementAdded(late, 1);

    emit early->sigMeasurementChanged(KessaPlotMeasurement::CurvesRebuilt);
    QCOMPARE(counter.count, 0);
    emit late->sigMeasurementChanged(KessaPlotMeasurement::CurvesRebuilt);
    QCOMPARE(counter.count, 1);
}

// No widget is involved, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(tst_KessaMeasurementChangedSignalDistributor)
#include "tst_kessameasurementchangedsignaldistributor.moc"
