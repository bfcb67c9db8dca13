/*
 * Runs KessaOVRFileImporter on small files and checks both of its outcomes: the returned set and
 * the text in lastError. The two are independent, since a set can come back with an error noted,
 * and a null result can leave an earlier error standing. Input is built with the OvrTestFile
 * helpers and writeFile() or taken from a fixture; the importer goes through the header, then the
 * recording descriptions, then one data block per recording in the same order. The unit in effect
 * and lastError live in the importer and outlast a single import, so each test makes its own.
 */
#include "kessaovrfileimporter.h"
#include "kessaovrmeasurement.h"
#include "kessaovrmeasurementset.h"

#include "fifobound.h"
#include "kessatest.h"
#include "ovrtestfile.h"

#include <QScopedPointer>
#include <QTemporaryDir>
#include <QTranslator>

#include <sys/stat.h>

using namespace OvrTestFile;

namespace {

QList<int> ys(const QList<KessaOVRSample *> &samples)
{
    QList<int> values;
    for (const KessaOVRSample *sample : samples)
        values.append(sample->y);
    return values;
}

QList<int> xs(const QList<KessaOVRSample *> &samples)
{
    QList<int> values;
    for (const KessaOVRSample *sample : samples)
        values.append(sample->x);
    return values;
}

// Bars holds one pointer per bar, so the sizes show how the samples were divided among the bars.
QList<int> groupSizes(const KessaOVRBarSamples &samples)
{
    QList<int> sizes;
    for (const QList<KessaOVRSample *> *group : samples.Bars)
        sizes.append(group->size());
    return sizes;
}

// The dump line of a field, e.g. "YUnits: 1".
QString dumpLine(const KessaOVRMeasurement &recording, const QString &label)
{
    const QStringList lines = recording.toString().split('\n');
    // The first line that begins with the label wins, which is why the caller passes the colon
    // along: a label that is also the start of a longer one could match the wrong line. A missing
    // field gives a null string, so the comparison in the test fails.
    for (const QString &line : lines) {
        if (line.startsWith(label))
            return line;
    }
    return QString();
}

} // namespace

class tst_KessaOVRFileImporter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and before each data row.
    void init();

    void missingFile();
    void fifoIsNotWaitedFor();
    void magicLineMustMatch_data();
    void magicLineMustMatch();
    void fileEndingBeforeItemsKeepsError();
    void itemsNotAnInteger_data();
    void itemsNotAnInteger();
    void noItemsReadsNoData();
    void headerLines();
    void sourceNames_data();
    void sourceNames();

    void recordingFields_data();
    void recordingFields();
    void valuesAreNotTrimmed();
    void malformedRecordingLine_data();
    void malformedRecordingLine();
    void refusalsInGerman();
    void countNotAnIntegerStillGivesSet();
    void recordingNameNormalised_data();
    void recordingNameNormalised();
    void datasetIdsInOrderOfAppearance();

    void yValueConversion_data();
    void yValueConversion();
    void everyRecordingUsesItsOwnUnits();
    void unitNamesIgnoreCaseAndBlanks_data();
    void unitNamesIgnoreCaseAndBlanks();
    void unknownUnitOrNegativeBarsRefused_data();
    void unknownUnitOrNegativeBarsRefused();

    void commutatorPeakFixture();
    void slipRingPeakFixtureIsExpanded();
    void commutatorHighResFixture();
    void slipRingHighResFixtureIsRegrouped();
    void lastRecordingDecidesBlockKind();
    void highResLineSplitAtSingleBlanks_data();
    void highResLineSplitAtSingleBlanks();
    void badBarValue_data();
    void badBarValue();
    void shortDataBlock_data();
    void shortDataBlock();
    void linesAfterLastBlockIgnored();
    void windows1252Text();
    void crLfLineEnds();
    void laterImportKeepsEarlierError();

private:
    QString writeFile(const QString &text, const QString &name = QStringLiteral("test.ovr"));
    // Replaced for every run; resetting it deletes the former directory with its files, so the
    // same file name can be used again in the next test.
    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_KessaOVRFileImporter::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

QString tst_KessaOVRFileImporter::writeFile(const QString &text, const QString &name)
{
    const QString path = m_dir->filePath(name);
    // QVERIFY needs a function that returns void, so a failed write is just logged and the path
    // returned; the trouble then shows in the result of the import.
    if (!write(path, text))
        qWarning() << "cannot write" << path;
    return path;
}

void tst_KessaOVRFileImporter::missingFile()
{
    KessaOVRFileImporter importer;
    // The directory is missing as well, and the message quotes the path as it was given.
    const QString path = m_dir->filePath("nothing/here.ovr");
    QVERIFY(!importer.importOVRFile(path));
    QCOMPARE(importer.lastError, "Error opening file: " + path);
}

// A FIFO chosen (or put in the chosen file's place) held the window in open()
// until someone wrote to it.
void tst_KessaOVRFileImporter::fifoIsNotWaitedFor()
{
    KessaOVRFileImporter importer;
    const QString path = m_dir->filePath("data.ovr");
    // encodeName() gives the path in the file system's encoding, which mkfifo() needs as plain
    // bytes.
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
    // The bound is in place before the import starts and is ended right after it, ahead of the
    // checks on the result, because a failing check returns at once.
    FifoBound bound(path);
    const QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(path));
    bound.done();
    QVERIFY2(!bound.wasWritten(), "the importer waited for the FIFO's writer");
    QVERIFY(!set);
    // A FIFO is refused in the same words as a file that cannot be opened.
    QCOMPARE(importer.lastError, "Error opening file: " + path);
}

