/*
 * Checks how the switcher moves all plotted measurements between peak and shape mode, and when it
 * refuses or overrides a request. The tests fill the store, watch the switcher's signals with
 * spies and compare its mode with the modes of the measurements. Mode 0 is shape and 1 is peak,
 * which is also the mode at the start. The last test covers the unit switcher, which works on the
 * same store.
 */
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <kessatest.h>
#include <messagecapture.h>
#include <modaldialoganswerer.h>

#include <kessalocaleunits.h>

#include "kessameasurementplotmodeswitcher.h"
#include "kessameasurementunitswitcher.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsstore.h"
#include "measurementfixture.h"

class tst_KessaMeasurementPlotModeSwitcher : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void refusesShapeWithoutSamples();
    void peakNeverAsks();
    void slipRingWithShapeForcesShape();
    void peakOnlySlipRingKeepsRequestedMode();
    void emptyListTakesMode();
    void sameModeReEmits();
    void selectionSourceNotImplemented();
    void unitSwitching();

private:
    static QSharedPointer<KessaPCMeasurement> make(const QString &name, bool slipRing, bool shape);
    static QList<QVariant> lastOf(const QSignalSpy &spy);

    std::unique_ptr<KessaSelectedMeasurementsStore> m_store;
    std::unique_ptr<KessaMeasurementPlotModeSwitcher> m_switcher;
};

void tst_KessaMeasurementPlotModeSwitcher::init()
{
    // unitSwitching() leaves the shared instance on imperial, so the system is set here and not
    // taken for granted.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
    m_store.reset(new KessaSelectedMeasurementsStore);
    // The null stands for no selection source: the switcher then acts on all measurements in the
    // store.
    m_switcher.reset(new KessaMeasurementPlotModeSwitcher(m_store.get(), nullptr));
}

QSharedPointer<KessaPCMeasurement> tst_KessaMeasurementPlotModeSwitcher::make(const QString &name,
                                                                              bool slipRing, bool shape)
{
    auto m = QSharedPointer<KessaPCMeasurement>::create(slipRing ? fixture::slipRing({1, 2, 3})
                                                                 : fixture::commutator({1, 2, 3}));
    if (shape)
        fixture::setShape(*m, 6, 2, 3000);
    m->fileName = name;
    return m;
}

QList<QVariant> tst_KessaMeasurementPlotModeSwitcher::lastOf(const QSignalSpy &spy)
{
    // Calling last() on an empty list is not allowed. The empty result makes a comparison fail
    // properly when the signal was not sent.
    return spy.isEmpty() ? QList<QVariant>() : spy.last();
}

void tst_KessaMeasurementPlotModeSwitcher::refusesShapeWithoutSamples()
{
    // One measurement without samples is enough to refuse shape mode for the whole list, and the
    // message names that one only.
    m_store->addMeasurement(make("with.tvr", false, true));
    m_store->addMeasurement(make("without.tvr", false, false));
    // The spies are created after the measurements have been added, so they record what the switch
    // itself sends.
    QSignalSpy peak(m_switcher.get(), &KessaMeasurementPlotModeSwitcher::switchedToPeakMode);
    QSignalSpy shape(m_switcher.get(), &KessaMeasurementPlotModeSwitcher::switchedToShapeMode);
    QScopedPointer<ModalDialogAnswerer> answerer(ModalDialogAnswerer::pressing(QMessageBox::Ok));
    m_switcher->switchToShapeMode();
    QCOMPARE(answerer->titles(), QStringList{"Shape mode not possible"});
    QCOMPARE(answerer->texts(),
             QStringList{"The following measurements do not contain high resolution data: \n\n"
                         " -without.tvr\n"
                         "\nShape mode can only be selected when all measurements contain high "
                         "resolution data."});
    // A refusal is announced as well: both signals repeat the mode that still applies, so that a
    // control already showing shape can go back.
    QCOMPARE(lastOf(peak), QList<QVariant>{true});
    QCOMPARE(lastOf(shape), QList<QVariant>{false});
    for (const auto &plotted : m_store->getMeasurements())
        QCOMPARE(plotted->getPlotMode(), 1);
}

void tst_KessaMeasurementPlotModeSwitcher::peakNeverAsks()
{
    // Missing shape samples matter only on the way to shape mode, so the same kind of measurement
    // raises no box here.
    m_store->addMeasurement(make("without.tvr", false, false));
    QScopedPointer<ModalDialogAnswerer> answerer(ModalDialogAnswerer::pressing(QMessageBox::Ok));
    m_switcher->switchToPeakMode();
    QCOMPARE(answerer->answered(), 0);
}

