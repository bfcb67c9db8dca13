#ifndef KESSAFILEWRITER_H
#define KESSAFILEWRITER_H

#include "kessawidgets_export.h"

#include <QSharedPointer>
#include <QString>

class KessaFile;

// Writes one file record. Callers set the path and whether a missing folder
// is created before they write.
class KESSAWIDGETS_EXPORT KessaFileWriter
{
public:
    KessaFileWriter();
    explicit KessaFileWriter(const QString &filepath);

    // The pointer must not be null.
    virtual bool writeFile(QSharedPointer<KessaFile> file) = 0;
    virtual QString getLastError() = 0;

    QString m_filepath;
    bool m_createPath = false;

protected:
    // Writers are used by their own type, never deleted through this base.
    ~KessaFileWriter() = default;
};

#endif // KESSAFILEWRITER_H
