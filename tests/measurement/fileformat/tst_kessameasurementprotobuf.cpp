/*
 * Checks that a measurement written to a file and read back holds the values it should, and that
 * the writer and reader report failures as callers expect. The round trips start from filled(),
 * which sets values and flags; detached() copies what a file can carry into a fresh object, and
 * expectedAllPresent() and expectedAllAbsent() then adjust that copy to the differences a trip
 * through a file makes. The remaining tests cover calibration, paths, overwriting and errors. They
 * work inside a temporary folder that init() has to create before path() can be used.
 */
#include "kessafile.h"
#include "kessameasurementprotobufreader.h"
#include "kessameasurementprotobufwriter.h"
#include "kessasensorutils.h"
#include "filesizelimit.h"
#include "measurementdump.h"

#include "kessatest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>


// QTest::addColumn and QFETCH carry measurements through QVariant, which needs the type declared
// to the meta type system. The macro has to stand at global scope and ahead of the first use.
Q_DECLARE_METATYPE(KessaMeasurement)

namespace {

// Derives the numbers from base so that a mixed-up field shows in a comparison: base 10 gives
// position 10, length 11, value -12, sample position 13 and sample length 14. The sample values
// are filled in even when their flags are clear.
KessaInfoItem item(KessaInfoItem::Type type, unsigned int base, bool samples)
{
    KessaInfoItem i;
    i.type = type;
    i.position = base;
    i.length = base + 1;
    // Is not expected back from a file: clearAbsentSamples() sets it to 0 in the expected items.
    i.reserved = 77;
    // The cast comes before the minus sign, since negating the unsigned base would wrap around
    // instead of giving a negative number.
    i.value = -int(base) - 2;
    i.hasSamplePosition = samples;
    i.samplePosition = base + 3;
    i.hasSampleLength = samples;
    i.sampleLength = base + 4;
    return i;
}

KessaAlarm alarm(unsigned int threshold)
{
    KessaAlarm a;
    a.threshold = threshold;
    a.enable = true;
    // An odd threshold counts as triggered, so both states occur: alarm(40) is not triggered,
    // alarm(7) is.
    a.triggered = threshold % 2;
    return a;
}

// Every value set, every flag as given; the stale values under clear flags
// show whether the writer carries them.
KessaMeasurement filled(bool flags)
{
    KessaMeasurement m;
    // The name and path are not expected back; roundTrip() replaces them in the expected
    // measurement with those of the file that was read.
    m.fileName = "ignored.tvr";
    m.filePath = "/nowhere/ignored.tvr";
    m.userDetails.company = QString::fromUtf8("Müller GmbH");
    m.userDetails.operatorName = "J. Smith";
    m.hasGeneralInfo = flags;
    m.generalInfo.boxSerial = "BOX-17";
    m.generalInfo.sensorSerial = "S-4711";
    m.generalInfo.sensorMileage = 123456;
    m.generalInfo.boxSwVersion = KessaVersion{2, 5, 301};
    m.generalInfo.hasBoxSwVersion = false; // comes back set whenever the info is written
    m.generalInfo.sensorRollerDiameter = 8.02;
    // Like the version flag above, expected back set as soon as the general info is written, even
    // though it is clear here.
    m.generalInfo.hasSensorRollerDiameter = false;
    m.generalInfo.sensorCalibrationData.ax = 0.51;
    m.generalInfo.sensorCalibrationData.b = -0.25;
    m.generalInfo.hasSensorCalibrationData = flags;
    m.machineDetails.setName("Generator 3");
    m.machineDetails.setManufacturer("Acme");
    m.machineDetails.setModel("G-300");
    m.machineDetails.diameter = 412.5;
    m.machineDetails.hasDiameter = flags;
    // Does not depend on the flags parameter, so expectedAllAbsent() leaves it alone while it sets
    // the plain diameter to 0.
    m.machineDetails.setMeasuredDiameter(411.75);
    m.machineDetails.filterEnabled = 0x5a;
    m.machineDetails.hasFilterEnabled = flags;
    KessaCommutatorDetails &c = m.commutatorDetails;
    c.nrBars = 96;
    c.hasNrBars = flags;
    c.measuredNrBars = 95;
    c.barWidth = 12.25;
    c.hasBarWidth = flags;
    c.measuredBarWidth = 12.5;
    c.tirAlarm = alarm(40);
    c.mbtbAlarm = alarm(7);
    c.tirItem = item(KessaInfoItem::TYPE_TIR, 10, flags);
    c.mbtbItem = item(KessaInfoItem::TYPE_MBTB, 20, flags);
    c.vtirItem = item(KessaInfoItem::TYPE_VTIR, 30, flags);
    c.unfilteredTir = -33;
    c.hasUnfilteredTir = flags;
    c.filteredTir = 31;
    c.hasFilteredTir = flags;
    c.vtirEnabled = true;
    c.vtirSpan = -4;
    // Decides about the whole group: with this flag clear, expectedAllAbsent() expects default
    // commutator details, whatever the fields above hold.
    m.hasCommutatorDetails = flags;
    KessaSlipRingDetails &s = m.slipRingDetails;
    s.tirAlarm = alarm(50);
    s.lowPointAlarm = alarm(9);
    s.tirItem = item(KessaInfoItem::TYPE_TIR, 40, flags);
    s.lowPointItem = item(KessaInfoItem::TYPE_LOWPOINT, 50, flags);
    s.measuredNrSegments = 26;
    m.hasSlipRingDetails = flags;
    m.maxSpeedAlarm = alarm(2500);
    m.startOffset = -12345;
    m.sensorSettled = true;
    m.date = QDateTime(QDate(2023, 3, 5), QTime(14, 7, 9, 456));
    m.getRawData()->sampleFreq = 20000;
    m.getRawData()->nrSamplesPerTrigger = 64;
    // Includes both ends of the unsigned 32-bit range, so a sample squeezed through a signed or
    // narrower type would come back changed.
    m.getRawData()->data << 0 << 2048 << 4095 << 0xFFFFFFFFu;
    m.getShapeData()->sampleFreq = 1000;
    m.getShapeData()->nrSamplesPerTrigger = 8;
    m.getShapeData()->data << 7 << 8;
    // Gives the values -5, 2 and 9 at positions 0, 100 and 200, with gap depths 0, -1 and -2; the
    // middle bar alone is virtual.
    for (int i = 0; i < 3; ++i) {
        KessaBarSample b;
        b.value = -5 + 7 * i;
        b.position = unsigned(100 * i);
        b.speed = 1500;
        b.isVirtual = i == 1;
        b.gapDepth = -i;
        // Clear here but expected back set, in both expected measurements.
        b.hasGapDepth = false;
        b.width = 11;
        b.gapWidth = 2;
        m.getBarData()->data << b;
    }
    // The times are deliberately not ascending, and 4000000000 lies above the signed 32-bit
    // maximum of 2147483647.
    m.getTriggerData()->timestamps << 5 << 0 << 4000000000u;
    // The two items get opposite flags, so whichever way filled() is called, one error has sample
    // data and the other has stale values that must not come back.
    m.getErrorData()->data << item(KessaInfoItem::TYPE_OVERSPEED, 60, flags)
                           << item(KessaInfoItem::TYPE_SENSOR_OUT_OF_RANGE, 70, !flags);
    m.getVtirData()->data << -3 << 0 << 12;
    // Differs from the 0.51 and -0.25 in the general info. Since detached() does not copy this
    // setting, a 9.0 that turned up after reading would be a mismatch.
    m.getSensorUtils()->setCalibrationData(9.0, 9.0);
    m.remark = QString::fromUtf8("Bürsten ok");
    m.maxSpeed = 3000;
    m.hasMaxSpeed = flags;
    return m;
}

// Turns a written item into the one expected from a file. Sample values are dropped where their
// flag is clear, but reserved is cleared whatever the flags say, so items with both flags set need
// this call too.
void clearAbsentSamples(KessaInfoItem &i)
{
    i.reserved = 0;
    if (!i.hasSamplePosition)
        i.samplePosition = 0;
    if (!i.hasSampleLength)
        i.sampleLength = 0;
}

// What a measurement that went through a file holds: a fresh object with the
// values that the file carries.
KessaMeasurement detached(const KessaMeasurement &m)
{
    // The sensor utils are left at the defaults of a new object on purpose; a caller that expects
    // a calibration sets it afterwards. A field newly added to the file format has to be added
    // here as well, or the round trips will expect its default.
    KessaMeasurement e;
    e.fileName = m.fileName;
    e.filePath = m.filePath;
    e.userDetails = m.userDetails;
    e.generalInfo = m.generalInfo;
    e.hasGeneralInfo = m.hasGeneralInfo;
    e.machineDetails = m.machineDetails;
    e.commutatorDetails = m.commutatorDetails;
    e.slipRingDetails = m.slipRingDetails;
    e.maxSpeedAlarm = m.maxSpeedAlarm;
    e.hasCommutatorDetails = m.hasCommutatorDetails;
    e.hasSlipRingDetails = m.hasSlipRingDetails;
    e.startOffset = m.startOffset;
    e.sensorSettled = m.sensorSettled;
    e.date = m.date;
    *e.rawData = *m.rawData;
    *e.shapeData = *m.shapeData;
    *e.barData = *m.barData;
    *e.triggerData = *m.triggerData;
    *e.errorData = *m.errorData;
    *e.vtirData = *m.vtirData;
    e.remark = m.remark;
    e.maxSpeed = m.maxSpeed;
    e.hasMaxSpeed = m.hasMaxSpeed;
    return e;
}

KessaMeasurement expectedAllPresent()
{
    // filled(true) still leaves the version, roller diameter and gap depth flags clear; the lines
    // below set them because the reader reports them as present.
    KessaMeasurement e = detached(filled(true));
    e.generalInfo.hasBoxSwVersion = true;
    e.generalInfo.hasSensorRollerDiameter = true;
    // The calibration from the general info is expected to reach the sensor utils, in place of the
    // 9.0 that filled() put there.
    e.getSensorUtils()->setCalibrationData(0.51, -0.25);
    // The items sit in two different structures, hence the list of pointers. Their sample flags
    // are all set here, so what changes is reserved.
    for (KessaInfoItem *i : {&e.commutatorDetails.tirItem, &e.commutatorDetails.mbtbItem,
                             &e.commutatorDetails.vtirItem, &e.slipRingDetails.tirItem,
                             &e.slipRingDetails.lowPointItem})
        clearAbsentSamples(*i);
    // The second error was built with its flags clear, so its stale sample position 73 and sample
    // length 74 become 0.
    for (KessaInfoItem &i : e.getErrorData()->data)
        clearAbsentSamples(i);
    for (KessaBarSample &b : e.getBarData()->data)
        b.hasGapDepth = true;
    e.date = QDateTime(QDate(2023, 3, 5), QTime(14, 7, 9));
    return e;
}

KessaMeasurement expectedAllAbsent()
{
    // With the flags clear, values under them must disappear although filled() set them. Whole
    // groups go back to their defaults below, while single optional values become 0.
    const KessaMeasurement written = filled(false);
    KessaMeasurement e = detached(written);
    e.generalInfo = KessaGeneralInfo();
    // Touches the two machine values that have a flag; the name, manufacturer, model and measured
    // diameter are still expected in the file.
    e.machineDetails.diameter = 0.0;
    e.machineDetails.filterEnabled = 0;
    e.commutatorDetails = KessaCommutatorDetails();
    e.slipRingDetails = KessaSlipRingDetails();
    // The reverse of the case with all flags set: the first error loses its sample values 63 and
    // 64, and the second keeps 73 and 74.
    for (KessaInfoItem &i : e.getErrorData()->data)
        clearAbsentSamples(i);
    for (KessaBarSample &b : e.getBarData()->data)
        b.hasGapDepth = true;
    e.date = QDateTime(QDate(2023, 3, 5), QTime(14, 7, 9));
    // The speed of 3000 is dropped with its flag, but the alarm for it has no such flag and stays.
    e.maxSpeed = 0;
    return e;
}

} // namespace

