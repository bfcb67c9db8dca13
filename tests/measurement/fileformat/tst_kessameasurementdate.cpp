/*
 * Checks that the date text in measurement files is English whatever language the machine uses. A
 * static object switches the environment to German before main runs, and machineIsGerman confirms
 * that this took effect. One test saves dates and looks for the exact text in the raw bytes before
 * reading them back. The other builds files by hand with dateFile and checks how given texts,
 * readable or not, are read.
 */
#include "kessafile.h"
#include "kessameasurementprotobufreader.h"
#include "kessameasurementprotobufwriter.h"

#include "kessatest.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

// Dates in measurement files under a machine set to German: the file keeps the
// English text form so that files travel between machines of any language.
namespace {
struct GermanMachine
{
    GermanMachine()
    {
        // The last argument overwrites a value that is already set. LC_ALL outranks LANG and the
        // single LC_ variables, so the user's own settings cannot bring English back.
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        setenv("LANG", "de_DE.UTF-8", 1);
        setenv("LANGUAGE", "de", 1);
    }
} germanMachine; // before QApplication reads the locale

// Each length is written as one byte, which holds up to 127. The measurement takes 35 bytes plus
// the text, so texts may have at most 92 characters; a 24-character date gives 59.
QByteArray dateFile(const QByteArray &text)
{
    // File { version 1, Measurement { machineDetails, maxSpeedAlarm, startOffset,
    // sensorSettled, date { str }, userDetails } }, as the box writes it.
    QByteArray date = QByteArray("\x0a") + char(text.size()) + text;
    QByteArray m = QByteArray::fromHex("0a0b0a00290000000000000000" "2206080010001800" "2800" "3000");
    m += QByteArray("\x3a") + char(date.size()) + date;
    m += QByteArray::fromHex("72040a001200");
    return QByteArray::fromHex("0801") + QByteArray("\x12") + char(m.size()) + m;
}
} // namespace

class tst_KessaMeasurementDate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void machineIsGerman();
    void writtenInEnglish_data();
    void writtenInEnglish();
    void readsTextOfOtherPrograms_data();
    void readsTextOfOtherPrograms();

private:
    // Shared by all tests and rows of the class, so the files in it are overwritten from row to
    // row.
    QTemporaryDir m_dir;
};

// Without this check the other tests could pass on an English system and prove nothing. It needs
// the German locale to be in effect for Qt.
void tst_KessaMeasurementDate::machineIsGerman()
{
    QCOMPARE(QLocale::system().name(), QStringLiteral("de_DE"));
    // Qt's own text date would follow the machine.
    const QDateTime date(QDate(2023, 3, 5), QTime(14, 7, 9));
    QVERIFY(date.toString(Qt::TextDate) != QStringLiteral("Sun Mar 5 14:07:09 2023"));
}

// The rows pick names that differ in German, such as Dez for December and Mai for May. They also
// fix the shape of the text: no padding for the day, two digits for each part of the time.
void tst_KessaMeasurementDate::writtenInEnglish_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("one-digit day") << QDateTime(QDate(2023, 3, 5), QTime(14, 7, 9, 250))
                                   << QByteArray("Sun Mar 5 14:07:09 2023");
    QTest::newRow("December") << QDateTime(QDate(2023, 12, 25), QTime(1, 2, 3))
                              << QByteArray("Mon Dec 25 01:02:03 2023");
    QTest::newRow("May, Thursday") << QDateTime(QDate(2024, 5, 16), QTime(23, 59, 0))
                                   << QByteArray("Thu May 16 23:59:00 2024");
}

void tst_KessaMeasurementDate::writtenInEnglish()
{
    QFETCH(QDateTime, date);
    QFETCH(QByteArray, text);
    KessaMeasurement m;
    m.date = date;
    const QString path = m_dir.filePath("d.tvr");
    QVERIFY(KessaMeasurementProtoBufWriter(path).writeMeasurement(m));

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The search includes the key and the length byte, so extra characters before or after the
    // date would be noticed.
    QVERIFY2(bytes.contains(QByteArray("\x0a") + char(text.size()) + text), bytes.constData());

    const QSharedPointer<KessaFile> record = KessaMeasurementProtoBufReader(path).readMeasurementFile();
    QVERIFY(record);
    // The text has no milliseconds, so 14:07:09.250 comes back as 14:07:09.
    QCOMPARE(record->measurement.date, QDateTime(date.date(), QTime(date.time().hour(),
                                                                    date.time().minute(),
                                                                    date.time().second())));
}

void tst_KessaMeasurementDate::readsTextOfOtherPrograms_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QDateTime>("date");
    QTest::newRow("box text") << QByteArray("Wed May 20 03:40:13 1998")
                              << QDateTime(QDate(1998, 5, 20), QTime(3, 40, 13));
    QTest::newRow("one-digit day") << QByteArray("Fri Feb 2 00:00:01 2018")
                                   << QDateTime(QDate(2018, 2, 2), QTime(0, 0, 1));
    // Neither an empty nor an unreadable text makes the file fail; the record loads with an
    // invalid date.
    QTest::newRow("empty text") << QByteArray("") << QDateTime();
    QTest::newRow("unreadable text") << QByteArray("yesterday") << QDateTime();
}

void tst_KessaMeasurementDate::readsTextOfOtherPrograms()
{
    QFETCH(QByteArray, text);
    QFETCH(QDateTime, date);
    const QString path = m_dir.filePath("other.tvr");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dateFile(text));
    // Must come before the read, as buffered bytes may not have reached the file yet.
    f.close();
    const QSharedPointer<KessaFile> record = KessaMeasurementProtoBufReader(path).readMeasurementFile();
    QVERIFY(record);
    QCOMPARE(record->measurement.date, date);
    // Validity is compared separately, so that the result does not hang on how two dates compare
    // when one of them is invalid.
    QCOMPARE(record->measurement.date.isValid(), date.isValid());
}

KESSA_TEST_MAIN(tst_KessaMeasurementDate)
#include "tst_kessameasurementdate.moc"
