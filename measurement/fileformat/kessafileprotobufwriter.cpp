/*
 * Turns a file record into its protobuf message and saves that at the path, creating the folder
 * first when asked to. Both writeFile overloads end in the one that takes a reference.
 */
#include "kessafileprotobufwriter.h"

#include "kessafile.h"
#include "kessanativefilename.h"
#include "kessapbfile.h"
#include "kessapbfileaccess.h"

#include <QFileInfo>

// Leaves the path empty, so m_filepath must be set before writing.
KessaFileProtoBufWriter::KessaFileProtoBufWriter() = default;

KessaFileProtoBufWriter::KessaFileProtoBufWriter(const QString &filepath)
    : KessaFileWriter(filepath)
{
}

KessaFileProtoBufWriter::~KessaFileProtoBufWriter() = default;

bool KessaFileProtoBufWriter::writeFile(QSharedPointer<KessaFile> file)
{
    return writeFile(*file);
}

QString KessaFileProtoBufWriter::getLastError()
{
    return m_lastError;
}

// A relative path counts from the current folder: with m_createPath set, "out/a.tvr" makes "out"
// there.
bool KessaFileProtoBufWriter::writeFile(const KessaFile &file)
{
    // When the folder cannot be made, opening the file reports it.
    if (m_createPath)
        KessaNativeFileName::makePath(QFileInfo(m_filepath).absolutePath());

    const KessaPBFile message(file);
    KessaPBFileAccess::save(m_filepath, message, QStringLiteral("Opening file to write failed"),
                            m_lastError);
    return m_lastError.isEmpty();
}