void tst_KessaOVRFileImporter::magicLineMustMatch_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty file") << QString();
    // section('\n', 1) drops the header's own first line and keeps the rest, so the file is well
    // formed apart from the changed magic line.
    QTest::newRow("trailing blank") << QString(magic()) + " \n" + header(0).section('\n', 1);
    QTest::newRow("other case") << QString(magic()).toUpper() + "\n" + header(0).section('\n', 1);
    QTest::newRow("one blank after the point")
        << QString(magic()).replace(".  ", ". ") + "\n" + header(0).section('\n', 1);
}

void tst_KessaOVRFileImporter::magicLineMustMatch()
{
    QFETCH(QString, text);
    KessaOVRFileImporter importer;
    QVERIFY(!importer.importOVRFile(writeFile(text)));
    QCOMPARE(importer.lastError, QString("Magic line not found @ start of file"));
}

void tst_KessaOVRFileImporter::fileEndingBeforeItemsKeepsError()
{
    KessaOVRFileImporter importer;
    // A file that ends before Items gives no set and writes no message, so a null result can come
    // with an older or an empty lastError.
    importer.lastError = "earlier";
    QVERIFY(!importer.importOVRFile(writeFile(QString(magic()) + "\nSaved on:x\nFilename:y\nFileversion:1\n")));
    QCOMPARE(importer.lastError, QString("earlier"));
}

void tst_KessaOVRFileImporter::itemsNotAnInteger_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("error");
    QTest::newRow("fraction") << "Items:2.5" << "Error parsing int field in header: Items: 2.5";
    QTest::newRow("no colon") << "Items" << "Error parsing int field in header: Items: ";
    QTest::newRow("empty") << "Items:" << "Error parsing int field in header: Items: ";
}

void tst_KessaOVRFileImporter::itemsNotAnInteger()
{
    QFETCH(QString, line);
    QFETCH(QString, error);
    KessaOVRFileImporter importer;
    // The recording and its data are complete, so the unreadable item count alone is what leaves
    // the set empty. The caller still gets a set, with Items 0, and learns of the problem from
    // lastError.
    const QString text = QString(magic()) + "\nSaved on:x\nFilename:y\nFileversion:1\n" + line + "\n"
                         + recording() + dataBlock({"1", "2", "3", "4"});
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(writeFile(text)));
    QVERIFY(set);
    QCOMPARE(set->Items, 0);
    QVERIFY(set->Recordings.isEmpty());
    QCOMPARE(importer.lastError, error);
}

void tst_KessaOVRFileImporter::noItemsReadsNoData()
{
    // With zero items, reading ends after the header, so the text behind it never reaches the line
    // checks.
    KessaOVRFileImporter importer;
    QScopedPointer<KessaOVRMeasurementSet> set(
        importer.importOVRFile(writeFile(header(0) + "whatever follows\nis:never read\n")));
    QVERIFY(set);
    QVERIFY(set->Recordings.isEmpty());
    QVERIFY(set->DatasetIDs.isEmpty());
    QVERIFY(importer.lastError.isEmpty());
}

void tst_KessaOVRFileImporter::headerLines()
{
    KessaOVRFileImporter importer;
    // Each line tries one rule: SavedOn keeps its whole line with the key, Filename runs from the
    // first colon on and keeps the later one, a line without a colon gives an empty value, and
    // blanks around the item count are ignored.
    const QString text = QString(magic()) + "\nSaved on: 12/03/2010 10:15:00\nFilename:C:\\a:b.ovr\nFileversion\nItems: 0 \n";
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(writeFile(text)));
    QVERIFY(set);
    QCOMPARE(set->SavedOn, QString("Saved on: 12/03/2010 10:15:00"));
    QCOMPARE(set->Filename, QString("C:\\a:b.ovr"));
    QCOMPARE(set->Fileversion, QString());
    QCOMPARE(set->Items, 0);
    QVERIFY(importer.lastError.isEmpty());
}

void tst_KessaOVRFileImporter::sourceNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("baseName");
    QTest::newRow("one point") << "plant.ovr" << "plant";
    // The base name ends at the first point, so plant.2010.ovr gives plant and not plant.2010.
    QTest::newRow("two points") << "plant.2010.ovr" << "plant";
    QTest::newRow("no point") << "plant" << "plant";
}

void tst_KessaOVRFileImporter::sourceNames()
{
    QFETCH(QString, fileName);
    QFETCH(QString, baseName);
    KessaOVRFileImporter importer;
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(writeFile(header(0), fileName)));
    QVERIFY(set);
    QCOMPARE(set->SourceFileName, fileName);
    QCOMPARE(set->SourceBaseName, baseName);
}

