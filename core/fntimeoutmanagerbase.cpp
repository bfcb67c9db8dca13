/*
 * Passes each tick of a repeating timer on as timeout(); the stored time-out value has no
 * influence on that timer.
 */
#include "fntimeoutmanagerbase.h"

namespace {

const int kDefaultCheckInterval = 30000;

} // namespace

FNTimeoutManagerBase::FNTimeoutManagerBase(QObject *parent)
    : QObject(parent)
{
    m_checkTimer.setSingleShot(false);
    m_checkTimer.setInterval(kDefaultCheckInterval);
    connect(&m_checkTimer, &QTimer::timeout, this, &FNTimeoutManagerBase::timeout);
}

void FNTimeoutManagerBase::start()
{
    m_checkTimer.start();
}

void FNTimeoutManagerBase::setCheckInterval(int interval)
{
    // In a running timer this restarts the wait with the new interval.
    m_checkTimer.setInterval(interval);
}

void FNTimeoutManagerBase::setTimeout(int timeout)
{
    m_timeout = timeout;
}

int FNTimeoutManagerBase::getTimeout() const
{
    return m_timeout;
}
