#ifndef KESSABENCHWINDOW_H
#define KESSABENCHWINDOW_H

#include <QString>
#include <QStringList>

// Case 12: the main window driven as a user drives it, with one and three plotted
// shape measurements: hover moves, zoom and pan drags, rotations and a unit
// switch through the window system's path and the program's actions, every step
// timed until the window is idle. The reference is the same window with the
// same points on plain Qwt curves, driven by the same events.
class KessaBenchWindow
{
public:
    static bool run(const QString &workFolder, int rounds);
    // One side of a configuration in a process of its own ("window-side").
    static int side(const QStringList &arguments);
};

#endif // KESSABENCHWINDOW_H