class tst_KessaMeasurementProtoBuf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void roundTrip_data();
    void roundTrip();
    void calibrationReachesFacade_data();
    void calibrationReachesFacade();
    void subclassGettersAreWritten();
    void readFailures_data();
    void readFailures();
    void readerRecoversAfterFailure();
    void relativePathBecomesAbsolute();
    void overwritesLargerFile();
    void createsMissingFolders();
    void writeFailures_data();
    void writeFailures();
    void failedWriteKeepsFailing();
    void ioFailureKeepsOldFile();

private:
    // Needs the folder from init(). Qt Test runs a _data function before init() for its rows, so
    // the rows hold bare names and the test functions call path().
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_KessaMeasurementProtoBuf::init()
{
    // Qt Test calls init() ahead of each data row as well as each plain test, so no row sees files
    // from another. Replacing the pointer deletes the former folder with its contents.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void tst_KessaMeasurementProtoBuf::roundTrip_data()
{
    QTest::addColumn<KessaMeasurement>("written");
    QTest::addColumn<KessaMeasurement>("expected");

    QTest::newRow("default") << KessaMeasurement() << KessaMeasurement();
    QTest::newRow("every optional value present") << filled(true) << expectedAllPresent();
    QTest::newRow("every optional value absent") << filled(false) << expectedAllAbsent();

    {
        // Clearing the calibration flag must bring back the default calibration both in the
        // general info and in the sensor utils. Dropping the slip ring details must leave the
        // commutator details as they are.
        KessaMeasurement m = filled(true);
        m.generalInfo.hasSensorCalibrationData = false;
        m.hasSlipRingDetails = false;
        KessaMeasurement e = expectedAllPresent();
        e.generalInfo.sensorCalibrationData = KessaLinearCalibrationData();
        e.generalInfo.hasSensorCalibrationData = false;
        e.getSensorUtils()->resetCalibrationDefaults();
        e.hasSlipRingDetails = false;
        e.slipRingDetails = KessaSlipRingDetails();
        QTest::newRow("general info without calibration, commutator only") << m << e;
    }
    {
        // Sets the group flag and nothing else: the group itself has to survive, and reading it
        // turns on two flags that were clear when written.
        KessaMeasurement m;
        m.hasGeneralInfo = true;
        KessaMeasurement e;
        e.hasGeneralInfo = true;
        e.generalInfo.hasBoxSwVersion = true;
        e.generalInfo.hasSensorRollerDiameter = true;
        QTest::newRow("empty general info comes back with version and roller flags") << m << e;
    }
    {
        // A zero with its flag set is a value, not an absence. The expected measurement is an
        // unchanged copy, so a writer that skipped zeros would lose the flags and fail here.
        KessaMeasurement m;
        m.machineDetails.setDiameter(0.0);
        m.machineDetails.setFilterEnabled(0);
        m.hasMaxSpeed = true;
        m.hasSlipRingDetails = true;
        QTest::newRow("zero values under set flags") << m << detached(m);
    }
    {
        // Characters that Latin-1 lacks turn into question marks: Ł, ź and €. The ó stays, and so
        // does the whole operator name, as Å, ö and ÿ all exist in Latin-1. The machine name is
        // cut at its zero character, leaving "front".
        KessaMeasurement m;
        m.userDetails.company = QString::fromUtf8("Łódź Sp. z o.o."); // outside Latin-1
        m.userDetails.operatorName = QString::fromUtf8("Ångström ÿ");
        m.machineDetails.setName(QStringLiteral("front") + QChar(0) + QStringLiteral("back"));
        m.remark = QString::fromUtf8("€ 5");
        KessaMeasurement e = detached(m);
        e.userDetails.company = QString::fromUtf8("?ód? Sp. z o.o.");
        e.machineDetails.name = QStringLiteral("front");
        e.remark = QStringLiteral("? 5");
        QTest::newRow("texts are Latin-1 and end at a zero byte") << m << e;
    }
    {
        KessaMeasurement m;
        m.date = QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999));
        KessaMeasurement e;
        e.date = QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59));
        QTest::newRow("date loses its milliseconds") << m << e;
        // 2024 is a leap year, but February still ends on the 29th, so Qt makes this an invalid
        // date. The check below makes sure of that before the row relies on it.
        m.date = QDateTime(QDate(2024, 2, 30), QTime(1, 0));
        QVERIFY(!m.date.isValid());
        QTest::newRow("invalid date reads back null") << m << KessaMeasurement();
    }
}

