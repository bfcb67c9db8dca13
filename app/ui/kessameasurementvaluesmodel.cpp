/*
 * Offers the plotted measurements as an editable table whose shape depends on the plot mode of the
 * first one. In peak mode a row is a bar and every measurement has a column of heights relative to
 * its own first bar; in shape mode two columns list the samples of the active measurement. Reads
 * go from data() through the mode's own method to the text helpers, which convert to the current
 * unit system. Edits go through setData into the measurement's plot data. Changes to the list, the
 * active measurement or a measurement reset the whole model through one nesting counter.
 */
#include "kessameasurementvaluesmodel.h"

#include "kessalocaleunits.h"
#include "kessanumbertext.h"
#include "kessarowcolours.h"
#include "kessavaluetext.h"

#include <fnlocaleunits.h>
#include <kessapclog.h>
#include <kessapcmeasurement.h>
#include <kessaplotmeasurement.h>
#include <kessaplotmeasurementdata.h>

#include <kessabardata.h>
#include <kessashapedata.h>

#include <QBrush>
#include <QFont>
#include <QGuiApplication>

#include <cmath>

namespace {

// Edits farther from the first displayed bar are refused, in µm and mils alike.
constexpr double kMaxEditOffset = 200.0;
constexpr int kTableFontSize = 10;

// Asked for anew at each use, so a switch of unit system needs no update here.
FNLocaleUnits *units(int quantity)
{
    return KessaLocaleUnits::instance()->unitsFor(quantity);
}

// Profile heights: whole micrometres, hundredths of a mil.
int heightDecimals()
{
    return KessaLocaleUnits::instance()->unitSystem() == KessaLocaleUnits::Imperial ? 2 : 0;
}

// A sample the calibration cannot convert is no number: shown as absent.
QString heightText(double value)
{
    // Catches infinities as well as NaN, neither of which has a meaningful height to print.
    if (!std::isfinite(value))
        return kessaAbsentValueText();
    return kessaNumberText(value, 'f', heightDecimals());
}

// Takes a place counted in segments, fractions included, and prints it converted with two
// decimals.
QString positionText(double segments)
{
    return kessaNumberText(units(KessaLocaleUnits::Position)->convertInValue(segments), 'f', 2);
}

bool isCommutator(const KessaPlotMeasurement &measurement)
{
    return measurement.getMeasurement()->hasCommutatorDetails;
}

// Not simply the opposite of isShapeMode: the callers test both and show nothing for a mode that
// is neither.
bool isPeakMode(const KessaPlotMeasurement &measurement)
{
    return measurement.getPlotMode() == KessaPlotMeasurement::PeakMode;
}

bool isShapeMode(const KessaPlotMeasurement &measurement)
{
    return measurement.getPlotMode() == KessaPlotMeasurement::ShapeMode;
}

int barCount(const KessaPlotMeasurement &measurement)
{
    return measurement.getPlotData()->getBarCount();
}

// Measurements of different lengths share the rows, so a row of the table need not be a bar of
// every column.
bool hasBar(const KessaPlotMeasurement &measurement, int row)
{
    return row >= 0 && row < barCount(measurement);
}

QFont tableFont(bool bold)
{
    QFont font = QGuiApplication::font();
    font.setPointSize(kTableFontSize);
    if (bold)
        font.setWeight(QFont::Bold);
    return font;
}

// Cast to a plain int, the form in which views read the alignment role.
QVariant rightAligned()
{
    return int(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

KessaMeasurementValuesModel::KessaMeasurementValuesModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

KessaMeasurementValuesModel::~KessaMeasurementValuesModel() = default;

// A valid parent has no children (Qt's table contract); the root, the only
// parent callers pass, has the rows.
int KessaMeasurementValuesModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || m_measurements.isEmpty())
        return 0;
    // The first measurement's mode sets the layout of the whole table.
    const KessaPlotMeasurement &first = *m_measurements.first();
    if (isPeakMode(first))
        return peakRowCount();
    if (isShapeMode(first))
        return shapeRowCount();
    return 0;
}

// The longest measurement counts: a shorter first one would hide bars.
int KessaMeasurementValuesModel::peakRowCount() const
{
    int rows = 0;
    for (const QSharedPointer<KessaPlotMeasurement> &m : m_measurements)
        rows = qMax(rows, barCount(*m));
    return rows;
}

// The shown measurement counts; before one is active, the first.
int KessaMeasurementValuesModel::shapeRowCount() const
{
    // The list must not be empty here when nothing is active; rowCount has checked that before it
    // calls.
    const KessaPlotMeasurement &shown = m_active ? *m_active : *m_measurements.first();
    return shown.getMeasurement()->getShapeData()->data.size();
}

// One title column plus one per measurement in peak mode, so 3 measurements give 4 columns. Shape
// mode has two however many are plotted, and an empty table keeps one.
int KessaMeasurementValuesModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (m_measurements.isEmpty())
        return 1;
    if (isShapeMode(*m_measurements.first()))
        return 2;
    return m_measurements.size() + 1;
}

