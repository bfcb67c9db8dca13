/*
 * Writes small measurement files into a temporary folder and checks which of them a KessaDataSet
 * lists, in what order, and how it follows files that are added, touched, rewritten or deleted.
 * The simpler cases build the set, change the folder and call reload(). The later ones take that
 * work apart: listingRequest() notes what to list, list() reads the disk into the listing, and
 * takeIfCurrent() applies it or refuses it, in that order. Modification times are set relative to
 * m_base, so the expected order does not depend on when the files were written.
 */
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <fifobound.h>
#include <messagecapture.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "kessadataset.h"
#include "kessapcmeasurement.h"
#include "measurementfixture.h"
#include "unprivilegedrun.h"

using MeasurementList = QList<QSharedPointer<KessaPCMeasurement>>;

class tst_KessaDataSet : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void order_data();
    void order();
    void listsOnlyMeasurementFiles();
    void readOnlyFileSkipped();
    void nameOfNoUtf8ReadAndWrittenUnderItsOwnBytes_data();
    void nameOfNoUtf8ReadAndWrittenUnderItsOwnBytes();
    void unreadableFileLoggedOnEveryLoad();
    void reloadKeepsEditedMeasurement();
    void reloadAnnouncesDeletedFile();
    void touchedFileReorders();
    void emptyFolderIsInvalid();
    void emptiedFolderStaysValid();
    void findIsCaseSensitive();
    void removeMeasurement();
    void renameForwardedOnce();
    void machineNames();
    void progressCountsEveryListedFile();
    void progressEndsBeforeDeletions();
    void staleListingIsNotApplied_data();
    void staleListingIsNotApplied();
    void changedFileReplacedWhenAllowed_data();
    void changedFileReplacedWhenAllowed();
    void fifoSwappedInBeforeItsReadIsSkipped();

private:
    // Writes a measurement with the values 1, 2, 3 and gives it that modification time. Returns
    // its full path, or an empty string if either step failed.
    QString add(const QString &name, const QDateTime &time, const QString &machine = {});
    static QStringList names(const MeasurementList &list);

    std::unique_ptr<QTemporaryDir> m_dir;
    QDateTime m_base;
};

void tst_KessaDataSet::init()
{
    m_dir.reset(new QTemporaryDir);
    // A full second on purpose: the order cases count milliseconds from here and rely on 5000 to
    // 5999 falling into one second.
    m_base = QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0));
}

QString tst_KessaDataSet::add(const QString &name, const QDateTime &time, const QString &machine)
{
    const QString path = m_dir->filePath(name);
    // The time is set after writing, since writing moves it to the present.
    if (!fixture::write(fixture::commutator({1, 2, 3}, machine), path)
        || !fixture::setModified(path, time))
        return {};
    return path;
}

// Keeps the order of the list, so one comparison checks both which files are there and how they
// are sorted.
QStringList tst_KessaDataSet::names(const MeasurementList &list)
{
    QStringList result;
    for (const auto &measurement : list)
        result.append(measurement->fileName);
    return result;
}

void tst_KessaDataSet::order_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<int>>("millis"); // offsets from 10:00:00
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("newest first") << QStringList{"a.tvr", "b.tvr"} << QList<int>{5000, 9000}
                                  << QStringList{"b.tvr", "a.tvr"};
    // All three offsets fall into the second 10:00:05, so the times count as equal and the names
    // decide: a.tvr, b.tvr, c.kes.
    QTest::newRow("same second by lower-cased name")
        << QStringList{"b.tvr", "A.tvr", "c.kes"} << QList<int>{5100, 5900, 5000}
        << QStringList{"A.tvr", "b.tvr", "c.kes"};
    // 6100 belongs to second 6 and 5900 to second 5, so b.tvr is newer although 200 ms lie between
    // them, and the names are not asked.
    QTest::newRow("a fifth of a second apart, across a second's border")
        << QStringList{"b.tvr", "a.tvr"} << QList<int>{6100, 5900} << QStringList{"b.tvr", "a.tvr"};
}

