#ifndef FNAPPLICATIONWATCHDOG_H
#define FNAPPLICATIONWATCHDOG_H

#include "fnapplicationwatchdogworker.h"
#include "qdfenwacore_export.h"

#include <QObject>
#include <QString>

#include <memory>

class QMutex;
class QThread;
class QTimer;

// Ends the process when the thread that owns it stops serving its event loop:
// that thread re-creates a run file on a timer, and a worker in a thread of its
// own consumes it and exits the process after more than three misses in a row.
// The run file "<name>.run" lies in the per-user runtime folder.
class QD_FENWACORE_EXPORT FNApplicationWatchdog : public QObject
{
    Q_OBJECT

public:
    static const int kDefaultTriggerInterval = 9999;

    explicit FNApplicationWatchdog(const QString &name, int triggerInterval = kDefaultTriggerInterval,
                                   int checkInterval = FNApplicationWatchdogWorker::kDefaultCheckInterval);
    ~FNApplicationWatchdog() override;

    void start();
    QString getRunFilePath() const;

private Q_SLOTS:
    void slotTriggerWatchdog();

private:
    QString m_runFilePath;
    QThread *m_thread;
    QTimer *m_triggerTimer;
    std::unique_ptr<QMutex> m_mutex;
    FNApplicationWatchdogWorker *m_worker;
};

#endif // FNAPPLICATIONWATCHDOG_H
