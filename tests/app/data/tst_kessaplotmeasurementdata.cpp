/*
 * Checks the view that maps stored bars and shape samples to display positions, with its rotation,
 * flipping and limiting of samples, and the edits and removals that go through it into the
 * measurement. Most tests build bars whose values reveal their stored index, put a view on them
 * and compare what it shows with what the measurement still holds. The view works on the
 * measurement's own lists, so the measurement must outlive it, and samples are prepared before the
 * view is built. The last test runs in a child process because its input could otherwise block the
 * whole run.
 */
#include <QtTest>

#include <messagecapture.h>

#include <kessalocaleunits.h>
#include <kessasensorutilsbase.h>

#include <QElapsedTimer>
#include <QThread>

#include <cmath>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaplotmeasurementdata.h"
#include "measurementfixture.h"

using Samples = QVector<unsigned int>;

class tst_KessaPlotMeasurementData : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rotation_data();
    void rotation();
    void displayIndex();
    void flipReversesView();
    void noBars();
    void highestTieGoesToLowestPosition();
    void gapBeyondSamples();
    void lowestGapSampleIsFirstOfEqual();
    void conditioning_data();
    void conditioning();
    void editWritesIntoMeasurement();
    void editShiftsGapAsRead();
    void editReachesMeasurementAfterListWasCopied();
    void removeFlippedPositionZero();
    void removalTakesOnlyItsOwnSamples_data();
    void removalTakesOnlyItsOwnSamples();
    void rawLookupOutside();
    void rawSampleOrder();
    void hugeWidthBoundedBySamples_data();
    void hugeWidthBoundedBySamples();

private:
    // Bars 0..n-1 with values 10 * i, each with width w and gap g.
    static QSharedPointer<KessaPCMeasurement> makeMeasurement(int bars, int width = 0, int gap = 0);
    static QList<int> shownBars(const KessaPlotMeasurementData &data);
    static Samples samplesOf(const KessaPCMeasurement &measurement);
};