void tst_KessaOVRFileImporter::recordingFields_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("HighRes N") << 0 << "N" << "HighRes: 0";
    // Just the exact text N switches the flag off; lower case, an empty value or a leading blank
    // all leave it on.
    QTest::newRow("HighRes n") << 0 << "n" << "HighRes: 1";
    QTest::newRow("HighRes empty") << 0 << "" << "HighRes: 1";
    QTest::newRow("HighRes blank N") << 0 << " N" << "HighRes: 1";
    QTest::newRow("Flipped N") << 30 << "N" << "Flipped: 0";
    QTest::newRow("Flipped Y") << 30 << "Y" << "Flipped: 1";
    QTest::newRow("commutator") << 7 << "Commutator" << "RecordType: 0";
    QTest::newRow("commutator after words") << 7 << "DC Motor Commutator" << "RecordType: 0";
    // The match is case-sensitive and may follow other words; anything else in these rows becomes
    // type 1, the slip ring.
    QTest::newRow("commutator lower case") << 7 << "commutator" << "RecordType: 1";
    QTest::newRow("slip ring") << 7 << "Slip Ring" << "RecordType: 1";
    QTest::newRow("um") << 8 << "um" << "YUnits: 0";
    QTest::newRow("mil") << 8 << "mil" << "YUnits: 1";
    // Y units ignore case and outer blanks, while X units below must match exactly: Bars with a
    // capital gives 2, as does a blank Y unit.
    QTest::newRow("UM") << 8 << "UM" << "YUnits: 0";
    QTest::newRow("mil in blanks") << 8 << " Mil " << "YUnits: 1";
    QTest::newRow("no unit") << 8 << " " << "YUnits: 2";
    QTest::newRow("bars") << 9 << "bars" << "XUnits: 0";
    QTest::newRow("segments") << 9 << "segments" << "XUnits: 1";
    QTest::newRow("Bars") << 9 << "Bars" << "XUnits: 2";
    QTest::newRow("integer with blanks") << 4 << " 17 " << "DatasetNumber: 17";
    QTest::newRow("negative integer") << 21 << "-90" << "Rotation: -90";
    QTest::newRow("later colons are value") << 10 << "5 Mar 2010 (1:02:03pm)" << "TestTime: 5 Mar 2010 (1:02:03pm)";
    // The default recording is in um, so these alarms are cut down to whole micrometres without a
    // factor.
    QTest::newRow("alarm in um") << 18 << "12.7" << "TIRAlarm: 12";
    QTest::newRow("alarm decimal comma") << 19 << "7,9" << "MaxBTBAlarm: 7";
    QTest::newRow("count") << 31 << "0" << "Count: 0";
}

void tst_KessaOVRFileImporter::recordingFields()
{
    QFETCH(int, position);
    QFETCH(QString, value);
    QFETCH(QString, expected);

    // A Count of 0 lets a bare DATA line serve as the whole data block. When the row is about
    // Count itself, both entries have key 31, so the row's own value is put in again below.
    Fields fields{{position, value}, {31, "0"}};
    if (position == 31)
        fields[31] = value;
    KessaOVRFileImporter importer;
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(writeFile(header(1) + recording(fields) + "DATA\n")));
    QVERIFY(set);
    QVERIFY2(importer.lastError.isEmpty(), qPrintable(importer.lastError));
    QCOMPARE(set->Recordings.size(), 1);
    // Values are checked through the text dump, so one test covers flags, numbers and texts by
    // their printed form.
    const QString label = expected.section(':', 0, 0) + ':';
    QCOMPARE(dumpLine(*set->Recordings.first(), label), expected);
}

void tst_KessaOVRFileImporter::valuesAreNotTrimmed()
{
    KessaOVRFileImporter importer;
    const QString text = header(1) + recording({{1, " ACME "}, {3, "D1 "}, {31, "0"}}) + "DATA\n";
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(writeFile(text)));
    QVERIFY(set);
    QCOMPARE(set->Recordings.first()->Company, QString(" ACME "));
    // Text fields keep their outer blanks, unlike integers and Y units, and the dataset ID listed
    // in the set keeps them too.
    QCOMPARE(set->DatasetIDs, QList<QString>{"D1 "});
}

void tst_KessaOVRFileImporter::malformedRecordingLine_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("error");
    // The recording's name is known from its field 28 on.
    QTest::newRow("no colon") << 1 << "=Company ACME"
                              << "A line of recording 2 is no \"name:value\" pair: \"Company ACME\".";
    // A colon in first place leaves the name empty, which is refused like a missing colon.
    QTest::newRow("colon first") << 2 << "=:Smith" << "A line of recording 2 is no \"name:value\" pair: \":Smith\".";
    QTest::newRow("integer field") << 4 << "x" << "DatasetNumber of recording 2 is no number the file can hold: \"x\".";
    QTest::newRow("integer field with fraction")
        << 29 << "24.0" << "ActualNumBars of recording 2 (\"R1\") is no number the file can hold: \"24.0\".";
    // 99999999999 is above the int maximum of 2147483647, so it is refused and not wrapped.
    QTest::newRow("number of bars beyond any int")
        << 29 << "99999999999"
        << "ActualNumBars of recording 2 (\"R1\") is no number the file can hold: \"99999999999\".";
    QTest::newRow("alarm not a number") << 18 << "high"
                                        << "TIRAlarm of recording 2 is no number the file can hold: \"high\".";
    // 1e12 reads as a number, but its value in micrometres does not fit an int.
    QTest::newRow("alarm out of range") << 19 << "1e12"
                                        << "MaxBTBAlarm of recording 2 is no number the file can hold: \"1e12\".";
}

void tst_KessaOVRFileImporter::malformedRecordingLine()
{
    QFETCH(int, position);
    QFETCH(QString, line);
    QFETCH(QString, error);
    KessaOVRFileImporter importer;
    // Recording 1 is well formed and the fault sits in the second, which shows that messages count
    // from 1. Both blocks are there, so the bad line is the one reason to refuse the file.
    const QString text = header(2) + recording({{31, "0"}}) + recording({{position, line}, {31, "0"}}) + "DATA\nDATA\n";
    QVERIFY(!importer.importOVRFile(writeFile(text)));
    QCOMPARE(importer.lastError, error);

    // A description cut short by the end of the file.
    const QString cut = header(2) + recording({{31, "0"}}) + recording().section('\n', 0, 9) + '\n';
    QVERIFY(!importer.importOVRFile(writeFile(cut)));
    QCOMPARE(importer.lastError,
             QString("Not enough data in file: the file ends inside the description of recording 2."));
}

