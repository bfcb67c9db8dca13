#ifndef KESSAMEASUREMENTCHANGEDSIGNALDISTRIBUTOR_H
#define KESSAMEASUREMENTCHANGEDSIGNALDISTRIBUTOR_H

#include <QList>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QString>

class KessaPlotMeasurement;

// Connects the change signal of every plotted measurement, while it is in the
// plot list, to each registered receiver.
class KessaMeasurementChangedSignalDistributor : public QObject
{
    Q_OBJECT

public:
    explicit KessaMeasurementChangedSignalDistributor(QObject *parent = nullptr);
    ~KessaMeasurementChangedSignalDistributor() override;

    // slot: as SLOT() codes it, "1" and the normalised signature, e.g. "1forcedUpdate()".
    void addReceiver(QObject *receiver, const QString &slot);

public Q_SLOTS:
    void onMeasurementAdded(QSharedPointer<KessaPlotMeasurement> measurement, int index);
    void onMeasurementRemoved(QSharedPointer<KessaPlotMeasurement> measurement);

private:
    QList<QPair<QObject *, QString>> m_receivers; // receivers not owned
};

#endif // KESSAMEASUREMENTCHANGEDSIGNALDISTRIBUTOR_H
