#include "kessaselectedmeasurementsstore.h"

#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"

#include <kessapclog.h>

#include <kessapcmessagebox.h>

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace {

const char kNotFound[] = "WARNING: did not find measurment to remove.Should be ok if this "
                         "measurement was not added in the first place";

} // namespace

KessaSelectedMeasurementsStore::KessaSelectedMeasurementsStore(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<QSharedPointer<KessaPlotMeasurement>>();
}

KessaSelectedMeasurementsStore::~KessaSelectedMeasurementsStore() = default;

void KessaSelectedMeasurementsStore::setWriteBack(const WriteBack &aWriteBack)
{
    writeBack = aWriteBack;
}

void KessaSelectedMeasurementsStore::setEditsCheck(const EditsCheck &anEditsCheck)
{
    editsCheck = anEditsCheck;
}

QList<QSharedPointer<KessaPlotMeasurement>> KessaSelectedMeasurementsStore::getMeasurements() const
{
    return plotList;
}

void KessaSelectedMeasurementsStore::setLineThickness(int thickness)
{
    lineThickness = thickness;
    for (const QSharedPointer<KessaPlotMeasurement> &plotted : qAsConst(plotList))
        plotted->setLineThickness(thickness);
}

int KessaSelectedMeasurementsStore::getLineThickness() const
{
    return lineThickness;
}

