/*
 * Tests a self-check whose constructor writes a measurement file, reads it back and reports each
 * comparison as a debug message. MessageCapture collects those messages, and the tests compare
 * their full text. CurrentFolder moves the process into a temporary folder first, because the
 * self-check uses its working directory. The single check methods are then called one by one to
 * pin their pass and fail lines.
 */
#include "kessafileiounittest.h"
#include "kessasensorutils.h"

#include "kessatest.h"
#include "messagecapture.h"

#include <QDir>
#include <QTemporaryDir>

namespace {
// Runs in a folder of its own: the self-check writes "test.tst" where it runs.
class CurrentFolder
{
public:
    // The old folder is stored before the switch. Declare the object after the QTemporaryDir it
    // points to: destruction runs in reverse, so the process leaves the folder before it is
    // deleted.
    explicit CurrentFolder(const QString &path) : m_old(QDir::currentPath()) { QDir::setCurrent(path); }
    ~CurrentFolder() { QDir::setCurrent(m_old); }

private:
    QString m_old;
};
} // namespace

class tst_KessaFileIOUnitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thirteenPasses();
    void unreadableFileEndsTheRun();
    void checks_data();
    void checks();
};

void tst_KessaFileIOUnitTest::thirteenPasses()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Values other than the defaults, so that the reset checked at the end can be seen.
    KessaSensorUtils::setCalibrationData(2.0, 3.0);
    // Must exist before the self-check is constructed, as the constructor does all the reporting.
    MessageCapture output;
    {
        CurrentFolder folder(dir.path());
        KessaFileIOUnitTest check;
    }
    const QStringList labels = {"Startoffset", "Commutatordetails, nrofbars",
                                "m_machineDetails, m_diameter", "m_machineDetails, getModel",
                                "m_machineDetails, getName", "m_machineDetails, getManufacturer",
                                "Commutatordetails", "Sensorsettled", "Machinedetails", "Rawdata",
                                "Bardata", "SlipringDetails", "Measurement"};
    QStringList expected;
    for (const QString &label : labels)
        expected << "PASS -  \"" + label + "\" ";
    // Comparing whole lists fixes the order and number of the lines too, so an added check needs a
    // label here.
    QCOMPARE(output.texts(QtDebugMsg), expected);
    QVERIFY(QFileInfo(dir.filePath("test.tst")).isFile());

    // The file has no calibration, so reading it reset the shared one.
    double ax = 0.0, b = 0.0;
    KessaSensorUtils::getCalibrationData(ax, b);
    QCOMPARE(ax, 0.495);
    QCOMPARE(b, -0.336);
}

void tst_KessaFileIOUnitTest::unreadableFileEndsTheRun()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("test.tst")); // neither writable nor readable as a file
    MessageCapture output;
    {
        CurrentFolder folder(dir.path());
        KessaFileIOUnitTest check;
    }
    // A list of exactly one line proves that no comparison ran after the failed read.
    QCOMPARE(output.texts(QtDebugMsg),
             QStringList({"FAIL - reading back failed:  \"Opening file failed\" "}));
}

// The number selects a case of the switch in checks(), so both have to change together.
void tst_KessaFileIOUnitTest::checks_data()
{
    QTest::addColumn<int>("check");
    QTest::addColumn<QString>("line");
    QTest::newRow("testTrue passes") << 0 << "PASS -  \"T\" ";
    QTest::newRow("testTrue fails") << 1 << "FAIL - expected true, got false:  \"T\" ";
    QTest::newRow("testFalse passes on true") << 2 << "PASS -  \"F\" ";
    QTest::newRow("testFalse fails on false") << 3 << "FAIL - expected false, got true:  \"F\" ";
    QTest::newRow("int equal") << 4 << "PASS -  \"I\" ";
    QTest::newRow("int differs") << 5 << "FAIL - expected  7 , got  5 :  \"I\" ";
    QTest::newRow("unsigned differs") << 6 << "FAIL - expected  12 , got  13 :  \"U\" ";
    // The texts have six significant digits, so a third appears as 0.333333.
    QTest::newRow("double differs") << 7 << "FAIL - expected  1e-07 , got  0.333333 :  \"D\" ";
    // The value is about 1e-11 above 100, too little to show in six digits. qFuzzyCompare would
    // call the two equal, so the row fixes an exact comparison.
    QTest::newRow("double exact only") << 8 << "FAIL - expected  100 , got  100 :  \"D\" ";
    QTest::newRow("null text equals empty text") << 9 << "PASS -  \"S\" ";
    QTest::newRow("texts differ") << 10 << "FAIL - expected  \"b\" , got  \"a\" :  \"S\" ";
}

void tst_KessaFileIOUnitTest::checks()
{
    QFETCH(int, check);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CurrentFolder folder(dir.path());
    // The constructor runs the entire self-check, hence the folder above. The capture starts
    // afterwards, so its lines are not counted.
    KessaFileIOUnitTest unit;
    MessageCapture output;
    switch (check) {
    case 0: unit.testTrue(true, "T"); break;
    case 1: unit.testTrue(false, "T"); break;
    case 2: unit.testFalse(true, "F"); break;
    case 3: unit.testFalse(false, "F"); break;
    case 4: unit.testEqual(0, 0, "I"); break;
    case 5: unit.testEqual(5, 7, "I"); break;
    case 6: unit.testEqual(13u, 12u, "U"); break;
    case 7: unit.testEqual(1.0 / 3, 1e-7, "D"); break;
    case 8: unit.testEqual(100.0 * (1 + 1e-13), 100.0, "D"); break;
    case 9: unit.testEqual(QString(), QString(""), "S"); break;
    case 10: unit.testEqual(QString("a"), QString("b"), "S"); break;
    }
    // Also catches a row whose number has no case, since nothing would be reported then.
    QCOMPARE(output.texts(QtDebugMsg).size(), 1);
    QTEST(output.texts(QtDebugMsg).first(), "line");
}

KESSA_TEST_MAIN(tst_KessaFileIOUnitTest)
#include "tst_kessafileiounittest.moc"
