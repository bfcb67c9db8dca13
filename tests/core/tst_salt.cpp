/*
 * Checks the three forms of Salt::generate(): without arguments it gives 32 random bytes, with one
 * it gives the SHA-1 of the data, and with two the HMAC-SHA1 of the data under the key. The _data
 * slots supply published inputs and results, which are compared as lower-case hex.
 */
#include "salt.h"

#include <QtTest>

class tst_Salt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomValues();
    void sha1_data();
    void sha1();
    void hmacSha1_data();
    void hmacSha1();
    void hmacKeyIsTheSecondArgument();
};

void tst_Salt::randomValues()
{
    const QByteArray first = Salt::generate();
    const QByteArray second = Salt::generate();
    QCOMPARE(first.size(), 32);
    QCOMPARE(second.size(), 32);
    // Two equal values of 32 random bytes are practically impossible, so a match means the
    // generator repeats itself.
    QVERIFY(first != second);
}

// FIPS 180 examples.
void tst_Salt::sha1_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("empty") << QByteArray() << QByteArray("da39a3ee5e6b4b0d3255bfef95601890afd80709");
    QTest::newRow("abc") << QByteArray("abc") << QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d");
    // The 56 bytes, one padding byte and the 8-byte length make 65, one more than a SHA-1 block
    // holds, so a second block is needed.
    QTest::newRow("two blocks") << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
                                << QByteArray("84983e441c3bd26ebaae4aa1f95129e5e54670f1");
}

void tst_Salt::sha1()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, digest);
    QCOMPARE(Salt::generate(data).toHex(), digest);
}

// RFC 2202 test cases 1, 2 and 6.
void tst_Salt::hmacSha1_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("tag");
    QTest::newRow("case 1") << QByteArray(20, '\x0b') << QByteArray("Hi There")
                            << QByteArray("b617318655057264e28bc0b6fb378c8ef146be00");
    QTest::newRow("case 2") << QByteArray("Jefe") << QByteArray("what do ya want for nothing?")
                            << QByteArray("effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    // HMAC first hashes a key longer than the 64-byte block down to 20 bytes; the 80 bytes here
    // take that path.
    QTest::newRow("case 6 key longer than a block")
        << QByteArray(80, '\xaa') << QByteArray("Test Using Larger Than Block-Size Key - Hash Key First")
        << QByteArray("aa4ae5e15272d00e95705637ce8a3b55ed402112");
}

void tst_Salt::hmacSha1()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, tag);
    QCOMPARE(Salt::generate(data, key).toHex(), tag);
}

void tst_Salt::hmacKeyIsTheSecondArgument()
{
    const QByteArray data("what do ya want for nothing?");
    // HMAC isn't symmetric, so swapped arguments would go unnoticed by the compiler but change
    // every result.
    QVERIFY(Salt::generate(QByteArray("Jefe"), data) != Salt::generate(data, QByteArray("Jefe")));
}

QTEST_APPLESS_MAIN(tst_Salt)
#include "tst_salt.moc"
