/*
 * Pins the measurement file format from both sides: bytes assembled here by hand are fed to the
 * reader, and what the writer saves is compared with such bytes. The helpers stack up, varint
 * inside vf, df and lf, those inside measurementWith, and that inside fileWith, so a test spells
 * out just the part it cares about. Data passes through real files in a temporary folder, by way
 * of writeFile before a read and writtenBytes for a save. Some tests also use the generated
 * protobuf class directly, to tell what the parser keeps from what the model keeps.
 */
#include "kessa14fileformat.pb.h"
#include "kessafile.h"
#include "kessameasurementprotobufreader.h"
#include "kessameasurementprotobufwriter.h"

#include "measurementdump.h"

#include "kessatest.h"

#include <QFile>
#include <QTemporaryDir>

#include <google/protobuf/descriptor.h>

#include <cstring>

// Files built byte by byte, so that the wire format is pinned independently of
// our own writer.
namespace {

// Base-128 encoding, low seven bits first, with the top bit set on each byte that has a successor.
// 300 leaves 2c in the low bits, stored as ac, and then 02. The loop body runs once even for 0,
// which must still produce one byte.
QByteArray varint(quint64 v)
{
    QByteArray bytes;
    do {
        char c = char(v & 0x7f);
        v >>= 7;
        if (v)
            c = char(c | 0x80);
        bytes.append(c);
    } while (v);
    return bytes;
}

// Varint field; a negative value is sign-extended to ten bytes.
QByteArray vf(int number, qint64 value)
{
    // The low three bits of the key hold the wire type, 0 here, so field 5 has the key 28 in hex.
    // The cast keeps all 64 bits of a negative value, which turns -1 into nine ff bytes and a
    // final 01.
    return varint(quint64(number) << 3) + varint(quint64(value));
}

// Wire type 1 is a fixed eight bytes with no length in front, so 0.0 in field 5 becomes 29 and
// eight zero bytes.
QByteArray df(int number, double value)
{
    char raw[8];
    std::memcpy(raw, &value, 8); // little-endian host
    return varint((quint64(number) << 3) | 1) + QByteArray(raw, 8);
}

// Wire type 2 puts the byte count between key and payload, so nested calls build submessages from
// the inside out. A text literal is taken up to its first zero byte; a payload with zeros in it
// has to come from the helpers, fromHex or an explicit size.
QByteArray lf(int number, const QByteArray &payload)
{
    return varint((quint64(number) << 3) | 2) + varint(quint64(payload.size())) + payload;
}

// The zeros are spelled out because a required field must be present on the wire even when its
// value is 0.
const QByteArray alarm0 = vf(1, 0) + vf(2, 0) + vf(3, 0);
// Each of these fields takes two bytes, so item0.mid(2) drops exactly field 1 and a row can put
// another type in front.
const QByteArray item0 = vf(1, 0) + vf(2, 0) + vf(3, 0) + vf(4, 0);

// The smallest measurement the reader accepts, 35 bytes with nothing extra. The extra fields go
// between 7 and 14, which keeps number order for fields 8 to 13; others land out of order, which a
// protobuf parser has to accept.
QByteArray measurementWith(const QByteArray &extra, const QByteArray &userDetails = lf(1, "") + lf(2, ""))
{
    return lf(1, lf(1, "") + df(5, 0.0)) + lf(4, alarm0) + vf(5, 0) + vf(6, 0)
         + lf(7, lf(1, "")) + extra + lf(14, userDetails);
}

// The version is 1 here, unlike the 0 that a measurement built in memory is saved with, so a test
// can tell a version that was read from a default.
QByteArray fileWith(const QByteArray &measurement)
{
    return vf(1, 1) + lf(2, measurement);
}

} // namespace

// As the class is declared in a .cpp file, its meta-object code comes in through the .moc include
// at the end; without that include the program does not link.
class tst_Kessa14FileFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void schemaRegistersUnderItsFileName();
    void defaultMeasurementBytes();
    void everyFieldInNumberOrder();
    void parse_data();
    void parse();
    void equivalentEncodings_data();
    void equivalentEncodings();
    void barGapDepthPresence_data();
    void barGapDepthPresence();
    void minimalMeasurementHasEveryOptionalFieldAbsent();
    void unknownFieldIsDroppedOnSave();
    void versionIsKept_data();
    void versionIsKept();

