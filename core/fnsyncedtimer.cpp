/*
 * Re-arms a repeating QTimer at each expiry with the milliseconds left to the next boundary, so
 * waits follow the wall clock. start() computes the target and arms the timer through
 * slotTimeout(), the one place that emits timeout(). A new interval or offset takes the same path
 * while the timer runs.
 */
#include "fnsyncedtimer.h"

#include "fncorelogging_p.h"

#include <QDateTime>
#include <QTimer>

FNSyncedTimer::FNSyncedTimer(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(false);
    connect(m_timer, &QTimer::timeout, this, &FNSyncedTimer::slotTimeout);
}

qint64 FNSyncedTimer::getTargetTime(qint64 time) const
{
    if (m_interval <= 0)
        return -1;
    if (time == -1)
        time = QDateTime::currentMSecsSinceEpoch();
    const qint64 q = (time - m_offset) / m_interval;
    // Interval 60000, offset 5000, time 125000: q is 2, the result 185000.
    return m_offset + qint64(m_interval) * q + m_interval;
}

void FNSyncedTimer::start()
{
    // A boundary rule without a positive interval divides by zero or lies in the past.
    if (m_interval <= 0) {
        qCWarning(lcCore) << "FNSyncedTimer: not started, the interval is not positive:" << m_interval;
        stop();
        return;
    }
    m_targetTime = getTargetTime(QDateTime::currentMSecsSinceEpoch());
    slotTimeout();
    m_timer->start();
}

void FNSyncedTimer::start(int interval)
{
    m_interval = interval;
    start();
}

void FNSyncedTimer::stop()
{
    m_timer->stop();
}

void FNSyncedTimer::setInterval(int interval)
{
    m_interval = interval;
    if (m_timer->isActive())
        start();
}

void FNSyncedTimer::setOffset(int offset)
{
    m_offset = offset;
    if (m_timer->isActive())
        start();
}

void FNSyncedTimer::slotTimeout()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // An expiry before or exactly on the target only waits again, without a signal.
    if (m_targetTime - now >= 0) {
        m_timer->setInterval(int(m_targetTime - now));
        return;
    }
    // Missed boundaries give one signal: target 5000, seen at 7300 with interval 1000, moves to
    // 8000.
    m_targetTime = getTargetTime(now);
    m_timer->setInterval(int(m_targetTime - now));
    Q_EMIT timeout();
}
