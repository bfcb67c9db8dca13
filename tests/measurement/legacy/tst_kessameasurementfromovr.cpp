/*
 * Checks how a KessaMeasurementFromOVR is derived from a legacy KessaOVRMeasurement. Tests fill a
 * recording by hand, give it samples through addPeaks() or addGroups() where they need some,
 * convert it in the constructor call and compare the fields of the result. The last test converts
 * a recording that KessaOVRFileImporter read from a fixture. Peak samples give one bar each,
 * grouped samples one bar per group, valued at the group's maximum. The recording has to be
 * complete before it is converted, as no further call is made on the result.
 */
#include "kessabarsamplefromovr.h"
#include "kessameasurementfromovr.h"
#include "kessaovrfileimporter.h"
#include "kessaovrmeasurement.h"
#include "kessaovrmeasurementset.h"
#include "kessasensorutils.h"

#include "kessatest.h"

#include <QScopedPointer>

namespace {

// The index serves as x, and the samples are handed to the recording by pointer; nothing here
// frees them.
void addPeaks(KessaOVRMeasurement &recording, const QList<int> &values)
{
    for (int i = 0; i < values.size(); ++i)
        recording.PeakSamples.append(new KessaOVRSample{i, values.at(i)});
}

// One group per entry, x running over all samples.
void addGroups(KessaOVRMeasurement &recording, const QList<QList<int>> &groups)
{
    // x is not reset between groups: {{3}, {1, 2}, {5, 4}} gives the x values 0, then 1 and 2,
    // then 3 and 4. Bar positions and widths in the high-resolution tests rest on this.
    int x = 0;
    for (int bar = 0; bar < groups.size(); ++bar) {
        for (int value : groups.at(bar))
            recording.BarSamples.appendBarSample(bar, new KessaOVRSample{x++, value});
    }
}

QList<int> barValues(const KessaMeasurement &measurement)
{
    QList<int> values;
    for (const KessaBarSample &bar : measurement.getBarData()->data)
        values.append(bar.value);
    return values;
}

QList<unsigned> barPositions(const KessaMeasurement &measurement)
{
    QList<unsigned> positions;
    for (const KessaBarSample &bar : measurement.getBarData()->data)
        positions.append(bar.position);
    return positions;
}

} // namespace

class tst_KessaMeasurementFromOVR : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commutatorPeakRecording();
    void slipRingPeakRecording();
    // Qt Test does not run a slot ending in _data as a test; it fills the rows for the slot of the
    // same name, which then runs once per row.
    void alarmBelowZeroStaysOff_data();
    void alarmBelowZeroStaysOff();
    void highResCommutatorBars();
    void highResSlipRingSegments();
    void barsFromTheDataRead_data();
    void barsFromTheDataRead();
    void generalInfoIsMarkedPresent();
    void barSampleFromLegacySample();
    void testTime_data();
    void testTime();
    void testTimeIgnoresLocale();
    void fixtureFileConverts();
};

