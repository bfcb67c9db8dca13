/*
 * Turns the lines of a text file into data words for the raw data source interface. open() has to
 * come first, as it attaches the stream to the file; read() then passes line after line to
 * parseLine() and keeps its place between calls.
 */
#include "kessarawdatasourcecsvfile.h"

#include <QStringList>

KessaRawDataSourceCSVFile::KessaRawDataSourceCSVFile(const QString &path)
    : m_file(path)
{
}

bool KessaRawDataSourceCSVFile::open()
{
    const bool opened = m_file.open(QIODevice::ReadOnly | QIODevice::Text);
    m_stream.setDevice(&m_file);
    return opened;
}

void KessaRawDataSourceCSVFile::close()
{
    m_stream.setDevice(nullptr);
    m_file.close();
}

int KessaRawDataSourceCSVFile::read(QList<unsigned int> &out, int count)
{
    count = wordsToRead(count);
    // The rewind happens only at the start of a call, so a call that meets the end of the file
    // returns fewer words than asked for. An empty file gives 0.
    if (m_stream.atEnd())
        m_stream.seek(0);
    int appended = 0;
    while (appended < count && !m_stream.atEnd()) {
        unsigned int word = 0;
        if (!parseLine(m_stream.readLine(), word))
            return -1;
        out.append(word);
        ++appended;
    }
    return appended;
}

bool KessaRawDataSourceCSVFile::parseLine(const QString &line, unsigned int &word) const
{
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() < 4)
        return false;
    bool ok = false;
    const int type = fields.at(3).toInt(&ok);
    if (!ok)
        return false;
    if (type == 1 || type == 2) {
        if (fields.size() != 5)
            return false;
        const int value = fields.at(4).toInt(&ok);
        word = kTriggerBit | unsigned(value);
        return ok;
    }
    const unsigned int sample = fields.at(1).toUInt(&ok);
    word = correctedSample(sample);
    return ok;
}
