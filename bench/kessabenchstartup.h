#ifndef KESSABENCHSTARTUP_H
#define KESSABENCHSTARTUP_H

#include <QString>

// Case: the program's start-up, from process start to the main window's first
// painted frame with the start-up pause left out (and printed apart), against
// a bare Qt program that shows a QMainWindow of the same size and menus. Both
// run as child processes (startup/), each round a fresh process.
class KessaBenchStartup
{
public:
    // Returns whether the goal holds.
    static bool run(const QString &workFolder, int rounds);
};

#endif // KESSABENCHSTARTUP_H
