#ifndef KESSAFILEFACTORY_H
#define KESSAFILEFACTORY_H

#include "kessawidgets_export.h"

#include <QSharedPointer>
#include <QString>

class KessaFile;

namespace Kessa14FileFormat {
class File;
}

// Makes measurement-file records and knows the current file version and the
// file extension.
class KESSAWIDGETS_EXPORT KessaFileFactory
{
public:
    KessaFileFactory() = default;

    static unsigned int currentFileVersion();
    // "tvr", without a leading dot; one string for the whole process.
    static const QString &fileExtension();

    // Accepts every message that parsed; never null.
    static QSharedPointer<KessaFile> buildFromProtoBuf(const Kessa14FileFormat::File &message);
    // A default measurement in a record of the current file version.
    static QSharedPointer<KessaFile> create();
};

#endif // KESSAFILEFACTORY_H
