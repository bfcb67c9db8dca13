/*
 * Reads recorded words from a file, sending samples through the correction table and leaving
 * triggers as they are. open() must succeed before read() can deliver words.
 */
#include "kessarawdatasourcebinaryfile.h"

#include <QtEndian>

KessaRawDataSourceBinaryFile::KessaRawDataSourceBinaryFile(const QString &path)
    : m_file(path)
{
}

bool KessaRawDataSourceBinaryFile::open()
{
    return m_file.open(QIODevice::ReadOnly);
}

void KessaRawDataSourceBinaryFile::close()
{
    m_file.close();
}

int KessaRawDataSourceBinaryFile::read(QList<unsigned int> &out, int count)
{
    count = wordsToRead(count);
    // One read for the whole request; a trailing part of a word ends the stream.
    const QByteArray bytes = m_file.read(qint64(count) * 4);
    const int words = bytes.size() / 4;
    const uchar *data = reinterpret_cast<const uchar *>(bytes.constData());
    for (int i = 0; i < words; ++i) {
        // Bytes 01 00 00 80 become 0x80000001, a trigger, whatever the host's byte order.
        const quint32 word = qFromLittleEndian<quint32>(data + 4 * i);
        out.append((word & kTriggerBit) ? word : correctedSample(word));
    }
    // Fewer than requested near the end, 0 once nothing is left.
    return words;
}