// The import dialog shows the refusal as it comes: the German program's is German.
void tst_KessaOVRFileImporter::refusalsInGerman()
{
    QTranslator german;
    // The catalogue is looked up in the directory that KESSA_TRANSLATIONS_DIR names, so the test
    // fails when it cannot be loaded from there.
    QVERIFY(german.load(QStringLiteral("kessa14-pc_de"), qEnvironmentVariable("KESSA_TRANSLATIONS_DIR")));
    QCoreApplication::installTranslator(&german);
    // A failed check returns early, so the guard takes the translator out on every path. It is
    // declared after german and is therefore destroyed first, while the translator still exists.
    const auto uninstall = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
    KessaOVRFileImporter importer;
    QVERIFY(!importer.importOVRFile(writeFile(header(1) + recording({{29, "99999999999"}}) + "DATA\n")));
    QCOMPARE(importer.lastError,
             QString::fromUtf8("ActualNumBars von Aufzeichnung 1 („R1“) ist keine Zahl, die die Datei fassen kann: "
                               "„99999999999“."));
    // The bad value is in the last line, so a set is returned all the same, and the German text is
    // read from lastError.
    const QScopedPointer<KessaOVRMeasurementSet> set(
        importer.importOVRFile(writeFile(header(1) + recording({{31, "2"}}) + dataBlock({"1", "-"}))));
    QVERIFY(set);
    QCOMPARE(importer.lastError, QString::fromUtf8("Ein Wert von Aufzeichnung 1 („R1“) ist keine ganze Zahl: „-“."));
}

void tst_KessaOVRFileImporter::countNotAnIntegerStillGivesSet()
{
    KessaOVRFileImporter importer;
    // The unreadable Count is taken as 0, so recording 1 has a block of just its DATA line, and
    // the next DATA line starts the block of recording 2.
    const QString text = header(2) + recording({{31, "many"}}) + recording({{3, "D2"}, {31, "1"}})
                         + "DATA\nDATA\n42\n";
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(writeFile(text)));
    QVERIFY(set);
    // Count is treated more mildly than DatasetNumber or ActualNumBars: those refuse the file when
    // they cannot be read, as malformedRecordingLine() shows, while this fault is noted and
    // reading goes on.
    QCOMPARE(importer.lastError, QString("Count of recording 1 (\"R1\") is no number the file can hold: \"many\"."));
    QCOMPARE(set->Recordings.size(), 2);
    QCOMPARE(set->Recordings.at(0)->Count, 0);
    QVERIFY(set->Recordings.at(0)->PeakSamples.isEmpty());
    QCOMPARE(set->Recordings.at(1)->DatasetID, QString("D2"));
    QCOMPARE(ys(set->Recordings.at(1)->PeakSamples), QList<int>{42});
}

void tst_KessaOVRFileImporter::recordingNameNormalised_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("points slashes colon") << "Gen 1.2/A\\B:C" << "Gen 1_2_A_B_C";
    // ASCII letters, digits, blanks and this punctuation pass; the other characters in these rows
    // each become one underscore, so the length does not change.
    QTest::newRow("allowed punctuation") << "a-b_c!#$%&'(){}~ 9" << "a-b_c!#$%&'(){}~ 9";
    QTest::newRow("other punctuation") << "a*b?c\"d<e>f|g+h=i@j" << "a_b_c_d_e_f_g_h_i_j";
    QTest::newRow("non-ASCII") << QString::fromUtf8("R\u00e9sum\u00e9") << "R_sum_";
    QTest::newRow("tab") << "a\tb" << "a_b";
}

void tst_KessaOVRFileImporter::recordingNameNormalised()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    KessaOVRFileImporter importer;
    QCOMPARE(importer.normalizeRecordingName(value), expected);
}

void tst_KessaOVRFileImporter::datasetIdsInOrderOfAppearance()
{
    KessaOVRFileImporter importer;
    // The ID A appears twice but is listed once, at its first place, and the lower-case a is an ID
    // of its own.
    const QString text = header(4) + recording({{3, "A"}, {31, "0"}}) + recording({{3, "B"}, {31, "0"}})
                         + recording({{3, "A"}, {31, "0"}}) + recording({{3, "a"}, {31, "0"}})
                         + "DATA\nDATA\nDATA\nDATA\n";
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(writeFile(text)));
    QVERIFY(set);
    QCOMPARE(set->DatasetIDs, QList<QString>({"A", "B", "a"}));
    const QList<KessaOVRMeasurement *> a = set->getMeasurementsByDatasetID("A");
    // Pointers are compared, so the lookup has to return the set's own recordings, in file order,
    // and not copies.
    QCOMPARE(a, QList<KessaOVRMeasurement *>({set->Recordings.at(0), set->Recordings.at(2)}));
}

void tst_KessaOVRFileImporter::yValueConversion_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("expected");

    const int um = FNLocaleUnits::UNITS_UM;
    const int mil = FNLocaleUnits::UNITS_MILS;
    QTest::newRow("um 12.7 floors") << um << "12.7" << true << 12;
    // Rounding goes downward and not toward zero: -12.7 gives -13, as -0.5 mil (also -12.7 um)
    // does further down.
    QTest::newRow("um -12.7 floors downward") << um << "-12.7" << true << -13;
    QTest::newRow("um with blanks and exponent") << um << " 1.5e2 " << true << 150;
    QTest::newRow("um decimal comma") << um << "3,99" << true << 3;
    // One mil is 25.4 um, so 1 gives 25, and 0.5 (12.7 um) gives 12.
    QTest::newRow("mil 1") << mil << "1" << true << 25;
    QTest::newRow("mil 0,5") << mil << "0,5" << true << 12;
    QTest::newRow("mil -0.5") << mil << "-0.5" << true << -13;
    // Exact products that the mil factor used to leave just below the integer.
    QTest::newRow("mil 315") << mil << "315" << true << 8001;
    // 630 * 25.4 is exactly 16002, and a product even slightly below that would floor to 16001.
    QTest::newRow("mil 630") << mil << "630" << true << 16002;
    QTest::newRow("mil 1260") << mil << "1260" << true << 32004;
    QTest::newRow("mil 1275") << mil << "1275" << true << 32385;
    QTest::newRow("mil 1285") << mil << "1285" << true << 32639;
    QTest::newRow("mil -315") << mil << "-315" << true << -8001;
    QTest::newRow("empty") << um << "" << false << 0;
    QTest::newRow("text") << um << "abc" << false << 0;
    QTest::newRow("two points") << um << "1.2.3" << false << 0;
    QTest::newRow("inner tab") << um << "1\t2" << false << 0;
    // 3e9 is past the int range, and inf and nan are no finite values; all three are refused with
    // 0.
    QTest::newRow("too large") << um << "3e9" << false << 0;
    QTest::newRow("infinite") << um << "inf" << false << 0;
    QTest::newRow("not a number") << um << "nan" << false << 0;
}

