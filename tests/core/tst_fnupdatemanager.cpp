/*
 * Runs FNUpdateManager against real files: the search for an update by wildcard, and the reading
 * and removal of the status file. Apart from the check of the defaults, the cases point the
 * manager at a temporary folder first, because the default status path lies in /etc. Signals and
 * log lines are collected by a spy or a MessageCapture, which has to exist before the call it
 * observes.
 */
#include "fnupdatemanager.h"

#include "messagecapture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class tst_FNUpdateManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void findsMatchingFilesOnly();
    void statusFile_data();
    void statusFile();
    void startUpdateRemovesTheStatusFile();
    void statusFileThatCannotBeRemoved();

private:
    static void writeFile(const QString &path, const QByteArray &content = QByteArray());
};

void tst_FNUpdateManager::writeFile(const QString &path, const QByteArray &content)
{
    // The destructor closes the file on return, so the content is on disk before the manager reads
    // it.
    QFile file(path);
    // A failed open marks the test as failed but returns from this helper alone; the calling test
    // goes on.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
}

void tst_FNUpdateManager::defaults()
{
    FNUpdateManager manager(QStringLiteral("*.upd"));
    QCOMPARE(manager.getStatusFilePath(), QStringLiteral("/etc/updater.result"));
    // Both sides are compared as absolute paths, so a relative default such as "." passes too.
    QCOMPARE(QDir(manager.getPath()).absolutePath(), QDir::currentPath());
    // This reads the real default path. An absent file counts as 0, so the case relies on a
    // machine without a result there.
    QCOMPARE(manager.updateStatus(), 0);
}

void tst_FNUpdateManager::findsMatchingFilesOnly()
{
    QTemporaryDir tmp;
    FNUpdateManager manager(QStringLiteral("*.upd"));
    manager.setPath(tmp.path());
    QCOMPARE(manager.getPath(), tmp.path());
    QSignalSpy spy(&manager, &FNUpdateManager::sigUpdateFound);

    QVERIFY(!manager.checkForUpdate());
    // The folder matches the pattern but is no file, and readme.txt is a file that does not match:
    // neither may count as an update.
    QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("folder.upd")));
    writeFile(tmp.filePath(QStringLiteral("readme.txt")));
    QVERIFY(!manager.checkForUpdate());
    manager.slotCheckAutoUpdate();
    QCOMPARE(spy.count(), 0);

    writeFile(tmp.filePath(QStringLiteral("firmware-2.upd")));
    QVERIFY(manager.checkForUpdate());
    manager.slotCheckAutoUpdate();
    // One signal after both calls: checkForUpdate() gives its answer by return value, and the slot
    // emits.
    QCOMPARE(spy.count(), 1);
}

void tst_FNUpdateManager::statusFile_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("status");
    // Status 0 stands for an absent file as well as for a stored 0; updateInstalled() tells the
    // two apart.
    QTest::newRow("no file") << false << QByteArray() << 0;
    QTest::newRow("code 2") << true << QByteArray("2\nrest of the report\n") << 2;
    QTest::newRow("negative code") << true << QByteArray("-7\n") << -7;
    QTest::newRow("no line end") << true << QByteArray("0") << 0;
    // Just the first line is parsed: the 2 below it is not reached, and the empty line gives -1
    // like other text that is no number.
    QTest::newRow("empty first line") << true << QByteArray("\n2\n") << -1;
    QTest::newRow("empty file") << true << QByteArray() << -1;
    QTest::newRow("not a number") << true << QByteArray("done\n") << -1;
}

void tst_FNUpdateManager::statusFile()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(int, status);
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("updater.result"));
    if (present)
        writeFile(path, content);
    // The pattern plays no part here, as no search is made.
    FNUpdateManager manager(QStringLiteral("*"));
    manager.setStatusFilePath(path);
    QCOMPARE(manager.updateInstalled(), present);
    QCOMPARE(manager.updateStatus(), status);
    // Reading leaves the file for the caller to reset.
    QCOMPARE(QFile::exists(path), present);
}

void tst_FNUpdateManager::startUpdateRemovesTheStatusFile()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("updater.result"));
    writeFile(path, "1\n");
    FNUpdateManager manager(QStringLiteral("*"));
    manager.setStatusFilePath(path);
    MessageCapture capture;
    manager.slotStartUpdate();
    QVERIFY(!QFile::exists(path));
    // The whole list is compared, so a second debug line would fail the case as well.
    QCOMPARE(capture.texts(QtDebugMsg), QStringList{QStringLiteral("Starting update...")});
    QVERIFY(capture.texts(QtCriticalMsg).isEmpty());
    QVERIFY(!manager.updateInstalled());
}

void tst_FNUpdateManager::statusFileThatCannotBeRemoved()
{
    // A folder in its place: remove() fails and it still exists.
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("updater.result"));
    // This also fails for root, whom file permissions would not stop. The nested folder keeps the
    // directory from being removed as an empty one.
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    FNUpdateManager manager(QStringLiteral("*"));
    manager.setStatusFilePath(path);
    MessageCapture capture;
    manager.updateStatusReset();
    QCOMPARE(capture.texts(QtCriticalMsg), QStringList{QStringLiteral("Error removing update result!")});
}

QTEST_GUILESS_MAIN(tst_FNUpdateManager)
#include "tst_fnupdatemanager.moc"