void tst_KessaDataSet::order()
{
    QFETCH(QStringList, files);
    QFETCH(QList<int>, millis);
    QFETCH(QStringList, expected);
    for (int i = 0; i < files.size(); ++i)
        QVERIFY(!add(files.at(i), m_base.addMSecs(millis.at(i))).isEmpty());
    KessaDataSet set(m_dir->path());
    QCOMPARE(names(set.getMeasurements()), expected);
    QCOMPARE(set.getName(), QDir(m_dir->path()).dirName());
    QCOMPARE(set.getPath(), m_dir->path());
}

void tst_KessaDataSet::listsOnlyMeasurementFiles()
{
    // The three files all hold a valid measurement, so just their names can keep them out: the
    // suffix matches in upper case too, while a hidden file, another suffix and a folder with the
    // right suffix are left out.
    QVERIFY(!add(QStringLiteral("UPPER.TVR"), m_base).isEmpty());
    QVERIFY(!add(QStringLiteral(".hidden.tvr"), m_base).isEmpty());
    QVERIFY(!add(QStringLiteral("other.txt"), m_base).isEmpty());
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder.tvr")));
    KessaDataSet set(m_dir->path());
    QCOMPARE(names(set.getMeasurements()), QStringList{"UPPER.TVR"});
    QCOMPARE(set.getMeasurements().first()->filePath, m_dir->path() + QStringLiteral("/UPPER.TVR"));
}

void tst_KessaDataSet::readOnlyFileSkipped()
{
    // Root may write to a file whatever its permission bits say, so the case means something under
    // an ordinary user alone.
    KESSA_RUN_UNPRIVILEGED();
    const QString path = add(QStringLiteral("ro.tvr"), m_base);
    // Comes after add(), which has to open the file for writing to set its time.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    KessaDataSet set(m_dir->path());
    QCOMPARE(set.getMeasurementCount(), 0);
    // The one file was skipped, so the set is as invalid as one over an empty folder.
    QVERIFY(!set.isValid());
}

void tst_KessaDataSet::nameOfNoUtf8ReadAndWrittenUnderItsOwnBytes_data()
{
    QTest::addColumn<QStringList>("others");
    QTest::newRow("beside two good files") << QStringList{"a.tvr", "b.tvr"};
    QTest::newRow("alone") << QStringList();
}

// "café.tvr" written under Latin-1: its name is no UTF-8, and Qt's decoded name
// opens nothing. It is listed, read, and saved back onto itself, not beside it.
void tst_KessaDataSet::nameOfNoUtf8ReadAndWrittenUnderItsOwnBytes()
{
    QFETCH(QStringList, others);
    for (const QString &other : others)
        QVERIFY(!add(other, m_base).isEmpty());
    // The escape ends at the dot, which is no hex digit; a letter from a to f in its place would
    // be taken into it.
    const QByteArray latin1 = QFile::encodeName(m_dir->path()) + "/caf\xe9.tvr";
    // QTemporaryDir cannot remove what its decoded names do not reach.
    const auto removeLatin1 = qScopeGuard([&] { ::unlink(latin1.constData()); });
    // Written under a plain name first and then moved with rename(), which takes the raw bytes as
    // they are.
    QVERIFY(fixture::write(fixture::commutator({4, 9}, "latin"), m_dir->filePath(QStringLiteral("written"))));
    QVERIFY(::rename(QFile::encodeName(m_dir->filePath(QStringLiteral("written"))).constData(), latin1.constData()) == 0);
    // Taken as raw bytes so that the comparison after saving finds a renamed file as well as a
    // second one beside it.
    const QList<QByteArray> before = fixture::rawNames(m_dir->path());

    KessaDataSet set(m_dir->path());
    QVERIFY(set.isValid());
    QCOMPARE(set.getMeasurementCount(), others.size() + 1);
    // Looked up by machine, because the decoded file name is not one to rely on. value(0) gives a
    // null pointer for an empty list, so a file that was not read fails the next check instead of
    // crashing.
    QSharedPointer<KessaPCMeasurement> latin = set.getMeasurementsForMachine(QStringLiteral("latin")).value(0);
    QVERIFY(latin);
    QVERIFY(latin->fileStamp.isKnown());
    // Compares the ASCII start alone, as the byte after it has no proper decoding.
    QVERIFY(latin->fileName.startsWith(QStringLiteral("caf")));

    latin->getBarData()->data[1].value = 77;
    // The path comes from the measurement itself: it has to lead back to the file's own bytes,
    // though it is held as a QString.
    KessaMeasurementProtoBufWriter writer(latin->filePath);
    QVERIFY2(writer.writeMeasurement(*latin), qPrintable(writer.getLastError()));
    QCOMPARE(fixture::rawNames(m_dir->path()), before);
    // A second set reads the disk afresh, so the 77 it finds comes from the file and not from the
    // object edited above.
    KessaDataSet again(m_dir->path());
    const auto saved = again.getMeasurementsForMachine(QStringLiteral("latin"));
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.first()->getBarData()->data.at(1).value, 77);
}

