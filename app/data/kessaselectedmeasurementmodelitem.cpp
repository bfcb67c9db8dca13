/*
 * Builds the text, icon, colour and role values for the ten cells of one plotted measurement.
 * data() checks the measurement and the column, then passes display and decoration requests to
 * private helpers that dereference the measurement without a check of their own. The texts come
 * from the measurement's details and from its alarm ranges, with heights, diameters and ring
 * positions shown in the units KessaLocaleUnits supplies. setData() changes nothing but the
 * colour.
 */
#include "kessaselectedmeasurementmodelitem.h"

#include <QColor>
#include <QIcon>
#include <QPixmap>

#include <fnlocaleunits.h>
#include <kessalocaleunits.h>
#include <kessanumbertext.h>
#include <kessavaluetext.h>

#include "kessaalarminfo.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaplotmeasurementalarms.h"
#include "kessaselectedmeasurementsmodel.h"

#include <kessapcdatetime.h>

namespace {

// The values are the model's column numbers: KessaSelectedMeasurementsHeader::title() switches on
// the same 0 to 9 and kColumnCount is 10, so a new or moved column has to change in all three
// places.
enum Column {
    kNameColumn = 0,
    kColorColumn = 1,
    kDateColumn = 2,
    kMachineColumn = 3,
    kSizeColumn = 4,
    kTirColumn = 5,
    kVtirColumn = 6,
    kMbtbColumn = 7,
    kAlarmsColumn = 8,
    kRemarksColumn = 9
};

const char kGraphIcon[] = ":/kessa14pc/graphics/icons/graph.png";
const char kAlarmIcon[] = ":/kessa14pc/graphics/icons/urgent_48.png";
const char kNoAlarmIcon[] = ":/kessa14pc/graphics/icons/urgent_48_gray.png";
const QSize kSwatchSize(40, 20);

FNLocaleUnits *units(KessaLocaleUnits::Quantity quantity)
{
    return KessaLocaleUnits::instance()->unitsFor(quantity);
}

QString heightUnit()
{
    return units(KessaLocaleUnits::Height)->getOutputUnitsString();
}

} // namespace

KessaSelectedMeasurementModelItem::KessaSelectedMeasurementModelItem(QSharedPointer<KessaPlotMeasurement> measurement)
    : measurement(std::move(measurement))
{
}

KessaSelectedMeasurementModelItem::~KessaSelectedMeasurementModelItem() = default;

QVariant KessaSelectedMeasurementModelItem::data(int column, int role) const
{
    if (!measurement || column < kNameColumn || column > kRemarksColumn)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return displayData(column);
    case Qt::DecorationRole:
        return decorationData(column);
    case Qt::EditRole:
        return column == kColorColumn ? QVariant(measurement->getColor()) : QVariant();
    case KessaSelectedMeasurementsModel::PlotMeasurementRole:
        return column == kNameColumn ? QVariant::fromValue(measurement) : QVariant();
    case KessaSelectedMeasurementsModel::ColumnInUseRole:
        // Only the VTIR column can be reported as not in use, when the measurement's alarm ranges
        // have no VTIR.
        return column == kVtirColumn ? hasVtir() : true;
    default:
        return QVariant();
    }
}

bool KessaSelectedMeasurementModelItem::setData(int column, const QVariant &value, int role)
{
    Q_UNUSED(role)
    if (column != kColorColumn || !measurement || !value.canConvert<QColor>())
        return false;
    const QColor color = value.value<QColor>();
    // canConvert only tests the type, so a string that names no colour gets past it and is stopped
    // here as an invalid QColor.
    if (!color.isValid())
        return false;
    measurement->setColor(color);
    return true;
}

void KessaSelectedMeasurementModelItem::setMeasurement(QSharedPointer<KessaPlotMeasurement> plotMeasurement)
{
    measurement = std::move(plotMeasurement);
}

bool KessaSelectedMeasurementModelItem::operator==(const KessaSelectedMeasurementModelItem &other) const
{
    // Identity, not content: two items are equal if they share the same KessaPlotMeasurement
    // object, and the model's rowOf() finds a row this way.
    return measurement.data() == other.measurement.data();
}

