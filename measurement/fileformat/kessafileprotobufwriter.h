#ifndef KESSAFILEPROTOBUFWRITER_H
#define KESSAFILEPROTOBUFWRITER_H

#include "kessawidgets_export.h"
#include "kessafilewriter.h"

// Writes a file record with the version it holds. A failed write leaves an
// existing file untouched. The result is true exactly when the last-error text
// is empty, so a writer that failed once keeps failing.
class KESSAWIDGETS_EXPORT KessaFileProtoBufWriter : public KessaFileWriter
{
public:
    KessaFileProtoBufWriter();
    explicit KessaFileProtoBufWriter(const QString &filepath);

    bool writeFile(QSharedPointer<KessaFile> file) override;
    QString getLastError() override;
    virtual ~KessaFileProtoBufWriter();
    virtual bool writeFile(const KessaFile &file);

private:
    QString m_lastError;
};

#endif // KESSAFILEPROTOBUFWRITER_H