void tst_KessaDataSet::unreadableFileLoggedOnEveryLoad()
{
    QFile broken(m_dir->filePath(QStringLiteral("broken.tvr")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("\xff\xff\xff\xff not a measurement");
    broken.close();
    QVERIFY(!add(QStringLiteral("good.tvr"), m_base).isEmpty());
    // Must be in place before the set is built, since the first load already logs the line.
    MessageCapture capture;
    KessaDataSet set(m_dir->path());
    const QString line = QStringLiteral("Failed to load measurement \"%1\"").arg(broken.fileName());
    QCOMPARE(capture.texts().count(line), 1);
    QCOMPARE(names(set.getMeasurements()), QStringList{"good.tvr"});
    // Returns false because the list is the same as before, yet the broken file was tried again,
    // which takes the count from 1 to 2.
    QVERIFY(!set.reload());
    QCOMPARE(capture.texts().count(line), 2);
}

void tst_KessaDataSet::reloadKeepsEditedMeasurement()
{
    add(QStringLiteral("a.tvr"), m_base);
    KessaDataSet set(m_dir->path());
    const auto measurement = set.getMeasurements().first();
    // Edited in memory alone; the file still holds 1, so a measurement read again would show it
    // below.
    measurement->getBarData()->data[0].value = 77;
    add(QStringLiteral("b.tvr"), m_base.addSecs(-10));
    QVERIFY(set.reload());
    QCOMPARE(names(set.getMeasurements()), (QStringList{"a.tvr", "b.tvr"}));
    // Compares pointers: the reload has to keep the very object, not make an equal one, or edits
    // not yet saved would be lost.
    QCOMPARE(set.getMeasurements().first(), measurement);
    QCOMPARE(measurement->getBarData()->data.at(0).value, 77);
    // Nothing changed on disk since the last reload, which is what false reports.
    QVERIFY(!set.reload());
}

void tst_KessaDataSet::reloadAnnouncesDeletedFile()
{
    const QString gone = add(QStringLiteral("a.tvr"), m_base);
    add(QStringLiteral("b.tvr"), m_base.addSecs(-5));
    KessaDataSet set(m_dir->path());
    // Held from before the deletion, to compare with the one the signal carries once the set has
    // dropped it.
    const auto measurement = set.findMeasurement(QStringLiteral("a.tvr"));
    QSignalSpy deleted(&set, &KessaDataSet::sigMeasurementDeleted);
    QVERIFY(QFile::remove(gone));
    QVERIFY(set.reload());
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).value<QSharedPointer<KessaPCMeasurement>>(), measurement);
    QCOMPARE(names(set.getMeasurements()), QStringList{"b.tvr"});
}

