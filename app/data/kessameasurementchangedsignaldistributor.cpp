/*
 * Stores pairs of receiver and slot text, connects an added measurement to each pair and undoes
 * the same connections when it is removed. Each loop covers the pairs present at that moment, so
 * receivers have to be registered before the measurements they should hear from.
 */
#include "kessameasurementchangedsignaldistributor.h"

#include "kessaplotmeasurement.h"

namespace {
// The leading "2" is the code SIGNAL() puts before a signature. Qt matches this text at run time,
// so a renamed signal would still compile but no longer connect.
const char *const kChangeSignal = "2sigMeasurementChanged(int)";
}

KessaMeasurementChangedSignalDistributor::KessaMeasurementChangedSignalDistributor(QObject *parent)
    : QObject(parent)
{
}

KessaMeasurementChangedSignalDistributor::~KessaMeasurementChangedSignalDistributor() = default;

void KessaMeasurementChangedSignalDistributor::addReceiver(QObject *receiver, const QString &slot)
{
    m_receivers.append(qMakePair(receiver, slot));
}

void KessaMeasurementChangedSignalDistributor::onMeasurementAdded(QSharedPointer<KessaPlotMeasurement> measurement,
                                                                  int)
{
    for (const auto &receiver : qAsConst(m_receivers))
        connect(measurement.data(), kChangeSignal, receiver.first, receiver.second.toLatin1().constData());
}

void KessaMeasurementChangedSignalDistributor::onMeasurementRemoved(
    QSharedPointer<KessaPlotMeasurement> measurement)
{
    for (const auto &receiver : qAsConst(m_receivers))
        disconnect(measurement.data(), kChangeSignal, receiver.first, receiver.second.toLatin1().constData());
}
