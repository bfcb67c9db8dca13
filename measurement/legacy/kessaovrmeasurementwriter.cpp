/*
 * Turns the recordings of a set into measurement files in one folder. getFileNames works out the
 * names for the whole set first, since a name depends on those given out before it, and
 * writeOVRMeasurements then converts and writes the recordings in the same order. The first
 * failure ends the run with its text in m_lastError, and files already written stay on disk.
 */
#include "kessaovrmeasurementwriter.h"

#include "kessafilefactory.h"
#include "kessameasurementfromovr.h"
#include "kessameasurementprotobufwriter.h"
#include "kessaovrmeasurement.h"
#include "kessaovrmeasurementset.h"

#include <QFile>
#include <QSet>

namespace {

// Longest file name most file systems take, in bytes of the local encoding.
const int kMaxFileNameBytes = 255;

// The names in used must already be in lower case, as getFileNames stores them, or a clash goes
// unnoticed.
QString uniqueFileName(const QString &base, const QString &extension, const QSet<QString> &used)
{
    // Compared without case: on FAT and NTFS drives the names would still clash.
    QString name = base + extension;
    // Numbering starts at 2 for the second holder of a name: base "A_1" gives "A_1", then "A_1_2",
    // then "A_1_3", each followed by the extension.
    for (int n = 2; used.contains(name.toLower()); ++n)
        name = base + QLatin1Char('_') + QString::number(n) + extension;
    return name;
}

} // namespace

KessaOVRMeasurementWriter::KessaOVRMeasurementWriter() = default;

QString KessaOVRMeasurementWriter::getSanitizedDatasetID(QString datasetId) const
{
    // Different IDs can end up equal, as "a/b" and "a*b" both become "a_b"; uniqueFileName keeps
    // their files apart.
    datasetId.replace(QLatin1Char('*'), QLatin1Char('_'));
    datasetId.replace(QLatin1Char('/'), QLatin1Char('_'));
    datasetId.replace(QLatin1Char('\\'), QLatin1Char('_'));
    // A NUL would cut the name short when handed to the file system.
    for (QChar &c : datasetId) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return datasetId;
}

QString KessaOVRMeasurementWriter::getBaseName(const KessaOVRMeasurement *recording) const
{
    return getSanitizedDatasetID(recording->DatasetID) + QLatin1Char('_') + recording->RecordingName;
}

QStringList KessaOVRMeasurementWriter::getFileNames(const KessaOVRMeasurementSet *set) const
{
    QStringList names;
    if (!set)
        return names;
    const QString extension = QLatin1Char('.') + KessaFileFactory::fileExtension();
    QSet<QString> usedNames;
    for (const KessaOVRMeasurement *recording : set->Recordings) {
        if (!recording) {
            // The empty entry keeps names and Recordings index for index, which
            // writeOVRMeasurements relies on when it looks up names.at(i).
            names.append(QString());
            continue;
        }
        const QString name = uniqueFileName(getBaseName(recording), extension, usedNames);
        usedNames.insert(name.toLower());
        names.append(name);
    }
    return names;
}

bool KessaOVRMeasurementWriter::writeOVRMeasurements(KessaOVRMeasurementSet *set, const QString &folder,
                                                     QStringList *renamedFiles, QStringList *writtenFiles)
{
    if (renamedFiles)
        renamedFiles->clear();
    if (writtenFiles)
        writtenFiles->clear();

    // A null set counts as an empty one: nothing is written and the result is true.
    const QList<KessaOVRMeasurement *> recordings = set ? set->Recordings : QList<KessaOVRMeasurement *>();
    const QStringList names = getFileNames(set);
    const QString extension = QLatin1Char('.') + KessaFileFactory::fileExtension();
    KessaMeasurementProtoBufWriter writer(folder);

    for (int i = 0; i < recordings.size(); ++i) {
        const KessaOVRMeasurement *recording = recordings.at(i);
        if (!recording)
            continue;
        const QString &name = names.at(i);
        // The limit applies to the encoded name: in UTF-8, 130 letters of two bytes each take 260
        // bytes and are refused.
        if (QFile::encodeName(name).size() > kMaxFileNameBytes) {
            m_lastError = QStringLiteral("File name too long: ") + name;
            return false;
        }
        // A difference from the plain name means uniqueFileName added a number. The name is noted
        // before the write, so after a failure it can be in renamedFiles but not in writtenFiles.
        if (renamedFiles && name != getBaseName(recording) + extension)
            renamedFiles->append(name);

        const QSharedPointer<KessaMeasurement> measurement = QSharedPointer<KessaMeasurement>(new KessaMeasurementFromOVR(*recording));
        // One writer serves the whole set, so its target has to be set anew before each write.
        writer.m_filepath = folder + QLatin1Char('/') + name;
        if (!writer.writeMeasurement(measurement)) {
            m_lastError = writer.getLastError();
            return false;
        }
        if (writtenFiles)
            writtenFiles->append(name);
    }

    m_lastError.clear();
    return true;
}

// Takes the path as given, without building a name or checking its length. The recording is
// dereferenced at once and must not be null.
bool KessaOVRMeasurementWriter::writeOVRMeasurement(KessaOVRMeasurement *recording, const QString &path)
{
    const QSharedPointer<KessaMeasurement> measurement = QSharedPointer<KessaMeasurement>(new KessaMeasurementFromOVR(*recording));
    KessaMeasurementProtoBufWriter writer(path);
    writer.m_filepath = path;
    const bool written = writer.writeMeasurement(measurement);
    m_lastError = written ? QString() : writer.getLastError();
    return written;
}
