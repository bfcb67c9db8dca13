#include "bardetector.h"
#include "barprocessor.h"
#include "cannyedgedetector.h"
#include "edgelist.h"
#include "kessabutterworthfilter.h"
#include "kessarawdata.h"
#include "kessarawdatafilter.h"
#include "kessarawdatasourcebinaryfile.h"
#include "kessatriggerdata.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {
const int kBars = 20;
const int kBarWidth = 30;
const int kGapWidth = 10;
const int kLeadIn = 60;
const int kSamplesPerTrigger = 8;
const unsigned int kTriggerTime = 250;
const int kMissingBar = 7;
const int kMergedBar = 12; // 12 and 13 as one bar of double width
const unsigned int kGapLevel = 1000;

unsigned int barHeight(int bar)
{
    return 3000u + 40u * unsigned(bar % 4);
}

int barStart(int bar)
{
    return kLeadIn + bar * (kBarWidth + kGapWidth);
}

// The profile of the commutator with a little noise.
QList<unsigned int> profile()
{
    const int count = barStart(kBars) + kLeadIn;
    QList<unsigned int> samples;
    unsigned int seed = 12345;
    for (int i = 0; i < count; ++i) {
        unsigned int level = kGapLevel;
        const int bar = (i - kLeadIn) / (kBarWidth + kGapWidth);
        const int offset = (i - kLeadIn) % (kBarWidth + kGapWidth);
        const bool onBar = i >= kLeadIn && bar < kBars && bar != kMissingBar
                        && (offset < kBarWidth || bar == kMergedBar);
        if (onBar)
            level = barHeight(bar);
        seed = seed * 1103515245u + 12345u;
        samples << level + (seed >> 16) % 7 - 3;
    }
    return samples;
}

// One trigger word before every kSamplesPerTrigger samples, and one after the last.
// Sample words carry junk above their 12 bits.
QByteArray stream(const QList<unsigned int> &samples)
{
    QList<quint32> words;
    for (int i = 0; i < samples.size(); ++i) {
        if (i % kSamplesPerTrigger == 0)
            words << (0x80000000u | kTriggerTime);
        words << (0x5000u | samples.at(i));
    }
    words << (0x80000000u | kTriggerTime);
    QByteArray bytes(words.size() * 4, '\0');
    for (int i = 0; i < words.size(); ++i)
        qToLittleEndian<quint32>(words.at(i), reinterpret_cast<uchar *>(bytes.data()) + 4 * i);
    return bytes;
}

QString describe(const QList<Bar> &bars)
{
    QStringList parts;
    for (const Bar &b : bars)
        parts << QString("(%1,%2,%3,h%4%5)").arg(b.start).arg(b.width).arg(b.gapWidth).arg(b.height).arg(b.isVirtual ? ",v" : "");
    return parts.join(' ');
}
} // namespace

class tst_RawProfileChain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void streamToBars_data();
    void streamToBars();
};

void tst_RawProfileChain::streamToBars_data()
{
    QTest::addColumn<unsigned int>("filterFlags");
    QTest::addColumn<int>("heightTolerance");

    QTest::newRow("unfiltered") << 0u << 4;
    // The notch rings after every step of the profile: the bars stay, their heights move.
    QTest::newRow("1 Hz stage") << unsigned(KessaButterworthFilter::Filter1Hz) << 800;
}

void tst_RawProfileChain::streamToBars()
{
    QFETCH(unsigned int, filterFlags);
    QFETCH(int, heightTolerance);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("profile.bin"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stream(profile()));
    }

    KessaRawDataSourceBinaryFile source(path);
    QVERIFY(source.open());
    KessaRawDataFilter trigger(kSamplesPerTrigger);
    QSharedPointer<KessaRawData> raw(new KessaRawData);
    raw->nrSamplesPerTrigger = kSamplesPerTrigger;
    QSharedPointer<KessaTriggerData> triggers(new KessaTriggerData);
    QList<unsigned int> words;
    while (source.read(words, 100) > 0)
        trigger.filter(words, raw, triggers);
    source.close();
    QCOMPARE(raw->data.size(), profile().size());
    QCOMPARE(unsigned(triggers->timestamps.size()), trigger.getTotalTriggerCount());

    KessaButterworthFilter butterworth;
    butterworth.setFilterEnabled(filterFlags);
    QSharedPointer<KessaRawData> filtered(new KessaRawData);
    filtered->nrSamplesPerTrigger = raw->nrSamplesPerTrigger;
    butterworth.filter(raw, filtered);

    CannyEdgeDetector canny;
    canny.addScale(4, 0.3);
    canny.addScale(2, 0.3);
    QVERIFY(canny.processEnd(filtered));

    BarDetector detector;
    QList<Bar> bars;
    detector.process(*canny.getEdgeList(), bars);
    BarProcessor processor;
    processor.setVtirSpan(3);
    QVERIFY(processor.process(bars, filtered, triggers));

    const QString all = describe(bars);
    QCOMPARE(bars.size(), kBars);
    QVERIFY2(qAbs(int(detector.getBarWidth()) - kBarWidth) <= 1, qPrintable(all));
    QVERIFY2(qAbs(int(detector.getGapWidth()) - kGapWidth) <= 1, qPrintable(all));
    for (int i = 0; i < kBars; ++i) {
        const Bar &bar = bars.at(i);
        const bool rebuilt = i == kMissingBar || i == kMergedBar || i == kMergedBar + 1;
        QVERIFY2(bar.isVirtual == rebuilt, qPrintable(QString("bar %1: %2").arg(i).arg(all)));
        QVERIFY2(qAbs(int(bar.start) - barStart(i)) <= 1, qPrintable(QString("bar %1: %2").arg(i).arg(all)));
        QVERIFY2(qAbs(int(bar.width) - kBarWidth) <= 1, qPrintable(QString("bar %1: %2").arg(i).arg(all)));
        QVERIFY2(qAbs(int(bar.gapWidth) - kGapWidth) <= 1, qPrintable(QString("bar %1: %2").arg(i).arg(all)));
        const unsigned int height = i == kMissingBar ? kGapLevel : barHeight(i);
        QVERIFY2(qAbs(int(bar.height) - int(height)) <= heightTolerance, qPrintable(QString("bar %1: %2").arg(i).arg(all)));
        QVERIFY2(bar.gapDepth < -1000 || i == kMissingBar || i == kMergedBar, qPrintable(QString("bar %1: %2").arg(i).arg(all)));
        QCOMPARE(bar.timestamp, kTriggerTime);
    }
    QVERIFY(processor.hasVirtualBars());
    QCOMPARE(processor.getLowPoint().start, unsigned(kMissingBar));
    QCOMPARE(processor.getVtirValues().size(), kBars);
    if (filterFlags != 0)
        return;

    // The windows of 3 bars from 5 and from 6 both hold bar 6 (highest) and the
    // missing bar 7: the first of them is the largest.
    const VtirValue largest = processor.getVtirMaxValue();
    QCOMPARE(largest.lowBar().start, unsigned(kMissingBar));
    QCOMPARE(largest.highBar().start, 6u);
    QCOMPARE(largest.position(), 6u);
    QCOMPARE(largest.length(), 2u);
    QVERIFY(qAbs(int(largest.heightDiff()) - int(barHeight(6) - kGapLevel)) <= 8);
}

QTEST_GUILESS_MAIN(tst_RawProfileChain)
#include "tst_rawprofilechain.moc"
