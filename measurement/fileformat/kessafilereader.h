#ifndef KESSAFILEREADER_H
#define KESSAFILEREADER_H

#include "kessawidgets_export.h"

#include <QSharedPointer>
#include <QString>

class KessaFile;

// Reads one file record.
class KESSAWIDGETS_EXPORT KessaFileReader
{
public:
    explicit KessaFileReader(const QString &filepath);

    // Null on failure, with the reason in getLastError().
    virtual QSharedPointer<KessaFile> readFile() = 0;
    virtual QString getLastError() = 0;

protected:
    // Readers are used by their own type, never deleted through this base.
    ~KessaFileReader() = default;

    QString m_filepath;
};

#endif // KESSAFILEREADER_H