void tst_KessaOVRFileImporter::yValueConversion()
{
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, expected);

    KessaOVRFileImporter importer;
    importer.units.setInputUnits(FNLocaleUnits::Units(unit));
    // Starting from the opposite value proves that the call writes the flag on success and on
    // failure.
    bool converted = !ok;
    QCOMPARE(importer.parseYUnitsValue(text, &converted), expected);
    QCOMPARE(converted, ok);
    // The flag pointer is optional, and the returned value is the same without it, 0 on failure.
    QCOMPARE(importer.parseYUnitsValue(text, nullptr), expected);
}

// A recording's alarms and data values are in the unit its own block names (or
// the one in effect before it, when it names none), whatever later blocks name.
void tst_KessaOVRFileImporter::everyRecordingUsesItsOwnUnits()
{
    KessaOVRFileImporter importer;
    const QString text = header(3)
                         + recording({{8, "um"}, {18, "100"}, {19, "5"}, {31, "2"}})
                         + recording({{8, ""}, {18, "7"}, {31, "1"}})
                         + recording({{8, "mil"}, {18, "2"}, {19, "315"}, {31, "1"}})
                         + dataBlock({"1", "-0.5"}) + dataBlock({"12,7"}) + dataBlock({"315"});
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(writeFile(text)));
    QVERIFY(set);
    QVERIFY2(importer.lastError.isEmpty(), qPrintable(importer.lastError));
    QCOMPARE(set->Recordings.at(0)->TIRAlarm, 100);
    QCOMPARE(set->Recordings.at(0)->MaxBTBAlarm, 5);
    QCOMPARE(set->Recordings.at(1)->TIRAlarm, 7); // no unit keeps micrometres in effect
    // 2 mil is 50.8 um, floored to 50.
    QCOMPARE(set->Recordings.at(2)->TIRAlarm, 50);
    QCOMPARE(set->Recordings.at(2)->MaxBTBAlarm, 8001);
    // -0.5 um floors to -1, and 12,7 with a decimal comma to 12; the 315 of the last block is read
    // as mils and gives 8001, like the alarm.
    QCOMPARE(ys(set->Recordings.at(0)->PeakSamples), QList<int>({1, -1}));
    QCOMPARE(ys(set->Recordings.at(1)->PeakSamples), QList<int>({12}));
    QCOMPARE(ys(set->Recordings.at(2)->PeakSamples), QList<int>({8001}));

    // The other way round, and high-resolution: mils stay mils before a block in micrometres.
    const QString reversed = header(2)
                             + recording({{0, "Y"}, {8, "mil"}, {31, "1"}})
                             + recording({{0, "Y"}, {8, "um"}, {31, "1"}})
                             + dataBlock({"1 -0.5"}) + dataBlock({"25 12.7"});
    set.reset(importer.importOVRFile(writeFile(reversed, QStringLiteral("reversed.ovr"))));
    QVERIFY(set);
    QVERIFY2(importer.lastError.isEmpty(), qPrintable(importer.lastError));
    // In mils, 1 and -0.5 give 25 and -13; in micrometres, 25 and 12.7 give 25 and 12.
    QCOMPARE(ys(set->Recordings.at(0)->BarSamples.Samples), QList<int>({25, -13}));
    QCOMPARE(ys(set->Recordings.at(1)->BarSamples.Samples), QList<int>({25, 12}));
    // The unit the last block named stays in effect for the importer.
    QCOMPARE(importer.units.getInputUnits(), FNLocaleUnits::UNITS_UM);
}

void tst_KessaOVRFileImporter::unitNamesIgnoreCaseAndBlanks_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("expected");
    // 100 mil is 2540 um, while 100 um stays 100, so the result tells which unit was used.
    QTest::newRow("MIL after um") << "um" << "MIL" << 2540;
    QTest::newRow("blank mil after um") << "um" << " mil" << 2540;
    QTest::newRow("Um in blanks after mil") << "mil" << " Um " << 100;
    QTest::newRow("empty after mil keeps mil") << "mil" << "" << 2540;
    QTest::newRow("blanks after mil keep mil") << "mil" << "  " << 2540;
}

// The names used to be matched exactly, so "MIL" read mils as micrometres, and
// " um" after a mil recording micrometres as mils.
void tst_KessaOVRFileImporter::unitNamesIgnoreCaseAndBlanks()
{
    QFETCH(QString, before);
    QFETCH(QString, unit);
    QFETCH(int, expected);
    KessaOVRFileImporter importer;
    // The first recording puts a unit in effect. The second has 100 both as its alarm and as its
    // data value, so one expected number checks both.
    const QString text = header(2) + recording({{8, before}, {31, "1"}})
                         + recording({{8, unit}, {18, "100"}, {31, "1"}}) + dataBlock({"1"}) + dataBlock({"100"});
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(writeFile(text)));
    QVERIFY(set);
    QVERIFY2(importer.lastError.isEmpty(), qPrintable(importer.lastError));
    QCOMPARE(set->Recordings.at(1)->TIRAlarm, expected);
    QCOMPARE(ys(set->Recordings.at(1)->PeakSamples), QList<int>{expected});
}

