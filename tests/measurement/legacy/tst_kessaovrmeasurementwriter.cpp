/*
 * Writes sets of recordings into a temporary folder and compares the resulting file names, error
 * text and read-back contents with what is expected. Small in-memory recordings serve the naming
 * and failure cases, while legacy fixture files go through the importer first and are compared
 * field by field after the round trip. The writer under test reports through its return value,
 * m_lastError and the optional lists of renamed and written files, so the tests look at these
 * together with the folder itself. Each test run gets a fresh folder, which lets a test compare
 * the complete folder listing.
 */
#include "kessafile.h"
#include "kessameasurementfromovr.h"
#include "kessameasurementprotobufreader.h"
#include "kessaovrfileimporter.h"
#include "kessaovrmeasurement.h"
#include "kessaovrmeasurementset.h"
#include "kessaovrmeasurementwriter.h"
#include "kessasensorutilsbase.h"

#include "kessatest.h"

#include <QDir>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QTextCodec>

namespace {

// The caller receives a plain heap object. Count agrees with the two peak samples, whose values
// are firstValue and firstValue + 1, so recordings that share a name can still be told apart after
// reading back.
KessaOVRMeasurement *recordingOf(const QString &datasetId, const QString &name, int firstValue = 0)
{
    auto *recording = new KessaOVRMeasurement;
    recording->DatasetID = datasetId;
    recording->RecordingName = name;
    recording->Count = 2;
    recording->PeakSamples << new KessaOVRSample{0, firstValue} << new KessaOVRSample{1, firstValue + 1};
    return recording;
}

// The shared pointer outlives the local reader. Callers check it for null before looking inside,
// so that an unreadable file fails the test rather than crashing it.
QSharedPointer<KessaFile> readBack(const QString &path)
{
    KessaMeasurementProtoBufReader reader(path);
    return reader.readMeasurementFile();
}

// QDir::Files leaves folders out, which the test with a folder in the way relies on, and
// QDir::Name gives a fixed order to compare against.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

class tst_KessaOVRMeasurementWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void sanitizedDatasetId_data();
    void sanitizedDatasetId();
    void fileNamesFromDatasetAndRecording();
    void emptySetWritesNothing();
    void failureInTheMiddleKeepsEarlierFiles();
    void missingFolderFails();
    void successClearsEarlierError();
    void equalNamesGetNumberedSuffixes();
    void existingFileIsReplaced();
    void tooLongNameRefused_data();
    void tooLongNameRefused();
    void singleRecordingToPath();
    void importedSetReadsBackAsTheLegacyFileHeld_data();
    void importedSetReadsBackAsTheLegacyFileHeld();
    void textOutsideLatin1BecomesQuestionMark();

private:
    // Replaced in init(), which Qt Test calls before every test function and every data row.
    // Resetting the pointer destroys the previous QTemporaryDir, and with it the folder and the
    // files of the run before.
    QScopedPointer<QTemporaryDir> m_dir;
};

// Runs once, ahead of all tests. The byte limit checked in tooLongNameRefused() depends on this
// codec, since a letter such as U+00E9 takes two bytes in UTF-8 but one in Latin-1.
void tst_KessaOVRMeasurementWriter::initTestCase()
{
    // File names reach the file system as UTF-8, as on the machines we ship to.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
}

void tst_KessaOVRMeasurementWriter::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void tst_KessaOVRMeasurementWriter::sanitizedDatasetId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");
    QTest::newRow("separators and star") << "A*B/C\\D" << "A_B_C_D";
    QTest::newRow("other characters stay") << "Plant 1: a?b.c" << "Plant 1: a?b.c";
    // The string is joined from pieces because a NUL inside a plain literal would end the
    // conversion to QString there. Nine characters go in and nine come out: NUL, tab, newline,
    // 0x7f and 0x81 each become one underscore, and neighbouring ones are not merged.
    QTest::newRow("control characters") << QString("A") + QChar(0) + "B\tC\nD" + QChar(0x7f) + QChar(0x81)
                                        << "A_B_C_D__";
    QTest::newRow("empty") << "" << "";
}

void tst_KessaOVRMeasurementWriter::sanitizedDatasetId()
{
    QFETCH(QString, id);
    QFETCH(QString, expected);
    KessaOVRMeasurementWriter writer;
    QCOMPARE(writer.getSanitizedDatasetID(id), expected);
}

