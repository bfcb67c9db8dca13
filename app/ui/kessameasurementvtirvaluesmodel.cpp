/*
 * Builds a read-only table from the VTIR integers of several plotted measurements: column 0
 * numbers the rows, the columns after it show one measurement each in the height unit. Cell texts
 * are not cached but read from the measurements at each call, so a change signal is answered with
 * a full model reset. Adding, removing or changing a measurement ends by working out anew whether
 * one of them has VTIR, and a signal goes out when that answer flips.
 */
#include "kessameasurementvtirvaluesmodel.h"

#include "kessalocaleunits.h"

#include <fnlocaleunits.h>
#include <kessapcmeasurement.h>
#include <kessaplotmeasurement.h>
#include <kessaplotmeasurementalarms.h>
#include <kessavtirdata.h>

namespace {

FNLocaleUnits *heightUnits()
{
    return KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Height);
}

const QVector<int> &vtirValues(const KessaPlotMeasurement &measurement)
{
    return measurement.getMeasurement()->getVtirData()->data;
}

} // namespace

KessaMeasurementVtirValuesModel::KessaMeasurementVtirValuesModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

KessaMeasurementVtirValuesModel::~KessaMeasurementVtirValuesModel() = default;

// A valid parent has no children (Qt's table contract); the root, the only
// parent callers pass, has the rows.
int KessaMeasurementVtirValuesModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // The longest value list sets the row count: lists of 40 and 64 values give 64 rows, and
    // valueText() has to cope with rows past the end of the shorter one.
    int rows = 0;
    for (const QSharedPointer<KessaPlotMeasurement> &m : measurements)
        rows = qMax(rows, vtirValues(*m).size());
    return rows;
}

int KessaMeasurementVtirValuesModel::columnCount(const QModelIndex &parent) const
{
    // The position column is counted even while there are no measurements, so the empty table has
    // one column and no rows.
    return parent.isValid() ? 0 : measurements.size() + 1;
}

QVariant KessaMeasurementVtirValuesModel::data(const QModelIndex &index, int role) const
{
    // A column equal to the list size is still valid, because measurement k sits in column k + 1.
    // An invalid index has column -1 and ends here too.
    if (measurements.isEmpty() || index.column() < 0 || index.column() > measurements.size())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    if (index.column() == 0)
        return QString::number(index.row());
    return valueText(*measurements.at(index.column() - 1), index.row());
}

QVariant KessaMeasurementVtirValuesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // With no measurements even the position column goes untitled, which also keeps
    // positionTitle() from being asked about an empty list.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || measurements.isEmpty())
        return QVariant();
    if (section == 0)
        return positionTitle();
    if (section < 0 || section > measurements.size())
        return QVariant();
    return measurements.at(section - 1)->getMeasurement()->fileName + QStringLiteral("\n (")
        + heightUnits()->getOutputUnitsString() + QLatin1Char(')');
}

Qt::ItemFlags KessaMeasurementVtirValuesModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;  // the root is no cell
    if (index.column() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool KessaMeasurementVtirValuesModel::isVtirEnabled() const
{
    // One measurement with VTIR is enough; one that has no alarm ranges counts as having none.
    for (const QSharedPointer<KessaPlotMeasurement> &m : measurements) {
        if (m->getAlarmRanges() && m->getAlarmRanges()->hasVtir())
            return true;
    }
    return false;
}

bool KessaMeasurementVtirValuesModel::updateVtirEnabled()
{
    const bool enabled = isVtirEnabled();
    // Only a flip against the last stored answer is signalled. That answer starts as false, so a
    // first measurement without VTIR emits nothing and one with VTIR emits true.
    if (enabled != vtirEnabled)
        Q_EMIT vtirEnabledChanged(enabled);
    vtirEnabled = enabled;
    return enabled;
}

void KessaMeasurementVtirValuesModel::addMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    // A second entry would add a duplicate column and a second connection, and each change would
    // then reset the model twice.
    if (measurements.contains(measurement))
        return;
    beginResetModel();
    measurements.append(measurement);
    connect(measurement.data(), &KessaPlotMeasurement::sigMeasurementChanged,
            this, &KessaMeasurementVtirValuesModel::measurementChanged);
    endResetModel();
    // Comes after the reset has ended, so a slot on vtirEnabledChanged finds the new columns in
    // place.
    updateVtirEnabled();
}

void KessaMeasurementVtirValuesModel::removeMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    if (!measurements.contains(measurement))
        return;
    beginResetModel();
    measurements.removeOne(measurement);
    disconnect(measurement.data(), &KessaPlotMeasurement::sigMeasurementChanged,
               this, &KessaMeasurementVtirValuesModel::measurementChanged);
    endResetModel();
    updateVtirEnabled();
}

void KessaMeasurementVtirValuesModel::setActiveMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    beginResetModel();
    activeMeasurement = measurement;
    endResetModel();
}

void KessaMeasurementVtirValuesModel::measurementChanged(int changeType)
{
    Q_UNUSED(changeType)
    beginResetModel();
    endResetModel();
    updateVtirEnabled();
}

QString KessaMeasurementVtirValuesModel::valueText(const KessaPlotMeasurement &measurement, int row) const
{
    // Dashes fill the whole column of a measurement without VTIR, while a measurement that has it
    // but is shorter than the table gets blank cells below its last value.
    if (!measurement.getAlarmRanges()->hasVtir())
        return QStringLiteral("---");
    const QVector<int> &values = vtirValues(measurement);
    if (row < 0 || row >= values.size())
        return QString();
    return heightUnits()->convertInValueStr(values.at(row));
}

QString KessaMeasurementVtirValuesModel::positionTitle() const
{
    // A common value of 3 gives "VTIR3 (bar)"; a result below 1 leaves the number out: "VTIR
    // (bar)".
    const int common = KessaPlotMeasurement::commonVtirValue(measurements);
    return tr("VTIR%1 (bar)").arg(common >= 1 ? QString::number(common) : QString());
}
