/*
 * Loads small tab-separated sample files, partly fixtures and partly written on the spot, and
 * checks the averaged values, the error text and the measurement built from them. A mark line
 * opens a period, and the samples up to the next mark are reduced to the number of values per
 * trigger given to the constructor. Loading appends to what the object already holds, while a
 * refused file must leave it unchanged. The files are generated through line() and write(), which
 * encode a value as the loader expects and give each file its own name.
 */
#include "kessacsvmeasurement.h"
#include "kessameasurementfactory.h"
#include "kessameasurementfromcsv.h"

#include "kessatest.h"

#include <QTemporaryDir>

namespace {
// One line per sample: mark type, then the value as high and low byte.
QByteArray line(int mark, int value)
{
    // The file holds 4096 minus the value, split into two base-256 digits. The value 4 becomes
    // 4092 = 15 * 256 + 252, written as 15 and 252, and the value 0 becomes 16 and 0.
    const int raw = 4096 - value;
    return QByteArray("7\t8\t") + QByteArray::number(mark) + '\t' + QByteArray::number(raw / 256)
           + '\t' + QByteArray::number(raw % 256) + '\n';
}
} // namespace

class tst_KessaCSVMeasurement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedExample();
    void periods_data();
    void periods();
    void rejectedFiles_data();
    void rejectedFiles();
    void loadsAppend();
    void measurementFromCSV();

private:
    QString write(const QByteArray &content);
    QTemporaryDir m_dir;
    // Numbers the files. A data function writes all its files before the first row runs, so a
    // repeated name would overwrite the input of an earlier row.
    int m_count = 0;
};

QString tst_KessaCSVMeasurement::write(const QByteArray &content)
{
    const QString path = m_dir.filePath(QStringLiteral("f%1.csv").arg(++m_count));
    QFile f(path);
    // If the file cannot be opened, the path is returned all the same. It then names a missing
    // file, and the test fails at loadFile() or at the error text.
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
    return path;
}

void tst_KessaCSVMeasurement::workedExample()
{
    KessaCSVMeasurement csv(2);
    QVERIFY(csv.loadFile(kessaTestData("measurement/csv/worked-example.csv")));
    QCOMPARE(csv.getData(), QList<int>({15, 35, 100, 100}));
    QCOMPARE(csv.getSamplesPerTrigger(), 2);
}

void tst_KessaCSVMeasurement::periods_data()
{
    QTest::addColumn<int>("samplesPerTrigger");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<int>>("data");

    // The mark line's own sample is not part of the period, so its value of 0 does not appear in
    // any of the expected lists.
    const QByteArray m = line(1, 0);
    QTest::newRow("period of exactly the count") << 3 << m + line(0, 4) + line(0, 5) + line(0, 6)
                                                 << QList<int>({4, 5, 6});
    // Seven samples into three values make groups of 7 / 3 = 2: (1 + 3) / 2 = 2, then 6 and 10.
    // The seventh sample, 99, is left over and dropped; being so large, it would show in any
    // average.
    QTest::newRow("seven samples into three")
        << 3 << m + line(0, 1) + line(0, 3) + line(0, 5) + line(0, 7) + line(0, 9) + line(0, 11) + line(0, 99)
        << QList<int>({2, 6, 10});
    QTest::newRow("averages drop the remainder") << 1 << m + line(0, 1) + line(0, 2)
                                                 << QList<int>({1});
    QTest::newRow("short period repeats its last value") << 4 << m + line(0, 8) + line(0, 9)
                                                         << QList<int>({8, 9, 9, 9});
    // Type 3 counts as an ordinary sample, so it enters the average: (40 + 60) / 2 = 50.
    QTest::newRow("mark type 2 is a mark, 3 is not")
        << 1 << line(2, 0) + line(3, 40) + line(0, 60) << QList<int>({50});
    // Samples ahead of the first mark belong to no period and are dropped, yet the file still
    // loads successfully.
    QTest::newRow("no mark") << 2 << line(0, 1) + line(0, 2) << QList<int>();
    // A period without samples yields nothing, not even zeros. Only the one holding 5 counts, and
    // it is filled up to two values.
    QTest::newRow("marks without samples") << 2 << m + m + line(0, 5) + m << QList<int>({5, 5});
    QTest::newRow("zero samples per trigger") << 0 << m + line(0, 1) << QList<int>();
    QTest::newRow("negative samples per trigger") << -1 << m + line(0, 1) << QList<int>();
    QTest::newRow("empty file") << 2 << QByteArray() << QList<int>();
    QTest::newRow("blank lines carry nothing") << 1 << m + "\n" + line(0, 7) + "\n\n"
                                               << QList<int>({7});
    // Both ends are valid: raw 0 gives 4096, and raw 16 * 256 = 4096 gives 0.
    QTest::newRow("range ends") << 2 << m + QByteArray("0\t0\t0\t0\t0\n") + QByteArray("0\t0\t0\t16\t0\n")
                                << QList<int>({4096, 0});
}