void tst_KessaMeasurementFromOVR::commutatorPeakRecording()
{
    KessaOVRMeasurement recording;
    recording.Company = "ACME";
    recording.Operator = "Smith";
    recording.DatasetID = "D1";
    recording.RecordingName = "R2";
    recording.ModID = "GEN-4";
    recording.RecordType = 0;
    recording.ActualNumBars = 25; // nominal; one bar fewer was measured
    recording.Count = 24;
    recording.TIRAlarm = 0;
    recording.MaxBTBAlarm = 5;
    recording.Remark = "not carried";
    QList<int> values;
    // The series runs 10, 30, 12, 30, 14 and so on, with its highest value 32 at index 22. Its
    // largest step is 20, found first between bars 0 and 1, which gives the MBTB item below its
    // value and its position 0.
    for (int i = 0; i < 24; ++i)
        values.append(i % 2 ? 30 : 10 + i); // steps well above 5
    addPeaks(recording, values);

    const KessaMeasurementFromOVR measurement(recording);
    QCOMPARE(measurement.fileName, QString("D1 - R2"));
    QCOMPARE(barValues(measurement), values);
    QList<unsigned> positions;
    for (unsigned i = 0; i < 24; ++i)
        positions.append(i);
    QCOMPARE(barPositions(measurement), positions);
    const KessaBarSample &bar = measurement.getBarData()->data.first();
    QCOMPARE(bar.width, 0u);
    QCOMPARE(bar.gapWidth, 0u);
    QVERIFY(!bar.hasGapDepth);
    QVERIFY(!bar.isVirtual);

    QVERIFY(measurement.hasCommutatorDetails);
    QVERIFY(!measurement.hasSlipRingDetails);
    const KessaCommutatorDetails &details = measurement.commutatorDetails;
    // The nominal 25 and the 24 values measured are kept apart; neither replaces the other.
    QCOMPARE(details.nrBars, 25u);
    QVERIFY(details.hasNrBars);
    QCOMPARE(details.measuredNrBars, 24u);
    QVERIFY(!details.hasBarWidth);
    QCOMPARE(details.tirAlarm.threshold, 0u);
    QVERIFY(!details.tirAlarm.enable);
    QCOMPARE(details.mbtbAlarm.threshold, 5u);
    QVERIFY(details.mbtbAlarm.enable);
    // The step of 20 is over the threshold of 5, yet triggered stays false: conversion carries the
    // alarm over and does not judge it.
    QVERIFY(!details.mbtbAlarm.triggered);
    QCOMPARE(details.tirItem.type, KessaInfoItem::TYPE_TIR);
    QCOMPARE(details.tirItem.value, 32 - 10);
    QCOMPARE(details.mbtbItem.type, KessaInfoItem::TYPE_MBTB);
    QCOMPARE(details.mbtbItem.value, 30 - 10);
    QCOMPARE(details.mbtbItem.position, 0u);
    QCOMPARE(details.vtirItem.type, KessaInfoItem::TYPE_UNKNOWN);
    QVERIFY(!details.hasUnfilteredTir);
    QCOMPARE(measurement.slipRingDetails, KessaSlipRingDetails());

    QCOMPARE(measurement.userDetails.company, QString("ACME"));
    QCOMPARE(measurement.userDetails.operatorName, QString("Smith"));
    QCOMPARE(measurement.machineDetails.name, QString("R2"));
    QCOMPARE(measurement.machineDetails.manufacturer, QString("ACME"));
    QCOMPARE(measurement.machineDetails.model, QString("GEN-4"));
    QVERIFY(!measurement.machineDetails.hasDiameter);
    QCOMPARE(measurement.machineDetails.measuredDiameter, 0.0);
    QVERIFY(!measurement.machineDetails.hasFilterEnabled);

    // Peak values have no sample trace behind them, so raw and shape data stay empty.
    QVERIFY(measurement.getRawData()->data.isEmpty());
    QVERIFY(measurement.getShapeData()->data.isEmpty());
    QCOMPARE(measurement.getRawData()->sampleFreq, 0u);
    QVERIFY(measurement.remark.isEmpty());
    QCOMPARE(measurement.maxSpeedAlarm, KessaAlarm());
    QVERIFY(!measurement.hasMaxSpeed);
    QVERIFY(measurement.getTriggerData()->timestamps.isEmpty());
    QVERIFY(measurement.getErrorData()->data.isEmpty());
    QVERIFY(measurement.getVtirData()->data.isEmpty());
}

void tst_KessaMeasurementFromOVR::slipRingPeakRecording()
{
    KessaOVRMeasurement recording;
    recording.RecordType = 1;
    recording.TIRAlarm = 40;
    recording.MaxBTBAlarm = 9; // a slip ring has no bar-to-bar alarm
    QList<int> values;
    // Values cycle from 20 to 26, first reaching 26 at index 6, with a single dip to -12 at index
    // 77.
    for (int i = 0; i < 130; ++i)
        values.append(i == 77 ? -12 : 20 + i % 7);
    addPeaks(recording, values);

    const KessaMeasurementFromOVR measurement(recording);
    QVERIFY(measurement.hasSlipRingDetails);
    QVERIFY(!measurement.hasCommutatorDetails);
    QCOMPARE(measurement.getBarData()->data.size(), 130);
    QVERIFY(measurement.machineDetails.hasDiameter);
    // The diameter is the number of segments times the segment length over pi, as later tests
    // spell out; 130 segments and 40.1 mean a segment of about 0.969.
    QVERIFY(qAbs(measurement.machineDetails.diameter - 40.1) < 1e-12);
    QCOMPARE(measurement.machineDetails.measuredDiameter, measurement.machineDetails.diameter);

    const KessaSlipRingDetails &details = measurement.slipRingDetails;
    QCOMPARE(details.measuredNrSegments, 0u);
    QCOMPARE(details.lowPointItem.type, KessaInfoItem::TYPE_LOWPOINT);
    // Places on the ring count quarter segments: segment 77 starts at 308.
    QCOMPARE(details.lowPointItem.position, 4u * 77);
    QCOMPARE(details.lowPointItem.length, 4u);
    QCOMPARE(details.lowPointItem.value, -12);
    QCOMPARE(details.tirItem.type, KessaInfoItem::TYPE_TIR);
    QCOMPARE(details.tirItem.value, 26 + 12);
    // The first highest segment is 6 (26), the low point 77.
    QCOMPARE(details.tirItem.position, 4u * 6);
    // Both end segments count: 77 - 6 + 1 = 72 segments, or 288 quarters, starting at 24.
    QCOMPARE(details.tirItem.length, 4u * (77 - 6 + 1));
    QCOMPARE(details.tirAlarm.threshold, 40u);
    QVERIFY(details.tirAlarm.enable);
    QVERIFY(!details.tirAlarm.triggered);
    QCOMPARE(details.lowPointAlarm, KessaAlarm());
    QCOMPARE(measurement.commutatorDetails, KessaCommutatorDetails());
}

