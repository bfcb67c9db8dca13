/*
 * Carries the actions on the tree over to the plot list in the store. One measurement, a selection
 * or a replacement goes through addCheckedMeasurements(), which plots what fits at once and
 * collects the rest by reason, to be reported after the loop. Kind and length are judged against
 * the first plotted measurement, so a candidate accepted early can decide about those after it.
 * The selection is read from the tree's indexes, where a data-set row yields a null pointer that
 * the loops log and skip.
 */
#include "kessameasurementadder.h"

#include <kessapcmessagebox.h>

#include <QApplication>
#include <QDesktopWidget>
#include <QMessageBox>

#include <kessabardata.h>
#include <kessapclog.h>

#include "kessadataset.h"
#include "kessamachinetreeitem.h"
#include "kessamachinetreeselectionmodel.h"
#include "kessameasurementplotmodeswitcher.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsstore.h"

namespace {

const int kMaxBarCountDifference = 5;
const int kPeakMode = 1;
const int kAddAnywayButton = 1; // the second button of the other-length box
const QString kNoValidAdd = QStringLiteral("Adding: No valid measurement selected: ");
const QString kNoValidRemove = QStringLiteral("Remove: No valid measurement selected: ");
const QString kRemoving = QStringLiteral("Removing measurement: ");

// Gives the number that hasSimilarBarCount() compares and the length box shows as samples. The
// measurement and its bar data must not be null.
int barCount(const QSharedPointer<KessaPCMeasurement> &measurement)
{
    return measurement->getBarData()->data.size();
}

// As a double the number is written with up to six significant digits, so 360 gives "360".
QString countText(int count)
{
    return QString::number(double(count));
}

} // namespace

KessaMeasurementAdder::KessaMeasurementAdder(KessaSelectedMeasurementsStore *store,
                                             KessaMachineTreeSelectionModel *selectionModel,
                                             KessaMeasurementPlotModeSwitcher *modeSwitcher)
    : selectionModel(selectionModel), store(store), modeSwitcher(modeSwitcher)
{
}

KessaMeasurementAdder::~KessaMeasurementAdder() = default;

// A list of one takes the same path as a selection: null is only logged, and a refusal is shown in
// the same boxes.
void KessaMeasurementAdder::onActionAddMeasurement(QSharedPointer<KessaPCMeasurement> measurement)
{
    addCheckedMeasurements({measurement});
}

void KessaMeasurementAdder::onActionAddSelection()
{
    addCheckedMeasurements(selectedMeasurements());
}

void KessaMeasurementAdder::onActionAddDataSet(QSharedPointer<KessaDataSet> dataSet)
{
    for (const QSharedPointer<KessaPCMeasurement> &measurement : dataSet->getMeasurements())
        store->addMeasurement(measurement);
}

void KessaMeasurementAdder::onActionRemoveDataset(QSharedPointer<KessaDataSet> dataSet)
{
    for (const QSharedPointer<KessaPCMeasurement> &measurement : dataSet->getMeasurements())
        store->removeMeasurement(measurement);
}

// Also called for each entry of a selection, where a data-set row arrives as null and must not
// reach the store.
void KessaMeasurementAdder::onActionRemoveMeasurement(QSharedPointer<KessaPCMeasurement> measurement)
{
    if (!measurement) {
        qCDebug(lcPc) << kNoValidRemove << false;
        return;
    }
    qCDebug(lcPc) << kRemoving << true;
    store->removeMeasurement(measurement);
}

void KessaMeasurementAdder::onActionRemoveSelection()
{
    for (const QSharedPointer<KessaPCMeasurement> &measurement : selectedMeasurements())
        onActionRemoveMeasurement(measurement);
}

void KessaMeasurementAdder::onActionDeleteFileSelection()
{
    // The list is taken before the first question. Deleting may change the tree and its selection,
    // but this copy holds shared pointers, so the loop and its measurements stay valid.
    for (const QSharedPointer<KessaPCMeasurement> &measurement : selectedMeasurements()) {
        if (!measurement) {
            qCDebug(lcPc) << kNoValidRemove << false;
            continue;
        }
        qCDebug(lcPc) << kRemoving << true;
        QString error;
        // The order of the two tests matters: the store is asked to delete only after a Yes. A No
        // goes on to the next measurement without a message.
        if (askToDelete(measurement) && !store->deleteFileMeasurement(measurement, &error))
            reportNotDeleted(measurement, error);
    }
}

