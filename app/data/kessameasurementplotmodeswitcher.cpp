/*
 * Changes the drawing mode of the plotted measurements as a group and remembers it in plotMode. A
 * request is first checked against every measurement in the store; if one cannot be drawn that
 * way, a message names it and nothing changes. Otherwise modeToApply may still turn the request
 * into shape mode, and the result is set on each measurement and announced by signals. A
 * measurement about to be added is judged by the same slip ring rule, without changing any state.
 */
#include "kessameasurementplotmodeswitcher.h"

#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsstore.h"

#include <kessapclog.h>

#include <kessapcmessagebox.h>

#include <QMessageBox>

#include <kessashapedata.h>

KessaMeasurementPlotModeSwitcher::KessaMeasurementPlotModeSwitcher(KessaSelectedMeasurementsStore *store,
                                                                   QObject *selectionSource)
    : selectionSource(selectionSource)
    , store(store)
{
}

KessaMeasurementPlotModeSwitcher::~KessaMeasurementPlotModeSwitcher() = default;

int KessaMeasurementPlotModeSwitcher::getPlotMode() const
{
    return plotMode;
}

bool KessaMeasurementPlotModeSwitcher::isModePossible(int mode,
                                                      QSharedPointer<KessaPCMeasurement> measurement) const
{
    // Only shape mode depends on the data. For any other mode the measurement is not touched; for
    // shape mode it must not be null.
    return mode != KessaPlotMeasurement::ShapeMode || !measurement->getShapeData()->data.isEmpty();
}

QList<QSharedPointer<KessaPlotMeasurement>> KessaMeasurementPlotModeSwitcher::getMeasurementsWithoutMode(
    int mode, QList<QSharedPointer<KessaPlotMeasurement>> measurements) const
{
    // Keeps the order of the input. The result is empty for peak mode, which is possible for all,
    // and for an empty list.
    QList<QSharedPointer<KessaPlotMeasurement>> lacking;
    for (const QSharedPointer<KessaPlotMeasurement> &plotted : measurements) {
        if (!isModePossible(mode, plotted->getMeasurement()))
            lacking.append(plotted);
    }
    return lacking;
}

void KessaMeasurementPlotModeSwitcher::switchToShapeMode()
{
    switchMode(KessaPlotMeasurement::ShapeMode);
}

void KessaMeasurementPlotModeSwitcher::switchToPeakMode()
{
    switchMode(KessaPlotMeasurement::PeakMode);
}

void KessaMeasurementPlotModeSwitcher::switchMode(int mode)
{
    if (selectionSource)
        switchSelectedMeasurementsToMode(mode);
    else
        switchAllMeasurementsToMode(mode);
}

void KessaMeasurementPlotModeSwitcher::switchAllMeasurementsToMode(int mode)
{
    const QList<QSharedPointer<KessaPlotMeasurement>> measurements = store->getMeasurements();
    // Checked for the whole list before the first setPlotMode, so a refusal leaves no measurement
    // switched and plotMode as it was.
    const QList<QSharedPointer<KessaPlotMeasurement>> lacking = getMeasurementsWithoutMode(mode, measurements);
    if (!lacking.isEmpty()) {
        refuse(lacking);
    } else {
        // The applied mode can differ from the requested one: peak mode asked for while a slip
        // ring leads a list with shape samples throughout comes back as shape mode.
        const int applied = modeToApply(mode, store->getMeasurements());
        for (const QSharedPointer<KessaPlotMeasurement> &plotted : measurements)
            plotted->setPlotMode(applied);
        plotMode = applied;
    }
    // Sent after a refusal too, then with the unchanged mode, so that listeners showing the
    // requested mode can return to the one in force.
    Q_EMIT switchedToShapeMode(plotMode == KessaPlotMeasurement::ShapeMode);
    Q_EMIT switchedToPeakMode(plotMode == KessaPlotMeasurement::PeakMode);
}

// A slip ring first in the list is drawn in shape mode, but only when every
// plotted measurement has shape samples: a peak-only one (a legacy import)
// would draw nothing.
int KessaMeasurementPlotModeSwitcher::modeToApply(int mode,
                                                  const QList<QSharedPointer<KessaPlotMeasurement>> &measurements)
{
    // With nothing plotted there is no leading slip ring, so peak mode is offered again and the
    // request stands.
    if (measurements.isEmpty()) {
        Q_EMIT enablePeakMode(true);
        return mode;
    }
    if (forcesShapeMode(measurements)) {
        Q_EMIT enablePeakMode(false);
        return KessaPlotMeasurement::ShapeMode;
    }
    return mode;
}

bool KessaMeasurementPlotModeSwitcher::forcesShapeMode(
    const QList<QSharedPointer<KessaPlotMeasurement>> &measurements,
    const QSharedPointer<KessaPCMeasurement> &candidate) const
{
    // In an empty list the candidate itself would come first, so its own slip ring details decide;
    // without a candidate either, first is null and nothing is forced.
    const QSharedPointer<KessaPCMeasurement> first =
        measurements.isEmpty() ? candidate : measurements.first()->getMeasurement();
    if (!first || !first->hasSlipRingDetails)
        return false;
    // The candidate is not in the list yet, so the check of the list below would miss it.
    if (candidate && !isModePossible(KessaPlotMeasurement::ShapeMode, candidate))
        return false;
    return getMeasurementsWithoutMode(KessaPlotMeasurement::ShapeMode, measurements).isEmpty();
}

// Judged with the candidate in the list: a peak-only one keeps a leading slip ring
// out of shape mode, so it may join in peak mode.
int KessaMeasurementPlotModeSwitcher::getPlotModeForAdding(const QSharedPointer<KessaPCMeasurement> &candidate) const
{
    // Only a query: plotMode is not updated and no signal is sent. For example, an empty list and
    // a slip ring candidate with shape samples give shape mode even while plotMode is peak mode.
    return forcesShapeMode(store->getMeasurements(), candidate) ? int(KessaPlotMeasurement::ShapeMode) : plotMode;
}

void KessaMeasurementPlotModeSwitcher::refuse(const QList<QSharedPointer<KessaPlotMeasurement>> &lacking)
{
    QString text = tr("The following measurements do not contain high resolution data: \n\n");
    for (const QSharedPointer<KessaPlotMeasurement> &plotted : lacking)
        text += QStringLiteral(" -") + plotted->getMeasurement()->fileName + QLatin1Char('\n');
    text += tr("\nShape mode can only be selected when all measurements contain high resolution data.");
    kessaMessageBox(QMessageBox::Critical, tr("Shape mode not possible"), text);
}

void KessaMeasurementPlotModeSwitcher::switchSelectedMeasurementsToMode(int)
{
    qCDebug(lcPc) << "Not yet implemented";
}
