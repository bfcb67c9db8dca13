/*
 * Precomputes the corrected value of each 12-bit count, with negative results raised to 0.
 */
#include "kessarawdatasource.h"

#include <QtGlobal>

KessaRawDataSource::KessaRawDataSource()
{
    for (int i = 0; i < 4096; ++i)
        m_correction[i] = unsigned(qMax(0, qRound(i * m_gain + m_offset)));
}

KessaRawDataSource::~KessaRawDataSource() = default;