void KessaMeasurementAdder::onMeasurementReplaced(QSharedPointer<KessaPCMeasurement> replacedMeasurement,
                                                  QSharedPointer<KessaPCMeasurement> replacement)
{
    // Without this test, a file that was read again would enter the plot list although nobody had
    // plotted it.
    if (!store->containsMeasurement(replacedMeasurement))
        return;
    // The old reading goes before the new one is checked. If it was the only one plotted, the
    // replacement meets an empty list and is not measured against the reading it replaces.
    store->discardMeasurement(replacedMeasurement);
    // A null replacement just leaves the old one removed, and one that is already plotted is not
    // added again.
    if (replacement && !store->containsMeasurement(replacement))
        addCheckedMeasurements({replacement});
}

bool KessaMeasurementAdder::isPlotModePossible(QSharedPointer<KessaPCMeasurement> measurement)
{
    return modeSwitcher->isModePossible(modeSwitcher->getPlotModeForAdding(measurement), measurement);
}

// The first plotted measurement sets the kind. If it has commutator details, the candidate needs
// them too; if not, the candidate needs slip ring details. With nothing plotted, either kind
// passes.
bool KessaMeasurementAdder::isSameMeasurementType(QSharedPointer<KessaPCMeasurement> measurement)
{
    const QSharedPointer<KessaPCMeasurement> first = firstPlotted();
    if (!first)
        return true;
    return first->hasCommutatorDetails ? measurement->hasCommutatorDetails : measurement->hasSlipRingDetails;
}

// The difference may be at most 5 in either direction: against 100 bars, 95 and 105 pass while 94
// and 106 do not. With nothing plotted, every count passes.
bool KessaMeasurementAdder::hasSimilarBarCount(QSharedPointer<KessaPCMeasurement> measurement)
{
    const QSharedPointer<KessaPCMeasurement> first = firstPlotted();
    return !first || qAbs(barCount(first) - barCount(measurement)) <= kMaxBarCountDifference;
}

// The mode is read first: adding may not change it, and every plotted
// measurement, the new one included, is brought to it.
void KessaMeasurementAdder::addToPlotList(QSharedPointer<KessaPCMeasurement> measurement)
{
    const int mode = modeSwitcher->getPlotMode();
    store->addMeasurement(measurement);
    modeSwitcher->switchAllMeasurementsToMode(mode);
}

// Adds without checking again. Its input comes from the length box, so these measurements have
// already passed the mode and kind checks and failed only on length.
void KessaMeasurementAdder::addAllToPlotList(const MeasurementList &measurements)
{
    for (const QSharedPointer<KessaPCMeasurement> &measurement : measurements)
        addToPlotList(measurement);
}

// The first failed check decides where a candidate goes: mode, then kind, then length, so it lands
// in one list at most. With an empty plot list and candidates of 100, 103 and 110 bars that agree
// in mode and kind, 100 is added, 103 passes with a difference of 3, and 110 goes to otherLength.
void KessaMeasurementAdder::addCheckedMeasurements(const MeasurementList &candidates)
{
    MeasurementList noHighResolution, otherKind, otherLength;
    for (const QSharedPointer<KessaPCMeasurement> &candidate : candidates) {
        if (!candidate) {
            qCDebug(lcPc) << kNoValidAdd << false;
            continue;
        }
        if (!isPlotModePossible(candidate)) {
            // Changing the mode would affect what is already plotted, so it is done only while the
            // list is empty. The kind and length checks are then passed over, which loses nothing,
            // as both accept any candidate when nothing is plotted.
            if (!store->getMeasurements().isEmpty()) {
                noHighResolution << candidate;
                continue;
            }
            // An empty plot list follows the measurement into peak mode.
            modeSwitcher->switchAllMeasurementsToMode(kPeakMode);
        } else if (!isSameMeasurementType(candidate)) {
            otherKind << candidate;
            continue;
        } else if (!hasSimilarBarCount(candidate)) {
            otherLength << candidate;
            continue;
        }
        addToPlotList(candidate);
    }
    // Waiting until the loop is done gives one box for each reason instead of one for each
    // measurement.
    reportRefusedMeasurements(noHighResolution, otherKind, otherLength);
}

void KessaMeasurementAdder::reportRefusedMeasurements(const MeasurementList &noHighResolution,
                                                      const MeasurementList &otherKind,
                                                      const MeasurementList &otherLength)
{
    if (!noHighResolution.isEmpty())
        reportNoHighResolution(noHighResolution);
    if (!otherKind.isEmpty())
        reportOtherKind(otherKind);
    if (!otherLength.isEmpty())
        reportOtherLength(otherLength);
}

void KessaMeasurementAdder::reportNoHighResolution(const MeasurementList &refused)
{
    QString text = tr("The following measurements do not contain high resolution data:") + "\n\n";
    for (const QSharedPointer<KessaPCMeasurement> &measurement : refused)
        text += " -" + measurement->fileName + "\n\n";
    text += "\n\n" + tr("These measurements were not added to the plot list") + "\n";
    text += tr("Switch to PEAK mode to be able to view these measurements") + "\n";
    kessaMessageBox(QMessageBox::Critical, tr("Adding measurement not possible"), text, QMessageBox::Ok,
                    QApplication::desktop());
}