void tst_KessaMeasurementFromOVR::alarmBelowZeroStaysOff_data()
{
    QTest::addColumn<int>("recordType");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("commutator, -1") << 0 << -1 << false;
    // -0.5 mil is -12.7 um, and the importer floors that to -13.
    QTest::newRow("commutator, -13 (-0.5 mil)") << 0 << -13 << false;
    QTest::newRow("commutator, 0") << 0 << 0 << false;
    QTest::newRow("commutator, 25") << 0 << 25 << true;
    QTest::newRow("slip ring, -1") << 1 << -1 << false;
    QTest::newRow("slip ring, 25") << 1 << 25 << true;
}

// A damaged legacy threshold below zero must not wrap to an enabled alarm of
// about four billion micrometres.
void tst_KessaMeasurementFromOVR::alarmBelowZeroStaysOff()
{
    QFETCH(int, recordType);
    QFETCH(int, threshold);
    QFETCH(bool, enabled);

    KessaOVRMeasurement recording;
    recording.RecordType = recordType;
    recording.TIRAlarm = threshold;
    recording.MaxBTBAlarm = threshold;
    // The values span 70, well over the 25 of the enabled rows, so the triggered check below also
    // shows that conversion leaves that flag alone.
    addPeaks(recording, {10, -40, 30});

    const KessaMeasurementFromOVR measurement(recording);
    // For -1 the cast alone would give 4,294,967,295, so a row with the alarm off expects a plain
    // 0.
    const unsigned expected = enabled ? unsigned(threshold) : 0u;
    const QList<KessaAlarm> alarms = recordType == 0
            ? QList<KessaAlarm>{measurement.commutatorDetails.tirAlarm, measurement.commutatorDetails.mbtbAlarm}
            : QList<KessaAlarm>{measurement.slipRingDetails.tirAlarm};
    for (const KessaAlarm &alarm : alarms) {
        QCOMPARE(alarm.threshold, expected);
        QCOMPARE(alarm.enable, enabled);
        QVERIFY(!alarm.triggered);
    }
}

void tst_KessaMeasurementFromOVR::highResCommutatorBars()
{
    KessaOVRMeasurement recording;
    recording.HighRes = true;
    recording.RecordType = 0;
    recording.Count = 2;
    // Bar 0 has twelve samples with a maximum of 17, expected as width 11 plus a gap of 1. Bar 1
    // has two samples, so it starts at x 12 and has width 1.
    addGroups(recording, {{0, 5, -3, 17, 2, 9, 17, 1, 0, -8, 4, 6}, {100, -1}});

    const KessaMeasurementFromOVR measurement(recording);
    const QList<KessaBarSample> bars = measurement.getBarData()->data;
    QCOMPARE(bars.size(), 2);
    QCOMPARE(bars.at(0).value, 17);
    QCOMPARE(bars.at(0).position, 0u);
    QCOMPARE(bars.at(0).width, 11u);
    QCOMPARE(bars.at(0).gapWidth, 1u);
    QCOMPARE(bars.at(1).value, 100);
    QCOMPARE(bars.at(1).position, 12u);
    QCOMPARE(bars.at(1).width, 1u);

    // Counts with gain 0.495 and offset -0.336.
    const QVector<unsigned> raw = measurement.getRawData()->data;
    const QVector<unsigned> shape = measurement.getShapeData()->data;
    QCOMPARE(raw.size(), 14);
    // Raw counts undo gain and offset, shape counts the gain alone, both around 2048. For 0 um
    // that is 0.336 / 0.495 + 2048 = 2048.68, rounded to 2049, against 2048; for 100 um it is 2251
    // against 2250.
    QCOMPARE(raw.at(0), 2049u);
    QCOMPARE(shape.at(0), 2048u);
    QCOMPARE(raw.at(12), unsigned(qRound((100 + 0.336) / 0.495 + 2048)));
    QCOMPARE(shape.at(12), unsigned(qRound(100 / 0.495 + 2048)));
    double ax = 0, b = 0;
    measurement.getSensorUtils()->getCalibrationData(ax, b);
    QCOMPARE(ax, 0.495);
    QCOMPARE(b, -0.336);
}