void tst_KessaOVRMeasurementWriter::fileNamesFromDatasetAndRecording()
{
    KessaOVRMeasurementSet set;
    // The name is built from both parts with an underscore between them. The NUL in the second
    // dataset ID becomes an underscore as well, giving "N_UL", while the blank in "R 2" stays.
    set.Recordings << recordingOf("A*B/C\\D", "R1") << recordingOf(QString("N") + QChar(0) + "UL", "R 2");
    KessaOVRMeasurementWriter writer;
    // Starts with an entry so that the emptiness check below shows the writer clears the list, not
    // merely that it adds nothing.
    QStringList renamed{"stale"};
    QVERIFY(writer.writeOVRMeasurements(&set, m_dir->path(), &renamed));
    QVERIFY(writer.m_lastError.isEmpty());
    QVERIFY(renamed.isEmpty());
    QCOMPARE(filesIn(m_dir->path()), QStringList({"A_B_C_D_R1.tvr", "N_UL_R 2.tvr"}));
}

void tst_KessaOVRMeasurementWriter::emptySetWritesNothing()
{
    KessaOVRMeasurementSet set;
    KessaOVRMeasurementWriter writer;
    // An earlier error has to be cleared even when there is no recording to write; an empty set
    // counts as success.
    writer.m_lastError = "earlier";
    QVERIFY(writer.writeOVRMeasurements(&set, m_dir->path()));
    QVERIFY(writer.m_lastError.isEmpty());
    QVERIFY(filesIn(m_dir->path()).isEmpty());
}

void tst_KessaOVRMeasurementWriter::failureInTheMiddleKeepsEarlierFiles()
{
    KessaOVRMeasurementSet set;
    set.Recordings << recordingOf("D", "R1") << recordingOf("D", "R2") << recordingOf("D", "R3");
    // A folder where the second file belongs cannot be written over.
    QVERIFY(QDir(m_dir->path()).mkdir("D_R2.tvr"));

    KessaOVRMeasurementWriter writer;
    QStringList written;
    // The third argument, the list of renamed files, may be null. The fourth receives the names
    // written before the failure, so a caller can tell what is already on disk.
    QVERIFY(!writer.writeOVRMeasurements(&set, m_dir->path(), nullptr, &written));
    QCOMPARE(writer.m_lastError, QString("Writing file failed: a folder of that name is in the way"));
    // Writing stops at the first failure: R1 stays, R2 is blocked and R3 is not attempted, though
    // nothing stands in its way. The blocking folder is absent here because filesIn() lists files
    // only.
    QCOMPARE(filesIn(m_dir->path()), QStringList({"D_R1.tvr"}));
    QCOMPARE(written, QStringList({"D_R1.tvr"}));
    // The file that stays behind is complete enough to be read, not just present by name.
    QVERIFY(readBack(m_dir->filePath("D_R1.tvr")));
}

void tst_KessaOVRMeasurementWriter::missingFolderFails()
{
    KessaOVRMeasurementSet set;
    set.Recordings << recordingOf("D", "R1");
    KessaOVRMeasurementWriter writer;
    QVERIFY(!writer.writeOVRMeasurements(&set, m_dir->filePath("missing")));
    QCOMPARE(writer.m_lastError, QString("Writing file failed: the folder does not exist"));
    // The writer does not create a missing target folder; it has to exist beforehand.
    QVERIFY(!QFileInfo::exists(m_dir->filePath("missing")));
}

void tst_KessaOVRMeasurementWriter::successClearsEarlierError()
{
    KessaOVRMeasurementSet set;
    set.Recordings << recordingOf("D", "R1");
    KessaOVRMeasurementWriter writer;
    // The same writer is used for both calls, as the point is that no error text is carried over
    // from the failed one to the successful one.
    QVERIFY(!writer.writeOVRMeasurements(&set, m_dir->filePath("missing")));
    QVERIFY(!writer.m_lastError.isEmpty());
    QVERIFY(writer.writeOVRMeasurements(&set, m_dir->path()));
    QVERIFY(writer.m_lastError.isEmpty());
}

