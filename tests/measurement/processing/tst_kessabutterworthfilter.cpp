/*
 * Runs sample lists through KessaButterworthFilter and checks its two notch stages, chosen by bit
 * 1 for the 1 Hz stage and bit 2 for the 2 Hz stage. With both bits set the output of the first
 * stage feeds the second. The filter history is shared by the instances, so filter clears it
 * before each run, while direct calls of filter1Hz and filter2Hz continue from whatever is there.
 * Tests that use direct calls therefore depend on the order of calls.
 */
#include "kessabutterworthfilter.h"
#include "kessarawdata.h"

#include <QtTest>

#include <cmath>

using Samples = QList<unsigned int>;

namespace {
QSharedPointer<KessaRawData> rawData(const Samples &samples)
{
    QSharedPointer<KessaRawData> data(new KessaRawData);
    for (unsigned int sample : samples)
        data->data.append(sample);
    return data;
}

// Copies whatever list type the raw data uses into Samples, so that results can be compared with
// expected lists directly.
template <typename List>
Samples toSamples(const List &list)
{
    Samples samples;
    for (unsigned int value : list)
        samples.append(value);
    return samples;
}

// Repeats 2000 to 2222 in steps of 37. The values vary from sample to sample, so a list that went
// through a stage would not come back equal.
Samples ramp(int count)
{
    Samples samples;
    for (int i = 0; i < count; ++i)
        samples << unsigned(2000 + 37 * (i % 7));
    return samples;
}

// Period in samples of each stage's notch: cos w = a1 / 2.
const double kNotchPeriod1Hz = 103.27530748113678;
// Here w = 2 pi / 50.393 = 0.12468, which puts a1 at about 1.9845; the period of the 1 Hz stage
// gives about 1.9963.
const double kNotchPeriod2Hz = 50.39318843597436;

// Swings between 548 and 3548 around 2048, so the conversion to unsigned does not meet a negative
// value.
Samples sine(double period, int count)
{
    Samples samples;
    for (int i = 0; i < count; ++i)
        samples << unsigned(std::lround(2048 + 1500 * std::sin(2 * M_PI * i / period)));
    return samples;
}

Samples filtered(unsigned int flags, const Samples &input)
{
    KessaButterworthFilter filter;
    filter.setFilterEnabled(flags);
    // The output starts with leftovers and its own frequency: filter must replace the samples but
    // leave sampleFreq alone.
    auto out = rawData(Samples() << 1 << 2 << 3);
    out->sampleFreq = 77;
    filter.filter(rawData(input), out);
    // QCOMPARE returns without a value on failure, which a function returning Samples cannot do;
    // the lambda takes that return. The failure is recorded and the function carries on.
    [&] { QCOMPARE(out->sampleFreq, 77u); }();
    return toSamples(out->data);
}
} // namespace

class tst_KessaButterworthFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void passesUnchanged_data();
    void passesUnchanged();
    void filtersFrom21Samples();
    void notchRemovesItsPeriod_data();
    void notchRemovesItsPeriod();
    void constantStaysWithinOneCount();
    void flags3CascadesThe2HzStage();
    void directStepsShareOneHistory();
    void filterStartsFromClearedHistory();
    void negativeOutputsBecomeZero();
};

void tst_KessaButterworthFilter::passesUnchanged_data()
{
    QTest::addColumn<unsigned int>("flags");
    QTest::addColumn<int>("count");

    // Up to 20 samples the list passes untouched whatever the flags; 21 is the shortest list that
    // is filtered.
    QTest::newRow("20 samples, flags 1") << 1u << 20;
    QTest::newRow("20 samples, flags 3") << 3u << 20;
    QTest::newRow("empty, flags 3") << 3u << 0;
    QTest::newRow("flags 0") << 0u << 200;
    // Both stage bits are clear in this mask and the list is long enough to be filtered, so the
    // higher bits must have no effect.
    QTest::newRow("only higher bits") << 0xFFFFFFFCu << 200;
}

void tst_KessaButterworthFilter::passesUnchanged()
{
    QFETCH(unsigned int, flags);
    QFETCH(int, count);
    const Samples input = ramp(count);
    QCOMPARE(filtered(flags, input), input);
}

void tst_KessaButterworthFilter::filtersFrom21Samples()
{
    const Samples input = ramp(21);
    const Samples output = filtered(1, input);
    // The size also shows that the three leftover samples in the output are gone.
    QCOMPARE(output.size(), 21);
    QVERIFY(output != input);
}

void tst_KessaButterworthFilter::notchRemovesItsPeriod_data()
{
    QTest::addColumn<unsigned int>("flags");
    QTest::addColumn<double>("period");
    QTest::addColumn<int>("tolerance");

    QTest::newRow("1 Hz stage") << 1u << kNotchPeriod1Hz << 1;
    QTest::newRow("2 Hz stage") << 2u << kNotchPeriod2Hz << 1;
    // Each stage truncates: a count from each.
    QTest::newRow("both stages, 1 Hz period") << 3u << kNotchPeriod1Hz << 2;
    QTest::newRow("both stages, 2 Hz period") << 3u << kNotchPeriod2Hz << 2;
}

