/*
 * Tests a counter kept in error.ini next to the test program, from which getUniqueErrorCode takes
 * its next number. The counter tests prepare that file, ask for a code and read the file back, so
 * the returned and the stored number are checked together. They share this one file, so cleanup
 * removes it after each test.
 */
#include "errorinterface.h"
#include "fnerror.h"
#include "messagecapture.h"

#include <QCoreApplication>
#include <QFile>
#include <QtTest>

namespace {

QString counterPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/error.ini");
}

// The text for a file that cannot be opened differs from the empty result of an empty file.
QByteArray counterText()
{
    QFile file(counterPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class tst_ErrorInterface : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void errorRecordStartsEmpty();
    void missingFileStartsAtZero();
    void nextCode_data();
    void nextCode();
};

void tst_ErrorInterface::cleanup()
{
    QFile::remove(counterPath());
}

void tst_ErrorInterface::errorRecordStartsEmpty()
{
    const Error error;
    QVERIFY(error.code.isEmpty());
    QVERIFY(error.text.isEmpty());
    QVERIFY(error.time.isNull());
}

void tst_ErrorInterface::missingFileStartsAtZero()
{
    QVERIFY(!QFile::exists(counterPath()));
    MessageCapture capture;
    // Without a file the first code is 0; an empty file instead gives 1, as nextCode_data expects.
    QCOMPARE(ErrorInterface::getUniqueErrorCode(), 0);
    QCOMPARE(capture.texts(QtDebugMsg), QStringList("unable to open \"" + counterPath() + "\""));
    QCOMPARE(counterText(), QByteArray("0"));
    QCOMPARE(ErrorInterface::getUniqueErrorCode(), 1);
    QCOMPARE(counterText(), QByteArray("1"));
}

void tst_ErrorInterface::nextCode_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("code");
    // Only the first line counts: it is trimmed to 41, and the next code is 42.
    QTest::newRow("first line trimmed, rest dropped") << QByteArray("  41 \nmore\nlines\n") << 42;
    QTest::newRow("no number") << QByteArray("abc") << 1;
    QTest::newRow("empty file") << QByteArray() << 1;
    QTest::newRow("negative") << QByteArray("-3") << -2;
    // One more than the largest int would overflow: the count starts again.
    QTest::newRow("largest int") << QByteArray("2147483647") << 0;
}

void tst_ErrorInterface::nextCode()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, code);
    QFile file(counterPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(stored);
    // Closing flushes the buffered bytes, so that getUniqueErrorCode reads the whole stored text.
    file.close();

    QCOMPARE(ErrorInterface::getUniqueErrorCode(), code);
    QCOMPARE(counterText(), QByteArray::number(code));
}

QTEST_GUILESS_MAIN(tst_ErrorInterface)
#include "tst_errorinterface.moc"