void tst_KessaMeasurementPlotModeSwitcher::slipRingWithShapeForcesShape()
{
    m_store->addMeasurement(make("ring.tvr", true, true));
    QSignalSpy enable(m_switcher.get(), &KessaMeasurementPlotModeSwitcher::enablePeakMode);
    QSignalSpy peak(m_switcher.get(), &KessaMeasurementPlotModeSwitcher::switchedToPeakMode);
    QSignalSpy shape(m_switcher.get(), &KessaMeasurementPlotModeSwitcher::switchedToShapeMode);
    // Peak is requested, but a slip ring with shape samples takes the switcher to shape mode. Peak
    // mode is disabled at the same time, and the measurement follows.
    m_switcher->switchToPeakMode();
    QCOMPARE(m_switcher->getPlotMode(), 0);
    QCOMPARE(lastOf(enable), QList<QVariant>{false});
    QCOMPARE(lastOf(peak), QList<QVariant>{false});
    QCOMPARE(lastOf(shape), QList<QVariant>{true});
    QCOMPARE(m_store->getMeasurements().first()->getPlotMode(), 0);
}

// A slip ring without shape samples cannot be drawn in shape mode: it keeps the
// mode asked for and its peak action.
void tst_KessaMeasurementPlotModeSwitcher::peakOnlySlipRingKeepsRequestedMode()
{
    m_store->addMeasurement(make("legacy.tvr", true, false));
    QSignalSpy enable(m_switcher.get(), &KessaMeasurementPlotModeSwitcher::enablePeakMode);
    QScopedPointer<ModalDialogAnswerer> answerer(ModalDialogAnswerer::pressing(QMessageBox::Ok));
    m_switcher->switchToPeakMode();
    QCOMPARE(m_switcher->getPlotMode(), 1);
    // The signal must not be sent at all here, since it would be the one that disables peak mode.
    QCOMPARE(enable.count(), 0);
    QCOMPARE(m_store->getMeasurements().first()->getPlotMode(), 1);
    // With a commutator added next to the slip ring, neither having shape samples, asking for peak
    // mode again must still not open a box.
    m_store->addMeasurement(make("other.tvr", false, false));
    m_switcher->switchAllMeasurementsToMode(1);
    QCOMPARE(answerer->answered(), 0);
}

void tst_KessaMeasurementPlotModeSwitcher::emptyListTakesMode()
{
    QSignalSpy enable(m_switcher.get(), &KessaMeasurementPlotModeSwitcher::enablePeakMode);
    // With nothing plotted there is no measurement to lack samples, so the mode is accepted at
    // once, and peak mode is enabled to keep the way back open.
    m_switcher->switchToShapeMode();
    QCOMPARE(m_switcher->getPlotMode(), 0);
    QCOMPARE(lastOf(enable), QList<QVariant>{true});
}

void tst_KessaMeasurementPlotModeSwitcher::sameModeReEmits()
{
    m_store->addMeasurement(make("a.tvr", false, true));
    const auto plotted = m_store->getMeasurements().first();
    QSignalSpy changes(plotted.data(), &KessaPlotMeasurement::sigMeasurementChanged);
    QSignalSpy enable(m_switcher.get(), &KessaMeasurementPlotModeSwitcher::enablePeakMode);
    QSignalSpy peak(m_switcher.get(), &KessaMeasurementPlotModeSwitcher::switchedToPeakMode);
    QSignalSpy shape(m_switcher.get(), &KessaMeasurementPlotModeSwitcher::switchedToShapeMode);
    // The measurement is already in peak mode. The two mode signals are still sent once each, but
    // the measurement reports no change and so causes no redraw.
    m_switcher->switchToPeakMode();
    QCOMPARE(peak.count(), 1);
    QCOMPARE(shape.count(), 1);
    QCOMPARE(enable.count(), 0);
    QCOMPARE(changes.count(), 0);
}

void tst_KessaMeasurementPlotModeSwitcher::selectionSourceNotImplemented()
{
    QObject source;
    // Any object other than null counts as a selection source. The request then ends with a
    // message: no signal is sent and the mode stays at its initial 1.
    KessaMeasurementPlotModeSwitcher switcher(m_store.get(), &source);
    QSignalSpy peak(&switcher, &KessaMeasurementPlotModeSwitcher::switchedToPeakMode);
    MessageCapture capture;
    switcher.switchToShapeMode();
    QCOMPARE(capture.texts(), QStringList{"Not yet implemented"});
    QCOMPARE(peak.count(), 0);
    QCOMPARE(switcher.getPlotMode(), 1);
}

void tst_KessaMeasurementPlotModeSwitcher::unitSwitching()
{
    KessaMeasurementUnitSwitcher switcher(m_store.get(), nullptr);
    m_store->addMeasurement(make("a.tvr", false, false));
    QSignalSpy system(KessaLocaleUnits::instance(), &KessaLocaleUnits::systemChanged);
    QSignalSpy changes(m_store->getMeasurements().first().data(), &KessaPlotMeasurement::sigMeasurementChanged);
    // init() has already chosen metric, so this call changes nothing and must stay silent. The
    // switch to imperial is the first real change, and the plotted measurement reports it once.
    switcher.switchToMetric();
    QCOMPARE(system.count(), 0);
    switcher.switchToImperial();
    QCOMPARE(system.count(), 1);
    QCOMPARE(KessaLocaleUnits::instance()->unitSystem(), KessaLocaleUnits::Imperial);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().toInt(), 5);
}

KESSA_TEST_MAIN(tst_KessaMeasurementPlotModeSwitcher)
#include "tst_kessameasurementplotmodeswitcher.moc"
