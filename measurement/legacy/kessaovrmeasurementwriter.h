#ifndef KESSAOVRMEASUREMENTWRITER_H
#define KESSAOVRMEASUREMENTWRITER_H

#include "kessawidgets_export.h"

#include <QString>
#include <QStringList>

class KessaOVRMeasurement;
class KessaOVRMeasurementSet;

// Writes the recordings of a parsed legacy data folder as measurement files,
// one per recording, named "<dataset>_<recording>.tvr". After a call,
// m_lastError is empty on success and holds the reason otherwise.
class KESSAWIDGETS_EXPORT KessaOVRMeasurementWriter
{
public:
    KessaOVRMeasurementWriter();

    // The dataset identifier made safe for a file name: "*", "/", "\" and
    // control characters become "_".
    QString getSanitizedDatasetID(QString datasetId) const;

    // The file name writeOVRMeasurements gives each recording of the set, in set
    // order; an empty name for a missing recording.
    QStringList getFileNames(const KessaOVRMeasurementSet *set) const;

    // Writes every recording of the set into the existing folder; stops at the
    // first failure, keeping the files written before it. Recordings that would
    // share a file name within the call get "_2", "_3", ... before the
    // extension; renamedFiles, when given, receives those file names, and
    // writtenFiles the names of the files written, also after a failure. A file
    // already on disk is replaced.
    bool writeOVRMeasurements(KessaOVRMeasurementSet *set, const QString &folder,
                              QStringList *renamedFiles = nullptr, QStringList *writtenFiles = nullptr);

    // Writes one recording to the complete path given.
    bool writeOVRMeasurement(KessaOVRMeasurement *recording, const QString &path);

    QString m_lastError;

private:
    QString getBaseName(const KessaOVRMeasurement *recording) const;
};

#endif // KESSAOVRMEASUREMENTWRITER_H