void tst_KessaDataSet::touchedFileReorders()
{
    add(QStringLiteral("a.tvr"), m_base);
    const QString b = add(QStringLiteral("b.tvr"), m_base.addSecs(-5));
    KessaDataSet set(m_dir->path());
    // Moves b.tvr from five seconds older than a.tvr to five seconds newer. The same two files are
    // there, but the new order alone makes reload() return true.
    QVERIFY(fixture::setModified(b, m_base.addSecs(5)));
    QVERIFY(set.reload());
    QCOMPARE(names(set.getMeasurements()), (QStringList{"b.tvr", "a.tvr"}));
}

void tst_KessaDataSet::emptyFolderIsInvalid()
{
    KessaDataSet set(m_dir->path());
    QVERIFY(!set.isValid());
    QCOMPARE(set.getMeasurementCount(), 0);
    // A folder that does not exist is treated like an empty one.
    KessaDataSet missing(m_dir->filePath(QStringLiteral("nowhere")));
    QVERIFY(!missing.isValid());
}

void tst_KessaDataSet::emptiedFolderStaysValid()
{
    const QString path = add(QStringLiteral("a.tvr"), m_base, QStringLiteral("M1"));
    KessaDataSet set(m_dir->path());
    QVERIFY(set.isValid());
    QVERIFY(QFile::remove(path));
    QVERIFY(set.reload());
    QCOMPARE(set.getMeasurementCount(), 0);
    // Unlike a set that was empty from the start, one that has had measurements stays valid, and
    // it still names the machine M1 although no measurement of it is left.
    QVERIFY(set.isValid());
    QCOMPARE(set.getMachineNames(), QStringList{"M1"});
}

void tst_KessaDataSet::findIsCaseSensitive()
{
    add(QStringLiteral("Run.tvr"), m_base);
    KessaDataSet set(m_dir->path());
    QVERIFY(set.findMeasurement(QStringLiteral("Run.tvr")));
    // The suffix is matched in any case when files are listed, but a search wants the name exactly
    // as it is on disk.
    QVERIFY(!set.findMeasurement(QStringLiteral("run.tvr")));
}

void tst_KessaDataSet::removeMeasurement()
{
    const QString a = add(QStringLiteral("a.tvr"), m_base);
    add(QStringLiteral("b.tvr"), m_base.addSecs(-5));
    KessaDataSet set(m_dir->path());
    QSignalSpy deleted(&set, &KessaDataSet::sigMeasurementDeleted);
    const auto first = set.findMeasurement(QStringLiteral("a.tvr"));
    // The file is still there, so removing the measurement drops its changes rather than the
    // entry: it is read again and comes back as a new object.
    QVERIFY(set.removeMeasurement(first));
    const auto reread = set.findMeasurement(QStringLiteral("a.tvr"));
    QVERIFY(reread);
    QVERIFY(reread != first);
    QVERIFY(QFile::remove(a));
    // With the file gone nothing can be read again, so the call returns false and the entry
    // disappears.
    QVERIFY(!set.removeMeasurement(reread));
    QCOMPARE(names(set.getMeasurements()), QStringList{"b.tvr"});
    // The caller asked for both removals, so neither is announced as a deletion.
    QCOMPARE(deleted.count(), 0);
}

void tst_KessaDataSet::renameForwardedOnce()
{
    add(QStringLiteral("a.tvr"), m_base);
    KessaDataSet set(m_dir->path());
    // A reload keeps the measurement. If it connected the kept object a second time, the rename
    // below would be counted twice.
    set.reload();
    QSignalSpy changed(&set, &KessaDataSet::sigDatasetChanged);
    set.getMeasurements().first()->rename(QStringLiteral("renamed"));
    QCOMPARE(changed.count(), 1);
}

