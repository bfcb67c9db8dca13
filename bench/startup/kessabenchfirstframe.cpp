/*
 * Times a program's first painted main-window frame and rebuilds that window's menus in another
 * program. A pre-routine puts an event filter on the application while it is constructed; the
 * filter catches the first frame, prints the report and ends the process, so install() has to run
 * before the application object exists. The pause times reach the report through two globals.
 * buildMenus() turns the menu lines of such a report back into menus.
 */
#include "kessabenchfirstframe.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

qint64 now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Both stay 0 when no pause is noted.
qint64 pauseBegin = 0;
qint64 pauseEnd = 0;

// Gives null for dialogs and other top-level widgets. Expose reaches a QWindow, which is no
// QWidget, so its widget is found through windowHandle().
QMainWindow *mainWindowOf(QObject *object)
{
    if (auto *widget = qobject_cast<QWidget *>(object))
        return qobject_cast<QMainWindow *>(widget->window());
    if (object->isWindowType()) {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->windowHandle() == object)
                return qobject_cast<QMainWindow *>(top);
        }
    }
    return nullptr;
}

// Depth starts at 0 in the menu bar: an entry of a top menu gets 1, one of its submenu 2.
void writeMenu(const QList<QAction *> &actions, int depth)
{
    for (const QAction *action : actions) {
        if (action->menu()) {
            std::printf("%d menu %s\n", depth, qPrintable(action->menu()->title()));
            writeMenu(action->menu()->actions(), depth + 1);
        } else if (action->isSeparator()) {
            std::printf("%d separator\n", depth);
        } else {
            std::printf("%d action %s\n", depth, qPrintable(action->text()));
        }
    }
}

[[noreturn]] void report(qint64 frame, QMainWindow *window)
{
    std::printf("frame %lld\n", frame);
    std::printf("pause %lld %lld\n", pauseBegin, pauseEnd);
    std::printf("size %d %d\n", window->width(), window->height());
    writeMenu(window->menuBar()->actions(), 0);
    // _Exit() need not flush stdio buffers, so without this a piped report could be lost.
    std::fflush(stdout);
    // Nothing after the first frame is timed; the program's exit is not.
    std::_Exit(0);
}

// A frame is painted while the window's expose or update request is handled;
// the probe handles those itself so that it sees where the frame ends.
class Probe : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            if (mainWindowOf(watched)) {
                if (!m_inside)
                    report(now(), mainWindowOf(watched)); // painted outside both: its start then
                m_painted = true;
            }
            break;
        case QEvent::Expose:
        case QEvent::UpdateRequest: {
            if (m_inside)
                break;
            QMainWindow *window = mainWindowOf(watched);
            if (!window)
                break;
            m_inside = true;
            // Paint events sent during this call come back through the filter with m_inside set
            // and only mark m_painted, so the time is taken after the whole frame.
            watched->event(event);
            m_inside = false;
            if (m_painted)
                report(now(), window);
            // The event has already been delivered; false would make Qt deliver it again.
            return true;
        }
        default:
            break;
        }
        return false;
    }

private:
    bool m_inside = false;
    bool m_painted = false;
};

void installProbe()
{
    QCoreApplication::instance()->installEventFilter(new Probe);
}

} // namespace

void KessaBenchFirstFrame::install()
{
    qAddPreRoutine(installProbe);
}

void KessaBenchFirstFrame::notePause(bool begins)
{
    (begins ? pauseBegin : pauseEnd) = now();
}

bool KessaBenchFirstFrame::buildMenus(const QString &path, QMainWindow &window)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QList<QMenu *> open;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        const int depth = line.section(QLatin1Char(' '), 0, 0).toInt();
        const QString kind = line.section(QLatin1Char(' '), 1, 1);
        const QString text = line.section(QLatin1Char(' '), 2);
        // The frame, pause and size lines have a number as their second word and drop out here.
        if (kind != QLatin1String("menu") && kind != QLatin1String("action") && kind != QLatin1String("separator"))
            continue;
        // With File and Recent open (size 2), a line of depth 1 closes Recent and lands in File.
        while (open.size() > depth)
            open.removeLast();
        if (kind == QLatin1String("menu"))
            open.append(open.isEmpty() ? window.menuBar()->addMenu(text) : open.last()->addMenu(text));
        else if (open.isEmpty())
            return false;
        else if (kind == QLatin1String("separator"))
            open.last()->addSeparator();
        else
            open.last()->addAction(text);
    }
    return true;
}