void tst_KessaMeasurementProtoBuf::roundTrip()
{
    QFETCH(KessaMeasurement, written);
    QFETCH(KessaMeasurement, expected);
    const QString file = path("m.tvr");

    KessaMeasurementProtoBufWriter writer(file);
    // Uses the overload that takes a shared pointer; most other tests here pass the measurement
    // itself.
    QVERIFY(writer.writeMeasurement(QSharedPointer<KessaMeasurement>::create(written)));
    QCOMPARE(writer.getLastError(), QString());

    KessaMeasurementProtoBufReader reader(file);
    const QSharedPointer<KessaFile> record = reader.readMeasurementFile();
    QVERIFY2(record, qPrintable(reader.getLastError()));
    QCOMPARE(record->version, 0u);

    // The reader takes the name and path from the file it opened, so they are filled in here,
    // where the temporary folder is known.
    expected.fileName = "m.tvr";
    expected.filePath = QFileInfo(file).absoluteFilePath();
    // The dumps come first because a failed check of == can say no more than that something
    // differs. The == below is then tested in its own right.
    QCOMPARE(dumpMeasurement(record->measurement), dumpMeasurement(expected));
    QVERIFY(record->measurement == expected);
}

void tst_KessaMeasurementProtoBuf::calibrationReachesFacade_data()
{
    // The last two columns are the calibration expected after reading. The third row has its
    // calibration flag set, but without the general info around it the calibration is not stored,
    // so 0.495 and -0.336 are expected there too.
    QTest::addColumn<bool>("hasGeneralInfo");
    QTest::addColumn<bool>("hasCalibration");
    QTest::addColumn<double>("ax");
    QTest::addColumn<double>("b");
    QTest::newRow("calibration") << true << true << 0.6 << 1.5;
    QTest::newRow("general info without calibration") << true << false << 0.495 << -0.336;
    QTest::newRow("no general info") << false << true << 0.495 << -0.336;
}