void tst_KessaCSVMeasurement::periods()
{
    QFETCH(int, samplesPerTrigger);
    QFETCH(QByteArray, content);
    KessaCSVMeasurement csv(samplesPerTrigger);
    QVERIFY(csv.loadFile(write(content)));
    QTEST(csv.getData(), "data");
}

void tst_KessaCSVMeasurement::rejectedFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing file") << m_dir.filePath("missing.csv") << "Opening file failed";
    QTest::newRow("column titles") << kessaTestData("measurement/csv/column-titles.csv")
                                   << "Line 1: the mark type is no number";
    QTest::newRow("too few fields") << write(line(1, 0) + "0\t0\t0\t15\n") << "Line 2: fewer than five fields";
    QTest::newRow("mark not a number") << write(line(1, 0) + "0\t0\tx\t15\t0\n")
                                       << "Line 2: the mark type is no number";
    // The trailing tab leaves an empty fifth field, so the line passes the field count and fails
    // on the number.
    QTest::newRow("low byte not a number") << write(line(1, 0) + "0\t0\t0\t15\t\n")
                                           << "Line 2: the low byte is no number";
    // Either would reach the trigger mark's bit: the value 4352 wraps, and -1 sets
    // bit 31 and cuts the period in two.
    QTest::newRow("above the range") << write(line(1, 0) + line(0, 3) + "\n0\t0\t0\t-1\t0\n")
                                     << "Line 4: the sample 4352 lies outside 0...4096";
    // 16 * 256 + 1 = 4097, and 4096 - 4097 = -1, just past the lower end. The valid sample after
    // it must not be taken over either.
    QTest::newRow("below the range") << write(line(1, 0) + "0\t0\t0\t16\t1\n" + line(0, 3))
                                     << "Line 2: the sample -1 lies outside 0...4096";
}

void tst_KessaCSVMeasurement::rejectedFiles()
{
    QFETCH(QString, path);
    KessaCSVMeasurement csv(1);
    // Starting from a successful load gives the object data to lose, so the comparison further
    // down can reveal a partly loaded file.
    QVERIFY(csv.loadFile(kessaTestData("measurement/csv/worked-example.csv")));
    QVERIFY(csv.getLastError().isEmpty());
    const QList<int> before = csv.getData();
    QVERIFY(!csv.loadFile(path));
    QCOMPARE(csv.getData(), before);
    QTEST(csv.getLastError(), "error");
}

void tst_KessaCSVMeasurement::loadsAppend()
{
    KessaCSVMeasurement csv(2);
    const QString path = kessaTestData("measurement/csv/worked-example.csv");
    QVERIFY(csv.loadFile(path));
    // The second load adds its periods behind the first ones; a caller who wants a single file's
    // data needs a new object.
    QVERIFY(csv.loadFile(path));
    QCOMPARE(csv.getData(), QList<int>({15, 35, 100, 100, 15, 35, 100, 100}));
}

void tst_KessaCSVMeasurement::measurementFromCSV()
{
    KessaCSVMeasurement csv(2);
    QVERIFY(csv.loadFile(kessaTestData("measurement/csv/worked-example.csv")));
    const QSharedPointer<KessaMeasurement> m = KessaMeasurementFactory::buildFromCSV(csv);
    QVERIFY(m);
    QCOMPARE(m->getRawData()->sampleFreq, 0xFFFFFFFFu);
    QCOMPARE(m->getRawData()->nrSamplesPerTrigger, 2u);
    QCOMPARE(m->getRawData()->data, QVector<unsigned int>({15, 35, 100, 100}));
    // An otherwise default measurement receives a copy of the raw data, so equality shows that the
    // factory fills in nothing else.
    KessaMeasurement expected;
    *expected.getRawData() = *m->getRawData();
    QVERIFY(*m == expected);
    // The comparison above does not look at the dynamic type, so it is checked separately.
    QVERIFY(dynamic_cast<KessaMeasurementFromCSV *>(m.data()));
}

KESSA_TEST_MAIN(tst_KessaCSVMeasurement)
#include "tst_kessacsvmeasurement.moc"
