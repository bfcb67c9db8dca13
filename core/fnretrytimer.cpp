/*
 * Spreads repeated attempts over a random delay whose range doubles with each reported failure.
 * executeTask() starts the first attempt at once; after a failure the single-shot timer emits
 * timeout() for the next one. Each attempt must be answered by a report, because after a failure
 * only another report starts the timer again or reopens executeTask().
 */
#include "fnretrytimer.h"

#include <QRandomGenerator>

#include <limits>

namespace {

const quint8 kMaxFailureCount = 15;

// Uniform in [0, bound) for a 64-bit bound, without the bias of a plain modulo.
quint64 uniformBelow(quint64 bound, QRandomGenerator &generator)
{
    // The largest multiple of bound that fits; bound must not be 0. For bound 10, the top six
    // 64-bit values are drawn again.
    const quint64 limit = std::numeric_limits<quint64>::max()
        - std::numeric_limits<quint64>::max() % bound;
    quint64 value;
    do {
        value = generator.generate64();
    } while (value >= limit);
    return value % bound;
}

} // namespace

FNRetryTimer::FNRetryTimer(QObject *parent)
    : QObject(parent)
{
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &FNRetryTimer::timeout);
}

void FNRetryTimer::setSlotInterval(int interval)
{
    m_slotInterval = interval;
}

void FNRetryTimer::setMaxInterval(int interval)
{
    m_maxInterval = interval;
}

quint8 FNRetryTimer::getFailureCount() const
{
    return m_failureCount;
}

int FNRetryTimer::backoffDelay(quint8 failureCount, int slotInterval, int maxInterval,
                               QRandomGenerator &generator)
{
    // The 64-bit product holds where int would overflow, as with 15 failures and a slot of 32768.
    const qint64 window = (qint64(1) << (failureCount + 1)) * qint64(slotInterval);
    if (window <= 0 || maxInterval <= 0)
        return 0;
    const quint64 drawn = uniformBelow(quint64(window), generator);
    // With the default intervals the cap first matters at 6 failures, where the window is 128000
    // and draws above 120000 become 120000.
    return int(qMin(drawn, quint64(maxInterval)));
}

void FNRetryTimer::executeTask()
{
    if (m_failureCount == 0)
        Q_EMIT timeout();
}

void FNRetryTimer::reportSuccess()
{
    m_retryTimer.stop();
    m_failureCount = 0;
}

void FNRetryTimer::reportFailure()
{
    if (m_failureCount < kMaxFailureCount)
        ++m_failureCount;
    m_retryTimer.start(backoffDelay(m_failureCount, m_slotInterval, m_maxInterval,
                                    *QRandomGenerator::global()));
}

void FNRetryTimer::reportStatus(bool success)
{
    if (success)
        reportSuccess();
    else
        reportFailure();
}

void FNRetryTimer::reportStatus(quint8 code)
{
    reportStatus(code == 0);
}
