#ifndef KESSAPCCOLORDISTRIBUTOR_H
#define KESSAPCCOLORDISTRIBUTOR_H

#include <QColor>
#include <QList>
#include <QObject>
#include <QSharedPointer>

class KessaPlotMeasurement;

// Gives each measurement entering the plot list a curve colour from a fixed
// palette, the first one not in use from its row on, and takes it back when it
// leaves.
class KessaPCColorDistributor : public QObject
{
    Q_OBJECT

public:
    KessaPCColorDistributor();
    ~KessaPCColorDistributor() override;

public Q_SLOTS:
    void onMeasurementAdded(QSharedPointer<KessaPlotMeasurement> measurement, int index);
    void onMeasurementRemoved(QSharedPointer<KessaPlotMeasurement> measurement);

private:
    QColor chooseColor(int index) const;

    QList<QColor> m_palette;
    // One entry per colour handed out; a colour may stand more than once.
    QList<QColor> m_inUse;
};

#endif // KESSAPCCOLORDISTRIBUTOR_H