// Swapped taps or coefficients move the notch: the sine would come through.
void tst_KessaButterworthFilter::notchRemovesItsPeriod()
{
    QFETCH(unsigned int, flags);
    QFETCH(double, period);
    QFETCH(int, tolerance);
    const Samples output = filtered(flags, sine(period, 3000));
    // The wrap of the warm-up leaves a transient at the start.
    for (int i = 800; i < output.size(); ++i)
        QVERIFY2(qAbs(int(output.at(i)) - 2048) <= tolerance, qPrintable(QString("sample %1: %2").arg(i).arg(output.at(i))));
    // The other stage alone lets the same sine pass.
    if (flags != 3) {
        // Flags ^ 3 swaps 1 and 2 and so picks the other stage. A swing above 100 there proves
        // that the sine vanished because of the notch and not because the filter damps everything.
        const Samples other = filtered(flags ^ 3, sine(period, 3000));
        int largest = 0;
        // The sample becomes an int before the subtraction; as unsigned, a value below 2048 would
        // wrap to a huge number.
        for (int i = 800; i < other.size(); ++i)
            largest = qMax(largest, qAbs(int(other.at(i)) - 2048));
        QVERIFY(largest > 100);
    }
}

void tst_KessaButterworthFilter::constantStaysWithinOneCount()
{
    // 25 samples, enough for the stages to run. The very first output must already be within one
    // count, so filter has to settle the history before it writes; a step from a cleared history
    // needs time, as the direct calls show.
    const Samples input = Samples() << 2048 << 2048 << 2048 << 2048 << 2048 << 2048 << 2048 << 2048 << 2048 << 2048
                                    << 2048 << 2048 << 2048 << 2048 << 2048 << 2048 << 2048 << 2048 << 2048 << 2048
                                    << 2048 << 2048 << 2048 << 2048 << 2048;
    for (unsigned int flags : {1u, 2u, 3u}) {
        for (unsigned int sample : filtered(flags, input))
            QVERIFY2(qAbs(int(sample) - 2048) <= 1, qPrintable(QString::number(sample)));
    }
}

void tst_KessaButterworthFilter::flags3CascadesThe2HzStage()
{
    const Samples input = sine(37.0, 600);
    const Samples after1Hz = filtered(1, input);
    // Running the stages one after the other through separate filters must match the combined run
    // exactly, including the truncation in between. The next check makes sure the first stage took
    // part.
    QCOMPARE(filtered(3, input), filtered(2, after1Hz));
    QVERIFY(filtered(2, input) != filtered(3, input));
}

// Worked steps of the 1 Hz stage for the input 1000 from a cleared history.
void tst_KessaButterworthFilter::directStepsShareOneHistory()
{
    // filter clears the history and leaves it at exactly zero after a list of zeros.
    filtered(1, QVector<unsigned int>(21, 0u).toList());
    KessaButterworthFilter first;
    KessaButterworthFilter second;
    // The calls alternate between two objects yet give one falling sequence: 984, 954, 924, 896.
    // With a history per object, the second call would return 984 again. Changing the order or
    // adding a call before these changes the values.
    QCOMPARE(first.filter1Hz(1000), 984);
    QCOMPARE(second.filter1Hz(1000), 954);
    QCOMPARE(first.filter1Hz(1000), 924);
    QCOMPARE(second.filter1Hz(1000), 896);
}

void tst_KessaButterworthFilter::filterStartsFromClearedHistory()
{
    const Samples input = sine(20.0, 300);
    const Samples before = filtered(3, input);
    KessaButterworthFilter other;
    // Fills the shared history of both stages with large jumps. The later run must still equal the
    // one made before.
    for (int i = 0; i < 50; ++i) {
        other.filter1Hz(4095 * (i % 2));
        other.filter2Hz(4095 * (i % 3));
    }
    QCOMPARE(filtered(3, input), before);
}

// A negative output stored as an unsigned bit pattern would read as a count near
// 4.29e9 in the later stages; it becomes 0. Overshoots above 4095 stay.
void tst_KessaButterworthFilter::negativeOutputsBecomeZero()
{
    // A full-scale square wave with 60 samples per level, starting high. Its steps drive the
    // stages both above 4095 and below zero.
    Samples input;
    for (int i = 0; i < 600; ++i)
        input << ((i / 60) % 2 ? 0u : 4095u);
    for (unsigned int flags : {1u, 2u, 3u}) {
        const Samples output = filtered(flags, input);
        unsigned int largest = 0;
        int zeros = 0;
        for (unsigned int sample : output) {
            largest = qMax(largest, sample);
            zeros += sample == 0 ? 1 : 0;
        }
        // A wrapped negative value would far exceed 8192. The two checks that follow show that the
        // input really caused an overshoot and outputs of zero.
        QVERIFY2(largest < 8192, qPrintable(QString::number(largest)));
        QVERIFY(largest > 4095);
        QVERIFY(zeros > 0);
    }
}

QTEST_GUILESS_MAIN(tst_KessaButterworthFilter)
#include "tst_kessabutterworthfilter.moc"