void tst_KessaOVRMeasurementWriter::equalNamesGetNumberedSuffixes()
{
    KessaOVRMeasurementSet set;
    // Names clash regardless of case, and suffixes count up from 2 until one is free. The second
    // "D_R" becomes "D_R_2"; "D_r" clashes with "D_R", and "D_r_2" with "D_R_2", so it becomes
    // "D_r_3". The recording really named "R_2" finds "D_R_2" taken and becomes "D_R_2_2". "D*"
    // turns into "D_", so its "D__R" clashes with nothing.
    set.Recordings << recordingOf("D", "R", 10) << recordingOf("D", "R", 20) << recordingOf("D", "r", 30)
                   << recordingOf("D", "R_2", 40) << recordingOf("D*", "R", 50);
    KessaOVRMeasurementWriter writer;
    QStringList renamed;
    QVERIFY(writer.writeOVRMeasurements(&set, m_dir->path(), &renamed));
    QVERIFY(writer.m_lastError.isEmpty());
    // Only names that needed a suffix are listed, in the order of the recordings; "D_R" and "D__R"
    // kept theirs.
    QCOMPARE(renamed, QStringList({"D_R_2.tvr", "D_r_3.tvr", "D_R_2_2.tvr"}));
    // The names announced beforehand (the import dialog's replace question) are the ones written.
    QCOMPARE(writer.getFileNames(&set),
             QStringList({"D_R.tvr", "D_R_2.tvr", "D_r_3.tvr", "D_R_2_2.tvr", "D__R.tvr"}));

    // Every recording kept, each in its own file.
    const QList<QPair<QString, int>> expected{
        {"D_R.tvr", 10}, {"D_R_2.tvr", 20}, {"D_r_3.tvr", 30}, {"D_R_2_2.tvr", 40}, {"D__R.tvr", 50}};
    // Each recording has its own first value, so a file overwritten by a later one, or written
    // under another recording's name, shows up as a wrong number here.
    for (const auto &entry : expected) {
        const QSharedPointer<KessaFile> file = readBack(m_dir->filePath(entry.first));
        QVERIFY2(file, qPrintable(entry.first));
        QCOMPARE(file->measurement.getBarData()->data.first().value, entry.second);
    }
    // With each expected file found above, an equal count means that no further file was written.
    QCOMPARE(filesIn(m_dir->path()).size(), expected.size());
}

