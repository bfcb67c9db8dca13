#include "kessacsvmeasurement.h"

#include <QFile>
#include <QTextStream>
#include <QVector>

namespace {

const quint32 TriggerMark = 0x80000000u;

// One line as a raw-sample word; false when a needed field is not a number.
bool parseLine(const QString &line, quint32 &word)
{
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() < 5)
        return false;
    bool ok = false;
    const int mark = fields.at(2).toInt(&ok, 10);
    if (!ok)
        return false;
    const int high = fields.at(3).toInt(&ok, 10);
    if (!ok)
        return false;
    const int low = fields.at(4).toInt(&ok, 10);
    if (!ok)
        return false;
    // Wider arithmetic, then the 32-bit two's complement of the result.
    const qint64 value = 4096 - 256 * qint64(high) - qint64(low);
    word = quint32(value) | ((mark == 1 || mark == 2) ? TriggerMark : 0u);
    return true;
}

int sampleValue(quint32 word)
{
    return int(word & ~TriggerMark);
}

bool isMark(quint32 word)
{
    return word & TriggerMark;
}

} // namespace

KessaCSVMeasurement::KessaCSVMeasurement(int samplesPerTrigger)
    : m_samplesPerTrigger(samplesPerTrigger)
{
}

bool KessaCSVMeasurement::loadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;

    QVector<quint32> words;
    QTextStream in(&file);
    QString line;
    while (in.readLineInto(&line)) {
        // Blank lines (an editor's trailing newlines) carry no sample.
        if (line.isEmpty())
            continue;
        quint32 word = 0;
        if (!parseLine(line, word))
            return false;
        words.append(word);
    }
    file.close();

    const int count = words.size();
    int i = 0;
    while (i < count) {
        while (i < count && !isMark(words.at(i)))
            ++i;
        if (i >= count)
            break;
        const int begin = i + 1;
        int end = begin;
        while (end < count && !isMark(words.at(end)))
            ++end;
        i = end;

        const int periodLength = end - begin;
        if (periodLength == 0 || m_samplesPerTrigger <= 0)
            continue;

        const int step = qMax(1, periodLength / m_samplesPerTrigger);
        int last = 0;
        for (int n = 0; n < m_samplesPerTrigger; ++n) {
            const int first = begin + n * step;
            if (first + step <= end) {
                qint64 sum = 0;
                for (int k = first; k < first + step; ++k)
                    sum += sampleValue(words.at(k));
                last = int(sum / step);
            }
            // Past the period's end the last value repeats.
            m_data.append(last);
        }
    }
    return true;
}

QList<int> KessaCSVMeasurement::getData() const
{
    return m_data;
}

int KessaCSVMeasurement::getSamplesPerTrigger() const
{
    return m_samplesPerTrigger;
}