QList<QString> KessaSelectedMeasurementsStore::getMachineNames() const
{
    QStringList names;
    for (const QSharedPointer<KessaPlotMeasurement> &plotted : plotList) {
        const QString name = plotted->getMeasurement()->machineDetails.name;
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

QList<QSharedPointer<KessaPlotMeasurement>>
KessaSelectedMeasurementsStore::getMeasurementsForMachine(const QString &machineName) const
{
    QList<QSharedPointer<KessaPlotMeasurement>> found;
    for (const QSharedPointer<KessaPlotMeasurement> &plotted : plotList) {
        if (plotted->getMeasurement()->machineDetails.name == machineName)
            found.append(plotted);
    }
    return found;
}

QSharedPointer<KessaPlotMeasurement>
KessaSelectedMeasurementsStore::findMeasurement(const QString &machineName, const QString &fileName) const
{
    for (const QSharedPointer<KessaPlotMeasurement> &plotted : getMeasurementsForMachine(machineName)) {
        if (plotted->getMeasurement()->fileName == fileName)
            return plotted;
    }
    return {};
}

// The duplicate check comes first: building a plotted measurement conditions the
// shared samples again and would move edited gap samples of the one plotted.
void KessaSelectedMeasurementsStore::addMeasurement(QSharedPointer<KessaPCMeasurement> aMeasurement)
{
    if (!aMeasurement || lookup.contains(aMeasurement))
        return;
    auto plotted = QSharedPointer<KessaPlotMeasurement>::create(aMeasurement);
    plotted->setLineThickness(lineThickness);
    plotList.append(plotted);
    lookup.insert(aMeasurement, plotted);
    Q_EMIT storeChangeAdded(plotted, plotList.size() - 1);
}

void KessaSelectedMeasurementsStore::addMeasurements(QList<QSharedPointer<KessaPCMeasurement>> aMeasurements)
{
    for (const QSharedPointer<KessaPCMeasurement> &measurement : aMeasurements)
        addMeasurement(measurement);
}

void KessaSelectedMeasurementsStore::removeMeasurement(QSharedPointer<KessaPCMeasurement> aMeasurement)
{
    const QSharedPointer<KessaPlotMeasurement> plotted = lookup.value(aMeasurement);
    if (!plotted) {
        qCDebug(lcPc) << kNotFound;
        return;
    }
    // A second removal during the save question (a folder refresh in its event
    // loop) is left to the first one, so the measurement leaves once.
    if (asking.contains(aMeasurement.data()))
        return;
    asking.insert(aMeasurement.data());
    // Typed edits applied here make the measurement changed: its save question follows.
    const bool go = (!editsCheck || editsCheck(plotted)) && lookup.value(aMeasurement) == plotted
                    && askToSaveChanges(plotted);
    asking.remove(aMeasurement.data());
    if (!go || lookup.value(aMeasurement) != plotted)
        return;
    takeOff(aMeasurement, plotted);
}

void KessaSelectedMeasurementsStore::takeOff(const QSharedPointer<KessaPCMeasurement> &key,
                                             const QSharedPointer<KessaPlotMeasurement> &plotted)
{
    plotList.removeAll(plotted);
    lookup.remove(key);
    Q_EMIT storeChangeRemoved(plotted);
}

// The file goes first: one that stays (a folder the user may not write to) must
// not take the measurement and its unsaved changes off the plot list with it.
bool KessaSelectedMeasurementsStore::deleteFileMeasurement(QSharedPointer<KessaPCMeasurement> aMeasurement,
                                                           QString *error)
{
    if (!aMeasurement)
        return false;
    if (!aMeasurement->removeFile(error))
        return false;
    const QSharedPointer<KessaPlotMeasurement> plotted = lookup.value(aMeasurement);
    if (plotted)
        takeOff(aMeasurement, plotted);
    else
        qCDebug(lcPc) << kNotFound;
    return true;
}

void KessaSelectedMeasurementsStore::discardMeasurement(QSharedPointer<KessaPCMeasurement> aMeasurement)
{
    const QSharedPointer<KessaPlotMeasurement> plotted = lookup.value(aMeasurement);
    if (plotted)
        takeOff(aMeasurement, plotted);
}

bool KessaSelectedMeasurementsStore::hasUnsavedChanges(const QSharedPointer<KessaPCMeasurement> &aMeasurement) const
{
    const QSharedPointer<KessaPlotMeasurement> plotted = lookup.value(aMeasurement);
    return plotted && plotted->isDirty();
}

bool KessaSelectedMeasurementsStore::containsMeasurement(QSharedPointer<KessaPCMeasurement> aMeasurement)
{
    return lookup.contains(aMeasurement);
}

// Asked in the plot list's order, whatever order the measurements come in (a
// data set lists its files newest first).
bool KessaSelectedMeasurementsStore::releaseMeasurements(const QList<QSharedPointer<KessaPCMeasurement>> &measurements)
{
    QSet<KessaPCMeasurement *> released;
    for (const QSharedPointer<KessaPCMeasurement> &measurement : measurements)
        released.insert(measurement.data());
    const QList<QSharedPointer<KessaPlotMeasurement>> plotted = plotList;
    for (const QSharedPointer<KessaPlotMeasurement> &measurement : plotted) {
        const QSharedPointer<KessaPCMeasurement> key = measurement->getMeasurement();
        if (!released.contains(key.data()) || lookup.value(key) != measurement)
            continue;
        removeMeasurement(key);
        if (lookup.contains(key))
            return false;
    }
    return true;
}

QList<QSharedPointer<KessaPlotMeasurement>>
KessaSelectedMeasurementsStore::changedMeasurementsAt(const QStringList &filePaths) const
{
    QSet<QString> paths;
    for (const QString &filePath : filePaths)
        paths.insert(QDir::cleanPath(QFileInfo(filePath).absoluteFilePath()));
    QList<QSharedPointer<KessaPlotMeasurement>> changed;
    for (const QSharedPointer<KessaPlotMeasurement> &plotted : plotList) {
        const QString path = plotted->getMeasurement()->filePath;
        if (plotted->isDirty() && paths.contains(QDir::cleanPath(QFileInfo(path).absoluteFilePath())))
            changed.append(plotted);
    }
    return changed;
}

QString KessaSelectedMeasurementsStore::changesLostText(const QList<QSharedPointer<KessaPlotMeasurement>> &changed)
{
    QStringList names;
    for (const QSharedPointer<KessaPlotMeasurement> &plotted : changed)
        names.append(QDir::toNativeSeparators(plotted->getMeasurement()->filePath));
    return tr("These plotted measurements have unsaved changes, which will be lost:") + QStringLiteral("\n\n")
           + kessaListed(names);
}

// One text with the name inside: glued from pieces, a translation could not
// place the name where its language wants it.
QString KessaSelectedMeasurementsStore::saveChangesQuestion(const QString &fileName)
{
    return tr("Do you want to save changes you made to %1 ?").arg(fileName);
}

// In the plot list's order, as its questions are asked everywhere.
void KessaSelectedMeasurementsStore::clearAllMeasurements()
{
    const QList<QSharedPointer<KessaPlotMeasurement>> plotted = plotList;
    for (const QSharedPointer<KessaPlotMeasurement> &measurement : plotted)
        removeMeasurement(measurement->getMeasurement());
}

void KessaSelectedMeasurementsStore::removePlotMeasurement(QSharedPointer<KessaPlotMeasurement> toRemoveMeasurement)
{
    for (auto it = lookup.cbegin(); it != lookup.cend(); ++it) {
        if (it.value() == toRemoveMeasurement) {
            removeMeasurement(it.key());
            return;
        }
    }
    removeMeasurement({});
}

// Named as the close question names it: a data set closed with several changed
// measurements asks once for each. Cancel, Escape and closing the box keep the
// measurement plotted with its changes; so does a Yes whose save did not write it.
bool KessaSelectedMeasurementsStore::askToSaveChanges(QSharedPointer<KessaPlotMeasurement> measurement)
{
    if (!measurement->isDirty())
        return true;
    const int answer = kessaMessageBox(QMessageBox::Question, tr("Save changes?"),
                                       saveChangesQuestion(measurement->getMeasurement()->fileName),
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer != QMessageBox::Yes)
        return true;
    if (!writeBack) {
        qCWarning(lcPc) << "no saver to write" << measurement->getMeasurement()->filePath;
        return false;
    }
    return writeBack(measurement);
}
