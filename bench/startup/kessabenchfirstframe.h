#ifndef KESSABENCHFIRSTFRAME_H
#define KESSABENCHFIRSTFRAME_H

#include <QtGlobal>

class QMainWindow;
class QString;

// The probe of the start-up case's child programs. Installed before the
// application object is made, it waits for the first frame of the program's
// QMainWindow to be painted, then writes to standard output, in steady-clock
// nanoseconds, when that frame was done and when the start-up pause began and
// ended (when the program told it), the window's size and its menus, and ends
// the process at once:
//
//   frame <ns>
//   pause <begin ns> <end ns>
//   size <width> <height>
//   <depth> menu <title> | <depth> action <text> | <depth> separator
namespace KessaBenchFirstFrame {

// Registers the probe to be installed by the application's constructor.
void install();

// The start-up pause begins (true) or ends (false).
void notePause(bool begins);

// Builds the menus a probe wrote, read from path, into the menu bar of window.
bool buildMenus(const QString &path, QMainWindow &window);

} // namespace KessaBenchFirstFrame

#endif // KESSABENCHFIRSTFRAME_H
