/*
 * Ties SecurePassword to SHA-512. generate() is checked against published digests of its two
 * inputs joined together, and the hex form is then checked against generate(), so a changed hash
 * shows in the first test and a changed text conversion or order in the second. The form with two
 * salts is checked against two calls of the form with one.
 */
#include "securepassword.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
// 512 bits make 128 hex digits, written as two literals of 64 that the compiler joins.
const QString kSha512Empty = QStringLiteral(
    "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce"
    "47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e");
const QString kSha512Abc = QStringLiteral(
    "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
    "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
} // namespace

class tst_SecurePassword : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void generateHashesBothInOrder_data();
    void generateHashesBothInOrder();
    void hashedPasswordHex_data();
    void hashedPasswordHex();
    void doubleFormIsTwoSteps();
};

// FIPS 180 SHA-512 examples, the input split between the two arguments.
void tst_SecurePassword::generateHashesBothInOrder_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("digest");
    QTest::newRow("empty") << QByteArray() << QByteArray() << kSha512Empty;
    QTest::newRow("abc in first") << QByteArray("abc") << QByteArray() << kSha512Abc;
    // The digest is the same as for "abc" in one piece, so nothing, neither separator nor length,
    // may go between the two inputs.
    QTest::newRow("abc split") << QByteArray("ab") << QByteArray("c") << kSha512Abc;
}

void tst_SecurePassword::generateHashesBothInOrder()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QString, digest);
    QCOMPARE(QString::fromLatin1(SecurePassword::generate(first, second).toHex()), digest);
}

void tst_SecurePassword::hashedPasswordHex_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("salt");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty password and salt") << "" << "" << QByteArray();
    QTest::newRow("password first") << "ab" << "c" << QByteArray("abc");
    // The letter is two bytes in UTF-8 but the single byte E4 in Latin-1, and the hash runs over
    // the Latin-1 form.
    QTest::newRow("latin-1") << QString::fromUtf8("\xc3\xa4") << "s" << QByteArray("\xe4s");
    // U+0100 is the first character past Latin-1, so it tests the replacement right at its edge.
    QTest::newRow("beyond latin-1 becomes ?") << QString(QChar(0x0100)) << "" << QByteArray("?");
}

void tst_SecurePassword::hashedPasswordHex()
{
    QFETCH(QString, password);
    QFETCH(QString, salt);
    QFETCH(QByteArray, bytes);
    const QString hex = SecurePassword::generateHashedPasswordHex(password, salt);
    QVERIFY2(QRegularExpression("^[0-9a-f]{128}$").match(hex).hasMatch(), qPrintable(hex));
    QCOMPARE(hex, QString::fromLatin1(SecurePassword::generate(bytes, QByteArray()).toHex()));
}

void tst_SecurePassword::doubleFormIsTwoSteps()
{
    const QString inner = SecurePassword::generateHashedPasswordHex("secret", "salt1");
    // The second step hashes the 128 hex digits of the first as text, not its 64 raw bytes,
    // followed by the second salt.
    QCOMPARE(SecurePassword::generateHashedPasswordHex("secret", "salt1", "salt2"),
             SecurePassword::generateHashedPasswordHex(inner, "salt2"));
    // Stored hashes depend on the order of the salts, so they can't be exchanged.
    QVERIFY(SecurePassword::generateHashedPasswordHex("secret", "salt1", "salt2")
            != SecurePassword::generateHashedPasswordHex("secret", "salt2", "salt1"));
}

QTEST_APPLESS_MAIN(tst_SecurePassword)
#include "tst_securepassword.moc"
