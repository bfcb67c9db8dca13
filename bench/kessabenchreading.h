#ifndef KESSABENCHREADING_H
#define KESSABENCHREADING_H

#include <QString>

// Case 1: a folder of measurement files through the measurement reader, against
// parsing the same bytes only, and parsing plus copying every list into QLists.
// The peak memory of holding all records, as a data set does, is measured in a
// process of its own.
class KessaBenchReading
{
public:
    // Returns whether the goals hold.
    static bool run(const QString &workFolder, int files, int rounds);

    // The child process: reads every file of folder, keeps every record and
    // prints its resident set sizes.
    static int holdAll(const QString &folder);
};

#endif // KESSABENCHREADING_H