void tst_KessaOVRFileImporter::unknownUnitOrNegativeBarsRefused_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("error");
    QTest::newRow("MICRON after mil") << Fields{{8, "MICRON"}, {28, "Rotor B"}}
                                      << "Unknown Y unit \"MICRON\" in recording 2 (\"Rotor B\").";
    // The plural is no known name: once case and outer blanks are set aside, the unit has to be
    // um, mil or empty.
    QTest::newRow("mils") << Fields{{8, "mils"}} << "Unknown Y unit \"mils\" in recording 2 (\"R1\").";
    QTest::newRow("negative bars") << Fields{{29, "-5"}, {28, "Rotor B"}}
                                   << "Negative number of bars -5 in recording 2 (\"Rotor B\").";
}

// Such a recording was read in the unit in effect (100 "MICRON" after a mil
// recording became 2540 um), and -5 bars became 4,294,967,291 on conversion.
void tst_KessaOVRFileImporter::unknownUnitOrNegativeBarsRefused()
{
    QFETCH(Fields, fields);
    QFETCH(QString, error);
    // Each of the three recordings is given one value, so the data blocks fit and just the field
    // under test can cause the refusal.
    fields.insert(31, "1");
    KessaOVRFileImporter importer;
    const QString text = header(3) + recording({{8, "mil"}, {31, "1"}}) + recording(fields)
                         + recording({{31, "1"}}) + dataBlock({"1"}) + dataBlock({"100"}) + dataBlock({"2"});
    QVERIFY(!importer.importOVRFile(writeFile(text)));
    QCOMPARE(importer.lastError, error);
}

void tst_KessaOVRFileImporter::commutatorPeakFixture()
{
    KessaOVRFileImporter importer;
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(kessaTestData("measurement/legacy/commutator_um_peak.ovr")));
    QVERIFY(set);
    QVERIFY(importer.lastError.isEmpty());
    QCOMPARE(set->SavedOn, QString("Saved on:12/03/2010 10:15"));
    QCOMPARE(set->Filename, QString("C:\\OVR\\PLANT.OVR"));
    QCOMPARE(set->Fileversion, QString("2.1"));
    QCOMPARE(set->Items, 2);
    QCOMPARE(set->SourceBaseName, QString("commutator_um_peak"));
    QCOMPARE(set->DatasetIDs, QList<QString>{"Plant 1"});
    QCOMPARE(set->Recordings.size(), 2);

    const KessaOVRMeasurement *first = set->Recordings.at(0);
    QCOMPARE(first->HighRes, false);
    QCOMPARE(first->Company, QString("ACME Power"));
    QCOMPARE(first->Operator, QString("J. Smith"));
    QCOMPARE(first->RecordType, 0);
    QCOMPARE(first->RecordingName, QString("Unit 1"));
    QCOMPARE(first->ActualNumBars, 6);
    QCOMPARE(first->TIRAlarm, 100);
    QCOMPARE(first->MaxBTBAlarm, 20);
    QCOMPARE(first->Remark, QString("routine check"));
    QCOMPARE(first->TestTime, QString("5 Mar 2010 (1:02:03pm)"));
    QCOMPARE(ys(first->PeakSamples), QList<int>({10, 12, -3, 25, 7, 0}));
    QCOMPARE(xs(first->PeakSamples), QList<int>({0, 1, 2, 3, 4, 5}));
    // A file read as peak values leaves the bar samples empty; the two kinds are not filled side
    // by side.
    QVERIFY(first->BarSamples.Samples.isEmpty());
    QCOMPARE(ys(set->Recordings.at(1)->PeakSamples), QList<int>({1, 2, 3, 4}));
}

// The way to the next legacy value is filled in quarters and rounded. From 0 to 101 the steps are
// 25.25, 50.5 and 75.75, giving 25, 51 and 76; from 101 to -26 each quarter falls by 31.75, giving
// 69, 38 and 6. The last value has no successor and is repeated four times. The quarters keep the
// x of the legacy value they start from.
void tst_KessaOVRFileImporter::slipRingPeakFixtureIsExpanded()
{
    KessaOVRFileImporter importer;
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(kessaTestData("measurement/legacy/slipring_mil_peak.ovr")));
    QVERIFY(set);
    QVERIFY(importer.lastError.isEmpty());
    const KessaOVRMeasurement *ring = set->Recordings.first();
    QCOMPARE(ring->RecordType, 1);
    QCOMPARE(ring->XUnits, 1);
    QCOMPARE(ring->TIRAlarm, 50);
    // 0, 4 and -1 mil are 0, 101 and -26 um, four values per legacy value.
    QCOMPARE(ys(ring->PeakSamples), QList<int>({0, 25, 51, 76, 101, 69, 38, 6, -26, -26, -26, -26}));
    QCOMPARE(xs(ring->PeakSamples), QList<int>({0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2}));
}

