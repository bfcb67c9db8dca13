#ifndef KESSAWAITCURSOR_H
#define KESSAWAITCURSOR_H

#include <QApplication>
#include <QCursor>

// Shows the wait cursor while parsing or writing blocks the GUI thread; restore()
// ends it early, before a message box asks the user something.
class KessaWaitCursor
{
public:
    KessaWaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~KessaWaitCursor() { restore(); }

    void restore()
    {
        if (m_active)
            QApplication::restoreOverrideCursor();
        m_active = false;
    }

private:
    Q_DISABLE_COPY(KessaWaitCursor)

    bool m_active = true;
};

#endif // KESSAWAITCURSOR_H
