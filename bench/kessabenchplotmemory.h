#ifndef KESSABENCHPLOTMEMORY_H
#define KESSABENCHPLOTMEMORY_H

#include <QString>

// Case 13: the heap that plotted shape measurements hold beyond the measurements
// themselves, per plotted sample. Ten measurements of 10^6 samples are opened in
// the real main window, plotted and moved as a user does, in a fresh process;
// the reference is the same window's heap with the data set open and nothing
// plotted, measured in the same run.
class KessaBenchPlotMemory
{
public:
    static bool run(const QString &workFolder);
};

#endif // KESSABENCHPLOTMEMORY_H
