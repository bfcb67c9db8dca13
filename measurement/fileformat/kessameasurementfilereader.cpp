/*
 * Holds the path for the concrete readers and lets it change between reads.
 */
#include "kessameasurementfilereader.h"

KessaMeasurementFileReader::KessaMeasurementFileReader(const QString &filepath)
    : m_filepath(filepath)
{
}

void KessaMeasurementFileReader::setFilepath(const QString &filepath)
{
    m_filepath = filepath;
}