// Column 0 holds the row titles and borrows the first measurement for its type, so columns 0 and 1
// both give entry 0, and column 2 gives entry 1. Null for a column outside the table or an empty
// list.
KessaPlotMeasurement *KessaMeasurementValuesModel::columnMeasurement(int column) const
{
    if (column < 0 || column > m_measurements.size() || m_measurements.isEmpty())
        return nullptr;
    return m_measurements.at(qMax(column - 1, 0)).data();
}

QVariant KessaMeasurementValuesModel::data(const QModelIndex &index, int role) const
{
    const bool inTable = index.isValid() && index.column() < columnCount();
    const KessaPlotMeasurement *m = inTable ? columnMeasurement(index.column()) : nullptr;
    if (!m)
        return QVariant();
    if (isShapeMode(*m))
        return shapeData(index.row(), index.column(), role);
    if (isPeakMode(*m))
        return peakData(*m, index.row(), index.column(), role);
    return QVariant();
}

QVariant KessaMeasurementValuesModel::peakData(const KessaPlotMeasurement &measurement, int row,
                                               int column, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return rightAligned();
    // Editing starts from the same text as is shown, so the user changes the relative height and
    // not the stored one.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return peakText(measurement, row, column);
    return QVariant();
}

QVariant KessaMeasurementValuesModel::peakText(const KessaPlotMeasurement &measurement, int row,
                                               int column) const
{
    // A commutator row is named by its bar number alone. A slip ring row adds the stretch it
    // covers: row 2 runs from position 2 to position 3, both converted.
    if (column == 0) {
        if (isCommutator(measurement))
            return QString::number(row);
        return QStringLiteral("%1 (%2 - %3)").arg(row).arg(positionText(row), positionText(row + 1));
    }
    if (!hasBar(measurement, row))
        return QString();
    const KessaPlotMeasurementData *plotData = measurement.getPlotData();
    // With a first bar of 12 and this bar at 15 the cell shows 3. setData adds the same first
    // value back, so the two must change together.
    const double value = KessaPlotBar(plotData, row).getDisplayValue() - plotData->getFirstBarValue();
    return heightText(value);
}

QVariant KessaMeasurementValuesModel::shapeData(int row, int column, int role) const
{
    // Before a measurement is active the rows are counted from the first one, but their cells stay
    // empty.
    if (!m_active)
        return QVariant();
    const KessaPlotRawSample sample = m_active->getPlotData()->rawSampleAt(row);
    const bool commutator = isCommutator(*m_active);
    switch (role) {
    case Qt::DisplayRole:
        return shapeText(row, column);
    case Qt::TextAlignmentRole:
        return rightAligned();
    case Qt::BackgroundRole: {
        if (!sample.isValid())
            return QVariant();
        // Commutator rows change colour from bar to bar, so the samples of one bar form a band;
        // slip ring rows simply alternate.
        const int parity = commutator ? sample.getBarIndex() : row;
        return QBrush(parity % 2 == 0 ? KessaRowColours::light() : KessaRowColours::darker());
    }
    case Qt::FontRole:
        if (!sample.isValid())
            return QVariant();
        // Bold marks the title of the first sample of each commutator bar, the one that also
        // carries the bar number.
        return tableFont(column == 0 && commutator && sample.getIndexInBar() == 0);
    default:
        return QVariant();
    }
}

