#include "kessarawdatasourcebinaryfile.h"
#include "kessarawdatasourcecsvfile.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using Words = QList<unsigned int>;

class tst_KessaRawDataSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void csvLines_data();
    void csvLines();
    void csvLoopsAtEnd();
    void csvKeepsWordsBeforeMalformedLine();
    void binaryWords();
    void binaryStopsAtShortReadWithoutRewind();
    void negativeCountReadsHundred();

private:
    QString writeFile(const QString &name, const QByteArray &content);
    static QByteArray littleEndian(const Words &words);

    QTemporaryDir m_dir;
};

QString tst_KessaRawDataSource::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(content);
    return path;
}

QByteArray tst_KessaRawDataSource::littleEndian(const Words &words)
{
    QByteArray bytes(words.size() * 4, '\0');
    for (int i = 0; i < words.size(); ++i)
        qToLittleEndian<quint32>(words.at(i), reinterpret_cast<uchar *>(bytes.data()) + 4 * i);
    return bytes;
}

void tst_KessaRawDataSource::csvLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("result");
    QTest::addColumn<unsigned int>("word");

    QTest::newRow("sample in field 1") << QByteArray("0\t2048\t0\t0\n") << 1 << 2048u;
    QTest::newRow("sample keeps its low 12 bits") << QByteArray("0\t4097\t9\t7\n") << 1 << 1u;
    QTest::newRow("trigger type 1") << QByteArray("0\t0\t0\t1\t250\n") << 1 << (0x80000000u | 250u);
    QTest::newRow("trigger type 2") << QByteArray("x\t\ty\t2\t7\n") << 1 << (0x80000000u | 7u);
    QTest::newRow("three fields") << QByteArray("0\t2048\t0\n") << -1 << 0u;
    QTest::newRow("type not a number") << QByteArray("0\t2048\t0\tA\n") << -1 << 0u;
    QTest::newRow("trigger with four fields") << QByteArray("0\t0\t0\t1\n") << -1 << 0u;
    QTest::newRow("trigger with six fields") << QByteArray("0\t0\t0\t1\t5\t6\n") << -1 << 0u;
    QTest::newRow("trigger value not a number") << QByteArray("0\t0\t0\t1\tx\n") << -1 << 0u;
    QTest::newRow("sample not a number") << QByteArray("0\t-5\t0\t0\n") << -1 << 0u;
}

void tst_KessaRawDataSource::csvLines()
{
    QFETCH(QByteArray, line);
    QFETCH(int, result);
    QFETCH(unsigned int, word);

    KessaRawDataSourceCSVFile source(writeFile(QStringLiteral("line.csv"), line));
    QVERIFY(source.open());
    Words out;
    QCOMPARE(source.read(out, 10), result);
    if (result > 0)
        QCOMPARE(out, Words() << word);
    else
        QVERIFY(out.isEmpty());
}

void tst_KessaRawDataSource::csvLoopsAtEnd()
{
    KessaRawDataSourceCSVFile source(
        writeFile(QStringLiteral("loop.csv"), "0\t10\t0\t0\n0\t20\t0\t0\n0\t0\t0\t1\t3\n"));
    QVERIFY(source.open());
    Words out;
    QCOMPARE(source.read(out, 2), 2);
    QCOMPARE(source.read(out, 5), 1); // the rest of the file
    QCOMPARE(source.read(out, 2), 2); // starts over at the first line
    QCOMPARE(out, Words() << 10 << 20 << (0x80000000u | 3u) << 10 << 20);
    source.close();
}

void tst_KessaRawDataSource::csvKeepsWordsBeforeMalformedLine()
{
    KessaRawDataSourceCSVFile source(writeFile(QStringLiteral("bad.csv"), "0\t10\t0\t0\n0\t11\n0\t12\t0\t0\n"));
    QVERIFY(source.open());
    Words out;
    QCOMPARE(source.read(out, 10), -1);
    QCOMPARE(out, Words() << 10);
}

void tst_KessaRawDataSource::binaryWords()
{
    const Words words = Words() << 0x1ABC << (0x80000000u | 100u) << 0x7FFFF005u << 0xFFFFFFFFu;
    KessaRawDataSourceBinaryFile source(writeFile(QStringLiteral("words.bin"), littleEndian(words)));
    QVERIFY(source.open());
    Words out;
    QCOMPARE(source.read(out, 10), 4);
    QCOMPARE(out, Words() << 0xABC << (0x80000000u | 100u) << 5 << 0xFFFFFFFFu);
}

void tst_KessaRawDataSource::binaryStopsAtShortReadWithoutRewind()
{
    QByteArray bytes = littleEndian(Words() << 1 << 2 << 3);
    bytes.append("\x04\x00", 2);
    KessaRawDataSourceBinaryFile source(writeFile(QStringLiteral("short.bin"), bytes));
    QVERIFY(source.open());
    Words out;
    QCOMPARE(source.read(out, 2), 2);
    QCOMPARE(source.read(out, 2), 1);
    QCOMPARE(source.read(out, 2), 0);
    QCOMPARE(out, Words() << 1 << 2 << 3);
}

void tst_KessaRawDataSource::negativeCountReadsHundred()
{
    Words words;
    for (int i = 0; i < 150; ++i)
        words << unsigned(i);
    KessaRawDataSourceBinaryFile binary(writeFile(QStringLiteral("many.bin"), littleEndian(words)));
    QVERIFY(binary.open());
    Words out;
    QCOMPARE(binary.read(out, -1), 100);

    QByteArray lines;
    for (int i = 0; i < 150; ++i)
        lines += "0\t" + QByteArray::number(i) + "\t0\t0\n";
    KessaRawDataSourceCSVFile csv(writeFile(QStringLiteral("many.csv"), lines));
    QVERIFY(csv.open());
    out.clear();
    QCOMPARE(csv.read(out, -1), 100);
    QCOMPARE(out.last(), 99u);
}

QTEST_GUILESS_MAIN(tst_KessaRawDataSource)
#include "tst_kessarawdatasource.moc"
