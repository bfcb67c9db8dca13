/*
 * Turns a measurement into a protobuf File message and saves it at m_filepath. The shared-pointer
 * overload passes on to the reference one, which makes the target's folder when m_createPath is
 * set, fills a KessaFile record, builds the message from it and hands that to
 * KessaPBFileAccess::save. Failure texts collect in m_lastError, which also decides the result of
 * the save.
 */
#include "kessameasurementprotobufwriter.h"

#include "kessafailurereason.h"
#include "kessafile.h"
#include "kessanativefilename.h"
#include "kessapbfile.h"
#include "kessapbfileaccess.h"

#include <QFileInfo>

#include <cerrno>

KessaMeasurementProtoBufWriter::KessaMeasurementProtoBufWriter() = default;

KessaMeasurementProtoBufWriter::KessaMeasurementProtoBufWriter(const QString &filepath)
    : KessaMeasurementFileWriter(filepath)
{
}

KessaMeasurementProtoBufWriter::~KessaMeasurementProtoBufWriter() = default;

bool KessaMeasurementProtoBufWriter::writeMeasurement(QSharedPointer<KessaMeasurement> measurement)
{
    // The pointer is dereferenced here, so it must not be null.
    return writeMeasurement(*measurement);
}

QString KessaMeasurementProtoBufWriter::getLastError()
{
    return m_lastError;
}

bool KessaMeasurementProtoBufWriter::writeMeasurement(const KessaMeasurement &measurement)
{
    // The save writes its new file next to the target, so the folder has to be there first.
    if (m_createPath) {
        if (!KessaNativeFileName::makePath(QFileInfo(m_filepath).absolutePath())) {
            m_lastError = QStringLiteral("Writing file failed: ") + KessaFailureReason::of(errno);
            return false;
        }
    }

    // The record shares the data objects; take them through the getters so a
    // subclass that supplies its own series gets those written.
    KessaFile record;
    record.version = measurement.fileVersion;
    // This copy has to come before the getter lines below; after them it would overwrite the
    // series they supply.
    record.measurement = measurement;
    record.measurement.rawData = measurement.getRawData();
    record.measurement.shapeData = measurement.getShapeData();
    record.measurement.barData = measurement.getBarData();
    record.measurement.triggerData = measurement.getTriggerData();
    record.measurement.errorData = measurement.getErrorData();
    record.measurement.sensorUtils = measurement.getSensorUtils();
    record.measurement.vtirData = measurement.getVtirData();

    const KessaPBFile message(record);
    KessaPBFileAccess::save(m_filepath, message, QStringLiteral("Writing file failed"), m_lastError,
                            m_replaceLink ? KessaSafeFile::Links::Replace : KessaSafeFile::Links::Follow);
    return m_lastError.isEmpty();
}