void KessaMeasurementAdder::reportOtherKind(const MeasurementList &refused)
{
    QString text = tr("The selected measurements are of a different type than the current measurements.") + "\n\n";
    const QSharedPointer<KessaPCMeasurement> first = firstPlotted();
    if (first && first->hasCommutatorDetails)
        text += tr("The current measurements are Commutator measurements, while the following are Slip Ring "
                   "measurements: ");
    else
        text += tr("The current measurements are Slip Ring measurements, while the following are Commutator "
                   "measurements:");
    text += "\n\n";
    for (const QSharedPointer<KessaPCMeasurement> &measurement : refused)
        text += " -" + measurement->fileName + "\n";
    text += "\n\n" + tr("These measurements were not added to the plot list");
    kessaMessageBox(QMessageBox::Critical, tr("Adding measurement not possible"), text, QMessageBox::Ok,
                    QApplication::desktop());
}

void KessaMeasurementAdder::reportOtherLength(const MeasurementList &refused)
{
    const QSharedPointer<KessaPCMeasurement> first = firstPlotted();
    QString text = tr("The selected measurements have a big difference in the number of samples compared to the "
                      "already plotted measurements: ") + "\n\n";
    // The figure is that of the first plotted measurement; 0 only covers the case of an empty
    // list.
    text += tr("Samples of plotted mesurement: ") + countText(first ? barCount(first) : 0) + "\n\n";
    for (const QSharedPointer<KessaPCMeasurement> &measurement : refused)
        text += " -" + measurement->fileName + tr(" (samples: ") + countText(barCount(measurement)) + ") \n";
    text += "\n\n" + tr("These measurements were not added to the plot list.");
    // The result is compared with a button's position, not its role: "Ok" is 0 and "Add these
    // measurements anyway" is 1. Reordering the buttons means changing kAddAnywayButton as well.
    if (kessaMessageBox(QMessageBox::Critical, tr("Are you sure you want to add these measurements?"),
                        tr("The measurements are not of the same length."), text,
                        {{tr("Ok"), QMessageBox::NoRole},
                         {tr("Add these measurements anyway"), QMessageBox::YesRole}},
                        QApplication::desktop(), KessaMessageBoxFrame::Framed)
        == kAddAnywayButton)
        addAllToPlotList(refused);
}

// Only Yes counts as consent; any other result keeps the file.
bool KessaMeasurementAdder::askToDelete(const QSharedPointer<KessaPCMeasurement> &measurement)
{
    return kessaMessageBox(QMessageBox::Question, tr("Delete measurement file?"),
                           tr("Are you sure you want to delete the measurement file \"%1\" from disk? This action "
                              "can't be undone.").arg(measurement->fileName),
                           QMessageBox::Yes | QMessageBox::No, QApplication::desktop())
           == QMessageBox::Yes;
}

void KessaMeasurementAdder::reportNotDeleted(const QSharedPointer<KessaPCMeasurement> &measurement,
                                             const QString &error)
{
    // Path and error go into a single arg() call, which fills both places in one pass. With
    // chained calls, a "%2" inside the path would be taken for the place of the error.
    kessaMessageBox(QMessageBox::Critical, tr("Deleting measurement file failed"),
                    tr("The measurement file \"%1\" could not be deleted: %2").arg(measurement->filePath, error),
                    QMessageBox::Ok, QApplication::desktop());
}

// Returns one entry for each selected index, null where the row has no measurement, so callers
// have to test each entry.
KessaMeasurementAdder::MeasurementList KessaMeasurementAdder::selectedMeasurements() const
{
    MeasurementList measurements;
    for (const QModelIndex &index : selectionModel->selectedIndexes()) {
        // The index holds a void pointer, so it is first cast back to KessaTreeItem, which must be
        // the type the model stored; only then can dynamic_cast check the real class. A data-set
        // item passes this cast too, and its getMeasurement() gives null.
        const auto *item = dynamic_cast<const KessaMachineTreeItem *>(
            static_cast<const KessaTreeItem *>(index.internalPointer()));
        measurements << (item ? item->getMeasurement() : QSharedPointer<KessaPCMeasurement>());
    }
    return measurements;
}

// Null when nothing is plotted, which the kind and length checks read as "anything fits".
QSharedPointer<KessaPCMeasurement> KessaMeasurementAdder::firstPlotted() const
{
    const QList<QSharedPointer<KessaPlotMeasurement>> plotted = store->getMeasurements();
    return plotted.isEmpty() ? QSharedPointer<KessaPCMeasurement>() : plotted.first()->getMeasurement();
}
