#ifndef FNSYNCEDTIMER_H
#define FNSYNCEDTIMER_H

#include "qdfenwacore_export.h"

#include <QObject>

class QTimer;

// Fires on wall-clock boundaries: every whole multiple of the interval, shifted by
// the offset, in milliseconds since the epoch (UTC). A late expiry catches up on the
// next boundary instead of drifting.
class QD_FENWACORE_EXPORT FNSyncedTimer : public QObject
{
    Q_OBJECT

public:
    explicit FNSyncedTimer(QObject *parent = nullptr);

    // The next boundary strictly after time (ms since the epoch); −1 means now.
    // −1 as result while the interval is not positive.
    qint64 getTargetTime(qint64 time = -1) const;

public Q_SLOTS:
    void start();
    void start(int interval);
    void stop();
    void setInterval(int interval);
    void setOffset(int offset);

Q_SIGNALS:
    void timeout();

private Q_SLOTS:
    void slotTimeout();

private:
    qint64 m_targetTime = -1;
    int m_interval = -1;
    int m_offset = 0;
    QTimer *m_timer;
};

#endif // FNSYNCEDTIMER_H