void tst_KessaMeasurementProtoBuf::calibrationReachesFacade()
{
    QFETCH(bool, hasGeneralInfo);
    QFETCH(bool, hasCalibration);
    KessaMeasurement m;
    m.hasGeneralInfo = hasGeneralInfo;
    m.generalInfo.sensorCalibrationData = KessaLinearCalibrationData{0.6, 1.5};
    m.generalInfo.hasSensorCalibrationData = hasCalibration;
    KessaMeasurementProtoBufWriter writer(path("c.tvr"));
    QVERIFY(writer.writeMeasurement(m));

    // A value that no row expects: if the reader left the earlier calibration standing for a file
    // without one, 7.0 would show up below.
    KessaSensorUtils::setCalibrationData(7.0, 7.0);
    const QSharedPointer<KessaFile> record = KessaMeasurementProtoBufReader(path("c.tvr")).readMeasurementFile();
    QVERIFY(record);
    double ax = 0.0, b = 0.0;
    KessaSensorUtils::getCalibrationData(ax, b);
    QTEST(ax, "ax");
    QTEST(b, "b");
    // Asks the measurement that was read as well, which has to give the same numbers as the static
    // functions.
    record->measurement.getSensorUtils()->getCalibrationData(ax, b);
    QTEST(ax, "ax");
    QTEST(b, "b");
    // The static calibration outlives this test, so it is put back for the ones that follow.
    KessaSensorUtils::resetCalibrationDefaults();
}

