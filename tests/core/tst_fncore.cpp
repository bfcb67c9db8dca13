/*
 * Tests helpers for product numbers from host names, date and time texts, a count of seconds on
 * the local clock, and recursive folder removal. The conversion tests compare static calls with
 * tables or fixed instants, and the local epoch test depends on the time zone the program runs in.
 * The removal tests build small trees in temporary folders and check both the returned result and
 * what is left on disk. Only instanceLivesUntilDestroy uses the shared instance.
 */
#include "fncore.h"

#include "unprivilegedrun.h"

#include <QDir>
#include <QHostInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// The test runs with TZ=XYZ-3: the local clock is three hours ahead of UTC.
class tst_FNCore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void productNrFromHostName_data();
    void productNrFromHostName();
    void instanceLivesUntilDestroy();
    void toDateTimeString();
    void fromDateTimeString_data();
    void fromDateTimeString();
    void localEpochCountsOnTheLocalClock();
    void localEpochRoundTrip();
    void removeDirectoryTakesHiddenEntriesAndSubfolders();
    void removeDirectoryNeverFollowsALink();
    void removeDirectoryOfMissingFolderFails();
    void removeDirectoryContentsKeepsTheFolder();
    void removeDirectoryStopsAtFirstFailure();

private:
    static void writeFile(const QString &path);
};

// A failed open leaves only this helper; the calling test runs on but counts as failed. The file
// is closed when the function returns.
void tst_FNCore::writeFile(const QString &path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write("x");
}

// The prefix counts only at the start of the name, with QD and qd treated alike. The digits after
// it are joined, so qd1x2y3 gives 123, and a host without a known prefix gives 1111111.
void tst_FNCore::productNrFromHostName_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("productNr");
    QTest::newRow("qd with dash") << "QD-0042" << 42;
    QTest::newRow("ulmar") << "ulmar7" << 7;
    QTest::newRow("digits spread out") << "qd1x2y3" << 123;
    QTest::newRow("other host") << "box12" << 1111111;
    QTest::newRow("prefix inside only") << "myqd12" << 1111111;
    QTest::newRow("no digits") << "qd" << 0;
    // 99999999999 does not fit into an int; the result is 0, the same as for no digits.
    QTest::newRow("too many digits") << "qd99999999999" << 0;
}

void tst_FNCore::productNrFromHostName()
{
    QFETCH(QString, host);
    QFETCH(int, productNr);
    QCOMPARE(FNCore::productNrFromHostName(host), productNr);
}

void tst_FNCore::instanceLivesUntilDestroy()
{
    const QDateTime before = QDateTime::currentDateTimeUtc();
    FNCore *core = FNCore::instance();
    QCOMPARE(FNCore::instance(), core);
    QCOMPARE(core->getStartUpTime().timeSpec(), Qt::UTC);
    QVERIFY(core->getStartUpTime() >= before.addMSecs(-1));
    QCOMPARE(core->getMachineName(), QHostInfo::localHostName());
    QCOMPARE(core->getProductNr(), FNCore::productNrFromHostName(QHostInfo::localHostName()));
    FNCore::destroy();
    // A second destroy, with no instance left, must also return normally.
    FNCore::destroy();
}

void tst_FNCore::toDateTimeString()
{
    const QDate date(2024, 3, 5);
    const QTime time(6, 7, 8, 9);
    // UTC times end in Z and local times have no suffix; the milliseconds are padded to three
    // digits, 9 to 009.
    QCOMPARE(FNCore::toDateTimeString(QDateTime(date, time, Qt::UTC)),
             QStringLiteral("2024-03-05T06:07:08.009Z"));
    QCOMPARE(FNCore::toDateTimeString(QDateTime(date, time, Qt::LocalTime)),
             QStringLiteral("2024-03-05T06:07:08.009"));
}

// An invalid QDateTime stands for text that must be rejected. Text with an offset is expected in
// UTC: 06:07:08 at +01:00 is 05:07:08, and 10:00 at -01:30 is 11:30. Milliseconds are required
// before Z but refused before an offset.
void tst_FNCore::fromDateTimeString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    const QDate date(2024, 3, 5);
    const auto utc = [date](int h, int m, int s, int ms) { return QDateTime(date, QTime(h, m, s, ms), Qt::UTC); };
    QTest::newRow("utc") << "2024-03-05T06:07:08.009Z" << utc(6, 7, 8, 9);
    QTest::newRow("local") << "2024-03-05T06:07:08.009"
                           << QDateTime(date, QTime(6, 7, 8, 9), Qt::LocalTime);
    QTest::newRow("plus hh:mm") << "2024-03-05T06:07:08+01:00" << utc(5, 7, 8, 0);
    QTest::newRow("plus hhmm") << "2024-03-05T06:07:08+0100" << utc(5, 7, 8, 0);
    QTest::newRow("plus hh") << "2024-03-05T06:07:08+01" << utc(5, 7, 8, 0);
    QTest::newRow("minus hhmm") << "2024-03-05T10:00:00-0130" << utc(11, 30, 0, 0);
    QTest::newRow("minus hh:mm") << "2024-03-05T10:00:00-01:30" << utc(11, 30, 0, 0);
    QTest::newRow("one offset digit means 0") << "2024-03-05T06:07:08+1" << utc(6, 7, 8, 0);
    QTest::newRow("three offset parts mean 0") << "2024-03-05T06:07:08+01:00:00" << utc(6, 7, 8, 0);
    QTest::newRow("milliseconds with offset") << "2024-03-05T06:07:08.009+01:00" << QDateTime();
    QTest::newRow("garbage") << "yesterday" << QDateTime();
    QTest::newRow("empty") << "" << QDateTime();
    QTest::newRow("Z without milliseconds") << "2024-03-05T06:07:08Z" << QDateTime();
}

