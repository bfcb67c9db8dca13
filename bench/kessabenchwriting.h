#ifndef KESSABENCHWRITING_H
#define KESSABENCHWRITING_H

#include <QString>

// Case 2: measurement files through the measurement writer, against the same
// file steps done by hand: a temporary file next to the target, one
// SerializeToArray, one write, the writer's sync, and the rename.
class KessaBenchWriting
{
public:
    static bool run(const QString &workFolder, int files, int rounds);
};

#endif // KESSABENCHWRITING_H