void tst_KessaDataSet::machineNames()
{
    add(QStringLiteral("a.tvr"), m_base, QStringLiteral("M2"));
    add(QStringLiteral("b.tvr"), m_base.addSecs(-1), QStringLiteral("M1"));
    add(QStringLiteral("c.tvr"), m_base.addSecs(-2), QStringLiteral("M2"));
    KessaDataSet set(m_dir->path());
    // Machines come in the order in which the newest-first list meets them, each once: M2 from
    // a.tvr, M1 from b.tvr, and c.tvr adds nothing.
    QCOMPARE(set.getMachineNames(), (QStringList{"M2", "M1"}));
    QCOMPARE(names(set.getMeasurementsForMachine(QStringLiteral("M2"))), (QStringList{"a.tvr", "c.tvr"}));
}

// A progress listener sees each listed file, unreadable ones too, and changes
// nothing of what is read.
void tst_KessaDataSet::progressCountsEveryListedFile()
{
    QFile broken(m_dir->filePath(QStringLiteral("broken.tvr")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("\xff\xff\xff\xff not a measurement");
    broken.close();
    for (int i = 0; i < 3; ++i)
        QVERIFY(!add(QStringLiteral("m%1.tvr").arg(i), m_base.addSecs(-i)).isEmpty());
    QVERIFY(!add(QStringLiteral("other.txt"), m_base).isEmpty());
    QList<QPair<int, int>> calls;
    // The listener is already called while the constructor runs. Four files count, the broken one
    // and m0 to m2, but not other.txt; the first call, 0 of 4, comes before any file is done.
    KessaDataSet set(m_dir->path(), [&](int done, int total) { calls.append({done, total}); });
    const QList<QPair<int, int>> expected{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}};
    QCOMPARE(calls, expected);
    QCOMPARE(names(set.getMeasurements()), (QStringList{"m0.tvr", "m1.tvr", "m2.tvr"}));
    // The same folder read without a listener must give the same list.
    QCOMPARE(names(set.getMeasurements()), names(KessaDataSet(m_dir->path()).getMeasurements()));
    QVERIFY(set.isValid());
}

// The last call ends the reading before any deletion is announced, so a listener
// may end a wait cursor before a receiver of the deletion asks the user.
void tst_KessaDataSet::progressEndsBeforeDeletions()
{
    const QString gone = add(QStringLiteral("a.tvr"), m_base);
    add(QStringLiteral("b.tvr"), m_base.addSecs(-5));
    KessaDataSet set(m_dir->path());
    QVERIFY(QFile::remove(gone));
    add(QStringLiteral("c.tvr"), m_base.addSecs(-10));
    QStringList events;
    // Sender and receiver live in one thread, so the lambda runs inside the emit and the events
    // stand in their true order.
    connect(&set, &KessaDataSet::sigMeasurementDeleted, this, [&] { events << QStringLiteral("deleted"); });
    QVERIFY(set.reload([&](int done, int total) { events << QStringLiteral("%1/%2").arg(done).arg(total); }));
    // The total is 2: b.tvr counts although it was loaded before, c.tvr is new, and the deleted
    // a.tvr is no longer listed.
    QCOMPARE(events, (QStringList{"0/2", "1/2", "2/2", "deleted"}));
    QCOMPARE(names(set.getMeasurements()), (QStringList{"b.tvr", "c.tvr"}));
}

void tst_KessaDataSet::staleListingIsNotApplied_data()
{
    QTest::addColumn<QString>("meanwhile");
    // The empty string stands for no change in between, and the test derives from it whether the
    // listing has to be stale.
    QTest::newRow("nothing: applied") << QString();
    QTest::newRow("measurement removed") << QStringLiteral("remove");
    QTest::newRow("measurement renamed") << QStringLiteral("rename");
    QTest::newRow("file written by the program") << QStringLiteral("write");
}

// A listing runs while the data set may change; one asked for before a change
// would undo it, and is refused whole.
void tst_KessaDataSet::staleListingIsNotApplied()
{
    QFETCH(QString, meanwhile);
    const QString a = add(QStringLiteral("a.tvr"), m_base);
    add(QStringLiteral("b.tvr"), m_base.addSecs(-5));
    KessaDataSet set(m_dir->path());
    // Added after the set was built, so the set can learn of it through the listing alone; its
    // presence at the end shows whether the listing was applied.
    add(QStringLiteral("c.tvr"), m_base.addSecs(-10));
    KessaDataSet::Listing listing = set.listingRequest();
    // The disk is read here, before the change below, so the listing describes a state that the
    // change makes outdated.
    KessaDataSet::list(listing);
    const auto measurement = set.findMeasurement(QStringLiteral("a.tvr"));
    if (meanwhile == QLatin1String("remove")) {
        set.removeMeasurement(measurement);
    } else if (meanwhile == QLatin1String("rename")) {
        measurement->rename(QStringLiteral("d"));
    } else if (meanwhile == QLatin1String("write")) {
        QVERIFY(fixture::write(fixture::commutator({7}), a));
        // Tells the measurement that the program itself wrote the file. The listing still carries
        // the older state and must not be applied over it.
        measurement->recordFileStamp();
    }
    // Taken after the change: this is the state that a refused listing has to leave as it is.
    const QStringList before = names(set.getMeasurements());
    const bool stale = !meanwhile.isEmpty();
    QCOMPARE(set.isCurrent(listing), !stale);
    QCOMPARE(set.takeIfCurrent(listing), !stale);
    QCOMPARE(names(set.getMeasurements()),
             stale ? before : QStringList({"a.tvr", "b.tvr", "c.tvr"}));
}

void tst_KessaDataSet::changedFileReplacedWhenAllowed_data()
{
    // The first column is the answer given when a replacement is proposed, the second whether the
    // new content can be read, the third whether the rewrite keeps size and modification time.
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("timesPutBack");
    QTest::newRow("allowed: the new content") << true << true << false;
    QTest::newRow("allowed, unreadable: gone") << true << false << false;
    QTest::newRow("not allowed: kept, noted") << false << true << false;
    // Only the change time tells.
    QTest::newRow("same size, times put back: the new content") << true << true << true;
    QTest::newRow("same size, times put back, not allowed: noted") << false << true << true;
}

// The file of a listed measurement rewritten by another program: a listing that
// reads changed files replaces the measurement where the caller allows it, and
// the data set announces no deletion of it (the caller announces the replacement).
void tst_KessaDataSet::changedFileReplacedWhenAllowed()
{
    QFETCH(bool, allowed);
    QFETCH(bool, readable);
    QFETCH(bool, timesPutBack);
    const QString a = add(QStringLiteral("a.tvr"), m_base);
    add(QStringLiteral("b.tvr"), m_base.addSecs(-5));
    KessaDataSet set(m_dir->path());
    const auto old = set.findMeasurement(QStringLiteral("a.tvr"));
    QSignalSpy deleted(&set, &KessaDataSet::sigMeasurementDeleted);
    const qint64 size = QFileInfo(a).size();
    // Has to come before the rewrite. In the rows with the times put back, the change time is the
    // one thing that differs, and within the same clock tick it would not.
    QVERIFY(fixture::waitForNextChangeTime(a));
    if (timesPutBack) {
        // Differs from the old content in the last value alone, 7 instead of 3, so the size stays
        // the same.
        QVERIFY(fixture::rewriteInPlace(a, fixture::commutator({1, 2, 7})));
        QCOMPARE(QFileInfo(a).size(), size);
    } else if (readable) {
        QVERIFY(fixture::write(fixture::commutator({7}), a));
    } else {
        // Goes out of scope at the end of the branch, which closes the file, so the bytes are on
        // disk before its time is set below.
        QFile broken(a);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("\xff\xff\xff\xff not a measurement");
    }
    // Comes after the writing, which changes the time. One second later still leaves a.tvr newer
    // than b.tvr, so the expected order holds in all rows.
    QVERIFY(fixture::setModified(a, timesPutBack ? m_base : m_base.addSecs(1)));
    KessaDataSet::Listing listing = set.listingRequest();
    // Must be set before list(), which does the reading.
    listing.readChanged = true;
    KessaDataSet::list(listing);
    QList<KessaDataSet::Replacement> replacements;
    // Allows the one measurement under test and no other, so a proposal to replace b.tvr would be
    // turned down. Replacements made are added to the list passed in.
    QVERIFY(set.takeIfCurrent(listing, [&](const QSharedPointer<KessaPCMeasurement> &m) { return allowed && m == old; },
                      &replacements));
    QCOMPARE(deleted.count(), 0);
    if (!allowed) {
        QVERIFY(replacements.isEmpty());
        // Without leave the old object stays in the list, and the change on disk is just noted for
        // the caller.
        QCOMPARE(set.findMeasurement(QStringLiteral("a.tvr")), old);
        QCOMPARE(set.getChangedOnDisk(), MeasurementList{old});
        return;
    }
    QCOMPARE(replacements.size(), 1);
    QCOMPARE(replacements.first().replaced, old);
    QCOMPARE(set.getChangedOnDisk(), MeasurementList());
    const auto now = set.findMeasurement(QStringLiteral("a.tvr"));
    // Also holds for unreadable content: the replacement is then null, as is the result of the
    // search.
    QCOMPARE(replacements.first().replacement, now);
    if (readable) {
        QVERIFY(now && now != old);
        // 7 is the last value of both new contents, {7} and {1, 2, 7}, so one check serves both.
        QCOMPARE(now->getBarData()->data.last().value, 7);
        // The new object carries the stamp of the file as it is now, not the one of the content it
        // replaced.
        QCOMPARE(now->fileStamp, KessaFileStamp::of(a));
    } else {
        QVERIFY(!now);
        QVERIFY(set.getRefusedFiles().contains(a));
    }
    QCOMPARE(names(set.getMeasurements()), (readable ? QStringList{"a.tvr", "b.tvr"} : QStringList{"b.tvr"}));
}

// A listed file swapped for a FIFO just before the listing reads it: the read must
// not wait for a writer (it held the listing thread, and the window, for good).
void tst_KessaDataSet::fifoSwappedInBeforeItsReadIsSkipped()
{
    add(QStringLiteral("a.tvr"), m_base);
    const QString b = add(QStringLiteral("b.tvr"), m_base.addSecs(-5));
    const QByteArray fifo = QFile::encodeName(b);
    // Filled by hand with the folder alone. No measurement is known beforehand, so both files have
    // to be read.
    KessaDataSet::Listing listing;
    listing.folder = m_dir->path();
    bool swapped = false;
    FifoBound bound(b);
    KessaDataSet::list(listing, [&](int doneFiles, int) {
        // Progress 1 of 2 comes after a.tvr, the newer file, and before b.tvr is read, which is
        // the moment for the swap. mkfifo() needs a free name, so the file is unlinked first, and
        // swapped becomes true when both calls succeed.
        if (doneFiles == 1 && !swapped)
            swapped = ::unlink(fifo.constData()) == 0 && ::mkfifo(fifo.constData(), 0644) == 0;
    });
    bound.done();
    QVERIFY(swapped);
    QVERIFY2(!bound.wasWritten(), "the listing waited for the FIFO's writer");
    QVERIFY(listing.complete);
    // The FIFO keeps its place among the listed paths; it is missing from what was read and has
    // its reason among the errors instead.
    QCOMPARE(listing.paths, QStringList({m_dir->filePath("a.tvr"), b}));
    QVERIFY(listing.read.value(m_dir->filePath("a.tvr")));
    QVERIFY(!listing.read.value(b));
    QCOMPARE(listing.errors.value(b), KessaDataSet::Failure::NotRegular);
}

// Nothing here needs a window, so the tests run on a QCoreApplication and need no display.
QTEST_GUILESS_MAIN(tst_KessaDataSet)
#include "tst_kessadataset.moc"
