#ifndef KESSAMEASUREMENTROTATOR_H
#define KESSAMEASUREMENTROTATOR_H

#include <QList>
#include <QObject>
#include <QSharedPointer>

class QItemSelectionModel;
class KessaPlotMeasurement;
class KessaSelectedMeasurementsStore;

// Rotates, flips, resets and aligns the view of the plotted measurements
// selected in the plot-list table; the measurements' data stay as they are.
class KessaMeasurementRotator : public QObject
{
    Q_OBJECT

public:
    KessaMeasurementRotator(KessaSelectedMeasurementsStore *store, QItemSelectionModel *selectionModel);
    ~KessaMeasurementRotator() override;

public Q_SLOTS:
    void rotateClockWise();
    void rotateCounterClockWise();
    void flip();
    void reset();
    void alignLowest();
    void alignHighest();

private:
    enum class Extreme { Lowest, Highest };

    QList<QSharedPointer<KessaPlotMeasurement>> selectedMeasurements() const;
    QList<QSharedPointer<KessaPlotMeasurement>> allRowMeasurements() const;
    QSharedPointer<KessaPlotMeasurement> measurementOfRow(int row) const;
    void align(Extreme extreme);

    KessaSelectedMeasurementsStore *m_store; // not owned
    QItemSelectionModel *m_selectionModel;   // not owned
    const int m_step = 1;                    // bars per rotation
};

#endif // KESSAMEASUREMENTROTATOR_H