void tst_KessaOVRFileImporter::commutatorHighResFixture()
{
    KessaOVRFileImporter importer;
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(kessaTestData("measurement/legacy/commutator_mil_highres.ovr")));
    QVERIFY(set);
    QVERIFY(importer.lastError.isEmpty());
    const KessaOVRMeasurement *commutator = set->Recordings.first();
    QCOMPARE(commutator->HighRes, true);
    QCOMPARE(commutator->TIRAlarm, 25);
    QCOMPARE(commutator->MaxBTBAlarm, 12);
    QCOMPARE(ys(commutator->BarSamples.Samples), QList<int>({25, 50, 76, 12, -13, 8001, 0, 25}));
    // x runs on across the bars and does not start again at each.
    QCOMPARE(xs(commutator->BarSamples.Samples), QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(groupSizes(commutator->BarSamples), QList<int>({3, 2, 3}));
    // A group holds the same sample objects as the flat list, here index 3 after a first group of
    // three, so they must not be deleted through both.
    QCOMPARE(commutator->BarSamples.Bars.at(1)->first(), commutator->BarSamples.Samples.at(3));
    QVERIFY(commutator->PeakSamples.isEmpty());
}

void tst_KessaOVRFileImporter::slipRingHighResFixtureIsRegrouped()
{
    KessaOVRFileImporter importer;
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(kessaTestData("measurement/legacy/slipring_um_highres.ovr")));
    QVERIFY(set);
    QVERIFY(importer.lastError.isEmpty());
    const KessaOVRMeasurement *ring = set->Recordings.first();
    QCOMPARE(ys(ring->BarSamples.Samples), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(xs(ring->BarSamples.Samples), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // The first segment gets one sample and each later one two, so nine samples make groups of 1,
    // 2, 2, 2 and 2.
    QCOMPARE(groupSizes(ring->BarSamples), QList<int>({1, 2, 2, 2, 2}));
}

void tst_KessaOVRFileImporter::lastRecordingDecidesBlockKind()
{
    KessaOVRFileImporter importer;
    // The first recording asks for high resolution and the last does not, so both blocks are read
    // as peak values, one per line.
    const QString text = header(2) + recording({{0, "Y"}, {31, "2"}}) + recording({{0, "N"}, {31, "1"}})
                         + dataBlock({"1", "2"}) + dataBlock({"3"});
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(writeFile(text)));
    QVERIFY(set);
    QVERIFY(importer.lastError.isEmpty());
    QCOMPARE(ys(set->Recordings.at(0)->PeakSamples), QList<int>({1, 2}));
    QVERIFY(set->Recordings.at(0)->BarSamples.Samples.isEmpty());
    QCOMPARE(ys(set->Recordings.at(1)->PeakSamples), QList<int>({3}));

    // With the flags the other way round, the first block is read as bar samples although its own
    // recording says N.
    const QString highRes = header(2) + recording({{0, "N"}, {31, "1"}}) + recording({{0, "Y"}, {31, "1"}})
                            + dataBlock({"1 2"}) + dataBlock({"3 4 5"});
    // The same file name is written over; write() truncates, so nothing of the former text is
    // left.
    set.reset(importer.importOVRFile(writeFile(highRes)));
    QVERIFY(set);
    QCOMPARE(ys(set->Recordings.at(0)->BarSamples.Samples), QList<int>({1, 2}));
    QVERIFY(set->Recordings.at(0)->PeakSamples.isEmpty());
    QCOMPARE(xs(set->Recordings.at(1)->BarSamples.Samples), QList<int>({0, 1, 2}));
}

void tst_KessaOVRFileImporter::highResLineSplitAtSingleBlanks_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("setReturned");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QList<int>>("xValues");

    // Count gives the number of lines, one per bar, and not of values: the two lines here hold
    // three.
    QTest::newRow("trimmed ends") << QStringList({"  1 2  ", "3"}) << 2 << true << QString()
                                  << QList<int>({1, 2, 3}) << QList<int>({0, 1, 2});
    // Two blanks leave an empty piece between them, which is no number. In the last line this ends
    // the reading, with the values before it kept and the set returned.
    QTest::newRow("two blanks in last line") << QStringList({"1 2", "3  4"}) << 2 << true
                                             << "A value of recording 1 (\"R1\") is no whole number: \"\"."
                                             << QList<int>({1, 2, 3})
                                             << QList<int>({0, 1, 2});
    // The same fault in a line before the last refuses the whole file, so there is no set to
    // compare.
    QTest::newRow("two blanks before last line") << QStringList({"1  2", "3"}) << 2 << false
                                                 << "A value of recording 1 (\"R1\") is no whole number: \"\"."
                                                 << QList<int>() << QList<int>();
    // A tab does not separate values, so the 6 and 7 around it form one bad piece, and the 8
    // behind it is dropped as well.
    QTest::newRow("tab in last line") << QStringList({"5", "6\t7 8"}) << 2 << true
                                      << "A value of recording 1 (\"R1\") is no whole number: \"6\t7\"."
                                      << QList<int>({5})
                                      << QList<int>({0});
    QTest::newRow("bad value skips rest of line") << QStringList({"1 x 2"}) << 1 << true
                                                  << "A value of recording 1 (\"R1\") is no whole number: \"x\"."
                                                  << QList<int>({1})
                                                  << QList<int>({0});
}

void tst_KessaOVRFileImporter::highResLineSplitAtSingleBlanks()
{
    QFETCH(QStringList, lines);
    QFETCH(int, count);
    QFETCH(bool, setReturned);
    QFETCH(QString, error);
    QFETCH(QList<int>, values);
    QFETCH(QList<int>, xValues);

    KessaOVRFileImporter importer;
    const QString text = header(1) + recording({{0, "Y"}, {31, QString::number(count)}}) + dataBlock(lines);
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(writeFile(text)));
    QCOMPARE(bool(set), setReturned);
    QCOMPARE(importer.lastError, error);
    if (set) {
        QCOMPARE(ys(set->Recordings.first()->BarSamples.Samples), values);
        QCOMPARE(xs(set->Recordings.first()->BarSamples.Samples), xValues);
    }
}