namespace {
// Makes the virtual getter return another series than the base member, so a test can tell which of
// the two the writer used.
class SeriesOverride : public KessaMeasurement
{
public:
    QSharedPointer<KessaVTIRData> getVtirData() const override { return m_own; }
    QSharedPointer<KessaVTIRData> m_own = QSharedPointer<KessaVTIRData>::create();
};
} // namespace

void tst_KessaMeasurementProtoBuf::subclassGettersAreWritten()
{
    SeriesOverride m;
    // The base member gets 1 and the overriding series 5 and 6. Reading back 5 and 6 shows that
    // the writer goes through the virtual getter and does not work on a copy sliced to the base
    // class.
    m.vtirData->data << 1;
    m.m_own->data << 5 << 6;
    KessaMeasurementProtoBufWriter writer(path("o.tvr"));
    QVERIFY(writer.writeMeasurement(m));
    const QSharedPointer<KessaFile> record = KessaMeasurementProtoBufReader(path("o.tvr")).readMeasurementFile();
    QVERIFY(record);
    QCOMPARE(record->measurement.getVtirData()->data, QVector<int>({5, 6}));
}

void tst_KessaMeasurementProtoBuf::readFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    // A null QByteArray tells the test to create no file, whereas QByteArray("") is empty but not
    // null and creates a file of 0 bytes.
    QTest::newRow("missing file") << "missing.tvr" << QByteArray() << "Opening file failed";
    QTest::newRow("empty file") << "empty.tvr" << QByteArray("") << "Parsing protobuf data failed";
    QTest::newRow("garbage") << "text.tvr" << QByteArray("hello world\n")
                             << "Parsing protobuf data failed";
    // The dot resolves to the temporary folder itself, which exists but cannot be opened as a
    // file.
    QTest::newRow("folder") << "." << QByteArray() << "Opening file failed";
}

