#ifndef FNRETRYTIMER_H
#define FNRETRYTIMER_H

#include "qdfenwacore_export.h"

#include <QObject>
#include <QTimer>

class QRandomGenerator;

// Paces the retries of a task that can fail: a randomised exponential back-off
// with a cap. The owner runs the task on timeout() and reports its outcome.
class QD_FENWACORE_EXPORT FNRetryTimer : public QObject
{
    Q_OBJECT

public:
    explicit FNRetryTimer(QObject *parent = nullptr);

    void setSlotInterval(int interval);
    void setMaxInterval(int interval);
    quint8 getFailureCount() const;
    // The back-off delay after failureCount failures: uniform below
    // 2^(failureCount + 1) × slotInterval, at most maxInterval.
    static int backoffDelay(quint8 failureCount, int slotInterval, int maxInterval,
                            QRandomGenerator &generator);

public Q_SLOTS:
    void executeTask();
    void reportSuccess();
    void reportFailure();
    void reportStatus(bool success);
    void reportStatus(quint8 code);

Q_SIGNALS:
    void timeout();

private:
    QTimer m_retryTimer;
    quint8 m_failureCount = 0;
    int m_slotInterval = 1000;
    int m_maxInterval = 120000;
};

#endif // FNRETRYTIMER_H