void tst_KessaOVRMeasurementWriter::existingFileIsReplaced()
{
    QFile old(m_dir->filePath("D_R.tvr"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    // These 4096 bytes must be gone afterwards. If the writer opened the file without truncating
    // it, shorter new content would leave old bytes behind it.
    old.write(QByteArray(4096, 'x'));
    // Closing flushes QFile's buffer, so the old bytes are on disk before the writer meets the
    // file.
    old.close();

    KessaOVRMeasurementSet set;
    set.Recordings << recordingOf("D", "R", 77);
    KessaOVRMeasurementWriter writer;
    QStringList renamed;
    QVERIFY(writer.writeOVRMeasurements(&set, m_dir->path(), &renamed));
    // A file already in the folder is no reason for a suffix. Only names within one set are kept
    // apart, so writing the same set twice replaces its files instead of multiplying them.
    QVERIFY(renamed.isEmpty());
    const QSharedPointer<KessaFile> file = readBack(m_dir->filePath("D_R.tvr"));
    QVERIFY(file);
    QCOMPARE(file->measurement.getBarData()->data.first().value, 77);
}

void tst_KessaOVRMeasurementWriter::tooLongNameRefused_data()
{
    QTest::addColumn<QString>("datasetId");
    QTest::addColumn<QString>("recordingName");
    QTest::addColumn<bool>("fits");
    // "<id>_<name>.tvr": 255 bytes fit, 256 do not; the limit counts bytes, not characters.
    QTest::newRow("255 bytes") << QString(100, 'd') << QString(150, 'r') << true;
    // 100 + 1 + 151 + 4 = 256 bytes, one more than the row above.
    QTest::newRow("256 bytes") << QString(100, 'd') << QString(151, 'r') << false;
    // Only 156 characters, but the 100 accented letters take two bytes each: 200 + 1 + 51 + 4 =
    // 256.
    QTest::newRow("multi-byte characters") << QString(100, QChar(0xe9)) << QString(51, 'r') << false;
}

void tst_KessaOVRMeasurementWriter::tooLongNameRefused()
{
    QFETCH(QString, datasetId);
    QFETCH(QString, recordingName);
    QFETCH(bool, fits);

    KessaOVRMeasurementSet set;
    // The name in question stands in the middle, so the test also shows what happens to the
    // recordings before and after it.
    set.Recordings << recordingOf("D", "first") << recordingOf(datasetId, recordingName) << recordingOf("D", "last");
    KessaOVRMeasurementWriter writer;
    QCOMPARE(writer.writeOVRMeasurements(&set, m_dir->path()), fits);
    if (fits) {
        QVERIFY(writer.m_lastError.isEmpty());
        QCOMPARE(filesIn(m_dir->path()).size(), 3);
    } else {
        // The message carries the full name with its extension, so the user can see which
        // recording has to be renamed.
        QCOMPARE(writer.m_lastError,
                 "File name too long: " + datasetId + "_" + recordingName + ".tvr");
        // The name is not shortened to fit. As with other failures, the file before it stays and
        // the one after it is not written.
        QCOMPARE(filesIn(m_dir->path()), QStringList({"D_first.tvr"}));
    }
}

void tst_KessaOVRMeasurementWriter::singleRecordingToPath()
{
    // No set holds this recording, so the test has to delete it itself.
    QScopedPointer<KessaOVRMeasurement> recording(recordingOf("D", "R", 5));
    KessaOVRMeasurementWriter writer;
    // The path is used as given: neither the dataset ID nor the recording name finds its way into
    // the file name.
    const QString path = m_dir->filePath("chosen name.tvr");
    QVERIFY(writer.writeOVRMeasurement(recording.data(), path));
    QVERIFY(writer.m_lastError.isEmpty());
    QVERIFY(readBack(path));

    // The same writer and recording now fail only because of the path, with the same message that
    // writing a set gives for a missing folder.
    QVERIFY(!writer.writeOVRMeasurement(recording.data(), m_dir->filePath("missing/x.tvr")));
    QCOMPARE(writer.m_lastError, QString("Writing file failed: the folder does not exist"));
}

void tst_KessaOVRMeasurementWriter::importedSetReadsBackAsTheLegacyFileHeld_data()
{
    QTest::addColumn<QString>("fixture");
    // The names stand in the order of the recordings in the fixture, because the test pairs
    // files.at(i) with Recordings.at(i). They must also be sorted by name, since the list is
    // compared with filesIn() as well.
    QTest::addColumn<QStringList>("files");
    QTest::newRow("commutator, um, peak values") << "commutator_um_peak.ovr"
                                                 << QStringList({"Plant 1_Unit 1.tvr", "Plant 1_Unit 2.tvr"});
    QTest::newRow("commutator, mil, high resolution") << "commutator_mil_highres.ovr"
                                                      << QStringList({"Plant 2_Unit 3.tvr"});
    QTest::newRow("slip ring, mil, peak values") << "slipring_mil_peak.ovr" << QStringList({"Ring 7_Ring A.tvr"});
    QTest::newRow("slip ring, um, high resolution") << "slipring_um_highres.ovr"
                                                    << QStringList({"Ring 8_Ring B.tvr"});
}

void tst_KessaOVRMeasurementWriter::importedSetReadsBackAsTheLegacyFileHeld()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, files);

    KessaOVRFileImporter importer;
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(kessaTestData("measurement/legacy/" + fixture)));
    QVERIFY(set);
    QVERIFY(importer.lastError.isEmpty());

    KessaOVRMeasurementWriter writer;
    QVERIFY2(writer.writeOVRMeasurements(set.data(), m_dir->path()), qPrintable(writer.m_lastError));
    // The writer gives each recording its own file, so an exact match of the folder also means
    // that the loop below reaches every recording of the set.
    QCOMPARE(filesIn(m_dir->path()), files);

    for (int i = 0; i < files.size(); ++i) {
        const KessaOVRMeasurement &legacy = *set->Recordings.at(i);
        const QSharedPointer<KessaFile> file = readBack(m_dir->filePath(files.at(i)));
        QVERIFY(file);
        const KessaMeasurement &read = file->measurement;

        // The whole measurement as converted, field by field. Files always carry
        // a bar's gap depth, so it reads back as present.
        KessaMeasurement expected = KessaMeasurementFromOVR(legacy);
        // The bars get a fresh object of their own, so setting the flag below cannot change bar
        // data that another holder might share.
        expected.barData = QSharedPointer<KessaBarData>::create(*expected.getBarData());
        for (KessaBarSample &bar : expected.barData->data)
            bar.hasGapDepth = true;
        QVERIFY(read == expected);

        // And against the legacy recording itself.
        const QList<KessaBarSample> bars = read.getBarData()->data;
        // High resolution recordings yield one bar per segment, placed at the x of the segment's
        // first sample. Otherwise each peak sample is a bar, giving both its position and its
        // value.
        if (legacy.HighRes) {
            QCOMPARE(bars.size(), legacy.BarSamples.Bars.size());
            for (int b = 0; b < bars.size(); ++b)
                QCOMPARE(bars.at(b).position, unsigned(legacy.BarSamples.Bars.at(b)->first()->x));
        } else {
            QCOMPARE(bars.size(), legacy.PeakSamples.size());
            for (int b = 0; b < bars.size(); ++b) {
                QCOMPARE(bars.at(b).value, legacy.PeakSamples.at(b)->y);
                QCOMPARE(bars.at(b).position, unsigned(legacy.PeakSamples.at(b)->x));
            }
        }
        // Raw and shape data both derive from the same y values in micrometres, through two
        // different conversions. Repeating these here ties the file to the legacy samples without
        // going through KessaMeasurementFromOVR.
        const KessaSensorUtilsBase utils;
        const QVector<unsigned> raw = read.getRawData()->data;
        const QVector<unsigned> shape = read.getShapeData()->data;
        // A failing QCOMPARE leaves the function, so the indexes used below stay within all three
        // lists.
        QCOMPARE(raw.size(), legacy.BarSamples.Samples.size());
        QCOMPARE(shape.size(), legacy.BarSamples.Samples.size());
        for (int s = 0; s < raw.size(); ++s) {
            QCOMPARE(raw.at(s), unsigned(utils.um2adc(legacy.BarSamples.Samples.at(s)->y)));
            QCOMPARE(shape.at(s), unsigned(utils.um2adc_shape(legacy.BarSamples.Samples.at(s)->y)));
        }

        QVERIFY(read.hasGeneralInfo);
        QCOMPARE(read.generalInfo.boxSerial, legacy.MSN);
        QCOMPARE(read.generalInfo.sensorSerial, legacy.SSN);
        QVERIFY(read.generalInfo.hasSensorCalibrationData);
        QCOMPARE(read.generalInfo.sensorCalibrationData.ax, 0.495);
        QCOMPARE(read.userDetails.company, legacy.Company);
        QCOMPARE(read.userDetails.operatorName, legacy.Operator);
        QCOMPARE(read.machineDetails.name, legacy.RecordingName);
        QCOMPARE(read.machineDetails.model, legacy.ModID);
        QCOMPARE(read.date, QDateTime(QDate(2010, 3, 5), QTime(13, 2, 3)));
        // RecordType 0 is a commutator and 1 a slip ring. Checking both flags also catches a
        // measurement that carries the details of both kinds.
        QCOMPARE(read.hasCommutatorDetails, legacy.RecordType == 0);
        QCOMPARE(read.hasSlipRingDetails, legacy.RecordType == 1);
        if (legacy.RecordType == 0) {
            // Two separate counts: nrBars comes from ActualNumBars and measuredNrBars from Count.
            // Swapping them would go unnoticed wherever the two agree.
            QCOMPARE(read.commutatorDetails.nrBars, unsigned(legacy.ActualNumBars));
            QCOMPARE(read.commutatorDetails.measuredNrBars, unsigned(legacy.Count));
            QCOMPARE(read.commutatorDetails.tirAlarm.threshold, unsigned(legacy.TIRAlarm));
            QCOMPARE(read.commutatorDetails.mbtbAlarm.threshold, unsigned(legacy.MaxBTBAlarm));
            QCOMPARE(read.commutatorDetails.tirItem.type, KessaInfoItem::TYPE_TIR);
        } else {
            QCOMPARE(read.slipRingDetails.tirAlarm.threshold, unsigned(legacy.TIRAlarm));
            QCOMPARE(read.slipRingDetails.lowPointItem.type, KessaInfoItem::TYPE_LOWPOINT);
            QVERIFY(read.machineDetails.hasDiameter);
        }
    }
}

void tst_KessaOVRMeasurementWriter::textOutsideLatin1BecomesQuestionMark()
{
    KessaOVRFileImporter importer;
    QScopedPointer<KessaOVRMeasurementSet> set(importer.importOVRFile(kessaTestData("measurement/legacy/cp1252.ovr")));
    QVERIFY(set);

    KessaOVRMeasurementWriter writer;
    QVERIFY(writer.writeOVRMeasurements(set.data(), m_dir->path()));
    // The u umlaut is kept in the file name, so a letter outside ASCII is not in itself replaced
    // by an underscore. fromUtf8() needs the compiler to store the escape as UTF-8.
    const QString name = QString::fromUtf8("M\u00fchle_R_sum_.tvr");
    QCOMPARE(filesIn(m_dir->path()), QStringList{name});
    const QSharedPointer<KessaFile> file = readBack(m_dir->filePath(name));
    QVERIFY(file);
    // Latin-1 letters survive; the euro sign of Windows-1252 does not.
    QCOMPARE(file->measurement.userDetails.company, QString::fromUtf8("Soci\u00e9t\u00e9 ?"));
}

KESSA_TEST_MAIN(tst_KessaOVRMeasurementWriter)
#include "tst_kessaovrmeasurementwriter.moc"
