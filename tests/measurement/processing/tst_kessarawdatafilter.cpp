/*
 * Feeds word lists to KessaRawDataFilter and its variant without triggers. A word with the top bit
 * set is a trigger carrying a timestamp, other words are samples. The filter resamples the samples
 * between two triggers to a fixed number and appends them and the opening timestamp to the output
 * objects. It receives the whole growing input each time and remembers where to continue, so an
 * interval is written once its closing trigger has arrived.
 */
#include "kessarawdata.h"
#include "kessarawdatafilter.h"
#include "kessarawdatafilterwithouttrigger.h"
#include "kessatriggerdata.h"
#include "messagecapture.h"

#include <QtTest>

using Words = QList<unsigned int>;

namespace {
// Marks a word as a trigger by its top bit, which leaves 31 bits for the value.
unsigned int trigger(unsigned int value)
{
    return 0x80000000u | value;
}

template <typename List>
Words toWords(const List &list)
{
    Words words;
    for (unsigned int value : list)
        words.append(value);
    return words;
}
} // namespace

class tst_KessaRawDataFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void resampling_data();
    void resampling();
    void continuesAtOpenTrigger();
    void triggerCountsPerCall();
    void automaticStop();
    void resetClearsStopAndPosition();
    void withoutTrigger();

private:
    QSharedPointer<KessaRawData> m_raw;
    QSharedPointer<KessaTriggerData> m_triggers;
};

// QtTest calls this before each test function and each table row. The filter appends to its
// outputs, so fresh objects keep one row's results out of the next.
void tst_KessaRawDataFilter::init()
{
    m_raw.reset(new KessaRawData);
    m_triggers.reset(new KessaTriggerData);
}

void tst_KessaRawDataFilter::resampling_data()
{
    QTest::addColumn<int>("samplesPerTrigger");
    QTest::addColumn<Words>("input");
    QTest::addColumn<Words>("samples");
    QTest::addColumn<Words>("triggers");

    // Eight samples for four places average in pairs: 10 and 20 give 15. The trigger 120 closes
    // this interval but opens another that has no end yet, so it is not listed.
    QTest::newRow("pairs averaged") << 4
        << (Words() << trigger(100) << 10 << 20 << 30 << 40 << 50 << 60 << 70 << 80 << trigger(120))
        << (Words() << 15 << 35 << 55 << 75) << (Words() << 100);
    // Two samples cannot fill four places, so the last one, 20, is repeated.
    QTest::newRow("short interval repeats the last") << 4
        << (Words() << trigger(100) << 10 << 20 << trigger(90)) << (Words() << 10 << 20 << 20 << 20)
        << (Words() << 100);
    // Five samples for two places make groups of 5 / 2 = 2. The averages 1.5 and 3 become 1 and 3,
    // and the fifth sample is left out.
    QTest::newRow("averages truncate") << 2 << (Words() << trigger(1) << 1 << 2 << 2 << 4 << 4 << trigger(2))
        << (Words() << 1 << 3) << (Words() << 1);
    // An empty interval records its timestamp 5 but adds no samples, so the number of samples need
    // not be timestamps times samplesPerTrigger.
    QTest::newRow("two triggers in a row") << 2
        << (Words() << trigger(5) << trigger(6) << 10 << 12 << trigger(7))
        << (Words() << 10 << 12) << (Words() << 5 << 6);
    QTest::newRow("samples before the first trigger skipped") << 1
        << (Words() << 99 << 98 << trigger(3) << 10 << 30 << trigger(4)) << (Words() << 20) << (Words() << 3);
    // With zero samples per trigger the closed intervals are still recorded, and no average is
    // formed.
    QTest::newRow("no samples per trigger") << 0 << (Words() << trigger(3) << 10 << trigger(4) << 20 << trigger(5))
        << Words() << (Words() << 3 << 4);
    QTest::newRow("no closing trigger") << 2 << (Words() << trigger(3) << 10 << 20) << Words() << Words();
}

void tst_KessaRawDataFilter::resampling()
{
    QFETCH(int, samplesPerTrigger);
    QFETCH(Words, input);
    QFETCH(Words, samples);
    QFETCH(Words, triggers);

    KessaRawDataFilter filter(samplesPerTrigger);
    filter.filter(input, m_raw, m_triggers);
    QCOMPARE(toWords(m_raw->data), samples);
    QCOMPARE(toWords(m_triggers->timestamps), triggers);
}

void tst_KessaRawDataFilter::continuesAtOpenTrigger()
{
    KessaRawDataFilter filter(4);
    Words input = Words() << trigger(100) << 10 << 20 << 30 << 40 << 50 << 60 << 70 << 80 << trigger(120);
    filter.filter(input, m_raw, m_triggers);
    filter.filter(input, m_raw, m_triggers); // nothing new
    // The input is extended, not replaced, because the filter's stored position refers to the list
    // from its beginning.
    input << 1 << 2 << 3;
    filter.filter(input, m_raw, m_triggers); // interval still open
    QCOMPARE(m_triggers->timestamps.size(), 1);
    input << 4 << trigger(130);
    filter.filter(input, m_raw, m_triggers);
    // The trigger 120 that closed the first interval opens the second, which is read from there
    // once 130 arrives.
    QCOMPARE(toWords(m_raw->data), Words() << 15 << 35 << 55 << 75 << 1 << 2 << 3 << 4);
    QCOMPARE(toWords(m_triggers->timestamps), Words() << 100 << 120);
}

