#ifndef KESSAMEASUREMENTFILEREADER_H
#define KESSAMEASUREMENTFILEREADER_H

#include "kessawidgets_export.h"

#include <QSharedPointer>
#include <QString>

class KessaFile;

// Reads one measurement file into a file record.
class KESSAWIDGETS_EXPORT KessaMeasurementFileReader
{
public:
    explicit KessaMeasurementFileReader(const QString &filepath);

    // Points the reader at another file; an earlier last-error text stays.
    void setFilepath(const QString &filepath);

    // Null on failure, with the reason in getLastError().
    virtual QSharedPointer<KessaFile> readMeasurementFile() = 0;
    virtual QString getLastError() = 0;

protected:
    // Readers are used by their own type, never deleted through this base.
    ~KessaMeasurementFileReader() = default;

    QString m_filepath;
};

#endif // KESSAMEASUREMENTFILEREADER_H