Qt::ItemFlags KessaSelectedMeasurementModelItem::flags(int column) const
{
    Q_UNUSED(column)
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QSharedPointer<KessaPlotMeasurement> KessaSelectedMeasurementModelItem::getMeasurement() const
{
    return measurement;
}

bool KessaSelectedMeasurementModelItem::hasVtir() const
{
    return measurement && measurement->getAlarmRanges()->hasVtir();
}

double KessaSelectedMeasurementModelItem::displayPosition(unsigned int position) const
{
    // Slip ring positions count in quarters: position 10 becomes 10 * 0.25 = 2.5 before the
    // conversion to the display unit. Other measurements keep the plain number, so bar 10 stays
    // 10.
    if (measurement && measurement->getMeasurement()->hasSlipRingDetails)
        return units(KessaLocaleUnits::Position)->convertInValue(position * 0.25);
    return position;
}

QVariant KessaSelectedMeasurementModelItem::displayData(int column) const
{
    const KessaPCMeasurement &pc = *measurement->getMeasurement();
    switch (column) {
    case kNameColumn:
        return pc.fileName;
    case kColorColumn:
        return QString();
    case kDateColumn:
        return KessaPCDateTime::shortText(pc.date);
    case kMachineColumn:
        return pc.machineDetails.name;
    case kSizeColumn:
        return sizeText();
    case kTirColumn:
        return tirText();
    case kVtirColumn:
        return vtirText();
    case kMbtbColumn:
        return mbtbOrLowpointText();
    case kAlarmsColumn:
        return QString::number(measurement->getAlarmRanges()->allAlarms().size());
    // Just kRemarksColumn gets here, since data() turns away columns above 9.
    default:
        return pc.remark;
    }
}

QVariant KessaSelectedMeasurementModelItem::decorationData(int column) const
{
    if (column == kNameColumn)
        return icon(kGraphIcon);
    if (column == kColorColumn) {
        // Filled anew at each request, unlike the cached icons, because the colour can change
        // through setData().
        QPixmap swatch(kSwatchSize);
        swatch.fill(measurement->getColor());
        return swatch;
    }
    if (column == kAlarmsColumn)
        return icon(measurement->getAlarmRanges()->allAlarms().isEmpty() ? kNoAlarmIcon : kAlarmIcon);
    return QVariant();
}

const QIcon &KessaSelectedMeasurementModelItem::icon(const char *file) const
{
    // The key is the address of the path, not its characters, so callers pass the constants at the
    // top; an equal string stored elsewhere would make a second entry.
    auto found = m_icons.find(file);
    if (found == m_icons.end())
        found = m_icons.insert(file, QIcon(QLatin1String(file)));
    return *found;
}

QString KessaSelectedMeasurementModelItem::sizeText() const
{
    const KessaPCMeasurement &pc = *measurement->getMeasurement();
    // The number in brackets is the one from the details, followed by the measured one: 36 bars
    // with 35 measured reads "(36) 35".
    if (pc.hasCommutatorDetails)
        return QString("(%1) %2").arg(pc.commutatorDetails.nrBars).arg(pc.commutatorDetails.measuredNrBars);
    const FNLocaleUnits *diameter = units(KessaLocaleUnits::Diameter);
    // The three-argument arg() fills all markers in one pass, so a percent sign within a diameter
    // text is not taken for a marker.
    return QString("(%1) %2 %3")
        .arg(kessaDiameterText(pc.machineDetails.diameter, pc.machineDetails.hasDiameter),
             kessaDiameterText(pc.machineDetails.measuredDiameter), diameter->getOutputUnitsString());
}

QString KessaSelectedMeasurementModelItem::tirText() const
{
    const KessaAlarmInfo record = measurement->getAlarmRanges()->tirAlarm();
    const QString range = QString("%1 - %2").arg(positionText(record.firstBar), positionText(rangeEnd(record)));
    return QString("%1 %2 (%3)").arg(record.valueText, heightUnit(), range);
}

QString KessaSelectedMeasurementModelItem::vtirText() const
{
    if (!hasVtir())
        return QStringLiteral("---");
    const KessaAlarmInfo record = measurement->getAlarmRanges()->vtirAlarm();
    const QString range = QString("%1 - %2").arg(positionText(record.firstBar), positionText(record.lastBar));
    return QString("%1 %2 (%3)").arg(record.valueText, heightUnit(), range);
}

QString KessaSelectedMeasurementModelItem::mbtbOrLowpointText() const
{
    // Commutators show the two bar numbers as plain integers; every other measurement takes the
    // lowpoint branch below, whose single position goes through displayPosition().
    if (measurement->getMeasurement()->hasCommutatorDetails) {
        const KessaAlarmInfo record = measurement->getAlarmRanges()->mbtbAlarm();
        return QString("%1 %2 (%3 - %4)")
            .arg(record.valueText, heightUnit())
            .arg(record.firstBar)
            .arg(record.lastBar);
    }
    const KessaAlarmInfo record = measurement->getAlarmRanges()->lowpointAlarm();
    return QString("%1 %2 (%3)").arg(record.valueText, heightUnit(), positionText(record.firstBar));
}

// A ring's range ends where its last quarter segment ends, as the Values tab
// and the alarm list show it; a commutator's at its last bar.
unsigned int KessaSelectedMeasurementModelItem::rangeEnd(const KessaAlarmInfo &record) const
{
    // For firstBar 8 and length 4 the range ends at 12, which displayPosition() turns into 3
    // before the unit conversion.
    if (measurement && measurement->getMeasurement()->hasSlipRingDetails)
        return record.firstBar + record.length;
    return record.lastBar;
}

QString KessaSelectedMeasurementModelItem::positionText(unsigned int position) const
{
    return kessaNumberText(displayPosition(position), 'g', 6);
}