void tst_KessaPlotMeasurementData::init()
{
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

// With a width of 0 no shape is set and the sample list stays empty. The factor of ten lets a test
// recover the stored index from a displayed value.
QSharedPointer<KessaPCMeasurement> tst_KessaPlotMeasurementData::makeMeasurement(int bars, int width,
                                                                                 int gap)
{
    QVector<int> values;
    for (int i = 0; i < bars; ++i)
        values.append(10 * i);
    auto measurement = QSharedPointer<KessaPCMeasurement>::create(fixture::commutator(values));
    if (width > 0)
        fixture::setShape(*measurement, width, gap, 3000);
    return measurement;
}

// The stored bar (by its value / 10) shown at each position.
QList<int> tst_KessaPlotMeasurementData::shownBars(const KessaPlotMeasurementData &data)
{
    QList<int> shown;
    for (int p = 0; p < data.getBarCount(); ++p)
        shown.append(KessaPlotBar(&data, p).barValue() / 10);
    return shown;
}

// Copies the samples one by one, so the result shares no storage with the measurement and keeps
// its contents through later edits.
Samples tst_KessaPlotMeasurementData::samplesOf(const KessaPCMeasurement &measurement)
{
    Samples samples;
    for (unsigned int s : measurement.getShapeData()->data)
        samples.append(s);
    return samples;
}

// A macro because it declares a local variable in the test. The view gets plain pointers, so the
// shared pointer passed in has to stay in scope as long as the view does.
#define MAKE_DATA(name, measurement) \
    KessaPlotMeasurementData name(measurement.data(), measurement->getBarData(), \
                                  measurement->getShapeData(), 1, false)

// The offset is brought into 0 to 4 for five bars: -1 becomes 4, -5 becomes 0 and 7 becomes 2. The
// plain remainder would be negative for -1. Position 0 then shows the stored bar with the number
// of the offset.
void tst_KessaPlotMeasurementData::rotation_data()
{
    QTest::addColumn<bool>("rotateBy");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("atZero");
    QTest::newRow("rotate -1") << true << -1 << 4 << 4;
    QTest::newRow("rotate +1") << true << 1 << 1 << 1;
    QTest::newRow("offset -5") << false << -5 << 0 << 0;
    QTest::newRow("offset 7") << false << 7 << 2 << 2;
}

void tst_KessaPlotMeasurementData::rotation()
{
    QFETCH(bool, rotateBy);
    QFETCH(int, steps);
    QFETCH(int, offset);
    QFETCH(int, atZero);
    auto measurement = makeMeasurement(5);
    MAKE_DATA(data, measurement);
    if (rotateBy)
        data.rotate(steps);
    else
        data.setRotationOffset(steps);
    QCOMPARE(data.getRotationOffset(), offset);
    QCOMPARE(shownBars(data).first(), atZero);
}

// Maps stored to displayed positions. Flipped, stored bar 0 is shown at 4; rotated by 1 without
// the flip it is at (0 - 1) mod 5 = 4 too. The loop confirms for every bar that looking up its
// display position leads back to it.
void tst_KessaPlotMeasurementData::displayIndex()
{
    auto measurement = makeMeasurement(5);
    MAKE_DATA(data, measurement);
    data.flip();
    QCOMPARE(data.toDisplayIndex(0), 4);
    QCOMPARE(shownBars(data).first(), 4);
    data.flip();
    data.setRotationOffset(1);
    QCOMPARE(data.toDisplayIndex(0), 4);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(shownBars(data).at(data.toDisplayIndex(i)), i);
}

void tst_KessaPlotMeasurementData::flipReversesView()
{
    auto measurement = makeMeasurement(5, 6, 2);
    MAKE_DATA(data, measurement);
    data.setRotationOffset(1);
    QCOMPARE(shownBars(data), (QList<int>{1, 2, 3, 4, 0}));
    // Stored bar 1 is at position 0 here and at position 4 after the flip, which is why the
    // comparison below looks there.
    const int firstSample = KessaPlotBar(&data, 0).sampleValue(0);
    data.flip();
    QVERIFY(data.isFlipped());
    QCOMPARE(shownBars(data), (QList<int>{0, 4, 3, 2, 1}));
    // Samples of the bar are reversed too: its gap sample comes first.
    QCOMPARE(KessaPlotBar(&data, 4).sampleValue(KessaPlotBar(&data, 4).getSampleCount() - 1),
             unsigned(firstSample));
    data.setFlipped(false);
    // The rotation offset of 1 outlasts flipping and unflipping.
    QCOMPARE(shownBars(data), (QList<int>{1, 2, 3, 4, 0}));
}

// An empty measurement must not lead to a division by the bar count or a read outside the list:
// indices fall back to 0, the highest value stays at the lowest int, and the mean is NaN, which
// has to be tested with isnan as it equals nothing.
void tst_KessaPlotMeasurementData::noBars()
{
    auto measurement = makeMeasurement(0);
    MAKE_DATA(data, measurement);
    QCOMPARE(data.toStoredIndex(3), 0);
    QCOMPARE(data.toDisplayIndex(3), 0);
    QVERIFY(!KessaPlotBar(&data, 0).isValid());
    int value = 0;
    QCOMPARE(data.getHighestBar(&value), 0);
    QCOMPARE(value, std::numeric_limits<int>::min());
    QVERIFY(std::isnan(data.getMeanBarValue()));
    QVERIFY(!data.removeBar(0));
    QCOMPARE(data.getRawSampleCount(), 0);
}

void tst_KessaPlotMeasurementData::highestTieGoesToLowestPosition()
{
    auto measurement = QSharedPointer<KessaPCMeasurement>::create(fixture::commutator({3, 9, 1, 9}));
    MAKE_DATA(data, measurement);
    int value = 0;
    QCOMPARE(data.getHighestBar(&value), 1);
    QCOMPARE(value, 9);
    // The view is now 1, 9, 3, 9. The result is a display position, so it is 1 again although
    // another stored bar is found there.
    data.setRotationOffset(2);
    QCOMPARE(data.getHighestBar(), 1);
    QCOMPARE(data.getLowestBar(&value), 0);
    QCOMPARE(value, 1);
}

void tst_KessaPlotMeasurementData::gapBeyondSamples()
{
    auto measurement = makeMeasurement(2, 6, 2);
    measurement->getBarData()->data[1].position = 100; // past the 16 samples
    const Samples before = samplesOf(*measurement);
    // In place before the view is built, as building it on a misplaced bar may already log
    // something.
    MessageCapture capture;
    MAKE_DATA(data, measurement);
    QCOMPARE(KessaPlotBar(&data, 1).getSampleCount(), 0);
    // The comparison starts at sample 8 because bar 0 owns the samples before it.
    QCOMPARE(samplesOf(*measurement).mid(8), before.mid(8));

    auto noShape = makeMeasurement(3);
    MAKE_DATA(empty, noShape);
    QVERIFY(!KessaPlotBar(&empty, 0).hasSamples());
    QCOMPARE(empty.getRawSampleCount(), 0);
}

// A width of 4 with a gap of 3 leaves three top samples and four candidates for the gap, 2990,
// 2980, 2980 and 2990. One of them is shown, the first of the two lowest, at index 4. Comparing
// addresses proves which of the equal samples was taken.
void tst_KessaPlotMeasurementData::lowestGapSampleIsFirstOfEqual()
{
    auto measurement = makeMeasurement(1, 4, 3);
    // Samples 0..2 top, 3..6 gap range (the bar's last sample and the gap).
    measurement->getShapeData()->data = {3000, 3000, 3000, 2990, 2980, 2980, 2990};
    MAKE_DATA(data, measurement);
    const KessaPlotBar bar(&data, 0);
    QCOMPARE(bar.topSampleCount(), 3);
    QCOMPARE(bar.gapSampleCount(), 1);
    QCOMPARE(bar.sampleAt(3), &measurement->getShapeData()->data[4]);
}

// In the first row the steep drop to 1900 is shown as 1990 and then 1980, 10 less each time, and
// the gap's 1000 as 1968, 12 below the sample before it. In the second row the steps are 5 and
// nothing changes.
void tst_KessaPlotMeasurementData::conditioning_data()
{
    QTest::addColumn<Samples>("samples");
    QTest::addColumn<Samples>("expected");
    // 10 samples: 8 top, then the gap range 8..9 of which the lowest is shown;
    // expected are the 9 samples the view shows.
    QTest::newRow("ramp and gap limit")
        << Samples{2000, 2000, 2000, 2000, 2000, 2000, 1900, 1900, 2000, 1000}
        << Samples{2000, 2000, 2000, 2000, 2000, 2000, 1990, 1980, 1968};
    QTest::newRow("ordinary bar unchanged")
        << Samples{2000, 2000, 2000, 2000, 2000, 2000, 1995, 1990, 2000, 1985}
        << Samples{2000, 2000, 2000, 2000, 2000, 2000, 1995, 1990, 1985};
    // Near zero counts the limits lie below 0: nothing to do, nothing wraps.
    QTest::newRow("low counts") << Samples{20, 20, 20, 20, 20, 20, 20, 20, 20, 0}
                                << Samples{20, 20, 20, 20, 20, 20, 20, 20, 8};
    QTest::newRow("lowest counts") << Samples{5, 5, 5, 5, 5, 5, 0, 0, 5, 0}
                                   << Samples{5, 5, 5, 5, 5, 5, 0, 0, 0};
}

// The view shows the conditioned samples; the measurement keeps those it read,
// and a second view of it shows the same again.
void tst_KessaPlotMeasurementData::conditioning()
{
    QFETCH(Samples, samples);
    QFETCH(Samples, expected);
    auto measurement = makeMeasurement(1, 9, 1);
    measurement->getShapeData()->data.clear();
    for (unsigned int s : samples)
        measurement->getShapeData()->data.append(s);
    // The second pass would start from altered samples if the first view had written its limited
    // values back.
    for (int view = 0; view < 2; ++view) {
        MAKE_DATA(data, measurement);
        const KessaPlotBar bar(&data, 0);
        Samples shown;
        for (int k = 0; k < bar.getSampleCount(); ++k)
            shown.append(bar.sampleValue(k));
        QCOMPARE(shown, expected);
        QCOMPARE(samplesOf(*measurement), samples);
    }
}

// The new value is rounded, 14.6 to 15. Top samples are all set to the count for 15, both as shown
// and as stored, while the gap sample keeps its depth by moving with the bar: from 10 to 15, so 5
// up.
void tst_KessaPlotMeasurementData::editWritesIntoMeasurement()
{
    auto measurement = makeMeasurement(2, 6, 2);
    MAKE_DATA(data, measurement);
    KessaPlotBar bar(&data, 1);
    const KessaSensorUtilsBase &utils = *measurement->getSensorUtils();
    // Taken before the edit, since the gap's new count is derived from its old height.
    const int gapBefore = utils.adc2um_shape(int(bar.gapSample(0)));
    bar.setBarValue(measurement->getSensorUtils(), 14.6);
    QCOMPARE(measurement->getBarData()->data.at(1).value, 15);
    QCOMPARE(KessaPlotBar(&data, 1).getDisplayValue(), 15.0);
    for (int k = 0; k < bar.topSampleCount(); ++k) {
        QCOMPARE(int(bar.topSample(k)), utils.um2adc_shape(15));
        QCOMPARE(int(bar.storedTopSample(k)), utils.um2adc_shape(15));
    }
    QCOMPARE(int(bar.gapSample(0)), utils.um2adc_shape(gapBefore + 5));
}

// The view raised the gap sample; an edit moves the sample as read by the
// bar's difference, and the raised one the view shows by the same.
void tst_KessaPlotMeasurementData::editShiftsGapAsRead()
{
    auto measurement = makeMeasurement(1, 6, 2);
    auto &samples = measurement->getShapeData()->data;
    // Must precede the view, which works out its raised samples when it is built.
    samples.last() = 1000; // far below the top: shown raised
    MAKE_DATA(data, measurement);
    const KessaSensorUtilsBase &utils = *measurement->getSensorUtils();
    KessaPlotBar bar(&data, 0);
    QCOMPARE(bar.gapSampleCount(), 1);
    const unsigned int shownBefore = bar.gapSample(0);
    // Makes sure that shown and stored gap differ; otherwise the two checks at the end could not
    // tell them apart.
    QVERIFY(shownBefore > 1000u);
    QCOMPARE(bar.storedGapSample(0), 1000u);
    bar.setBarValue(measurement->getSensorUtils(), 20.0);
    const int delta = 20 - 0;
    QCOMPARE(int(samples.last()), utils.um2adc_shape(utils.adc2um_shape(1000) + delta));
    QCOMPARE(int(bar.gapSample(0)), utils.um2adc_shape(utils.adc2um_shape(int(shownBefore)) + delta));
}

// A copy of the sample list sharing its storage must not take the edit away from
// the measurement.
void tst_KessaPlotMeasurementData::editReachesMeasurementAfterListWasCopied()
{
    auto measurement = makeMeasurement(2, 6, 2);
    MAKE_DATA(data, measurement);
    // From here the lists share their storage, so the next write makes the measurement's list move
    // to a buffer of its own. An edit through a pointer remembered from before would land in the
    // copy.
    const auto copy = measurement->getShapeData()->data;
    const auto barsCopy = measurement->getBarData()->data;
    KessaPlotBar(&data, 0).setBarValue(measurement->getSensorUtils(), 100);
    QCOMPARE(measurement->getBarData()->data.at(0).value, 100);
    QCOMPARE(barsCopy.at(0).value, 0);
    QCOMPARE(int(measurement->getShapeData()->data.at(0)),
             measurement->getSensorUtils()->um2adc_shape(100));
    QCOMPARE(copy.at(0), 3000u);
}

// Position 0 of the flipped view is stored bar 3, so the bar with value 30 has to go, not the one
// with 0. The view stays flipped and counts 3 bars times 6 shown samples.
void tst_KessaPlotMeasurementData::removeFlippedPositionZero()
{
    auto measurement = makeMeasurement(4, 6, 2);
    MAKE_DATA(data, measurement);
    data.flip();
    QCOMPARE(shownBars(data).first(), 3);
    QVERIFY(data.removeBar(0));
    QCOMPARE(measurement->getBarData()->data.size(), 3);
    QCOMPARE(measurement->getBarData()->data.last().value, 20);
    QVERIFY(data.isFlipped());
    QCOMPARE(shownBars(data), (QList<int>{2, 1, 0}));
    QCOMPARE(data.getRawSampleCount(), 3 * 6);
}

void tst_KessaPlotMeasurementData::removalTakesOnlyItsOwnSamples_data()
{
    QTest::addColumn<QVector<int>>("layout"); // position, width, gap of each bar
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("removed");
    QTest::addColumn<Samples>("kept");
    QTest::addColumn<QVector<int>>("positions");
    // The upper end is excluded, so range(0, 6) gives the samples 0 to 5.
    const auto range = [](unsigned int from, unsigned int to) {
        Samples run;
        for (unsigned int s = from; s < to; ++s)
            run.append(s);
        return run;
    };
    QTest::newRow("side by side") << QVector<int>{0, 4, 2, 6, 4, 2, 12, 4, 2} << 18 << 1
                                  << range(0, 6) + range(12, 18) << QVector<int>{0, 6};
    // Bar 1 spans 8 to 12. Samples 5 to 7 and 13 to 15 belong to no bar and remain, and the last
    // bar moves from 16 to 11.
    QTest::newRow("samples between bars stay") << QVector<int>{0, 4, 1, 8, 4, 1, 16, 4, 1} << 21 << 1
                                               << range(0, 8) + range(13, 21) << QVector<int>{0, 11};
    // The bars span 0 to 7, 6 to 11 and 10 to 15, so only 8 and 9 belong to bar 1 alone. Two
    // samples go and the last bar moves from 10 to 8.
    QTest::newRow("overlapping bars keep what they share")
        << QVector<int>{0, 6, 2, 6, 4, 2, 10, 4, 2} << 16 << 1 << range(0, 8) + range(10, 16) << QVector<int>{0, 8};
    // The claimed width is cut at the end of the list: samples 6 to 9 go.
    QTest::newRow("width past the samples") << QVector<int>{0, 4, 2, 6, 1000, 0} << 10 << 1 << range(0, 6)
                                            << QVector<int>{0};
    QTest::newRow("bar beyond the samples") << QVector<int>{0, 4, 2, 50, 4, 2} << 6 << 1 << range(0, 6)
                                            << QVector<int>{0};
    // Six samples go in front of it, so position 40 becomes 34 even though the bar has no samples.
    QTest::newRow("a later bar beyond the samples moves up too")
        << QVector<int>{0, 4, 2, 6, 4, 2, 40, 4, 2} << 12 << 0 << range(6, 12) << QVector<int>{0, 34};
}

// A removed bar takes the samples it alone spans; the others keep theirs, each
// bar behind moved up by what went.
void tst_KessaPlotMeasurementData::removalTakesOnlyItsOwnSamples()
{
    QFETCH(QVector<int>, layout);
    QFETCH(int, samples);
    QFETCH(int, removed);
    QFETCH(Samples, kept);
    QFETCH(QVector<int>, positions);
    auto measurement = makeMeasurement(layout.size() / 3);
    auto &bars = measurement->getBarData()->data;
    for (int i = 0; i < bars.size(); ++i) {
        bars[i].position = unsigned(layout.at(3 * i));
        bars[i].width = unsigned(layout.at(3 * i + 1));
        bars[i].gapWidth = unsigned(layout.at(3 * i + 2));
    }
    // Each sample holds its own index, so the list left over tells exactly which samples were
    // removed.
    for (int s = 0; s < samples; ++s)
        measurement->getShapeData()->data.append(unsigned(s));
    MAKE_DATA(data, measurement);
    QVERIFY(data.removeBar(removed));
    QCOMPARE(samplesOf(*measurement), kept);
    QVector<int> moved;
    for (const KessaBarSample &bar : qAsConst(bars))
        moved.append(int(bar.position));
    QCOMPARE(moved, positions);
}

void tst_KessaPlotMeasurementData::rawLookupOutside()
{
    auto measurement = makeMeasurement(2, 6, 2);
    MAKE_DATA(data, measurement);
    MessageCapture capture;
    const KessaPlotRawSample raw(&data, -1);
    QVERIFY(!raw.isValid());
    QCOMPARE(raw.getMicrometres(), KessaPlotRawSample::kNoSampleMicrometres);
    QCOMPARE(capture.texts(),
             QStringList{"WARNING: did not find raw sample with index  -1  ( 12 )"});
}

// Raw indices run through the bars in display order with 6 samples each: 7 is position 7 / 6 = 1,
// sample 7 % 6 = 1. After rotating by 1, that position shows stored bar 2 with value 20.
void tst_KessaPlotMeasurementData::rawSampleOrder()
{
    auto measurement = makeMeasurement(3, 6, 2);
    MAKE_DATA(data, measurement);
    data.rotate(1);
    QCOMPARE(data.getRawSampleCount(), 18);
    const KessaPlotRawSample raw(&data, 7);
    QCOMPARE(raw.getBarIndex(), 1);
    QCOMPARE(raw.getIndexInBar(), 1);
    QCOMPARE(raw.getBar().barValue(), 20);
}

namespace {

// Global because a Qt message handler is a plain function and cannot carry state of its own.
int g_invalidIndexLines = 0;

void countInvalidIndexLines(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (text.contains(QLatin1String("INVALID INDEX")))
        ++g_invalidIndexLines;
}

} // namespace

// The maximum also covers overflow: in 32 bits, position 8 plus 0xFFFFFFFF is 7, an end that would
// lie before the start.
void tst_KessaPlotMeasurementData::hugeWidthBoundedBySamples_data()
{
    QTest::addColumn<quint32>("width");
    QTest::newRow("ten million") << quint32(10000000);
    QTest::newRow("the field's maximum") << quint32(0xFFFFFFFFu);
}

// A bar whose width claims far more samples than the file holds gets those it
// holds, says so in one line, and the measurement plots. Run in a child with a
// bound of its own: work per missing sample fails the case instead of hanging
// the run.
void tst_KessaPlotMeasurementData::hugeWidthBoundedBySamples()
{
    QFETCH(quint32, width);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    // The child reports through its exit code, as a failed check macro would merely return into a
    // second copy of the test run. It leaves with _exit, which skips exit handlers and does not
    // flush the output buffers inherited from the parent.
    if (child == 0) {
        qInstallMessageHandler(countInvalidIndexLines);
        auto measurement = makeMeasurement(3, 6, 2); // 24 samples, bar 1 from sample 8 on
        // Bar 1 then claims everything from sample 8 on, 24 - 8 = 16 samples, while its neighbours
        // keep the 6 they show. The codes 2 to 5 tell which expectation failed.
        measurement->getBarData()->data[1].width = width;
        KessaPlotMeasurement plotted(measurement);
        const KessaPlotMeasurementData *data = plotted.getPlotData();
        int code = 0;
        if (data->getBarCount() != 3)
            code = 2;
        else if (KessaPlotBar(data, 1).topSampleCount() != 24 - 8)
            code = 3;
        else if (data->getRawSampleCount() != 6 + 16 + 6)
            code = 4;
        else if (g_invalidIndexLines != 1)
            code = 5;
        ::_exit(code);
    }
    QElapsedTimer timer;
    timer.start();
    int status = 0;
    pid_t done = 0;
    // Polls without blocking, so the time limit applies even if the child never ends. A result of
    // 0 means it is still running; an error ends the loop as well.
    while ((done = ::waitpid(child, &status, WNOHANG)) == 0 && timer.elapsed() < 120000)
        QThread::msleep(20);
    if (done == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        QFAIL("the measurement did not plot within two minutes");
    }
    // A child ended by a signal, such as a crash, has no valid exit code, so this is checked
    // before the code is read.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

QTEST_GUILESS_MAIN(tst_KessaPlotMeasurementData)
#include "tst_kessaplotmeasurementdata.moc"
