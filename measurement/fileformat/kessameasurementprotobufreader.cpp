#include "kessameasurementprotobufreader.h"

#include "kessa14fileformat.pb.h"
#include "kessafile.h"
#include "kessafilefactory.h"
#include "kessapbfileaccess.h"

#include <QFileInfo>

KessaMeasurementProtoBufReader::KessaMeasurementProtoBufReader(const QString &filepath)
    : KessaMeasurementFileReader(filepath)
{
}

KessaMeasurementProtoBufReader::~KessaMeasurementProtoBufReader() = default;

QSharedPointer<KessaFile> KessaMeasurementProtoBufReader::readMeasurementFile()
{
    KessaPBFileAccess::ReadingArena arena;
    auto *message = google::protobuf::Arena::CreateMessage<Kessa14FileFormat::File>(arena.arena());
    if (!readPBMeasurementFile(*message))
        return QSharedPointer<KessaFile>();

    QSharedPointer<KessaFile> file = KessaFileFactory::buildFromProtoBuf(*message);
    const QFileInfo info(m_filepath);
    file->measurement.fileName = info.fileName();
    file->measurement.filePath = info.absoluteFilePath();
    return file;
}

QString KessaMeasurementProtoBufReader::getLastError()
{
    return m_lastError;
}

bool KessaMeasurementProtoBufReader::readPBMeasurementFile(Kessa14FileFormat::File &message)
{
    return KessaPBFileAccess::parse(m_filepath, message, m_lastError);
}
