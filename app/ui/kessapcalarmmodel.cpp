/*
 * Lists alarms in a table with two columns per shown measurement: the alarm type, then its value
 * and range. The mode decides which measurements are shown: all that were added, or those found
 * through the selected rows or the current index of the selection model passed in. Rows, columns,
 * cells and the header model all start from measurementsToShow(), so a change of measurement,
 * selection or current index resets the table and rebuilds the header model within that reset.
 * Views get the header model from data() under Qt::UserRole, as headerData() is always empty.
 */
#include "kessapcalarmmodel.h"

#include "kessalocaleunits.h"
#include "kessanumbertext.h"

#include <fnlocaleunits.h>
#include <kessaalarminfo.h>
#include <kessapclog.h>
#include <kessapcmeasurement.h>
#include <kessaplotmeasurement.h>
#include <kessaplotmeasurementalarms.h>

#include <QItemSelectionModel>

namespace {

using Plotted = QSharedPointer<KessaPlotMeasurement>;

// The kinds equal the table column modulo 2, which is how displayText() passes them.
const int kKindType = 0;
const int kKindValue = 1;

// Read at column 0, as the selected rows are: the current cell may be any of its row.
Plotted plottedAt(const QModelIndex &index)
{
    // An invalid index, or a row without a measurement under Qt::UserRole, gives a null pointer,
    // which measurementsToShow() skips.
    return index.sibling(index.row(), 0).data(Qt::UserRole).value<Plotted>();
}

// The converter whose unit names a type's value; null for no unit.
FNLocaleUnits *unitsForType(int type)
{
    switch (type) {
    case KessaInfoItem::TYPE_TIR:
    case KessaInfoItem::TYPE_MBTB:
    case KessaInfoItem::TYPE_LOWPOINT:
    case KessaInfoItem::TYPE_HIGH_MICA:
    case KessaInfoItem::TYPE_SENSOR_OUT_OF_RANGE:
        return KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Height);
    case KessaInfoItem::TYPE_OVERSPEED:
        return KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Speed);
    case KessaInfoItem::TYPE_DIAMETER:
        return KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Diameter);
    // For a null converter alarmText() falls back to the alarm's own valueText and leaves the unit
    // empty.
    default:
        return nullptr;
    }
}

QString positionText(double position)
{
    // Six significant digits without trailing zeros: 12.0 reads "12", while 0.75 keeps both
    // decimals.
    return kessaNumberText(position, 'g', 6);
}

} // namespace

KessaPCAlarmModel::KessaPCAlarmModel(QItemSelectionModel *selectionModel, QObject *parent)
    : QAbstractTableModel(parent)
    , m_selectionModel(selectionModel)
    , m_oddRowColor(250, 250, 255)
    , m_evenRowColor(230, 230, 235)
{
    // The selection model may be null: ShowAll works without it, and the two other modes then show
    // nothing. The connections do not depend on the mode, so a selection change resets the table
    // under ShowAll as well.
    if (m_selectionModel) {
        connect(m_selectionModel, &QItemSelectionModel::currentChanged, this,
                &KessaPCAlarmModel::currentChanged);
        connect(m_selectionModel, &QItemSelectionModel::selectionChanged, this,
                &KessaPCAlarmModel::selectionChanged);
    }
    rebuildHeader(&m_headerModel);
}

KessaPCAlarmModel::~KessaPCAlarmModel() = default;

int KessaPCAlarmModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : maxAlarmCount();
}

int KessaPCAlarmModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2 * measurementsToShow().size();
}

QVariant KessaPCAlarmModel::data(const QModelIndex &index, int role) const
{
    // Asked before the index is checked, so even an invalid index yields the header model. It
    // stays a member of this model and is refilled in place, so a pointer once fetched holds for
    // as long as this model lives. The cast is needed because data() is const.
    if (role == Qt::UserRole)
        return QVariant::fromValue<QObject *>(const_cast<QStandardItemModel *>(&m_headerModel));
    if (!index.isValid())
        return QVariant();
    if (role == Qt::BackgroundRole)
        return index.row() % 2 ? m_oddRowColor : m_evenRowColor;
    if (role == Qt::DisplayRole)
        return displayText(index);
    return QVariant();
}

