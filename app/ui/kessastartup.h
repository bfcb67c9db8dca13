#ifndef KESSASTARTUP_H
#define KESSASTARTUP_H

#include <QtGlobal>

class QMessageLogContext;
class QString;

// The program's start: application identity, splash screen, language, the main
// window shown maximised, and the event loop. Returns the loop's exit code.
int kessaStartUp(int argc, char *argv[]);

// When set, called with true just before the start-up pause and with false
// just after it, so that a timing of the start-up can leave the pause out.
extern void (*kessaStartUpPauseWatcher)(bool begins);

// The splash screen's time alone before the window is built, and the pause itself:
// events are processed meanwhile.
int startUpPauseMs();
void startUpPause();

// The first application name and the version, "1.10".
void setApplicationInfo();

// Where the user's settings file is there but no regular file (a FIFO would hold
// the first read of the settings), points the settings at a fresh folder for the
// rest of the run, leaving that file as it is, and returns its path; otherwise
// returns an empty text. Called before anything reads the settings.
QString kessaRefuseIrregularSettingsFile();

// A message handler writing to standard error; kept for debugging, not installed.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

#endif // KESSASTARTUP_H
