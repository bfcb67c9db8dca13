/*
 * Packs each text line into one word, the sample in the low bits and the trigger mark in bit 31,
 * then reduces every stretch between marks to a fixed number of averages. loadFile parses the
 * whole file before it touches m_data, so a refused line leaves the samples of earlier loads as
 * they were. Words before the first mark and the marked words themselves enter no average.
 */
#include "kessacsvmeasurement.h"

#include <QFile>
#include <QTextStream>
#include <QVector>

namespace {

const quint32 TriggerMark = 0x80000000u;
// The sensor's 12-bit range. A value outside it would reach bit 31, the trigger
// mark, and cut a period in two.
const qint64 kMaxSampleValue = 4096;

// One line as a raw-sample word; an empty text, or why the line is refused.
QString parseLine(const QString &line, quint32 &word)
{
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() < 5)
        return QStringLiteral("fewer than five fields");
    bool ok = false;
    const int mark = fields.at(2).toInt(&ok, 10);
    if (!ok)
        return QStringLiteral("the mark type is no number");
    const int high = fields.at(3).toInt(&ok, 10);
    if (!ok)
        return QStringLiteral("the high byte is no number");
    const int low = fields.at(4).toInt(&ok, 10);
    if (!ok)
        return QStringLiteral("the low byte is no number");
    // The two bytes count down from 4096: high 3 and low 232 give 4096 - 768 - 232 = 3096. The
    // 64-bit arithmetic keeps large fields from overflowing before the range check.
    const qint64 value = kMaxSampleValue - 256 * qint64(high) - qint64(low);
    if (value < 0 || value > kMaxSampleValue)
        return QStringLiteral("the sample %1 lies outside 0...%2").arg(value).arg(kMaxSampleValue);
    word = quint32(value) | ((mark == 1 || mark == 2) ? TriggerMark : 0u);
    return QString();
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
    m_lastError.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_lastError = QStringLiteral("Opening file failed");
        return false;
    }

    QVector<quint32> words;
    QTextStream in(&file);
    QString line;
    int number = 0;
    while (in.readLineInto(&line)) {
        ++number;
        // Blank lines (an editor's trailing newlines) carry no sample.
        if (line.isEmpty())
            continue;
        quint32 word = 0;
        const QString refusal = parseLine(line, word);
        if (!refusal.isEmpty()) {
            m_lastError = QStringLiteral("Line %1: %2").arg(number).arg(refusal);
            return false;
        }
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
        // Stays on the closing mark, which also opens the next period; the last period may end
        // with the file instead.
        i = end;

        const int periodLength = end - begin;
        // Adjacent marks enclose no samples, and a samples-per-trigger of 0 would divide by zero
        // below.
        if (periodLength == 0 || m_samplesPerTrigger <= 0)
            continue;

        // The division drops the remainder: 10 words at 4 samples give step 2, and the last 2
        // words go unused. With 3 words at 4 samples the step is 1 and the fourth output repeats
        // the third.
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

QString KessaCSVMeasurement::getLastError() const
{
    return m_lastError;
}
