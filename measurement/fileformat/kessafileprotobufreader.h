#ifndef KESSAFILEPROTOBUFREADER_H
#define KESSAFILEPROTOBUFREADER_H

#include "kessawidgets_export.h"
#include "kessafilereader.h"

namespace Kessa14FileFormat {
class File;
}

// Reads a file record; the measurement's path is the one given, unchanged.
class KESSAWIDGETS_EXPORT KessaFileProtoBufReader : public KessaFileReader
{
public:
    explicit KessaFileProtoBufReader(const QString &filepath);

    QSharedPointer<KessaFile> readFile() override;
    QString getLastError() override;
    virtual ~KessaFileProtoBufReader();

    bool readPBFile(Kessa14FileFormat::File &message);

private:
    QString m_lastError;
};

#endif // KESSAFILEPROTOBUFREADER_H
