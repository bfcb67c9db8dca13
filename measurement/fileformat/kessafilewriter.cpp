/*
 * Stores the path for the concrete writers, or leaves it empty.
 */
#include "kessafilewriter.h"

KessaFileWriter::KessaFileWriter() = default;

KessaFileWriter::KessaFileWriter(const QString &filepath)
    : m_filepath(filepath)
{
}
