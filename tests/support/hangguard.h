#ifndef HANGGUARD_H
#define HANGGUARD_H

#include <QCoreApplication>
#include <QTimer>

// Ends every event loop of the thread once a case has waited far too long, so
// that a wait which never returns fails its case instead of hanging the run:
//     HangGuard guard;
//     ... nested exec() ...
//     QVERIFY(!guard.hung());
class HangGuard
{
public:
    explicit HangGuard(int ms = 10000)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_hung = true;
            QCoreApplication::exit(1); // leaves every loop of the thread
        });
        m_timer.start(ms);
    }

    bool hung() const { return m_hung; }

private:
    QTimer m_timer;
    bool m_hung = false;
};

#endif // HANGGUARD_H