QVariant KessaPCAlarmModel::displayText(const QModelIndex &index) const
{
    const QList<Plotted> shown = measurementsToShow();
    // Column 5 gives m = 2 and kind 1: the value and range of the third shown measurement.
    const int m = index.column() / 2;
    if (m >= shown.size())
        return QVariant();
    const QList<KessaAlarmInfo> alarms = shown.at(m)->getAlarmRanges()->allAlarms();
    // The measurement with the most alarms sets the row count, so the others pad their columns
    // with dashes.
    if (index.row() >= alarms.size())
        return QStringLiteral("---");
    return alarmText(index.column() % 2, shown.at(m), alarms.at(index.row()));
}

QVariant KessaPCAlarmModel::headerData(int, Qt::Orientation, int) const
{
    return QVariant();
}

Qt::ItemFlags KessaPCAlarmModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void KessaPCAlarmModel::addMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    if (measurements.contains(measurement)) {
        qCDebug(lcPc) << "Something weird happened: measurement already added?";
        return;
    }
    beginResetModel();
    measurements.append(measurement);
    connect(measurement.data(), &KessaPlotMeasurement::sigMeasurementChanged, this,
            &KessaPCAlarmModel::measurementChanged);
    // Must run after the list has changed and before the reset ends, so that views reading again
    // find a header that matches the new columns.
    rebuildHeader(&m_headerModel);
    endResetModel();
    Q_EMIT layoutAboutToBeChanged();
    Q_EMIT layoutChanged();
}

void KessaPCAlarmModel::removeMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    if (!measurements.contains(measurement)) {
        qCDebug(lcPc) << "Something weird happened: measurement already removed?";
        return;
    }
    beginResetModel();
    measurements.removeAll(measurement);
    disconnect(measurement.data(), &KessaPlotMeasurement::sigMeasurementChanged, this,
               &KessaPCAlarmModel::measurementChanged);
    rebuildHeader(&m_headerModel);
    endResetModel();
    Q_EMIT layoutAboutToBeChanged();
    Q_EMIT layoutChanged();
}

// The header too: Save As or a new recording name changes the file name it shows.
void KessaPCAlarmModel::measurementChanged(int)
{
    resetAndRelayout();
}

void KessaPCAlarmModel::currentChanged(QModelIndex, QModelIndex)
{
    // Both indexes can be ignored, because measurementsToShow() asks the selection model afresh.
    resetAndRelayout();
}

void KessaPCAlarmModel::selectionChanged(QItemSelection, QItemSelection)
{
    resetAndRelayout();
}

// layoutAboutToBeChanged() first keeps the pair whole for proxies and testers;
// the alarm window refits its columns on layoutChanged().
void KessaPCAlarmModel::resetAndRelayout()
{
    beginResetModel();
    rebuildHeader(&m_headerModel);
    endResetModel();
    Q_EMIT layoutAboutToBeChanged();
    Q_EMIT layoutChanged();
}

void KessaPCAlarmModel::setMode(KessaPCAlarmModel::Mode mode)
{
    beginResetModel();
    m_mode = mode;
    endResetModel();
}

void KessaPCAlarmModel::setModeShowAll()
{
    setMode(ShowAll);
}

void KessaPCAlarmModel::setModeShowSelection()
{
    setMode(ShowSelection);
}

void KessaPCAlarmModel::setModeShowCurrent()
{
    setMode(ShowCurrent);
}

QList<QSharedPointer<KessaPlotMeasurement>> KessaPCAlarmModel::measurementsToShow() const
{
    QList<Plotted> shown;
    switch (m_mode) {
    case ShowAll:
        return measurements;
    case ShowSelection:
        if (!m_selectionModel)
            break;
        // selectedRows() reports only rows selected across all their columns; a few selected cells
        // do not bring a measurement in.
        for (const QModelIndex &row : m_selectionModel->selectedRows(0)) {
            const Plotted plotted = plottedAt(row);
            if (plotted)
                shown.append(plotted);
        }
        break;
    case ShowCurrent:
        if (m_selectionModel) {
            // Without a current row the index is invalid, plottedAt() gives null and the list
            // stays empty.
            const Plotted plotted = plottedAt(m_selectionModel->currentIndex());
            if (plotted)
                shown.append(plotted);
        }
        break;
    }
    return shown;
}

