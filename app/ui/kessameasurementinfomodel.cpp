/*
 * Presents the details of the plotted measurements as read-only text for a table, with nothing
 * cached. A cell's column picks the measurement and its row picks the detail, and rowValue builds
 * the text at the moment it is asked for. The row titles, the row count and the cases of rowValue
 * share one numbering from 0 to 16, so a new detail has to be entered in all three at the same
 * place.
 */
#include "kessameasurementinfomodel.h"

#include "kessalocaleunits.h"
#include "kessavaluetext.h"

#include <fnlocaleunits.h>
#include <kessaalarminfo.h>
#include <kessapcmeasurement.h>
#include <kessaplotmeasurement.h>
#include <kessaplotmeasurementalarms.h>

namespace {

const int kRowCount = 17;

// "%1 %2": the value converted by the quantity's converter, then its unit.
QString withUnit(int quantity, double value)
{
    FNLocaleUnits *units = KessaLocaleUnits::instance()->unitsFor(quantity);
    // Passing both texts in one arg call fills the markers in a single pass, so a percent sign in
    // the first text is not taken for a marker.
    return QStringLiteral("%1 %2").arg(units->convertInValueStr(value), units->getOutputUnitsString());
}

// The alarm's text is taken as it stands; just the unit of the current system is appended, without
// any conversion here.
QString heightText(const KessaAlarmInfo &item)
{
    return QStringLiteral("%1 %2").arg(item.valueText,
                                       KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Height)->getOutputUnitsString());
}


} // namespace

// The titles are translated once, when the model is made; a language installed later does not
// change them.
KessaMeasurementInfoModel::KessaMeasurementInfoModel(QObject *parent)
    : QAbstractTableModel(parent)
    , rowTitles({tr("Company"), tr("Operator"), tr("Box Serial"), tr("Sensor Serial"), tr("Machine Name"),
                 tr("Machine Model"), tr("Machine Manufacturer"), tr("Measured Diameter"), tr("Actual Diameter"),
                 tr("TIR"), tr("Max. BTB"), tr("Recording Name"), tr("Recording Type"),
                 tr("Recording Size Measured"), tr("Recording Size Actual"), tr("Recording Date"), tr("Remarks")})
{
}

KessaMeasurementInfoModel::~KessaMeasurementInfoModel() = default;

// Qt's table contract: a valid parent has no children. The root, the only
// parent callers pass, always has the seventeen rows.
int KessaMeasurementInfoModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kRowCount;
}

int KessaMeasurementInfoModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : measurements.size();
}

// An invalid index has row and column -1 and so ends in the first check. The bounds checked here
// are what rowValue relies on.
QVariant KessaMeasurementInfoModel::data(const QModelIndex &index, int role) const
{
    if (index.column() < 0 || index.column() >= measurements.size())
        return QVariant();
    if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= kRowCount)
        return QVariant();
    return rowValue(*measurements.at(index.column()), index.row());
}

QVariant KessaMeasurementInfoModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal && section >= 0 && section < measurements.size())
        return measurements.at(section)->getMeasurement()->fileName;
    if (orientation == Qt::Vertical && section >= 0 && section < kRowCount)
        return rowTitles.at(section);
    return QVariant();
}

// No cell can be selected or edited: the table is there to be read.
Qt::ItemFlags KessaMeasurementInfoModel::flags(const QModelIndex &index) const
{
    Q_UNUSED(index)
    return Qt::NoItemFlags;
}

void KessaMeasurementInfoModel::addMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    measurements.append(measurement);
}

void KessaMeasurementInfoModel::removeMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    // Shared pointers compare by the object they point to, so another measurement with equal
    // contents does not match. An unknown measurement is ignored.
    const int at = measurements.indexOf(measurement);
    if (at >= 0)
        measurements.removeAt(at);
}

// Expects a row from 0 to 16; the range check in data() leaves just row 16, the remark, for the
// default case.
QVariant KessaMeasurementInfoModel::rowValue(const KessaPlotMeasurement &plotted, int row) const
{
    const KessaPCMeasurement &m = *plotted.getMeasurement();
    switch (row) {
    case 0: return m.userDetails.company;
    case 1: return m.userDetails.operatorName;
    case 2: return m.generalInfo.boxSerial;
    case 3: return m.generalInfo.sensorSerial;
    case 4: return m.machineDetails.getName();
    case 5: return m.machineDetails.getModel();
    case 6: return m.machineDetails.getManufacturer();
    // As the Info tab shows them: an unknown diameter is "---", not a number.
    case 7: return kessaDiameterText(m.machineDetails.measuredDiameter, true, true);
    case 8: return kessaDiameterText(m.machineDetails.getDiameter(), m.machineDetails.hasDiameter, true);
    case 9: return heightText(plotted.getAlarmRanges()->tirAlarm());
    case 10: return heightText(plotted.getAlarmRanges()->mbtbAlarm());
    case 11: return m.fileName;
    case 12:
        // The commutator flag is tested first and wins if both flags are set; with neither, the
        // type reads as unknown.
        if (m.hasCommutatorDetails)
            return tr("Commutator");
        return m.hasSlipRingDetails ? tr("Slip Ring") : tr("Unknown");
    case 13: {
        // The measured size is the number of bars in the data. With 48 of them a commutator shows
        // "48 bars", while a slip ring's 48 goes through the position converter and gets its unit.
        // The actual size below comes from the entered details instead.
        const int count = m.getBarData()->data.size();
        return m.hasSlipRingDetails ? withUnit(KessaLocaleUnits::Position, count) : tr("%1 bars").arg(count);
    }
    case 14:
        if (m.hasCommutatorDetails)
            return tr("%1 bars").arg(m.commutatorDetails.nrBars);
        return 0;
    case 15: return m.date;
    default: return m.remark;
    }
}
