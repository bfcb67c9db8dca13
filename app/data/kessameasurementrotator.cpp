/*
 * Turns user commands into view changes on plotted measurements. Rotating, flipping and resetting
 * act on the selected rows and do nothing without a selection, while aligning then takes all rows
 * of the table. Alignment reads its reference from the store but the measurements to turn from the
 * table's model, so row 0 has to stand for the store's first measurement.
 */
#include "kessameasurementrotator.h"

#include <QItemSelectionModel>

#include "kessaplotmeasurementofindex.h"
#include "kessaselectedmeasurementsstore.h"

namespace {
int extremeBar(const KessaPlotMeasurement &measurement, bool highest)
{
    return highest ? measurement.getHighestBar() : measurement.getLowestBar();
}
}

KessaMeasurementRotator::KessaMeasurementRotator(KessaSelectedMeasurementsStore *store,
                                                 QItemSelectionModel *selectionModel)
    : m_store(store)
    , m_selectionModel(selectionModel)
{
}

KessaMeasurementRotator::~KessaMeasurementRotator() = default;

void KessaMeasurementRotator::rotateClockWise()
{
    // A negative step turns clockwise, a positive one counterclockwise.
    for (const auto &measurement : selectedMeasurements())
        measurement->rotate(-m_step);
}

void KessaMeasurementRotator::rotateCounterClockWise()
{
    for (const auto &measurement : selectedMeasurements())
        measurement->rotate(m_step);
}

void KessaMeasurementRotator::flip()
{
    for (const auto &measurement : selectedMeasurements())
        measurement->flip();
}

void KessaMeasurementRotator::reset()
{
    for (const auto &measurement : selectedMeasurements()) {
        // Sets fixed values instead of turning back step by step, so the result does not depend on
        // earlier rotations or flips.
        measurement->setRotationOffset(0);
        measurement->setFlipped(false);
    }
}

void KessaMeasurementRotator::alignLowest()
{
    align(Extreme::Lowest);
}

void KessaMeasurementRotator::alignHighest()
{
    align(Extreme::Highest);
}

QList<QSharedPointer<KessaPlotMeasurement>> KessaMeasurementRotator::selectedMeasurements() const
{
    QList<QSharedPointer<KessaPlotMeasurement>> measurements;
    // selectedRows gives one index per fully selected row, so a measurement is not rotated once
    // for each of its cells.
    const QModelIndexList rows = m_selectionModel->selectedRows(0);
    for (const QModelIndex &row : rows) {
        if (const auto measurement = kessaPlotMeasurementOf(row))
            measurements.append(measurement);
    }
    return measurements;
}

QList<QSharedPointer<KessaPlotMeasurement>> KessaMeasurementRotator::allRowMeasurements() const
{
    QList<QSharedPointer<KessaPlotMeasurement>> measurements;
    for (int row = 0; row < m_selectionModel->model()->rowCount(); ++row) {
        if (const auto measurement = measurementOfRow(row))
            measurements.append(measurement);
    }
    return measurements;
}

QSharedPointer<KessaPlotMeasurement> KessaMeasurementRotator::measurementOfRow(int row) const
{
    return kessaPlotMeasurementOf(m_selectionModel->model()->index(row, 0));
}

// The first plotted measurement is the reference, unless only row 0 is
// selected: then the first is aligned to the second.
void KessaMeasurementRotator::align(Extreme extreme)
{
    const QList<QSharedPointer<KessaPlotMeasurement>> plotted = m_store->getMeasurements();
    // A single measurement has nothing to align to, and the index 1 used below needs a second one.
    if (plotted.size() < 2)
        return;
    const bool highest = extreme == Extreme::Highest;
    const QModelIndexList rows = m_selectionModel->selectedRows(0);
    const bool onlyFirst = rows.size() == 1 && rows.first().row() == 0;
    // Read once before the loop, so the target stays fixed while measurements turn.
    const int target = extremeBar(*plotted.at(onlyFirst ? 1 : 0), highest);
    const auto toAlign = rows.isEmpty() ? allRowMeasurements() : selectedMeasurements();
    // The rotation is the distance to the target: a highest bar of 10 against a target of 7 gives
    // rotate(3), and 5 gives rotate(-2). The reference itself, if among them, gets 0 and stays
    // put.
    for (const auto &measurement : toAlign)
        measurement->rotate(extremeBar(*measurement, highest) - target);
}
