#ifndef KESSAMEASUREMENTPROTOBUFREADER_H
#define KESSAMEASUREMENTPROTOBUFREADER_H

#include "kessawidgets_export.h"
#include "kessameasurementfilereader.h"

namespace Kessa14FileFormat {
class File;
}

// Reads a measurement file (one File message) and sets the measurement's file
// name and absolute path from the path it read.
class KESSAWIDGETS_EXPORT KessaMeasurementProtoBufReader : public KessaMeasurementFileReader
{
public:
    explicit KessaMeasurementProtoBufReader(const QString &filepath);

    QSharedPointer<KessaFile> readMeasurementFile() override;
    QString getLastError() override;
    virtual ~KessaMeasurementProtoBufReader();

    bool readPBMeasurementFile(Kessa14FileFormat::File &message);

private:
    QString m_lastError;
};

#endif // KESSAMEASUREMENTPROTOBUFREADER_H
