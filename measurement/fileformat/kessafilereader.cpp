/*
 * Stores the path for the concrete readers; nothing is opened here.
 */
#include "kessafilereader.h"

KessaFileReader::KessaFileReader(const QString &filepath)
    : m_filepath(filepath)
{
}