private:
    QString writeFile(const QByteArray &bytes);
    QByteArray writtenBytes(const KessaMeasurement &m);
    QScopedPointer<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test function and each data row. Replacing the pointer deletes
// the previous folder with its contents, so no file from an earlier row can be read by mistake.
void tst_Kessa14FileFormat::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// Returns a null path when opening fails or fewer bytes were written than given. Leaving the
// function closes the file, so the bytes are flushed before a caller opens the path. Each call
// overwrites the same name, which allows one input at a time.
QString tst_Kessa14FileFormat::writeFile(const QByteArray &bytes)
{
    const QString path = m_dir->filePath("golden.tvr");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

// An empty result stands for a failed write. The writer is a temporary that is gone by the end of
// the condition, before the file is opened for reading.
QByteArray tst_Kessa14FileFormat::writtenBytes(const KessaMeasurement &m)
{
    const QString path = m_dir->filePath("written.tvr");
    if (!KessaMeasurementProtoBufWriter(path).writeMeasurement(m))
        return QByteArray();
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void tst_Kessa14FileFormat::schemaRegistersUnderItsFileName()
{
    // The descriptor comes from the generated code, so these checks notice a regenerated schema
    // with another file name, package or number of top-level messages.
    const google::protobuf::FileDescriptor *file =
        Kessa14FileFormat::File::descriptor()->file();
    QCOMPARE(QString::fromStdString(file->name()), QStringLiteral("kessa14fileformat.proto"));
    QCOMPARE(QString::fromStdString(file->package()), QStringLiteral("Kessa14FileFormat"));
    QCOMPARE(file->message_type_count(), 19);
    QVERIFY(google::protobuf::DescriptorPool::generated_pool()->FindFileByName(
        "kessa14fileformat.proto"));
    // Runs one step past both ends: -1 and 10 must be refused, 0 to 9 accepted.
    for (int v = -1; v <= 10; ++v)
        QCOMPARE(Kessa14FileFormat::InfoItem_Type_IsValid(v), v >= 0 && v <= 9);
}

// A fresh measurement saves its data sections even when they are empty, whereas one read from a
// file without them leaves them out, as unknownFieldIsDroppedOnSave shows.
void tst_Kessa14FileFormat::defaultMeasurementBytes()
{
    // 38 in hex is 56, the length of all that follows it. It has to be adjusted along with any
    // field added below. The last key takes two bytes because 17 * 8 + 2 = 138 no longer fits in
    // seven bits.
    const QByteArray expected = QByteArray::fromHex(
        "0800" "1238"
        "0a0b" "0a00" "290000000000000000"   // machineDetails: name, measuredDiameter
        "2206" "080010001800"                // maxSpeedAlarm
        "2800" "3000"                        // startOffset, sensorSettled
        "3a02" "0a00"                        // date: empty text
        "4204" "08001000" "4a04" "08001000"  // rawData, shapeData
        "5200" "5a00" "6200"                 // bars, triggers, errors
        "7204" "0a001200"                    // userDetails
        "8a0100");                           // vtirData
    QCOMPARE(writtenBytes(KessaMeasurement()).toHex(), expected.toHex());
}

// Sets values whose encoding is easy to get wrong, such as negative numbers, repeated values, a
// Latin-1 letter and optional parts with and without their presence flag, and compares the whole
// file byte for byte.
void tst_Kessa14FileFormat::everyFieldInNumberOrder()
{
    KessaMeasurement m;
    m.machineDetails.setName("M");
    m.machineDetails.setModel("X1");
    m.machineDetails.setDiameter(250.0);
    m.machineDetails.setMeasuredDiameter(249.5);
    m.hasSlipRingDetails = true;
    m.slipRingDetails.measuredNrSegments = 26;
    m.slipRingDetails.lowPointItem.type = KessaInfoItem::TYPE_LOWPOINT;
    m.slipRingDetails.lowPointItem.value = -7;
    m.slipRingDetails.lowPointItem.hasSamplePosition = true;
    m.slipRingDetails.lowPointItem.samplePosition = 5;
    m.slipRingDetails.lowPointItem.sampleLength = 99; // not marked present: not written
    m.slipRingDetails.lowPointItem.reserved = 12;     // never written
    m.maxSpeedAlarm.threshold = 3000;
    m.maxSpeedAlarm.enable = true;
    m.startOffset = -1;
    m.sensorSettled = true;
    // The half second is there to be lost: the text form in the expected bytes ends at whole
    // seconds.
    m.date = QDateTime(QDate(2023, 3, 5), QTime(14, 7, 9, 500));
    m.getRawData()->sampleFreq = 10;
    m.getRawData()->nrSamplesPerTrigger = 3;
    m.getRawData()->data << 1 << 2 << 3;
    KessaBarSample bar;
    bar.value = -5;
    bar.position = 1;
    bar.speed = 2;
    bar.width = 3;
    bar.gapWidth = 4;
    m.getBarData()->data << bar;
    m.getTriggerData()->timestamps << 7 << 8;
    m.hasGeneralInfo = true;
    m.generalInfo.boxSerial = "B";
    m.generalInfo.sensorSerial = "S";
    m.generalInfo.boxSwVersion = KessaVersion{1, 2, 3};
    m.generalInfo.sensorRollerDiameter = 8.02;
    m.generalInfo.sensorCalibrationData.ax = 3.0; // not marked present: not written
    // This letter would take two bytes in UTF-8; the file must hold the single byte e9.
    m.userDetails.company = QString::fromLatin1("\xe9");
    m.remark = "r";
    m.maxSpeed = 300;
    m.hasMaxSpeed = true;
    m.getVtirData()->data << -3;

    // Sections follow field number, not the order of the assignments above. Items and alarms left
    // untouched still appear with their zeros, and so does gapDepth, field 5 of the bar. Field 2
    // is missing because no commutator details were marked present.
    const QByteArray measurement =
        lf(1, lf(1, "M") + lf(3, "X1") + df(4, 250.0) + df(5, 249.5))
        + lf(3, lf(1, alarm0) + lf(2, alarm0) + lf(3, item0)
                    + lf(4, vf(1, 3) + vf(2, 0) + vf(3, 0) + vf(4, -7) + vf(5, 5)) + vf(5, 26))
        + lf(4, vf(1, 3000) + vf(2, 1) + vf(3, 0))
        + vf(5, -1) + vf(6, 1)
        + lf(7, lf(1, "Sun Mar 5 14:07:09 2023"))
        + lf(8, vf(1, 10) + vf(2, 3) + vf(3, 1) + vf(3, 2) + vf(3, 3))
        + lf(9, vf(1, 0) + vf(2, 0))
        + lf(10, lf(1, vf(1, -5) + vf(2, 1) + vf(3, 2) + vf(4, 0) + vf(5, 0) + vf(6, 3) + vf(7, 4)))
        + lf(11, vf(1, 7) + vf(1, 8))
        + lf(12, "")
        + lf(13, lf(1, "B") + lf(2, "S") + vf(3, 0) + lf(4, vf(1, 1) + vf(2, 2) + vf(3, 3))
                     + df(5, 8.02))
        + lf(14, lf(1, "\xe9") + lf(2, ""))
        + lf(15, "r") + vf(16, 300) + lf(17, vf(1, -3));
    // Version 0 is what a measurement carries that was not read from a file.
    const QByteArray expected = vf(1, 0) + lf(2, measurement);
    const QByteArray written = writtenBytes(m);
    // Hex on both sides keeps a mismatch readable in the test output.
    QCOMPARE(written.toHex(), expected.toHex());

    // The encodings the format relies on, spelled out.
    QVERIFY(written.contains(QByteArray::fromHex("28ffffffffffffffffff01")));   // startOffset -1
    QVERIFY(written.contains(QByteArray::fromHex("08fbffffffffffffffff01")));   // bar value -5
    // Three samples in field 3 repeat the key 18 before each value. The packed form would have one
    // key and one length instead.
    QVERIFY(written.contains(QByteArray::fromHex("180118021803")));             // unpacked samples
    QVERIFY(written.contains(QByteArray::fromHex("8001ac02")));                 // maxSpeed 300
    // The length 0b is 11: one key byte and ten bytes for the sign-extended -3.
    QVERIFY(written.contains(QByteArray::fromHex("8a010b08fdffffffffffffffff01"))); // vtirData
    QVERIFY(written.contains(QByteArray::fromHex("7a0172")));                   // remark
    QVERIFY(written.contains(QByteArray::fromHex("0a01e9")));                   // one Latin-1 byte
}

// Most rejected rows have an accepted partner that differs in one field, which shows that this
// field alone decides the outcome.
void tst_Kessa14FileFormat::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("parses");

    // Leaves out field 7, gapWidth, which a row adds again for the accepted case.
    const QByteArray bar = vf(1, -5) + vf(2, 1) + vf(3, 2) + vf(4, 0) + vf(6, 3);
    // Leaves out field 7, tirItem. Its row appends it after field 8, which is fine as order does
    // not matter to the parser.
    const QByteArray comm = lf(3, alarm0) + lf(4, alarm0) + vf(5, 0) + df(6, 0.0) + lf(8, item0);

    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("minimal measurement") << fileWith(measurementWith(QByteArray())) << true;
    QTest::newRow("measurement without userDetails")
        << fileWith(lf(1, lf(1, "") + df(5, 0.0)) + lf(4, alarm0) + vf(5, 0) + vf(6, 0)
                    + lf(7, lf(1, "")))
        << false;
    QTest::newRow("file without version") << lf(2, measurementWith(QByteArray())) << false;
    QTest::newRow("bar without gapWidth") << fileWith(measurementWith(lf(10, lf(1, bar)))) << false;
    QTest::newRow("bar with gapWidth")
        << fileWith(measurementWith(lf(10, lf(1, bar + vf(7, 4))))) << true;
    QTest::newRow("commDetails without tirItem") << fileWith(measurementWith(lf(2, comm))) << false;
    QTest::newRow("commDetails with tirItem")
        << fileWith(measurementWith(lf(2, comm + lf(7, item0)))) << true;
    // The parser sets an enum number it does not know aside as an unknown field, so the required
    // type counts as missing and the whole file is refused.
    QTest::newRow("item type 10") << fileWith(measurementWith(lf(12, lf(1, vf(1, 10) + item0.mid(2)))))
                                  << false;
    QTest::newRow("item type 9") << fileWith(measurementWith(lf(12, lf(1, vf(1, 9) + item0.mid(2)))))
                                 << true;
    QTest::newRow("unknown field 18") << fileWith(measurementWith(vf(18, 42))) << true;
    // The ff announces another byte and the file ends there. The explicit size states that both
    // bytes belong to the array.
    QTest::newRow("varint cut off") << fileWith(measurementWith(QByteArray())) + QByteArray("\x08\xff", 2)
                                    << false;
    // 12 in hex is the key of field 2 with a length, and the promised 200 bytes never come.
    QTest::newRow("length past the end") << QByteArray::fromHex("0801") + varint(0x12) + varint(200)
                                         << false;
    // Field number 0 does not exist in protobuf. The byte is made by count and character because a
    // text literal would end at the zero.
    QTest::newRow("tag zero") << fileWith(measurementWith(QByteArray())) + QByteArray(1, '\0')
                              << false;
}

void tst_Kessa14FileFormat::parse()
{
    QFETCH(QByteArray, bytes);
    KessaMeasurementProtoBufReader reader(writeFile(bytes));
    const QSharedPointer<KessaFile> record = reader.readMeasurementFile();
    QTEST(!record.isNull(), "parses");
    // The message tells refused content from a file that was never opened, which would also give a
    // null record.
    if (!record)
        QCOMPARE(reader.getLastError(), QStringLiteral("Parsing protobuf data failed"));
}

// Pairs of different bytes that protobuf defines as the same content. The packed form has one key,
// one length and then the values back to back; a parser has to take either form, even mixed within
// one field.
void tst_Kessa14FileFormat::equivalentEncodings_data()
{
    QTest::addColumn<QByteArray>("reference");
    QTest::addColumn<QByteArray>("variant");

    const QByteArray head = vf(1, 0) + vf(2, 0);
    QTest::newRow("packed raw samples")
        << fileWith(measurementWith(lf(8, head + vf(3, 1) + vf(3, 2) + vf(3, 3))))
        << fileWith(measurementWith(lf(8, head + lf(3, QByteArray::fromHex("010203")))));
    // 300 takes two bytes, so the packed block has length 2 but holds one value. The unpacked 4
    // after it must be appended, not replace it.
    QTest::newRow("packed shape samples, then one unpacked")
        << fileWith(measurementWith(lf(9, head + vf(3, 300) + vf(3, 4))))
        << fileWith(measurementWith(lf(9, head + lf(3, varint(300)) + vf(3, 4))));
    QTest::newRow("packed triggers")
        << fileWith(measurementWith(lf(11, vf(1, 5) + vf(1, 6))))
        << fileWith(measurementWith(lf(11, lf(1, QByteArray::fromHex("0506")))));
    // The packed block is 11 bytes long, ten for -3 and one for 4.
    QTest::newRow("packed negative vtir values")
        << fileWith(measurementWith(lf(17, vf(1, -3) + vf(1, 4))))
        << fileWith(measurementWith(lf(17, lf(1, varint(quint64(qint64(-3))) + varint(4)))));

    const QByteArray user = lf(14, lf(1, "C") + lf(2, "O"));
    // Each field number occurs once, so reversing the list cannot change the order of values
    // within a repeated field.
    const QByteArray fields[] = {lf(1, lf(1, "N") + df(5, 1.5)), lf(4, alarm0), vf(5, -2), vf(6, 1),
                                 lf(7, lf(1, "Sun Mar 5 14:07:09 2023")), lf(11, vf(1, 9)),
                                 lf(15, "remark"), vf(16, 12), user};
    QByteArray inOrder, reversed;
    for (const QByteArray &f : fields) {
        inOrder += f;
        reversed.prepend(f);
    }
    QTest::newRow("measurement fields out of order") << fileWith(inOrder) << fileWith(reversed);
    QTest::newRow("file fields out of order") << fileWith(inOrder) << lf(2, inOrder) + vf(1, 1);
}

void tst_Kessa14FileFormat::equivalentEncodings()
{
    QFETCH(QByteArray, reference);
    QFETCH(QByteArray, variant);
    // Guards against a row whose two sides are the same bytes, which would pass without testing
    // anything.
    QVERIFY(reference != variant);
    // Both inputs use the same path, so the reference must be read completely before the variant
    // overwrites it.
    const QSharedPointer<KessaFile> a = KessaMeasurementProtoBufReader(writeFile(reference)).readMeasurementFile();
    QVERIFY(a);
    const QSharedPointer<KessaFile> b = KessaMeasurementProtoBufReader(writeFile(variant)).readMeasurementFile();
    QVERIFY(b);
    QCOMPARE(dumpMeasurement(b->measurement), dumpMeasurement(a->measurement));
    QCOMPARE(b->version, a->version);
}

// Absent and 0 both read as the value 0; the presence flag alone tells them apart.
void tst_Kessa14FileFormat::barGapDepthPresence_data()
{
    QTest::addColumn<QByteArray>("gapDepth");
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("value");
    QTest::newRow("absent") << QByteArray() << false << 0;
    QTest::newRow("-7") << vf(5, -7) << true << -7;
    QTest::newRow("0") << vf(5, 0) << true << 0;
}

void tst_Kessa14FileFormat::barGapDepthPresence()
{
    QFETCH(QByteArray, gapDepth);
    const QByteArray bar = vf(1, -5) + vf(2, 1) + vf(3, 2) + vf(4, 0) + gapDepth + vf(6, 3) + vf(7, 4);
    const QSharedPointer<KessaFile> record =
        KessaMeasurementProtoBufReader(writeFile(fileWith(measurementWith(lf(10, lf(1, bar)))))).readMeasurementFile();
    QVERIFY(record);
    // Has to come before first(), which must not be called on an empty list.
    QCOMPARE(record->measurement.getBarData()->data.size(), 1);
    const KessaBarSample &read = record->measurement.getBarData()->data.first();
    QTEST(read.hasGapDepth, "present");
    QTEST(read.gapDepth, "value");
    // Shows that the fields next to gapDepth keep their values whether or not it is there.
    QCOMPARE(read.value, -5);
}

// Looks at the same bytes twice, first through the generated message and then through the model,
// so a failure shows whether the parser or the conversion made up a value.
void tst_Kessa14FileFormat::minimalMeasurementHasEveryOptionalFieldAbsent()
{
    Kessa14FileFormat::File file;
    const QByteArray bytes = fileWith(measurementWith(QByteArray()));
    QVERIFY(file.ParseFromArray(bytes.constData(), bytes.size()));
    const Kessa14FileFormat::Measurement &m = file.measurement();
    QVERIFY(!m.has_info() && !m.has_commdetails() && !m.has_slipringdetails() && !m.has_rawdata()
            && !m.has_shapedata() && !m.has_data() && !m.has_triggerdata() && !m.has_errordata()
            && !m.has_remark() && !m.has_maxspeed() && !m.has_vtirdata());
    QVERIFY(!m.machinedetails().has_manufacturer() && !m.machinedetails().has_diameter()
            && !m.machinedetails().has_filterenabled());

    const QSharedPointer<KessaFile> record = KessaMeasurementProtoBufReader(writeFile(bytes)).readMeasurementFile();
    QVERIFY(record);
    QVERIFY(!record->measurement.hasGeneralInfo && !record->measurement.hasCommutatorDetails
            && !record->measurement.hasSlipRingDetails && !record->measurement.hasMaxSpeed);
    QVERIFY(record->measurement.getRawData()->data.isEmpty());
    // The date field is present but its text is empty, which reads as a null date.
    QVERIFY(record->measurement.date.isNull());
}

void tst_Kessa14FileFormat::unknownFieldIsDroppedOnSave()
{
    const QByteArray unknown = vf(18, 42);
    const QByteArray bytes = fileWith(measurementWith(unknown));
    Kessa14FileFormat::File file;
    QVERIFY(file.ParseFromArray(bytes.constData(), bytes.size()));
    // The parser still holds field 18 at this point, so it is the conversion to the model that
    // loses it.
    QCOMPARE(file.measurement().GetReflection()->GetUnknownFields(file.measurement()).field_count(), 1);

    const QSharedPointer<KessaFile> record = KessaMeasurementProtoBufReader(writeFile(bytes)).readMeasurementFile();
    QVERIFY(record);
    const QByteArray saved = writtenBytes(record->measurement);
    // A failed write returns no bytes, and those would pass the next check.
    QVERIFY(!saved.isEmpty());
    QVERIFY(!saved.contains(unknown));
    // What was read, less the field the model has no place for, in the version
    // the file had (a save that wrote 0 claimed another format): the parts the
    // file lacked stay out.
    QCOMPARE(saved, vf(1, 1) + lf(2, measurementWith(QByteArray())));
}

void tst_Kessa14FileFormat::versionIsKept_data()
{
    QTest::addColumn<qint64>("version");
    QTest::newRow("0") << qint64(0);
    QTest::newRow("1") << qint64(1);
    QTest::newRow("7") << qint64(7);
    // Five bytes on the wire, ff ff ff ff 0f. The column is qint64 because as a 32-bit int the
    // value would be -1 and encode to ten bytes.
    QTest::newRow("largest") << qint64(0xffffffffu);
}

// writtenBytes receives the measurement alone, so the version it saves must travel inside the
// measurement and not just in the surrounding record.
void tst_Kessa14FileFormat::versionIsKept()
{
    QFETCH(qint64, version);
    const QByteArray bytes = vf(1, version) + lf(2, measurementWith(QByteArray()));
    const QSharedPointer<KessaFile> record = KessaMeasurementProtoBufReader(writeFile(bytes)).readMeasurementFile();
    QVERIFY(record);
    QCOMPARE(record->version, unsigned(version));
    // A save writes the version back as read.
    QCOMPARE(writtenBytes(record->measurement), bytes);
}

KESSA_TEST_MAIN(tst_Kessa14FileFormat)
#include "tst_kessa14fileformat.moc"
