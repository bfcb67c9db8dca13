/*
 * Holds the path for the concrete writers and defines their base's virtual destructor.
 */
#include "kessameasurementfilewriter.h"

KessaMeasurementFileWriter::KessaMeasurementFileWriter() = default;

KessaMeasurementFileWriter::KessaMeasurementFileWriter(const QString &filepath)
    : m_filepath(filepath)
{
}

KessaMeasurementFileWriter::~KessaMeasurementFileWriter() = default;
