/*
 * Parses the file at the path into a message, has the factory build a record from it and adds the
 * file's name and path. The message lives only for the duration of the read.
 */
#include "kessafileprotobufreader.h"

#include "kessa14fileformat.pb.h"
#include "kessafile.h"
#include "kessafilefactory.h"
#include "kessapbfileaccess.h"

#include <QFileInfo>

KessaFileProtoBufReader::KessaFileProtoBufReader(const QString &filepath)
    : KessaFileReader(filepath)
{
}

KessaFileProtoBufReader::~KessaFileProtoBufReader() = default;

QSharedPointer<KessaFile> KessaFileProtoBufReader::readFile()
{
    Kessa14FileFormat::File message;
    if (!readPBFile(message))
        return QSharedPointer<KessaFile>();

    QSharedPointer<KessaFile> file = KessaFileFactory::buildFromProtoBuf(message);
    // For a path "data/a.tvr" the name becomes "a.tvr".
    file->measurement.fileName = QFileInfo(m_filepath).fileName();
    file->measurement.filePath = m_filepath;
    return file;
}

QString KessaFileProtoBufReader::getLastError()
{
    return m_lastError;
}

bool KessaFileProtoBufReader::readPBFile(Kessa14FileFormat::File &message)
{
    // Any result other than Parsed counts as failure, which readFile turns into a null pointer.
    return KessaPBFileAccess::parse(m_filepath, message, m_lastError) == KessaPBFileAccess::Result::Parsed;
}
