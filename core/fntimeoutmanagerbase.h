#ifndef FNTIMEOUTMANAGERBASE_H
#define FNTIMEOUTMANAGERBASE_H

#include "qdfenwacore_export.h"

#include <QObject>
#include <QTimer>

// Base of time-out checks: emits timeout() every check interval and keeps a
// time-out value for the derived class.
class QD_FENWACORE_EXPORT FNTimeoutManagerBase : public QObject
{
    Q_OBJECT

public:
    explicit FNTimeoutManagerBase(QObject *parent = nullptr);

    void start();
    void setCheckInterval(int interval);
    void setTimeout(int timeout);

Q_SIGNALS:
    void timeout();

protected:
    int getTimeout() const;

private:
    QTimer m_checkTimer;
    int m_timeout = 0;
};

#endif // FNTIMEOUTMANAGERBASE_H