// Each cell reads one sample of the indexed list: a table of 100,000 samples
// must not walk them.
QVariant KessaMeasurementValuesModel::shapeText(int row, int column) const
{
    const KessaPlotMeasurementData *plotData = m_active->getPlotData();
    const KessaPlotRawSample sample = plotData->rawSampleAt(row);
    if (column == 1) {
        if (!sample.isValid()) {
            qCDebug(lcPc) << "ERROR: raw sample not valid";
            return QVariant();
        }
        // Heights are relative to the measurement's raw offset, not to the first bar as in peak
        // mode.
        return heightText(sample.getDisplayValue() - plotData->getRawOffsetValue());
    }
    if (!sample.isValid())
        return QVariant();
    const int bar = sample.getBarIndex();
    const int k = sample.getIndexInBar();
    if (!isCommutator(*m_active)) {
        const int n = sample.getBar().getSampleCount();
        // The sample's place within its segment becomes a fraction: sample 2 of 8 in segment 3
        // lies at 3 + 2/8 = 3.25. The cast avoids integer division, and qMax keeps a count of 0
        // from dividing by zero.
        return positionText(bar + double(k) / qMax(n, 1));
    }
    // Samples are counted from 1 for the reader: the first row of bar 5 reads "Bar 5" and then 1,
    // and the next rows just 2, 3 and so on.
    if (k == 0)
        return QStringLiteral("%1 %2     %3").arg(tr("Bar")).arg(bar).arg(1);
    return QStringLiteral("%1").arg(k + 1);
}

// Takes a height typed relative to the first bar and stores it in the bar. It returns false and
// changes nothing for a cell that cannot be edited or a text that is refused; a refused text is
// also reported through editRefused.
bool KessaMeasurementValuesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role)
    const int row = index.row();
    if (!index.isValid() || index.column() < 1 || index.column() > m_measurements.size())
        return false;
    const QSharedPointer<KessaPlotMeasurement> m = m_measurements.at(index.column() - 1);
    // The same conditions as in flags(), checked again because setData can be called without
    // asking for the flags.
    if (!isPeakMode(*m) || row <= 0 || !hasBar(*m, row))
        return false;
    double number = 0.0;
    const bool isNumber = kessaReadNumber(value.toString(), &number);
    // Used for the range check alone: 200.9 counts as 200 and passes, 201 is refused. The number
    // stored keeps its decimals.
    const double whole = std::trunc(number);
    if (!isNumber || whole < -kMaxEditOffset || whole > kMaxEditOffset) {
        const QString text = isNumber
            ? tr("\"%1\" was not taken: enter a number from %2 to %3 %4 relative to the first bar.")
            : tr("\"%1\" is not a number: enter a number from %2 to %3 %4 relative to the first bar.");
        // All four texts go in with one arg call, so a marker such as "%2" typed by the user is
        // shown as typed and not filled in.
        Q_EMIT editRefused(text.arg(value.toString(), QString::number(-kMaxEditOffset),
                                    QString::number(kMaxEditOffset),
                                    units(KessaLocaleUnits::Height)->getOutputUnitsString()));
        return false;
    }
    // Taken as typed: the bar rounds it once to whole micrometres. Cut to the shown
    // decimals first, "1,6" would store 1 and imperial "1.239" lose its thousandth.
    KessaPlotMeasurementData *plotData = m->getPlotData();
    // The reverse of peakText: 3 typed against a first bar of 12 becomes 15.
    const double display = number + plotData->getFirstBarValue();
    KessaPlotBar(plotData, row).setBarValue(m->getMeasurement()->getSensorUtils(), display);
    // The measurement is marked as changed before its curves are rebuilt. No dataChanged is
    // emitted here; changes that a measurement signals reach the views as a reset through
    // measurementChanged.
    m->setDirty(true, true);
    m->updateCurves(KessaPlotMeasurement::CurvesRebuilt, false);
    return true;
}

// The same mapping as columnMeasurement: sections 0 and 1 give the first measurement, section 2
// the second.
KessaPlotMeasurement *KessaMeasurementValuesModel::headerMeasurement(int section) const
{
    if (section < 0 || section > m_measurements.size() || m_measurements.isEmpty())
        return nullptr;
    return m_measurements.at(section >= 2 ? section - 1 : 0).data();
}

