// CSV raw-sample loader with a small fixed number of samples per trigger: the
// samples it gives, or the line it refuses, are those the target works out from
// the same bytes on its own: the sample arithmetic, its 0...4096 range, the trigger
// periods and their averages.
#include "kessafuzzinput.h"

#include "kessacsvmeasurement.h"
#include "kessameasurement.h"
#include "kessameasurementfactory.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextCodec>
#include <QVector>

namespace {

const int SamplesPerTrigger = 3;

struct Sample
{
    bool mark;
    qint64 value;
};

// What the file should give: the samples, or the number of the first refused line.
struct Expected
{
    QList<int> data;
    int refusedLine = 0;
};

// The stream decodes as a decoder does that is never told the end (a sequence cut
// by the end of the file gives no character), in UTF-8, 16 or 32 where a byte
// order mark says so; then its text mode drops every CR;
// the lines end at LF, and a last LF ends no empty line.
QStringList linesOf(const QByteArray &bytes)
{
    QTextDecoder decoder(QTextCodec::codecForUtfText(bytes, QTextCodec::codecForLocale()));
    QStringList lines = decoder.toUnicode(bytes).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A field as the format reads integers; the third, fourth and fifth must read.
bool readFields(const QString &line, int &mark, qint64 &high, qint64 &low)
{
    const QVector<QStringRef> fields = line.splitRef(QLatin1Char('\t'));
    if (fields.size() < 5)
        return false;
    bool ok[3] = {false, false, false};
    mark = fields.at(2).toInt(&ok[0], 10);
    high = fields.at(3).toInt(&ok[1], 10);
    low = fields.at(4).toInt(&ok[2], 10);
    return ok[0] && ok[1] && ok[2];
}

// Every period after a mark: count values into SamplesPerTrigger averages of
// max(1, count / SamplesPerTrigger) values each, the last repeated when too few.
void averagePeriods(const QVector<Sample> &samples, QList<int> &out)
{
    QVector<qint64> period;
    bool inPeriod = false;
    const auto flush = [&]() {
        if (!inPeriod || period.isEmpty())
            return;
        const int step = qMax(1, period.size() / SamplesPerTrigger);
        qint64 last = 0;
        for (int n = 0; n < SamplesPerTrigger; ++n) {
            if ((n + 1) * step <= period.size()) {
                qint64 sum = 0;
                for (int k = n * step; k < (n + 1) * step; ++k)
                    sum += period.at(k);
                last = sum / step;
            }
            out.append(int(last));
        }
    };
    for (const Sample &sample : samples) {
        if (sample.mark) {
            flush();
            period.clear();
            inPeriod = true;
        } else if (inPeriod) {
            period.append(sample.value);
        }
    }
    flush();
}

Expected expectedOf(const QByteArray &bytes)
{
    Expected expected;
    QVector<Sample> samples;
    const QStringList lines = linesOf(bytes);
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty())
            continue;
        int mark = 0;
        qint64 high = 0;
        qint64 low = 0;
        const bool read = readFields(lines.at(i), mark, high, low);
        const qint64 value = 4096 - 256 * high - low;
        if (!read || value < 0 || value > 4096) {
            expected.refusedLine = i + 1;
            return expected;
        }
        samples.append(Sample{mark == 1 || mark == 2, value});
    }
    averagePeriods(samples, expected.data);
    return expected;
}

} // namespace

KESSA_FUZZ_INITIALIZE("CSV loader")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static KessaFuzzInput input;
    input.set(data, size);
    const Expected expected = expectedOf(QByteArray(reinterpret_cast<const char *>(data), int(size)));

    KessaCSVMeasurement csv(SamplesPerTrigger);
    if (!csv.loadFile(input.path())) {
        if (!csv.getData().isEmpty())
            kessaFuzzFail("a rejected file left samples behind");
        if (expected.refusedLine == 0)
            kessaFuzzFail("a file of good lines refused");
        if (!csv.getLastError().startsWith(QStringLiteral("Line %1: ").arg(expected.refusedLine)))
            kessaFuzzFail("the refusal names another line");
        return 0;
    }
    if (expected.refusedLine != 0)
        kessaFuzzFail("a file with a bad line accepted");
    if (!csv.getLastError().isEmpty())
        kessaFuzzFail("an accepted file with an error text");
    const QList<int> samples = csv.getData();
    if (samples != expected.data)
        kessaFuzzFail("the samples differ from the file's own");
    const QSharedPointer<KessaMeasurement> measurement = KessaMeasurementFactory::buildFromCSV(csv);
    if (measurement->getRawData()->data.size() != samples.size())
        kessaFuzzFail("the measurement lost samples");
    return 0;
}
