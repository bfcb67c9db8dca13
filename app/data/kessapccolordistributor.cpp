/*
 * Gives each added measurement a palette colour that no other plotted one has, as long as one is
 * free, and takes it back on removal.
 */
#include "kessapccolordistributor.h"

#include "kessaplotmeasurement.h"

KessaPCColorDistributor::KessaPCColorDistributor()
    : m_palette({QColor(Qt::red), QColor(Qt::blue), QColor(Qt::black), QColor(Qt::darkGreen),
                 QColor(170, 0, 255), QColor(240, 170, 0), QColor(195, 255, 0), QColor(227, 126, 39),
                 QColor(226, 0, 123), QColor(254, 197, 0), QColor(254, 66, 0)})
{
}

KessaPCColorDistributor::~KessaPCColorDistributor() = default;

void KessaPCColorDistributor::onMeasurementAdded(QSharedPointer<KessaPlotMeasurement> measurement, int index)
{
    const QColor color = chooseColor(index);
    measurement->setColor(color);
    m_inUse.append(color);
}

void KessaPCColorDistributor::onMeasurementRemoved(QSharedPointer<KessaPlotMeasurement> measurement)
{
    // Removes a single entry, so a colour handed out twice stays in use until both are gone.
    m_inUse.removeOne(measurement->getColor());
}

// With every colour in use, the one just before the row's own.
QColor KessaPCColorDistributor::chooseColor(int index) const
{
    const int size = m_palette.size();
    // With 11 colours, row 12 starts at 1, blue; if all are taken, (1 + 10) % 11 gives 0, red.
    const int start = index % size;
    for (int step = 0; step < size; ++step) {
        const QColor &candidate = m_palette.at((start + step) % size);
        if (!m_inUse.contains(candidate))
            return candidate;
    }
    return m_palette.at((start + size - 1) % size);
}