void tst_KessaOVRFileImporter::badBarValue_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("setReturned");
    QTest::addColumn<QString>("error");
    // A peak line is one value and is quoted untrimmed, with its leading blank.
    QTest::newRow("last line") << QStringList({"1", "2", " 3 x"}) << true
                               << "A value of recording 1 (\"R1\") is no whole number: \" 3 x\".";
    QTest::newRow("value cut at the end of the file") << QStringList({"1", "2", "-"}) << true
                                                      << "A value of recording 1 (\"R1\") is no whole number: \"-\".";
    // An empty line counts as a value that cannot be read, not as a line to skip.
    QTest::newRow("middle line") << QStringList({"1", "", "3"}) << false
                                 << "A value of recording 1 (\"R1\") is no whole number: \"\".";
}

void tst_KessaOVRFileImporter::badBarValue()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, setReturned);
    QFETCH(QString, error);
    KessaOVRFileImporter importer;
    const QString text = header(1) + recording({{31, "3"}}) + dataBlock(lines);
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(writeFile(text)));
    QCOMPARE(bool(set), setReturned);
    QCOMPARE(importer.lastError, error);
    // Both rows that return a set have their bad value in the third line, so the two values before
    // it must be kept.
    if (set)
        QCOMPARE(ys(set->Recordings.first()->PeakSamples), QList<int>({1, 2}));
}

void tst_KessaOVRFileImporter::shortDataBlock_data()
{
    QTest::addColumn<QString>("highRes");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("unlistedError");
    const QString second = "Not enough measurement data in file: recording 2 (\"R1\") holds 2 of the 3 values its count gives.";
    const QString first = "Not enough measurement data in file: recording 1 (\"R1\") holds 0 of the 1 values its count gives.";
    // Both kinds of block report in the same words; for raw data the count is of lines.
    QTest::newRow("bar data") << "N" << second << first;
    QTest::newRow("raw data") << "Y" << second << first;
}

void tst_KessaOVRFileImporter::shortDataBlock()
{
    QFETCH(QString, highRes);
    QFETCH(QString, error);
    QFETCH(QString, unlistedError);
    KessaOVRFileImporter importer;
    // Recording 1 gets its full count of one, so the message has to name recording 2 and give 2 of
    // 3.
    const QString text = header(2) + recording({{0, highRes}, {31, "1"}}) + recording({{0, highRes}, {31, "3"}})
                         + dataBlock({"9"}) + dataBlock({"1", "2"});
    QVERIFY(!importer.importOVRFile(writeFile(text)));
    QCOMPARE(importer.lastError, error);

    // A block without its skipped line counts as short, too.
    QVERIFY(!importer.importOVRFile(writeFile(header(1) + recording({{0, highRes}, {31, "1"}}))));
    QCOMPARE(importer.lastError, unlistedError);
}

void tst_KessaOVRFileImporter::linesAfterLastBlockIgnored()
{
    KessaOVRFileImporter importer;
    // A negative Count asks for no values, so the block ends after its DATA line and the text
    // behind it is not parsed.
    const QString text = header(1) + recording({{31, "-2"}}) + dataBlock({"garbage", "more:garbage"});
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(writeFile(text)));
    QVERIFY(set);
    QVERIFY(importer.lastError.isEmpty());
    QVERIFY(set->Recordings.first()->PeakSamples.isEmpty());
}

void tst_KessaOVRFileImporter::windows1252Text()
{
    KessaOVRFileImporter importer;
    // The euro sign has a code in Windows-1252 but none in Latin-1, which write() uses for text,
    // so this input comes from a fixture.
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(kessaTestData("measurement/legacy/cp1252.ovr")));
    QVERIFY(set);
    QVERIFY(importer.lastError.isEmpty());
    QCOMPARE(set->SavedOn, QString::fromUtf8("Saved on:M\u00e4rz 2010"));
    const KessaOVRMeasurement *recording = set->Recordings.first();
    QCOMPARE(recording->Company, QString::fromUtf8("Soci\u00e9t\u00e9 \u20ac"));
    QCOMPARE(recording->DatasetID, QString::fromUtf8("M\u00fchle"));
    // The name is normalised after decoding: each accented letter turns into one underscore.
    QCOMPARE(recording->RecordingName, QString("R_sum_"));
    QCOMPARE(ys(recording->PeakSamples), QList<int>({1, 2}));
}

void tst_KessaOVRFileImporter::crLfLineEnds()
{
    KessaOVRFileImporter importer;
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(kessaTestData("measurement/legacy/crlf.ovr")));
    QVERIFY(set);
    QVERIFY(importer.lastError.isEmpty());
    QCOMPARE(set->Fileversion, QString("1"));
    const KessaOVRMeasurement *recording = set->Recordings.first();
    // A carriage return left on the line would make the value differ from N and turn this flag on.
    QCOMPARE(recording->HighRes, false);
    QCOMPARE(recording->RecordingName, QString("R"));
    QCOMPARE(ys(recording->PeakSamples), QList<int>({5, 6}));
}

void tst_KessaOVRFileImporter::laterImportKeepsEarlierError()
{
    KessaOVRFileImporter importer;
    // The failed import sets the message that the good one must leave in place. A caller that
    // reuses an importer has to look at the returned set first, and clear lastError itself between
    // files.
    QVERIFY(!importer.importOVRFile(writeFile("not a legacy file\n", "bad.ovr")));
    QScopedPointer<KessaOVRMeasurementSet> set(
        importer.importOVRFile(kessaTestData("measurement/legacy/commutator_um_peak.ovr")));
    QVERIFY(set);
    QCOMPARE(importer.lastError, QString("Magic line not found @ start of file"));
}

KESSA_TEST_MAIN(tst_KessaOVRFileImporter)
#include "tst_kessaovrfileimporter.moc"
