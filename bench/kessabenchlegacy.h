#ifndef KESSABENCHLEGACY_H
#define KESSABENCHLEGACY_H

#include <QString>

// Case 3: a large generated OVR-7100 data folder through the legacy importer,
// against reading its lines and splitting them on their separators.
class KessaBenchLegacy
{
public:
    static bool run(const QString &workFolder, qint64 bytes, int rounds);
};

#endif // KESSABENCHLEGACY_H