void tst_KessaRawDataFilter::triggerCountsPerCall()
{
    KessaRawDataFilter filter(1);
    Words input = Words() << trigger(10) << 1 << trigger(20) << 2 << trigger(30) << 3;
    filter.filter(input, m_raw, m_triggers);
    QCOMPARE(filter.getDeltaTriggerCount(), 2u);
    // The sum of the opening timestamps of the intervals closed in this call: 10 + 20 = 30. The
    // later call closes only the interval opened at 30. The delta values restart with each call,
    // while the total keeps growing.
    QCOMPARE(filter.getDeltaTriggerTime(), 30u);
    QCOMPARE(filter.getTotalTriggerCount(), 2u);
    filter.filter(input, m_raw, m_triggers);
    QCOMPARE(filter.getDeltaTriggerCount(), 0u);
    QCOMPARE(filter.getDeltaTriggerTime(), 0u);
    input << trigger(40);
    filter.filter(input, m_raw, m_triggers);
    QCOMPARE(filter.getDeltaTriggerCount(), 1u);
    QCOMPARE(filter.getDeltaTriggerTime(), 30u);
    QCOMPARE(filter.getTotalTriggerCount(), 3u);
}

void tst_KessaRawDataFilter::automaticStop()
{
    KessaRawDataFilter filter(1);
    // The limit counts closed intervals in total. Five are available here, so the filter has to
    // leave the call early.
    filter.setAutomaticStop(2);
    Words input;
    for (unsigned int i = 1; i <= 5; ++i)
        input << trigger(i) << i * 10;
    input << trigger(6);

    MessageCapture capture;
    filter.filter(input, m_raw, m_triggers);
    QVERIFY(filter.hasStopped());
    QCOMPARE(toWords(m_raw->data), Words() << 10 << 20);
    QCOMPARE(capture.texts(QtDebugMsg), QStringList() << QStringLiteral("Automatic stop at: 2"));

    // The stop does not block later calls. The next one handles one more interval, finds the total
    // of 3 above the limit and stops again.
    filter.filter(input, m_raw, m_triggers);
    QCOMPARE(toWords(m_raw->data), Words() << 10 << 20 << 30);
    QCOMPARE(capture.texts(QtDebugMsg).last(), QStringLiteral("Automatic stop at: 3"));
}

void tst_KessaRawDataFilter::resetClearsStopAndPosition()
{
    KessaRawDataFilter filter(1);
    filter.setAutomaticStop(1);
    const Words input = Words() << trigger(1) << 10 << trigger(2) << 20 << trigger(3);
    {
        // Holds the stop message, which this test does not check, until the block ends.
        MessageCapture quiet;
        filter.filter(input, m_raw, m_triggers);
    }
    QVERIFY(filter.hasStopped());
    // Reset clears the position, the counts and the stop limit but keeps the samples per trigger.
    // The outputs belong to the caller and are not emptied, so the first 10 remains in front of
    // the repeated run.
    filter.reset();
    QVERIFY(!filter.hasStopped());
    QCOMPARE(filter.getTotalTriggerCount(), 0u);
    QCOMPARE(filter.getSamplesPerTrigger(), 1);
    filter.filter(input, m_raw, m_triggers); // from the start again, no stop any more
    QCOMPARE(toWords(m_raw->data), Words() << 10 << 10 << 20);
    QVERIFY(!filter.hasStopped());
}

void tst_KessaRawDataFilter::withoutTrigger()
{
    KessaRawDataFilterWithoutTrigger filter;
    Words input = Words() << trigger(7) << 100 << 101 << 100 << 105 << trigger(8) << 104 << 110;
    filter.filter(input, m_raw, m_triggers);
    // Trigger words are skipped and do not split a run. The expected values fit runs that differ
    // by at most 1, each giving its first sample: 100 101 100 gives 100, and 105 104 gives 105.
    // The last run waits for the sample that ends it.
    QCOMPARE(toWords(m_raw->data), Words() << 100 << 105);
    QVERIFY(m_triggers->timestamps.isEmpty());
    input << 99;
    filter.filter(input, m_raw, m_triggers); // 110 was pending
    QCOMPARE(toWords(m_raw->data), Words() << 100 << 105 << 110);
    filter.reset();
    filter.filter(input, m_raw, m_triggers);
    // After reset the input is read from the start, which adds the same three values again; 99 is
    // still waiting.
    QCOMPARE(m_raw->data.size(), 6);
}

QTEST_GUILESS_MAIN(tst_KessaRawDataFilter)
#include "tst_kessarawdatafilter.moc"