QVariant KessaMeasurementValuesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const KessaPlotMeasurement *m = headerMeasurement(section);
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !m)
        return QVariant();
    if (isPeakMode(*m)) {
        if (section == 0)
            return isCommutator(*m) ? tr("Commutator - Bars") : tr("Slip Ring - Segments");
        return unitTitle(*m);
    }
    if (!isShapeMode(*m))
        return QVariant();
    // The blanks widen the first column.
    if (section == 0)
        return isCommutator(*m) ? tr("         Commutator - Samples             ")
                                : tr("          Slip Ring - Circumference        ");
    // Names the active measurement, whose samples fill the column, and not the first in the list,
    // which just decides the mode.
    if (section == 1 && m_active)
        return unitTitle(*m_active);
    return QVariant();
}

// The file name stands on the first line and the height unit in brackets on the second.
QString KessaMeasurementValuesModel::unitTitle(const KessaPlotMeasurement &measurement) const
{
    return measurement.getMeasurement()->fileName + QStringLiteral("\n (")
        + units(KessaLocaleUnits::Height)->getOutputUnitsString() + QLatin1Char(')');
}

// One row per call, whatever the count: the view removes its selected rows one
// by one, highest first. A measurement without that bar keeps its bars.
bool KessaMeasurementValuesModel::removeRows(int row, int count, const QModelIndex &parent)
{
    Q_UNUSED(count)
    Q_UNUSED(parent)
    beginReset();
    // If removing a bar signals a change, measurementChanged runs inside the reset opened above
    // and joins it, so the views see a single reset.
    for (const QSharedPointer<KessaPlotMeasurement> &m : qAsConst(m_measurements)) {
        if (hasBar(*m, row))
            m->removeBar(row);
    }
    endReset();
    return true;
}

// Titles in column 0 can be neither selected nor edited. The other cells can be selected, and
// those of peak mode edited where the measurement has that bar.
Qt::ItemFlags KessaMeasurementValuesModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;  // the root is no cell
    if (index.column() == 0)
        return Qt::ItemIsEnabled;
    if (index.column() > m_measurements.size())
        return Qt::NoItemFlags;
    const KessaPlotMeasurement &m = *m_measurements.at(index.column() - 1);
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Row 0 is the reference the others are shown against.
    if (isPeakMode(m) && index.row() > 0 && hasBar(m, index.row()))
        result |= Qt::ItemIsEditable;
    return result;
}

void KessaMeasurementValuesModel::addMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    // A second entry would show the measurement twice and connect its change signal twice.
    if (m_measurements.contains(measurement)) {
        qCDebug(lcPc) << "Something weird happened: measurement already added?";
        return;
    }
    beginReset();
    m_measurements.append(measurement);
    connect(measurement.data(), &KessaPlotMeasurement::sigMeasurementChanged, this,
            &KessaMeasurementValuesModel::measurementChanged);
    endReset();
}

// The active measurement stays: only the plot list's current row changes it.
void KessaMeasurementValuesModel::removeMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    if (!m_measurements.contains(measurement)) {
        qCDebug(lcPc) << "Something weird happened: measurement already removed?";
        return;
    }
    beginReset();
    m_measurements.removeOne(measurement);
    // Undoes the connection made when the measurement was added, so later changes to it no longer
    // reset this table.
    disconnect(measurement.data(), &KessaPlotMeasurement::sigMeasurementChanged, this,
               &KessaMeasurementValuesModel::measurementChanged);
    endReset();
}

// A null pointer is allowed and leaves the shape cells empty. The measurement is not looked up in
// the list.
void KessaMeasurementValuesModel::setActiveMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    beginReset();
    m_active = measurement;
    endReset();
}

// The kind of change is not looked at: bar count, mode and values can all alter the layout, so the
// whole table is read again.
void KessaMeasurementValuesModel::measurementChanged(int changeType)
{
    Q_UNUSED(changeType)
    beginReset();
    endReset();
}

// Opens a model reset or joins the one already open. For a nested pair the depth runs 0, 1, 2, 1,
// 0, and Qt is told just at the first step up and the last step down. Each call needs its endReset
// on every path, or the views stay in the reset.
void KessaMeasurementValuesModel::beginReset()
{
    if (m_resetDepth++ == 0)
        beginResetModel();
}

void KessaMeasurementValuesModel::endReset()
{
    if (--m_resetDepth == 0)
        endResetModel();
}