void tst_KessaMeasurementProtoBuf::readFailures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    // Must test for null and not for emptiness, or the row with the empty file would turn into a
    // second missing file. The QFile closes at the end of the block, before the reader opens the
    // path.
    if (!content.isNull()) {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    KessaMeasurementProtoBufReader reader(path(name));
    QVERIFY(reader.readMeasurementFile().isNull());
    QTEST(reader.getLastError(), "error");
}

void tst_KessaMeasurementProtoBuf::readerRecoversAfterFailure()
{
    QVERIFY(KessaMeasurementProtoBufWriter(path("good.tvr")).writeMeasurement(KessaMeasurement()));
    KessaMeasurementProtoBufReader reader(path("missing.tvr"));
    QVERIFY(!reader.readMeasurementFile());
    reader.setFilepath(path("good.tvr"));
    const QSharedPointer<KessaFile> record = reader.readMeasurementFile();
    QVERIFY(record);
    QCOMPARE(record->measurement.fileName, QStringLiteral("good.tvr"));
    // A successful read does not clear the earlier message. Callers have to judge by the returned
    // record and look at the error text after a failure.
    QCOMPARE(reader.getLastError(), QStringLiteral("Opening file failed"));
}

void tst_KessaMeasurementProtoBuf::relativePathBecomesAbsolute()
{
    // The working directory belongs to the whole process. It is restored before the record is
    // checked, because a failing check returns from the function at once.
    const QString old = QDir::currentPath();
    QVERIFY(QDir().mkpath(path("data/set1")));
    QVERIFY(QDir::setCurrent(m_dir->path()));
    QVERIFY(KessaMeasurementProtoBufWriter("data/set1/a.tvr").writeMeasurement(KessaMeasurement()));
    const QSharedPointer<KessaFile> record = KessaMeasurementProtoBufReader("data/set1/a.tvr").readMeasurementFile();
    QDir::setCurrent(old);
    QVERIFY(record);
    QCOMPARE(record->measurement.fileName, QStringLiteral("a.tvr"));
    QCOMPARE(record->measurement.filePath, QFileInfo(path("data/set1/a.tvr")).absoluteFilePath());
}

