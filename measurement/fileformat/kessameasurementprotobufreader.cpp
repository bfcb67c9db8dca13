#include "kessameasurementprotobufreader.h"

#include "kessa14fileformat.pb.h"
#include "kessafile.h"
#include "kessafilefactory.h"
#include "kessapbfileaccess.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// The parser grows a repeated field by doubling it, a copy of the samples read
// so far each time. The sample arrays get room for as many samples as the file
// can hold (each takes a tag byte and at least one more) before the parse; its
// clearing of the message keeps that room and drops the fields' presence. The
// room stops at some millions of samples (a larger field grows on from there),
// so that a huge or broken file claims no more than that in advance.
const int kMostReservedSamples = 8 * 1024 * 1024;

void reserveSamples(google::protobuf::Message &message, int bytes)
{
    Kessa14FileFormat::Measurement *measurement =
        static_cast<Kessa14FileFormat::File &>(message).mutable_measurement();
    const int samples = std::min(bytes / 2, kMostReservedSamples);
    measurement->mutable_rawdata()->mutable_data()->Reserve(samples);
    measurement->mutable_shapedata()->mutable_data()->Reserve(samples);
}

} // namespace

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
    switch (KessaPBFileAccess::parse(m_filepath, message, m_lastError, reserveSamples)) {
    case KessaPBFileAccess::Result::Parsed:
        m_lastFailure = Failure::None;
        return true;
    case KessaPBFileAccess::Result::OpenFailed:
        m_lastFailure = Failure::Opening;
        return false;
    case KessaPBFileAccess::Result::NotRegular:
        m_lastFailure = Failure::NotRegular;
        return false;
    case KessaPBFileAccess::Result::ParseFailed:
        m_lastFailure = Failure::Parsing;
        return false;
    }
    return false;
}