void tst_KessaMeasurementFromOVR::highResSlipRingSegments()
{
    KessaOVRMeasurement recording;
    recording.HighRes = true;
    recording.RecordType = 1;
    // Each segment takes its group's maximum, 3, 2 and 5, and the x of its first sample, 0, 1 and
    // 3. On a ring the full group is the width, and no sample is set aside as a gap.
    addGroups(recording, {{3}, {1, 2}, {5, 4}});

    const KessaMeasurementFromOVR measurement(recording);
    const QList<KessaBarSample> bars = measurement.getBarData()->data;
    QCOMPARE(barValues(measurement), QList<int>({3, 2, 5}));
    QCOMPARE(barPositions(measurement), QList<unsigned>({0, 1, 3}));
    QCOMPARE(bars.at(1).width, 2u);
    QCOMPARE(bars.at(1).gapWidth, 0u);
    QVERIFY(qAbs(measurement.machineDetails.diameter - 3 * KessaSensorUtils::segmentSize() / M_PI) < 1e-12);
    // The lowest segment value is 2 in segment 1, hence 4 * 1 quarter segments.
    QCOMPARE(measurement.slipRingDetails.lowPointItem.position, 4u);
    // a TIR alarm of 0 is no alarm
    QCOMPARE(measurement.slipRingDetails.tirAlarm, KessaAlarm());
}

void tst_KessaMeasurementFromOVR::barsFromTheDataRead_data()
{
    QTest::addColumn<bool>("highRes");
    QTest::addColumn<bool>("peaks");
    QTest::addColumn<QList<int>>("bars");

    // A file's blocks are all of the kind its last recording names; an earlier
    // recording's own flag may say otherwise. Its data is kept either way.
    QTest::newRow("flag set, peak values read") << true << true << QList<int>({4, 8, 6});
    QTest::newRow("flag clear, samples read") << false << false << QList<int>({5, 9});
}

void tst_KessaMeasurementFromOVR::barsFromTheDataRead()
{
    QFETCH(bool, highRes);
    QFETCH(bool, peaks);
    QFETCH(QList<int>, bars);

    KessaOVRMeasurement recording;
    recording.HighRes = highRes;
    recording.RecordType = 1;
    if (peaks)
        addPeaks(recording, {4, 8, 6});
    else
        addGroups(recording, {{5, 1}, {9}});

    const KessaMeasurementFromOVR measurement(recording);
    QCOMPARE(barValues(measurement), bars);
    QVERIFY(qAbs(measurement.machineDetails.diameter - bars.size() * KessaSensorUtils::segmentSize() / M_PI) < 1e-12);
    // Both rows give 4: 8 - 4 from the peaks and 9 - 5 from the groups. The lowest single sample,
    // 1, plays no part, since the spread is taken over the segment maxima.
    QCOMPARE(measurement.slipRingDetails.tirItem.value, 4);
}

void tst_KessaMeasurementFromOVR::generalInfoIsMarkedPresent()
{
    KessaOVRMeasurement recording;
    recording.MSN = "OVR-42";
    recording.SSN = "S-7";
    KessaSensorUtils::setCalibrationData(2.0, 3.0); // the process-wide calibration plays no part

    const KessaMeasurementFromOVR measurement(recording);
    // Reset before the first check: a failing QVERIFY returns from the function and would leave
    // 2.0 and 3.0 in force for the tests that follow.
    KessaSensorUtils::resetCalibrationDefaults();
    QVERIFY(measurement.hasGeneralInfo);
    const KessaGeneralInfo &info = measurement.generalInfo;
    QCOMPARE(info.boxSerial, QString("OVR-42"));
    QCOMPARE(info.sensorSerial, QString("S-7"));
    QCOMPARE(info.sensorMileage, 0u);
    QVERIFY(!info.hasBoxSwVersion);
    QVERIFY(!info.hasSensorRollerDiameter);
    QVERIFY(info.hasSensorCalibrationData);
    QCOMPARE(info.sensorCalibrationData.ax, 0.495);
    QCOMPARE(info.sensorCalibrationData.b, -0.336);
}

void tst_KessaMeasurementFromOVR::barSampleFromLegacySample()
{
    const KessaBarSampleFromOVR bar(KessaOVRSample{7, -21});
    KessaBarSample expected;
    expected.value = -21;
    expected.position = 7;
    // QCOMPARE needs both sides to have the same type, so the derived object is viewed as its
    // base. The legacy x becomes the position and y the value.
    QCOMPARE(static_cast<const KessaBarSample &>(bar), expected);
}

