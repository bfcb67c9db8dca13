#ifndef KESSAMEASUREMENTFILEREADER_H
#define KESSAMEASUREMENTFILEREADER_H

#include "kessawidgets_export.h"

#include <QMetaType>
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

    // What kept the last file from being read, for a caller that chooses what
    // to tell the user: a kind to compare, where the error is a text.
    enum class Failure { None, Opening, NotRegular, Parsing };
    Failure getLastFailure() const { return m_lastFailure; }

protected:
    // Readers are used by their own type, never deleted through this base.
    ~KessaMeasurementFileReader() = default;

    QString m_filepath;
    Failure m_lastFailure = Failure::None;
};

Q_DECLARE_METATYPE(KessaMeasurementFileReader::Failure)

#endif // KESSAMEASUREMENTFILEREADER_H