// Columns beyond the shown measurements go, so the header never names a
// measurement that is no longer shown.
void KessaPCAlarmModel::rebuildHeader(QStandardItemModel *model)
{
    const QList<Plotted> shown = measurementsToShow();
    for (int i = 0; i < shown.size(); ++i) {
        auto *item = new QStandardItem(shown.at(i)->getMeasurement()->fileName);
        item->appendColumn({new QStandardItem(tr("Alarm type"))});
        item->appendColumn({new QStandardItem(tr("Value & range"))});
        // The two child columns of each item stand over the two table columns of its measurement.
        // The model takes ownership of the item and deletes the one it replaces, so repeated
        // rebuilding does not pile up items.
        model->setItem(0, i, item);
    }
    model->setColumnCount(shown.size());
}

QString KessaPCAlarmModel::alarmText(int kind, QSharedPointer<KessaPlotMeasurement> measurement,
                                     const KessaAlarmInfo &alarm) const
{
    if (kind == kKindType) {
        switch (alarm.type) {
        case KessaInfoItem::TYPE_TIR: return tr("TIR");
        case KessaInfoItem::TYPE_MBTB: return tr("MBTB");
        case KessaInfoItem::TYPE_LOWPOINT: return tr("Lowpoint");
        case KessaInfoItem::TYPE_OVERSPEED: return tr("Overspeed");
        case KessaInfoItem::TYPE_HIGH_MICA: return tr("High Mica");
        case KessaInfoItem::TYPE_SENSOR_OUT_OF_RANGE: return tr("Sensor Out-of-range");
        case KessaInfoItem::TYPE_DIAMETER: return tr("Diameter");
        case KessaInfoItem::TYPE_UNDERSPEED: return tr("Underspeed");
        default: return tr("Unknown");
        }
    }
    if (kind != kKindValue)
        return tr("Unknown");
    const int position = static_cast<int>(alarm.firstBar);
    const QString start = positionText(toDisplayPosition(measurement, position));
    // The end is start plus length: firstBar 10 and length 3 read "10 - 13" on a commutator.
    const QString end = positionText(toDisplayPosition(measurement, position + static_cast<int>(alarm.length)));
    // This alarm shows only its range, so it returns before a unit or value is looked up.
    if (alarm.type == KessaInfoItem::TYPE_UNDERSPEED)
        return tr("rotation too slow (%1 - %2)").arg(start, end);
    FNLocaleUnits *units = unitsForType(alarm.type);
    const QString unit = units ? units->getOutputUnitsString() : QString();
    // Converted as the unit it is named in: the alarm ranges write every value as a
    // height, whose mils come in steps of 1/25, so 12 mm read "0.48 inch".
    const QString value = units ? units->convertInValueStr(alarm.value) : alarm.valueText;
    return QStringLiteral("%1 %2 (%3 - %4)").arg(value, unit, start, end);
}

// A slip ring counts its positions in quarter segments; a commutator in bars.
double KessaPCAlarmModel::toDisplayPosition(QSharedPointer<KessaPlotMeasurement> measurement,
                                            int position) const
{
    if (!measurement->getMeasurement()->hasSlipRingDetails)
        return position;
    FNLocaleUnits *units = KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Position);
    // Position 6 is 1.5 segments, which the converter then turns into the chosen position unit.
    // Bars have returned above without conversion.
    return units->convertInValue(position * 0.25);
}

int KessaPCAlarmModel::maxAlarmCount() const
{
    // Stays 0 when no measurement is shown, which leaves the table without rows.
    int count = 0;
    for (const Plotted &plotted : measurementsToShow())
        count = qMax(count, plotted->getMeasurement()->getErrorData()->data.size());
    return count;
}
