#ifndef KESSAOVRFILEIMPORTER_H
#define KESSAOVRFILEIMPORTER_H

#include "kessawidgets_export.h"

#include "fnlocaleunits.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class KessaOVRMeasurement;
class KessaOVRMeasurementSet;
class QTextStream;

// Reads one legacy OVR-7100 data folder into a KessaOVRMeasurementSet. One
// importer serves one import: lastError and the Y unit in effect carry over to
// the next call, and a set returned while lastError is not empty counts as a
// failed import.
class KESSAWIDGETS_EXPORT KessaOVRFileImporter
{
    Q_DECLARE_TR_FUNCTIONS(KessaOVRFileImporter)

public:
    static const char *const kOVRMagic;

    KessaOVRFileImporter();

    // A new set owned by the caller, or null.
    KessaOVRMeasurementSet *importOVRFile(QString path);

    bool parseHeaderLine(KessaOVRMeasurementSet *set, const QString &line, bool *done);
    bool parseLine(KessaOVRMeasurement *recording, const QString &line, bool *done);
    QStringList splitOVREntry(const QString &line) const;
    int parseYUnits(const QString &text) const;
    int parseXUnits(const QString &text) const;
    int parseYUnitsValue(const QString &text, bool *ok) const;
    QString normalizeRecordingName(QString name) const;

    // Both return true on a fault.
    bool parseRawData(KessaOVRMeasurementSet *set, QTextStream &stream);
    bool parseBarData(KessaOVRMeasurementSet *set, QTextStream &stream);

    void resampleSlipringShapeData(KessaOVRMeasurement *recording);
    void resampleSlipringPeakData(KessaOVRMeasurement *recording);

    int fieldIndex = 0;
    int headerIndex = 0;
    QString lastError;
    FNLocaleUnits units;

private:
    // Sets the Y unit of recording index, as its own block left it in effect.
    void useUnitsOf(int index);
    // Why a recording block just read cannot be imported, or an empty text.
    QString refusalOf(const KessaOVRMeasurement &recording, int number) const;

    // The Y unit the block being read names when it is neither "um" nor "mil".
    QString m_unknownUnit;
    // The number (from 1) of the recording whose block is being read.
    int m_recordingNumber = 0;

    // The Y unit in effect at the end of each recording block of the import: a
    // recording's data values are in the unit its own block names.
    QList<FNLocaleUnits::Units> m_recordingUnits;

    Q_DISABLE_COPY(KessaOVRFileImporter)
};

#endif // KESSAOVRFILEIMPORTER_H
