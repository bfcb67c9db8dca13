// The program's own start-up (what kessa14-pc's main runs) with the first-frame
// probe, which also takes the span of the start-up pause.
#include "kessabenchfirstframe.h"
#include "kessastartup.h"

int main(int argc, char *argv[])
{
    KessaBenchFirstFrame::install();
    kessaStartUpPauseWatcher = KessaBenchFirstFrame::notePause;
    return kessaStartUp(argc, argv);
}
