/*
 * Builds file records in shared pointers, either from a parsed message or fresh with default
 * contents.
 */
#include "kessafilefactory.h"

#include "kessafile.h"
#include "kessafilefrompb.h"

namespace {
const unsigned int CurrentFileVersion = 1;
const QString FileExtension = QStringLiteral("tvr");
} // namespace

unsigned int KessaFileFactory::currentFileVersion()
{
    return CurrentFileVersion;
}

const QString &KessaFileFactory::fileExtension()
{
    return FileExtension;
}

QSharedPointer<KessaFile> KessaFileFactory::buildFromProtoBuf(const Kessa14FileFormat::File &message)
{
    return QSharedPointer<KessaFile>(new KessaFileFromPB(message));
}

QSharedPointer<KessaFile> KessaFileFactory::create()
{
    QSharedPointer<KessaFile> file(new KessaFile);
    // Only a fresh record gets the current version; one built from a message keeps the version
    // stored there.
    file->version = CurrentFileVersion;
    return file;
}
