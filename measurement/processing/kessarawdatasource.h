#ifndef KESSARAWDATASOURCE_H
#define KESSARAWDATASOURCE_H

#include "kessawidgets_export.h"

#include <QList>

// A recorded stream of sensor words: bit 31 clear is a sample (low 12 bits the
// ADC count), bit 31 set a distance-encoder trigger with its time in bits 0..30.
class KESSAWIDGETS_EXPORT KessaRawDataSource
{
public:
    KessaRawDataSource();
    virtual ~KessaRawDataSource();

    // Appends up to count words (100 when count is negative); returns how many.
    virtual int read(QList<unsigned int> &out, int count) = 0;
    virtual void flush() = 0;

    static const unsigned int kTriggerBit = 0x80000000u;

protected:
    static int wordsToRead(int count) { return count < 0 ? 100 : count; }
    unsigned int correctedSample(unsigned int word) const { return m_correction[word & 0xFFFu]; }

private:
    unsigned int m_correction[4096];
    double m_gain = 1.0;
    double m_offset = 0.0;
};

#endif // KESSARAWDATASOURCE_H
