#ifndef KESSABENCHFOLDER_H
#define KESSABENCHFOLDER_H

#include <QString>

// Case 11: a big open folder. A file added to, deleted from and saved in a
// folder of thousands of files shown in the data-set panel, timed from the
// change on disk until the tree is updated and painted (the store's debounce
// left out and printed apart), against listing the folder and reading the one
// changed file; and the longest time the event loop did not come back, for
// each change and for the first opens of folders picked in the folder dialog
// (a large one, a small one with a large file that is no measurement, and
// the folder itself).
class KessaBenchFolder
{
public:
    // Returns whether the goals hold.
    static bool run(const QString &workFolder, int files, int rounds);
};

#endif // KESSABENCHFOLDER_H