void tst_FNCore::fromDateTimeString()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    const QDateTime parsed = FNCore::fromDateTimeString(text);
    QCOMPARE(parsed.isValid(), expected.isValid());
    if (!expected.isValid())
        return;
    QCOMPARE(parsed, expected);
    // QDateTime compares instants, so an equal time in the wrong time spec would pass the
    // comparison above.
    QCOMPARE(parsed.timeSpec(), expected.timeSpec());
}

void tst_FNCore::localEpochCountsOnTheLocalClock()
{
    const QDateTime epoch(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC);
    // Midnight UTC is 03:00 on the local clock, so the count is 3 * 3600 = 10800 and not 0.
    QCOMPARE(FNCore::convertToLocalEpoch(epoch), quint32(3 * 3600));
    QCOMPARE(FNCore::convertFromLocalEpoch(3 * 3600).toUTC(), epoch);
    QCOMPARE(FNCore::convertFromLocalEpoch(0).timeSpec(), Qt::LocalTime);
}

void tst_FNCore::localEpochRoundTrip()
{
    // Repeated, so that some calls fall on a second boundary of the clock.
    const QDateTime dt(QDate(2024, 3, 5), QTime(6, 7, 8), Qt::UTC);
    for (int i = 0; i < 2000; ++i)
        QCOMPARE(FNCore::convertFromLocalEpoch(FNCore::convertToLocalEpoch(dt)), dt);
}

void tst_FNCore::removeDirectoryTakesHiddenEntriesAndSubfolders()
{
    QTemporaryDir tmp;
    const QString root = tmp.path() + QStringLiteral("/victim");
    QVERIFY(QDir().mkpath(root + QStringLiteral("/sub/.hiddensub")));
    writeFile(root + QStringLiteral("/.hidden"));
    writeFile(root + QStringLiteral("/plain.txt"));
    writeFile(root + QStringLiteral("/sub/.hiddensub/deep"));
    // QFileInfo::exists follows links and reports false for this one, so a removal that relied on
    // it would leave the entry behind and the folder could not be deleted.
    QVERIFY(QFile::link(QStringLiteral("nowhere"), root + QStringLiteral("/broken")));
    QDir dir(root);
    QVERIFY(FNCore::removeDirectory(dir));
    QVERIFY(!QFileInfo::exists(root));
}

void tst_FNCore::removeDirectoryNeverFollowsALink()
{
    QTemporaryDir tmp;
    const QString outside = tmp.path() + QStringLiteral("/outside");
    const QString root = tmp.path() + QStringLiteral("/victim");
    QVERIFY(QDir().mkpath(outside + QStringLiteral("/inner")));
    QVERIFY(QDir().mkpath(root));
    writeFile(outside + QStringLiteral("/keep.txt"));
    writeFile(outside + QStringLiteral("/inner/keep2.txt"));
    // A link to a folder passes QFileInfo::isDir, so a removal that descended into whatever looks
    // like a directory would empty the outside folder.
    QVERIFY(QFile::link(outside, root + QStringLiteral("/link")));
    QVERIFY(QFile::link(outside + QStringLiteral("/keep.txt"), root + QStringLiteral("/filelink")));

    QDir dir(root);
    QVERIFY(FNCore::removeDirectory(dir));
    QVERIFY(!QFileInfo::exists(root));
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.txt")));
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/inner/keep2.txt")));
}

void tst_FNCore::removeDirectoryOfMissingFolderFails()
{
    QTemporaryDir tmp;
    QDir missing(tmp.path() + QStringLiteral("/missing"));
    QVERIFY(!FNCore::removeDirectory(missing));
    QVERIFY(!FNCore::removeDirectoryContents(missing));
}

void tst_FNCore::removeDirectoryContentsKeepsTheFolder()
{
    QTemporaryDir tmp;
    QDir dir(tmp.path());
    // The folder is still empty here, and the result for that is false, as it is for a missing
    // folder.
    QVERIFY(!FNCore::removeDirectoryContents(dir));
    writeFile(tmp.filePath(QStringLiteral("one")));
    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("sub/deeper"))));
    QVERIFY(FNCore::removeDirectoryContents(dir));
    QVERIFY(dir.exists());
    // Hidden and System make the listing include dot files and broken links, which would otherwise
    // go unnoticed.
    QVERIFY(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty());
}

void tst_FNCore::removeDirectoryStopsAtFirstFailure()
{
    // Root is not bound by the missing write permission set below, and the removal would then
    // succeed.
    KESSA_RUN_UNPRIVILEGED();
    QTemporaryDir tmp;
    const QString locked = tmp.filePath(QStringLiteral("a-locked"));
    QVERIFY(QDir().mkpath(locked));
    writeFile(locked + QStringLiteral("/stuck"));
    writeFile(tmp.filePath(QStringLiteral("z-later")));
    // Read and execute let the folder be listed, but without write its file cannot be deleted.
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    QDir dir(tmp.path());
    const bool removed = FNCore::removeDirectoryContents(dir);
    // Write permission returns before the checks, so that QTemporaryDir can delete the tree even
    // when a check fails.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!removed);
    // Folders come first, so the file after the failing folder is still there.
    QVERIFY(QFileInfo::exists(tmp.filePath(QStringLiteral("z-later"))));
}

QTEST_GUILESS_MAIN(tst_FNCore)
#include "tst_fncore.moc"