void tst_KessaMeasurementFromOVR::testTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    const QDateTime march(QDate(2010, 3, 5), QTime(13, 2, 3));
    QTest::newRow("with blanks") << "5 Mar 2010 (1:02:03pm)" << march;
    QTest::newRow("without blanks") << "5Mar2010(1:02:03pm)" << march;
    QTest::newRow("odd white space") << "\t5  Mar 2010\t( 1:02:03 pm ) " << march;
    QTest::newRow("upper-case PM") << "5 Mar 2010 (1:02:03PM)" << march;
    QTest::newRow("morning") << "12 Dec 2009 (11:59:59am)" << QDateTime(QDate(2009, 12, 12), QTime(11, 59, 59));
    QTest::newRow("noon") << "1 Jan 2011 (12:00:00pm)" << QDateTime(QDate(2011, 1, 1), QTime(12, 0, 0));
    // The month has to be in its short form. A default-constructed, invalid QDateTime marks the
    // rows that must not parse.
    QTest::newRow("full month name") << "5 March 2010 (1:02:03pm)" << QDateTime();
    QTest::newRow("empty") << "" << QDateTime();
    QTest::newRow("no time") << "5 Mar 2010" << QDateTime();
}

void tst_KessaMeasurementFromOVR::testTime()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    const QDateTime parsed = KessaMeasurementFromOVR::convertDateTime(text);
    QCOMPARE(parsed.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(parsed, expected);

    KessaOVRMeasurement recording;
    recording.TestTime = text;
    // A recording with unreadable time text still converts; its date is then simply invalid.
    QCOMPARE(KessaMeasurementFromOVR(recording).date, parsed);
}

void tst_KessaMeasurementFromOVR::testTimeIgnoresLocale()
{
    // A default-constructed QLocale is a copy of the current default, kept so that it can be put
    // back before the checks, which may return early.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QDateTime parsed = KessaMeasurementFromOVR::convertDateTime("5 Mar 2010 (1:02:03pm)");
    // May is Mai in German, so this date would not parse by the month names of the default locale.
    const QDateTime may = KessaMeasurementFromOVR::convertDateTime("5 May 2010 (1:02:03pm)");
    QLocale::setDefault(previous);
    QCOMPARE(parsed, QDateTime(QDate(2010, 3, 5), QTime(13, 2, 3)));
    QCOMPARE(may.date(), QDate(2010, 5, 5));
}

void tst_KessaMeasurementFromOVR::fixtureFileConverts()
{
    KessaOVRFileImporter importer;
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(kessaTestData("measurement/legacy/slipring_mil_peak.ovr")));
    QVERIFY(set);
    const KessaMeasurementFromOVR measurement(*set->Recordings.first());
    QCOMPARE(measurement.fileName, QString("Ring 7 - Ring A"));
    QCOMPARE(barValues(measurement), QList<int>({0, 25, 51, 76, 101, 69, 38, 6, -26, -26, -26, -26}));
    // Four quarters of one legacy value share its x, so twelve bars have just the positions 0, 1
    // and 2. The places below therefore come from the index in the list: the high 101 is at index
    // 4 and the first -26 at index 8, which gives 4 * 4 = 16 and (8 - 4 + 1) * 4 = 20.
    QCOMPARE(barPositions(measurement), QList<unsigned>({0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2}));
    // Segment 8 (from 7.75 mm on) in quarter segments; the TIR from segment 4 to 8.
    QCOMPARE(measurement.slipRingDetails.lowPointItem.position, 32u);
    QCOMPARE(measurement.slipRingDetails.lowPointItem.length, 4u);
    QCOMPARE(measurement.slipRingDetails.tirItem.position, 16u);
    QCOMPARE(measurement.slipRingDetails.tirItem.length, 20u);
    QCOMPARE(measurement.slipRingDetails.tirItem.value, 127);
    QCOMPARE(measurement.slipRingDetails.tirAlarm.threshold, 50u);
    QCOMPARE(measurement.date, QDateTime(QDate(2010, 3, 5), QTime(13, 2, 3)));
    QVERIFY(qAbs(measurement.machineDetails.diameter - 12 * KessaSensorUtils::segmentSize() / M_PI) < 1e-12);
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// must be included at the end, or its meta-object would be missing at link time.
KESSA_TEST_MAIN(tst_KessaMeasurementFromOVR)
#include "tst_kessameasurementfromovr.moc"
