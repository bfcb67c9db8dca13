#ifndef KESSAMEASUREMENTPROTOBUFWRITER_H
#define KESSAMEASUREMENTPROTOBUFWRITER_H

#include "kessawidgets_export.h"
#include "kessameasurementfilewriter.h"

// Writes a measurement as a measurement file of the version it was read in (0
// for one made here). A failed write leaves an existing file untouched. The
// result is true exactly when the last-error text is empty, so a writer that
// failed once keeps failing.
class KESSAWIDGETS_EXPORT KessaMeasurementProtoBufWriter : public KessaMeasurementFileWriter
{
public:
    KessaMeasurementProtoBufWriter();
    explicit KessaMeasurementProtoBufWriter(const QString &filepath);
    ~KessaMeasurementProtoBufWriter() override;

    bool writeMeasurement(QSharedPointer<KessaMeasurement> measurement) override;
    QString getLastError() override;
    virtual bool writeMeasurement(const KessaMeasurement &measurement);

private:
    QString m_lastError;
};

#endif // KESSAMEASUREMENTPROTOBUFWRITER_H