// The writer serialises into a buffer it keeps: a small file after a large one
// gets its own bytes only.
void tst_KessaMeasurementProtoBuf::overwritesLargerFile()
{
    // Gives the reference bytes from a path that held no file before. Comparing them works because
    // the file's own name is not part of its content.
    QVERIFY(KessaMeasurementProtoBufWriter(path("empty.tvr")).writeMeasurement(KessaMeasurement()));
    QFile emptyFile(path("empty.tvr"));
    QVERIFY(emptyFile.open(QIODevice::ReadOnly));
    const QByteArray emptyBytes = emptyFile.readAll();

    KessaMeasurement big;
    for (unsigned int i = 0; i < 1000; ++i)
        big.getRawData()->data << i;
    KessaMeasurementProtoBufWriter(path("w.tvr")).writeMeasurement(big);
    const qint64 bigSize = QFileInfo(path("w.tvr")).size();

    QVERIFY(KessaMeasurementProtoBufWriter(path("w.tvr")).writeMeasurement(KessaMeasurement()));
    QVERIFY(QFileInfo(path("w.tvr")).size() < bigSize);
    QFile written(path("w.tvr"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Compares byte for byte, so any leftover tail of the 1000 samples would be found even if the
    // reader happened to ignore it.
    QCOMPARE(written.readAll(), emptyBytes);
    const QSharedPointer<KessaFile> record = KessaMeasurementProtoBufReader(path("w.tvr")).readMeasurementFile();
    QVERIFY(record);
    QVERIFY(record->measurement.getRawData()->data.isEmpty());
}

void tst_KessaMeasurementProtoBuf::createsMissingFolders()
{
    KessaMeasurementProtoBufWriter writer;
    // Neither "one" nor "two" exists yet, so both levels have to be created in one go. The path is
    // set through the member here rather than the constructor.
    writer.m_filepath = path("one/two/m.tvr");
    writer.m_createPath = true;
    QVERIFY(writer.writeMeasurement(QSharedPointer<KessaMeasurement>::create()));
    QVERIFY(QFileInfo::exists(path("one/two/m.tvr")));
}

void tst_KessaMeasurementProtoBuf::writeFailures_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("createPath");
    QTest::addColumn<QString>("error");
    // The names refer to what the test sets up: "blocker" is a file and "folder" a folder, while
    // "missing" is not created at all.
    QTest::newRow("missing folder, not created") << "missing/m.tvr" << false
                                                 << "Writing file failed: the folder does not exist";
    QTest::newRow("folder cannot be created") << "blocker/sub/m.tvr" << true
                                              << "Writing file failed: a file is in the way of a folder";
    QTest::newRow("target is a folder") << "folder" << false
                                        << "Writing file failed: a folder of that name is in the way";
}

void tst_KessaMeasurementProtoBuf::writeFailures()
{
    QFETCH(QString, target);
    QFETCH(bool, createPath);
    QFile blocker(path("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where a folder would go
    blocker.close();
    QVERIFY(QDir().mkpath(path("folder")));

    KessaMeasurementProtoBufWriter writer(path(target));
    writer.m_createPath = createPath;
    QVERIFY(!writer.writeMeasurement(KessaMeasurement()));
    QTEST(writer.getLastError(), "error");
    // The same two entries must remain in all rows: no "missing" folder and no temporary file,
    // hidden ones included.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({"blocker", "folder"}));
}

void tst_KessaMeasurementProtoBuf::failedWriteKeepsFailing()
{
    KessaMeasurementProtoBufWriter writer(path("missing/m.tvr"));
    QVERIFY(!writer.writeMeasurement(KessaMeasurement()));
    writer.m_filepath = path("m.tvr");
    // The path is good now and the file does get written, yet the call still returns false: a
    // failure sticks to the writer object. After a failed write a caller needs a new writer to get
    // a meaningful result.
    QVERIFY(!writer.writeMeasurement(KessaMeasurement()));
    QVERIFY(QFileInfo::exists(path("m.tvr")));
}

void tst_KessaMeasurementProtoBuf::ioFailureKeepsOldFile()
{
    KessaMeasurement old;
    old.remark = "the user's measurement";
    QVERIFY(KessaMeasurementProtoBufWriter(path("keep.tvr")).writeMeasurement(old));

    // Large enough to break the limit of 16384 bytes passed below, even if a sample took a single
    // byte.
    KessaMeasurement big;
    for (unsigned int i = 0; i < 100000; ++i)
        big.getRawData()->data << i;
    // The lambda's code tells the outcomes apart: 0 for the expected error, 1 if the write
    // succeeded after all, 2 if it failed with another message.
    const QString failure = failedWriteKeepsFile(path("keep.tvr"), 16384, [&] {
        KessaMeasurementProtoBufWriter writer(path("keep.tvr"));
        if (writer.writeMeasurement(big))
            return 1;
        return writer.getLastError() == QLatin1String("Writing file failed: the file is too large for the drive") ? 0 : 2;
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// The class with Q_OBJECT lives in this source file, so the moc output has to be included below
// it.
KESSA_TEST_MAIN(tst_KessaMeasurementProtoBuf)
#include "tst_kessameasurementprotobuf.moc"
