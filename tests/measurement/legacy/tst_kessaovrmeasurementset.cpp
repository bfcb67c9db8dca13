/*
 * Pins down how recordings and measurement sets own their samples and recordings, how lookups and
 * value ranges behave, and the exact text of their dumps. Samples enter a recording through a bar
 * group, the peak list or an adopted block, and are released when that recording is destroyed; a
 * set does the same for the recordings in its list. Ownership is checked partly by assertions and
 * partly by running the destructors under a sanitizer. Table-driven cases cover bar grouping and
 * dataset lookup.
 */
#include "kessaovrbarsamples.h"
#include "kessaovrmeasurement.h"
#include "kessaovrmeasurementset.h"

#include "kessatest.h"

namespace {

// Logs its destruction and whether the set still listed it at that moment.
class LoggingRecording : public KessaOVRMeasurement
{
public:
    // Takes the address of the caller's set pointer, so the destructor reads whatever that
    // variable holds at destruction time. Both the variable and the log must outlive the
    // recording.
    LoggingRecording(const QString &name, QStringList *log, const KessaOVRMeasurementSet **set)
        : m_log(log), m_set(set)
    {
        RecordingName = name;
    }
    ~LoggingRecording() override
    {
        // Compares by pointer. A "(listed)" suffix in the log means the recording was being
        // destroyed while the set's list still contained it.
        const bool listed = *m_set && (*m_set)->Recordings.contains(this);
        m_log->append(RecordingName + (listed ? "(listed)" : ""));
    }

private:
    QStringList *m_log;
    const KessaOVRMeasurementSet **m_set;
};

// The recording is allocated with new and the callers append it to a set's Recordings, which then
// deletes it.
KessaOVRMeasurement *recordingOf(const QString &datasetId, const QString &name)
{
    auto *recording = new KessaOVRMeasurement;
    recording->DatasetID = datasetId;
    recording->RecordingName = name;
    return recording;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after. Because Q_OBJECT stands in a .cpp file, the generated moc file has to be
// included at the end.
class tst_KessaOVRMeasurementSet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appendBarSampleOpensNextGroupOnly_data();
    void appendBarSampleOpensNextGroupOnly();
    void recordingFreesSharedSamplesOnce();
    void recordingFreesAdoptedBlocksWhole();
    void valueRangeOfRecording();
    void recordingDumpListsFieldsAndPeakSamples();
    void setDeletesRecordingsInOrder();
    void measurementsByDatasetId_data();
    void measurementsByDatasetId();
    void setDumpJoinsRecordingDumps();
};

void tst_KessaOVRMeasurementSet::appendBarSampleOpensNextGroupOnly_data()
{
    // Bar index passed for each sample in turn; the other columns give the resulting group sizes
    // and the number of samples accepted.
    QTest::addColumn<QList<int>>("bars");
    QTest::addColumn<QList<int>>("groupSizes");
    QTest::addColumn<int>("stored");

    QTest::newRow("one group") << QList<int>{0, 0, 0} << QList<int>{3} << 3;
    QTest::newRow("groups in turn") << QList<int>{0, 1, 1, 2} << QList<int>{1, 2, 1} << 4;
    QTest::newRow("back to an earlier group") << QList<int>{0, 1, 0} << QList<int>{2, 1} << 3;
    // With one group open, index 2 would leave a gap and is refused, while index 1 then opens the
    // second group. Two of three samples are stored, one per group.
    QTest::newRow("skipped group refused") << QList<int>{0, 2, 1} << QList<int>{1, 1} << 2;
    QTest::newRow("first bar not 0 refused") << QList<int>{1} << QList<int>{} << 0;
    QTest::newRow("negative refused") << QList<int>{-1, 0} << QList<int>{1} << 1;
}

void tst_KessaOVRMeasurementSet::appendBarSampleOpensNextGroupOnly()
{
    QFETCH(QList<int>, bars);
    QFETCH(QList<int>, groupSizes);
    QFETCH(int, stored);

    KessaOVRMeasurement recording;
    QList<KessaOVRSample *> refused;
    for (int i = 0; i < bars.size(); ++i) {
        auto *sample = new KessaOVRSample{i, 10 * i};
        // A false return leaves the sample with the caller, so it is kept aside for deletion here.
        if (!recording.BarSamples.appendBarSample(bars.at(i), sample))
            refused.append(sample);
    }

    QCOMPARE(recording.BarSamples.Samples.size(), stored);
    QList<int> sizes;
    for (const QList<KessaOVRSample *> *group : qAsConst(recording.BarSamples.Bars))
        sizes.append(group->size());
    QCOMPARE(sizes, groupSizes);
    QCOMPARE(refused.size(), bars.size() - stored);
    // A refused sample that was still stored would be freed twice, by qDeleteAll below and by the
    // recording's destructor.
    for (const KessaOVRSample *sample : qAsConst(refused))
        QVERIFY(!recording.BarSamples.Samples.contains(const_cast<KessaOVRSample *>(sample)));
    qDeleteAll(refused);
}

// The groups hold the same objects as Samples; the sanitizer build reports a
// double free or a leak here.
void tst_KessaOVRMeasurementSet::recordingFreesSharedSamplesOnce()
{
    auto *recording = new KessaOVRMeasurement;
    // i / 2 yields 0, 0, 1, 1, 2, 2, which makes three groups of two.
    for (int i = 0; i < 6; ++i)
        QVERIFY(recording->BarSamples.appendBarSample(i / 2, new KessaOVRSample{i, i}));
    recording->PeakSamples << new KessaOVRSample{0, 1} << new KessaOVRSample{1, 2};

    // Copying is shallow: the copy points at the same samples and the same group lists. It is
    // destroyed after the recording, so its own destruction must not free them again.
    KessaOVRBarSamples copy = recording->BarSamples;
    QCOMPARE(copy.Samples.first(), recording->BarSamples.Samples.first());
    QCOMPARE(copy.Bars.first(), recording->BarSamples.Bars.first());
    QCOMPARE(recording->BarSamples.Bars.size(), 3);
    delete recording;
}

// Samples of adopted blocks and samples made with new side by side in the same
// lists: the sanitizer build reports a free of a block's inner sample, a double
// free or a leak here.
void tst_KessaOVRMeasurementSet::recordingFreesAdoptedBlocksWhole()
{
    auto *recording = new KessaOVRMeasurement;
    // An empty list gives a null result; otherwise the result points to the first sample of a
    // contiguous block that can be indexed like an array.
    QVERIFY(!recording->adoptSamples({}));
    KessaOVRSample *first = recording->adoptSamples({{0, 0}, {1, 10}, {2, 20}, {3, 30}});
    KessaOVRSample *second = recording->adoptSamples({{4, 40}, {5, 50}});
    QVERIFY(first && second);
    QCOMPARE(first[2].y, 20);
    QCOMPARE(second[1].x, 5);

    // Groups 0 and 1 each get two samples from the first block. Pointers such as first + 1 lie
    // inside an allocation and cannot be deleted one by one, unlike the separately allocated
    // sample added to group 1 next.
    for (int i = 0; i < 4; ++i)
        QVERIFY(recording->BarSamples.appendBarSample(i / 2, first + i));
    QVERIFY(recording->BarSamples.appendBarSample(1, new KessaOVRSample{9, 90}));
    QVERIFY(recording->BarSamples.appendBarSample(2, second));
    // The addition binds tighter than the stream operator, so this appends the address of
    // second[1].
    recording->PeakSamples << second + 1 << new KessaOVRSample{0, 1};

    // Group 1 holds first[2] and first[3], so a write through the block pointer must show up at
    // position 1 of that group; a copied sample would still read 30.
    first[3].y = -30;
    QCOMPARE(recording->BarSamples.Bars.at(1)->at(1)->y, -30);
    delete recording;
}

void tst_KessaOVRMeasurementSet::valueRangeOfRecording()
{
    KessaOVRMeasurement recording;
    // Without samples both ranges are inverted, the minimum lying above the maximum, so callers
    // must expect that for an empty recording.
    QCOMPARE(recording.getMinXValue(), 0);
    QCOMPARE(recording.getMaxXValue(), -1);
    QCOMPARE(recording.getMinYValue(), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int; negating it would give a
    // wider type, which QCOMPARE would not match with int.
    QCOMPARE(recording.getMaxYValue(), -2147483647 - 1);

    recording.Count = 3;
    recording.PeakSamples << new KessaOVRSample{0, 5} << new KessaOVRSample{1, -7} << new KessaOVRSample{2, 9};
    QCOMPARE(recording.getMaxXValue(), 2);
    QCOMPARE(recording.getMinYValue(), -7);
    QCOMPARE(recording.getMaxYValue(), 9);
}

void tst_KessaOVRMeasurementSet::recordingDumpListsFieldsAndPeakSamples()
{
    KessaOVRMeasurement recording;
    recording.HighRes = true;
    recording.Company = "ACME";
    recording.DatasetID = "D1";
    recording.YUnits = 1;
    recording.XUnits = 2;
    recording.TIRAlarm = 25;
    recording.Flipped = false;
    recording.Count = 2;
    recording.PeakSamples << new KessaOVRSample{0, 120} << new KessaOVRSample{1, -35};
    // The value 99 is absent from the expected text: bar samples are not part of the dump, whose
    // DATA section lists the peak samples.
    recording.BarSamples.appendBarSample(0, new KessaOVRSample{0, 99});

    const QString dump = recording.toString();
    const QString expectedBody =
        "----------------------------\n"
        "HighRes: 1\nCompany: ACME\nOperator: \nDatasetID:D1\nDatasetNumber: 0\n"
        "RecordingNumber: 0\nChannelNumber: 0\nRecordType: 0\nYUnits: 1\nXUnits: 2\n"
        "TestTime: \nMSN: \nSSN: \nModID: \nHighMicas: \nRemark: \nDecimalPlaces: 0\n"
        "RWKDownloadKey: \nTIRAlarm: 25\nMaxBTBAlarm: 0\nChannelLabel: \nRotation: 0\n"
        "MBTBRange: 0\nRecSize: 0\nXRecordedAs: \nYRecordedAs: \nFileFormat: 0\nModule: \n"
        "RecordingName: \nActualNumBars: 0\nFlipped: 0\nCount: 2\n"
        "DATA: \n"
        "  0 - 120\n"
        "  1 - -35\n";
    // The dump ends with the number of characters before that number, without a newline after it.
    QCOMPARE(dump, expectedBody + QString::number(expectedBody.size()));
}

void tst_KessaOVRMeasurementSet::setDeletesRecordingsInOrder()
{
    QStringList log;
    const KessaOVRMeasurementSet *observed = nullptr;
    auto *set = new KessaOVRMeasurementSet;
    observed = set;
    // The null entry must be skipped without a log line or a crash.
    set->Recordings << new LoggingRecording("r1", &log, &observed) << nullptr
                    << new LoggingRecording("r2", &log, &observed)
                    << new LoggingRecording("r3", &log, &observed);
    delete set;
    // No entry carries "(listed)", so the set has to take each recording out of its list before
    // deleting it, working from front to back.
    QCOMPARE(log, QStringList({"r1", "r2", "r3"}));

    delete new KessaOVRMeasurementSet; // an empty set deletes nothing
}

void tst_KessaOVRMeasurementSet::measurementsByDatasetId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("A") << "A" << QStringList({"first", "third"});
    QTest::newRow("B") << "B" << QStringList({"second"});
    // Matching is case-sensitive, so "a" does not find the recordings of "A".
    QTest::newRow("case differs") << "a" << QStringList();
    QTest::newRow("unknown") << "C" << QStringList();
}

void tst_KessaOVRMeasurementSet::measurementsByDatasetId()
{
    QFETCH(QString, id);
    QFETCH(QStringList, names);

    KessaOVRMeasurementSet set;
    set.Recordings << recordingOf("A", "first") << recordingOf("B", "second") << recordingOf("A", "third");
    QStringList found;
    const QList<KessaOVRMeasurement *> recordings = set.getMeasurementsByDatasetID(id);
    for (const KessaOVRMeasurement *recording : recordings)
        found.append(recording->RecordingName);
    QCOMPARE(found, names);
    // The lookup returns pointers to recordings that stay in the set, which still owns them; the
    // result must not be deleted.
    QCOMPARE(set.Recordings.size(), 3);
}

void tst_KessaOVRMeasurementSet::setDumpJoinsRecordingDumps()
{
    KessaOVRMeasurementSet set;
    set.SavedOn = "Saved on:today";
    set.Filename = "F";
    set.Fileversion = "2";
    set.Items = 2;
    set.Recordings << recordingOf("A", "one") << recordingOf("B", "two");
    // Gives the first dump a data line, so the pattern checked at the end has something to match
    // before the character count.
    set.Recordings.first()->PeakSamples << new KessaOVRSample{0, 1};

    const QString rule = "=============================\n";
    // Uses the recordings' own toString, so this checks the header, the order and the closing
    // rule; the text of a single recording is fixed by its own test.
    const QString expected = rule + "SavedOn: Saved on:today\nFilename: F\nFileversion: 2\nItems: 2\n\n"
                             + set.Recordings.at(0)->toString() + set.Recordings.at(1)->toString() + rule;
    const QString dump = set.toString();
    QCOMPARE(dump, expected);
    // The character count of one recording runs straight into the next one's rule.
    QVERIFY(dump.contains(QRegularExpression("  0 - 1\n\\d+-{28}\n")));
}

KESSA_TEST_MAIN(tst_KessaOVRMeasurementSet)
#include "tst_kessaovrmeasurementset.moc"
