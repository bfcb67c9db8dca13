#ifndef FNAPPLICATIONWATCHDOGWORKER_H
#define FNAPPLICATIONWATCHDOGWORKER_H

#include "qdfenwacore_export.h"

#include <QObject>
#include <QString>

class QMutex;
class QTimer;

// Runs in the watchdog's thread: consumes the run file on every check and ends
// the process when the file has been missing at more than three checks in a row.
class QD_FENWACORE_EXPORT FNApplicationWatchdogWorker : public QObject
{
    Q_OBJECT

public:
    static const int kDefaultCheckInterval = 60000;
    static const int kMaxMisses = 3;

    FNApplicationWatchdogWorker(const QString &runFilePath, QMutex *mutex,
                                int checkInterval = kDefaultCheckInterval);

private Q_SLOTS:
    void slotCheckWatchdog();

private:
    QTimer *m_checkTimer;
    QString m_runFilePath;
    int m_missCount = 0;
    QMutex *m_mutex;
};

#endif // FNAPPLICATIONWATCHDOGWORKER_H
