/*
 * Tests a measurement's statistics and the renaming and removal of its file. The statistics tests
 * build measurements in memory, call updateStatistics() and compare position, end, length and
 * value of the resulting items. The file tests write a small commutator measurement into a
 * temporary folder through onDisk() and then look at the names really present there. Several of
 * them use a file name whose bytes are not valid UTF-8, next to a file with the name it would
 * wrongly turn into, to show that the right one is touched.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

#include <sys/stat.h>
#include <unistd.h>

#include <messagecapture.h>

#include "kessapcmeasurement.h"
#include "measurementfixture.h"

#include <kessanativefilename.h>

class tst_KessaPCMeasurement : public QObject
{
    Q_OBJECT

private slots:
    void statistics_data();
    void statistics();
    void neitherKindBecomesSlipRing();
    void alarmsUntouched();
    void noBarsStartsFromEmptyItems_data();
    void noBarsStartsFromEmptyItems();
    void renameExtension_data();
    void renameExtension();
    void renameOntoExistingFails();
    void renameRefusesNamesLeavingTheFolder_data();
    void renameRefusesNamesLeavingTheFolder();
    void removeFile();
    void removeFileByItsOwnBytes_data();
    void removeFileByItsOwnBytes();
    void renameByItsOwnBytes();

private:
    // Gives null if the file could not be written. No file stamp or folder mount is recorded here;
    // a test that needs one sets it itself.
    QSharedPointer<KessaPCMeasurement> onDisk(const QString &folder, const QString &name);
};

using Item = QVector<int>; // position, endPosition, length, value

// The end position is kept in the field named reserved. The order of the four numbers must stay
// that of Item, as the expected rows are written in it.
static Item itemOf(const KessaInfoItem &item)
{
    return {int(item.position), item.reserved, int(item.length), item.value};
}

void tst_KessaPCMeasurement::statistics_data()
{
    QTest::addColumn<bool>("isCommutator");
    QTest::addColumn<QVector<int>>("bars");
    QTest::addColumn<Item>("tir");
    QTest::addColumn<Item>("second"); // MBTB of a commutator, low point of a slip ring
    // A single bar has no spread, so both values are 0. The bar-to-bar item still spans two bars,
    // from 0 to 1, although there is no second one.
    QTest::newRow("one bar commutator") << true << QVector<int>{7} << Item{0, 0, 1, 0} << Item{0, 1, 2, 0};
    // A slip ring's items count quarter segments: segments a .. b start at 4a and end at 4b + 3.
    QTest::newRow("slip ring 5 9 9 1") << false << QVector<int>{5, 9, 9, 1} << Item{4, 15, 12, 8}
                                       << Item{12, 15, 4, 1};
    // The highest value 3 stands at segments 0 and 2, and the first is used. With the lowest at
    // segment 1 the span runs from 0 to 4 * 1 + 3 = 7, length 8, value 3 - (-4) = 7.
    QTest::newRow("slip ring tie goes to first") << false << QVector<int>{3, -4, 3}
                                                 << Item{0, 7, 8, 7} << Item{4, 7, 4, -4};
    // The bars form a ring: from the last bar, 10, back to the first, 1, the step is 9, more than
    // the 7 between 3 and 10. That pair starts at 3 and ends at 4, one past the last index and not
    // 0, so its length stays 2.
    QTest::newRow("last to first pair") << true << QVector<int>{1, 2, 3, 10} << Item{0, 3, 4, 9}
                                        << Item{3, 4, 2, 9};
    // Differences beyond 32 bits are worked out in 64 and kept at the largest value.
    QTest::newRow("commutator at both limits") << true << QVector<int>{INT_MIN, INT_MAX} << Item{0, 1, 2, INT_MAX}
                                               << Item{0, 1, 2, INT_MAX};
    // The spread is held at INT_MAX, while the low point is the bar's own value and needs no
    // limiting.
    QTest::newRow("slip ring at both limits") << false << QVector<int>{INT_MAX, INT_MIN} << Item{0, 7, 8, INT_MAX}
                                              << Item{4, 7, 4, INT_MIN};
}

void tst_KessaPCMeasurement::statistics()
{
    QFETCH(bool, isCommutator);
    QFETCH(QVector<int>, bars);
    QFETCH(Item, tir);
    QFETCH(Item, second);
    KessaPCMeasurement measurement(isCommutator ? fixture::commutator(bars) : fixture::slipRing(bars));
    measurement.updateStatistics();
    // The bar count is kept in the commutator details for slip rings too.
    QCOMPARE(measurement.commutatorDetails.measuredNrBars, unsigned(bars.size()));
    if (isCommutator) {
        QCOMPARE(itemOf(measurement.commutatorDetails.tirItem), tir);
        QCOMPARE(itemOf(measurement.commutatorDetails.mbtbItem), second);
        // The details of the other kind must stay at their defaults. For a slip ring only the
        // bar-to-bar item can be compared below, because the count in the commutator details has
        // been set.
        QCOMPARE(measurement.slipRingDetails, KessaSlipRingDetails());
    } else {
        QCOMPARE(itemOf(measurement.slipRingDetails.tirItem), tir);
        QCOMPARE(itemOf(measurement.slipRingDetails.lowPointItem), second);
        QCOMPARE(measurement.commutatorDetails.mbtbItem, KessaInfoItem());
    }
}

// A measurement without details of either kind is worked out as a slip ring and marked as one.
// Bars 4 and 2 give a span over both segments, 0 to 7, with value 2, and the low point in segment
// 1, from 4 to 7.
void tst_KessaPCMeasurement::neitherKindBecomesSlipRing()
{
    KessaMeasurement plain;
    fixture::setBars(plain, {4, 2});
    KessaPCMeasurement measurement(plain);
    measurement.updateStatistics();
    QVERIFY(measurement.hasSlipRingDetails);
    QVERIFY(!measurement.hasCommutatorDetails);
    QCOMPARE(itemOf(measurement.slipRingDetails.tirItem), (Item{0, 7, 8, 2}));
    QCOMPARE(itemOf(measurement.slipRingDetails.lowPointItem), (Item{4, 7, 4, 2}));
}

void tst_KessaPCMeasurement::alarmsUntouched()
{
    // The bars spread over 49, so there are real results to write while the alarms must keep their
    // values.
    KessaMeasurement source = fixture::commutator({1, 50, 3});
    source.commutatorDetails.tirAlarm = {10, true, false};
    source.commutatorDetails.mbtbAlarm = {99, false, true};
    // The type is set beforehand because it must survive as well: the update fills in an item's
    // numbers and leaves its type.
    source.commutatorDetails.tirItem.type = KessaInfoItem::TYPE_TIR;
    KessaPCMeasurement measurement(source);
    measurement.updateStatistics();
    QCOMPARE(measurement.commutatorDetails.tirAlarm, source.commutatorDetails.tirAlarm);
    QCOMPARE(measurement.commutatorDetails.mbtbAlarm, source.commutatorDetails.mbtbAlarm);
    QCOMPARE(measurement.commutatorDetails.tirItem.type, KessaInfoItem::TYPE_TIR);
    // The data parts are shared with the source, not copied.
    QCOMPARE(measurement.getBarData(), source.getBarData());
}

void tst_KessaPCMeasurement::noBarsStartsFromEmptyItems_data()
{
    QTest::addColumn<bool>("isCommutator");
    QTest::newRow("commutator") << true;
    QTest::newRow("slip ring") << false;
}

// The last bar removed: the results of the bars that were there must not stay,
// nor their count, or they are shown and saved as this measurement's.
void tst_KessaPCMeasurement::noBarsStartsFromEmptyItems()
{
    QFETCH(bool, isCommutator);
    KessaMeasurement source = isCommutator ? fixture::commutator({5, 1, 9}) : fixture::slipRing({5, 1, 9});
    KessaPCMeasurement measurement(source);
    // The first run leaves real results behind, which the second run, without bars, has to clear.
    measurement.updateStatistics();
    measurement.getBarData()->data.clear();
    measurement.updateStatistics();
    QCOMPARE(measurement.commutatorDetails.measuredNrBars, 0u);
    if (isCommutator) {
        // The same items as for a single bar of value 0: one bar for the spread and two for the
        // pair. A slip ring gets one segment, which is four quarters long.
        QCOMPARE(itemOf(measurement.commutatorDetails.tirItem), (Item{0, 0, 1, 0}));
        QCOMPARE(itemOf(measurement.commutatorDetails.mbtbItem), (Item{0, 1, 2, 0}));
    } else {
        QCOMPARE(itemOf(measurement.slipRingDetails.tirItem), (Item{0, 3, 4, 0}));
        QCOMPARE(itemOf(measurement.slipRingDetails.lowPointItem), (Item{0, 3, 4, 0}));
    }
    QCOMPARE(measurement.hasCommutatorDetails, isCommutator);
    // With no bars the indexes must fall back to 0, as there is no extreme to point to.
    QCOMPARE(measurement.getMaxBarIndex(), 0);
    QCOMPARE(measurement.getMinBarIndex(), 0);
    QCOMPARE(measurement.getMbtbIndex(), 0);
}

QSharedPointer<KessaPCMeasurement> tst_KessaPCMeasurement::onDisk(const QString &folder,
                                                                  const QString &name)
{
    auto measurement = QSharedPointer<KessaPCMeasurement>::create(fixture::commutator({1, 2}));
    measurement->fileName = name;
    measurement->filePath = folder + QLatin1Char('/') + name;
    if (!fixture::write(*measurement, measurement->filePath))
        return {};
    return measurement;
}

// The name gets .tvr unless it already ends in a known extension. The comparison is
// case-sensitive, so .TVR counts as part of the name.
void tst_KessaPCMeasurement::renameExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no extension") << "A" << "A.tvr";
    QTest::newRow("kes kept") << "A.kes" << "A.kes";
    QTest::newRow("case-sensitive") << "A.TVR" << "A.TVR.tvr";
}

void tst_KessaPCMeasurement::renameExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    auto measurement = onDisk(dir.path(), QStringLiteral("old.tvr"));
    QVERIFY(measurement);
    QSignalSpy changed(measurement.data(), &KessaPCMeasurement::changed);
    measurement->rename(typed);
    // Exactly one signal for the whole rename, although both the name and the path change.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(measurement->fileName, expected);
    QCOMPARE(measurement->filePath, dir.path() + QLatin1Char('/') + expected);
    QVERIFY(QFile::exists(measurement->filePath));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("old.tvr"))));
}

void tst_KessaPCMeasurement::renameOntoExistingFails()
{
    QTemporaryDir dir;
    auto measurement = onDisk(dir.path(), QStringLiteral("a.tvr"));
    // The typed name is "b"; the clash with this file arises only once the extension has been
    // added.
    QVERIFY(onDisk(dir.path(), QStringLiteral("b.tvr")));
    const QString oldPath = measurement->filePath;
    QSignalSpy changed(measurement.data(), &KessaPCMeasurement::changed);
    MessageCapture capture;
    measurement->rename(QStringLiteral("b"));
    // A failed rename must leave the object as it was, so that name and path still point to the
    // file on disk.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(measurement->fileName, QStringLiteral("a.tvr"));
    QCOMPARE(measurement->filePath, oldPath);
    QVERIFY(!capture.texts().filter(QStringLiteral("ERROR: renaming failed: ")).isEmpty());
}

void tst_KessaPCMeasurement::renameRefusesNamesLeavingTheFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << "";
    QTest::newRow("blank") << "   ";
    QTest::newRow("slash") << "../escaped";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("control character") << "a\nb";
    QTest::newRow("hidden") << ".hidden";
}

// A typed name is joined to the folder: it must not reach another folder or a
// file the data set never loads.
void tst_KessaPCMeasurement::renameRefusesNamesLeavingTheFolder()
{
    QFETCH(QString, typed);
    QTemporaryDir dir;
    // The measurement lies one level down, so that "../escaped" would land in the temporary
    // folder, where the last check finds it.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    auto measurement = onDisk(dir.path() + QStringLiteral("/sub"), QStringLiteral("a.tvr"));
    QSignalSpy changed(measurement.data(), &KessaPCMeasurement::changed);
    MessageCapture capture;
    measurement->rename(typed);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(measurement->fileName, QStringLiteral("a.tvr"));
    QVERIFY(QFile::exists(measurement->filePath));
    QVERIFY(!capture.texts().filter(QStringLiteral("ERROR: renaming failed: ")).isEmpty());
    // Only files are counted, hidden ones included; the folder sub does not show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

void tst_KessaPCMeasurement::removeFile()
{
    QTemporaryDir dir;
    auto measurement = onDisk(dir.path(), QStringLiteral("a.tvr"));
    measurement->removeFile();
    QVERIFY(!QFile::exists(measurement->filePath));
    MessageCapture capture;
    // The file is already gone now. The second call must report that with exactly one message and
    // leave the name alone.
    measurement->removeFile();
    QCOMPARE(capture.messages().size(), 1);
    QCOMPARE(measurement->fileName, QStringLiteral("a.tvr"));
}

void tst_KessaPCMeasurement::removeFileByItsOwnBytes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("gone"); // "", "file" or "folder"
    QTest::addColumn<bool>("removed");
    // The byte E9 is an accented e in Latin-1, but followed by a dot it is not valid UTF-8, so an
    // ordinary decoding loses it.
    QTest::newRow("Latin-1 name beside its decoded twin") << QByteArray("caf\xe9.tvr") << "" << true;
    QTest::newRow("Latin-1 name, gone already from its folder") << QByteArray("caf\xe9.tvr") << "file" << true;
    QTest::newRow("folder gone with the file") << QByteArray("a.tvr") << "folder" << false;
}

// QFile decoded a name of no UTF-8 into "caf?.tvr" and removed that file, and took
// "not found" for removed. A file gone counts as removed only from a folder that is
// still there.
void tst_KessaPCMeasurement::removeFileByItsOwnBytes()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, gone);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    // A folder of its own, so that one row can delete it while the temporary folder stays.
    const QString folder = dir.filePath(QStringLiteral("m"));
    QVERIFY(QDir().mkpath(folder));
    // Joined as bytes and only then decoded, so that the odd byte reaches the path in the form
    // that KessaNativeFileName can turn back.
    const QString path = KessaNativeFileName::decode(QFile::encodeName(folder) + '/' + name);
    auto measurement = onDisk(folder, QFileInfo(path).fileName());
    QVERIFY(measurement);
    // The twin bears the name that a lossy decoding would give. It must survive, since removing it
    // would mean that the wrong file was hit.
    QVERIFY(onDisk(dir.path(), QStringLiteral("caf?.tvr")));
    QVERIFY(QFile::copy(dir.filePath(QStringLiteral("caf?.tvr")), folder + QStringLiteral("/caf?.tvr")));
    // Removed with the raw system call on the encoded bytes, so that the setup itself cannot hit
    // the twin.
    if (!gone.isEmpty())
        QVERIFY(::unlink(KessaNativeFileName::encode(path).constData()) == 0);
    if (gone == QLatin1String("folder"))
        QVERIFY(QDir(folder).removeRecursively());
    measurement->folderMount = KessaFolderMount::of(folder);
    QString error;
    QCOMPARE(measurement->removeFile(&error), removed);
    if (removed) {
        // Only the twin is left, whether the file was removed by this call or had gone before it.
        QCOMPARE(fixture::rawNames(folder), QList<QByteArray>{"caf?.tvr"});
    } else {
        QVERIFY2(error.contains(QStringLiteral("is no longer available")), qPrintable(error));
        QVERIFY(!QFileInfo::exists(folder));
    }
}

// Renamed by its own bytes, and stamped again: its rename is no other program's change.
void tst_KessaPCMeasurement::renameByItsOwnBytes()
{
    QTemporaryDir dir;
    const QString path = KessaNativeFileName::decode(QFile::encodeName(dir.path()) + "/caf\xe9.tvr");
    auto measurement = onDisk(dir.path(), QFileInfo(path).fileName());
    QVERIFY(measurement);
    QVERIFY(onDisk(dir.path(), QStringLiteral("caf?.tvr")));
    // Recorded before the rename, so that there is an old stamp that the rename has to replace.
    measurement->recordFileStamp();
    QVERIFY(measurement->fileStamp.isKnown());
    // Without the wait the rename could fall within the same clock step as the stamp, and an old
    // stamp might still match by chance.
    QVERIFY(fixture::waitForNextChangeTime(path));
    measurement->rename(QStringLiteral("b"));
    QCOMPARE(measurement->fileName, QStringLiteral("b.tvr"));
    // The names are compared as raw bytes: the odd name is gone and the twin is untouched.
    QCOMPARE(fixture::rawNames(dir.path()), (QList<QByteArray>{"b.tvr", "caf?.tvr"}));
    QVERIFY(!measurement->changedOnDisk());
    // The stamp must equal one taken afresh from the new path; otherwise the program's own rename
    // would look like a change made from outside.
    QCOMPARE(measurement->fileStamp, KessaFileStamp::of(dir.filePath(QStringLiteral("b.tvr"))));
}

QTEST_GUILESS_MAIN(tst_KessaPCMeasurement)
#include "tst_kessapcmeasurement.moc"
