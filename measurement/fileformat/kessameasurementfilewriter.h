#ifndef KESSAMEASUREMENTFILEWRITER_H
#define KESSAMEASUREMENTFILEWRITER_H

#include "kessawidgets_export.h"

#include <QSharedPointer>
#include <QString>

class KessaMeasurement;

// Writes one measurement to a file. Callers set the path, whether a missing
// folder is created and whether a link at the path is replaced itself before they
// write.
class KESSAWIDGETS_EXPORT KessaMeasurementFileWriter
{
public:
    KessaMeasurementFileWriter();
    explicit KessaMeasurementFileWriter(const QString &filepath);
    virtual ~KessaMeasurementFileWriter();

    // The pointer must not be null.
    virtual bool writeMeasurement(QSharedPointer<KessaMeasurement> measurement) = 0;
    virtual QString getLastError() = 0;

    QString m_filepath;
    bool m_createPath = false;
    // Otherwise the file a link leads to gets the measurement.
    bool m_replaceLink = false;
};

#endif // KESSAMEASUREMENTFILEWRITER_H
