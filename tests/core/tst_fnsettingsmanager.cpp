/*
 * Checks the settings store: FNSettingsManager hands out one FNSettingObject per key, values can
 * be set and read through either of them, and changes reach the file in a delayed sync. init gives
 * each test an empty temporary folder and a new manager on it, and cleanup removes both. A test
 * that needs stored values writes the INI file itself and then replaces the manager. The last two
 * tests cover the time at which the file is written and saves that fail.
 */
#include "fnsettingobject.h"
#include "fnsettingsmanager.h"
#include "fnsettingsmanagerxml.h"
#include "messagecapture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// A file that cannot be opened reads as empty, so the tests can look for text in a file that has
// not been written yet.
QByteArray fileContents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// A failing QVERIFY marks the test as failed but leaves only this helper, and the caller goes on.
// On return the file object is destroyed, which closes the file and flushes the contents, so a
// manager made afterwards sees them.
void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

using ChangedSignal = void (FNSettingObject::*)(FNSettingObject *);
// The signal is overloaded, so the version with the object as its argument has to be picked by
// type before a QSignalSpy can take its address.
const ChangedSignal kChanged = QOverload<FNSettingObject *>::of(&FNSettingObject::changed);

} // namespace

class tst_FNSettingsManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void oneObjectPerKeyWhateverTheKind();
    void equalValueWritesNothing();
    void setDefaultValue_data();
    void setDefaultValue();
    void volatileObjectStaysInMemory();
    void containsFollowsTheHash();
    void typedReads_data();
    void typedReads();
    void objectFromWorkerThread();
    void delayedWriteAndReRead();
    void failedSaveIsLoggedAndKept_data();
    void failedSaveIsLoggedAndKept();

private:
    QString filePath(const QString &name) const { return m_dir->filePath(name); }

    // Declared before the manager and so destroyed after it: the manager may still save when it is
    // deleted and needs the folder then.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FNSettingsManager> m_manager;
};

void tst_FNSettingsManager::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_manager.reset(new FNSettingsManager(filePath("settings.ini"), false));
}

void tst_FNSettingsManager::cleanup()
{
    // The manager goes first, as its end can write unsaved changes into the folder.
    m_manager.reset();
    m_dir.reset();
}

void tst_FNSettingsManager::oneObjectPerKeyWhateverTheKind()
{
    FNSettingObject *object = m_manager->object("group/k");
    QCOMPARE(m_manager->object("group/k"), object);
    // The first request for a key decides the kind. Asking for a volatile object afterwards
    // returns the existing stored one, and the key "v" below shows the same the other way round.
    QCOMPARE(m_manager->volatileObject("group/k"), object);
    QVERIFY(!object->isVolatile());
    QCOMPARE(object->key(), QString("group/k"));
    QCOMPARE(object->parent(), m_manager.get());

    FNSettingObject *volatileObject = m_manager->volatileObject("v");
    QVERIFY(volatileObject->isVolatile());
    QCOMPARE(m_manager->object("v"), volatileObject);
}

void tst_FNSettingsManager::equalValueWritesNothing()
{
    // No object exists before the write: setValue makes one and signals through it.
    QVERIFY(!m_manager->contains("k"));
    m_manager->setValue("k", 5);
    QVERIFY(m_manager->contains("k"));
    FNSettingObject *object = m_manager->object("k");
    // The spies are attached after the first write, so its signals are not counted.
    QSignalSpy changed(object, kChanged);
    QSignalSpy changedRO(object, &FNSettingObject::changed_RO);

    object->setValue(5);
    // The comparison with the present value applies on both routes, through the object and through
    // the manager.
    m_manager->setValue("k", 5);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(changedRO.count(), 0);

    object->setValue(6);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<FNSettingObject *>(), object);
    QCOMPARE(changedRO.count(), 1);
    QCOMPARE(object->value().toInt(), 6);
}

void tst_FNSettingsManager::setDefaultValue_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("signalCount");
    QTest::newRow("existing value stays") << QVariant(3) << 3 << 0;
    // An invalid QVariant stands for a key without an entry. The default 7 is then written like a
    // normal value and signalled once; an existing 3 is kept without a signal.
    QTest::newRow("missing value is written") << QVariant() << 7 << 1;
}

void tst_FNSettingsManager::setDefaultValue()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    QFETCH(int, signalCount);
    if (stored.isValid()) {
        writeFile(filePath("settings.ini"), "[General]\nk=" + stored.toByteArray() + "\n");
        // The manager from init was made before the file had this content, so a new one is made to
        // read it.
        m_manager.reset(new FNSettingsManager(filePath("settings.ini"), false));
    }
    FNSettingObject *object = m_manager->object("k");
    QSignalSpy changed(object, kChanged);
    QSignalSpy changedRO(object, &FNSettingObject::changed_RO);

    object->setDefaultValue(7);
    int value = 0;
    QVERIFY(object->getValue(value));
    QCOMPARE(value, expected);
    QCOMPARE(changed.count(), signalCount);
    QCOMPARE(changedRO.count(), signalCount);
}

void tst_FNSettingsManager::volatileObjectStaysInMemory()
{
    FNSettingObject *object = m_manager->volatileObject("v");
    QSignalSpy changed(object, kChanged);
    QSignalSpy changedRO(object, &FNSettingObject::changed_RO);
    // The fallback is only returned and not stored, so the object still has no value in the two
    // checks that follow.
    QCOMPARE(object->value("fallback").toString(), QString("fallback"));
    QVERIFY(!object->contains());
    QVERIFY(!object->isValid());

    // The first default stays and the second is ignored, since a value exists by then. Neither is
    // signalled, unlike a default written to a stored object.
    object->setDefaultValue(1);
    object->setDefaultValue(2);
    QCOMPARE(object->value("fallback").toInt(), 1);
    QCOMPARE(changed.count(), 0);

    object->setValue(1);
    QCOMPARE(changed.count(), 0);
    object->setValue(4);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changedRO.count(), 1);
    // changed_RO passes the object as its read-only type; the cast gives both sides of the
    // comparison the same pointer type.
    QCOMPARE(changedRO.at(0).at(0).value<FNSettingObject_RO *>(), static_cast<FNSettingObject_RO *>(object));
    QVERIFY(object->contains());

    QSignalSpy synced(object, QOverload<FNSettingObject *>::of(&FNSettingObject::sync));
    object->sync();
    QCOMPARE(synced.count(), 1);
    // Saves at once, so the absence of "v" from the file is not just due to the delay.
    m_manager->sync();
    QVERIFY(!m_manager->allKeys().contains("v"));
    QVERIFY(!fileContents(filePath("settings.ini")).contains("v="));
}

void tst_FNSettingsManager::containsFollowsTheHash()
{
    FNSettingObject *object = m_manager->object("never/written");
    // For a stored object, contains() says whether the manager knows the key, and asking for the
    // object was enough for that. isValid() says whether there is a value.
    QVERIFY(object->contains());
    QVERIFY(!object->isValid());
    m_manager->clear();
    // clear() empties the table of objects but does not delete them, so this pointer may still be
    // used.
    QVERIFY(!object->contains());
    // A new request makes a new object; the old one lives on as a child.
    FNSettingObject *renewed = m_manager->object("never/written");
    QVERIFY(renewed != object);
    QCOMPARE(object->parent(), m_manager.get());
}

void tst_FNSettingsManager::typedReads_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("intOk");
    QTest::addColumn<int>("intValue");
    QTest::addColumn<bool>("doubleOk");
    QTest::addColumn<double>("doubleValue");
    QTest::addColumn<bool>("boolValue");
    QTest::addColumn<QString>("text");
    QTest::newRow("number") << QByteArray("42") << true << 42 << true << 42.0 << true << "42";
    // The int read refuses "2.5" and does not cut it to 2. As a bool it is true, since text counts
    // as false only if it is empty, "0" or "false".
    QTest::newRow("fraction") << QByteArray("2.5") << false << -1 << true << 2.5 << true << "2.5";
    QTest::newRow("no number") << QByteArray("abc") << false << -1 << false << -1.0 << true << "abc";
    QTest::newRow("missing") << QByteArray() << false << -1 << false << -1.0 << false << "";
}

void tst_FNSettingsManager::typedReads()
{
    QFETCH(QByteArray, stored);
    // A null array means no entry at all, so the file is left unwritten and the empty manager from
    // init is used.
    if (!stored.isNull()) {
        writeFile(filePath("settings.ini"), "[General]\nk=" + stored + "\n");
        m_manager.reset(new FNSettingsManager(filePath("settings.ini"), false));
    }
    FNSettingObject *object = m_manager->object("k");
    QFETCH(bool, intOk);
    QFETCH(int, intValue);
    QFETCH(bool, doubleOk);
    QFETCH(double, doubleValue);
    QFETCH(bool, boolValue);
    QFETCH(QString, text);

    // A failed read leaves the out-parameter as it was (-1).
    int readInt = -1;
    QCOMPARE(object->getValue(readInt), intOk);
    QCOMPARE(readInt, intValue);
    double readDouble = -1.0;
    QCOMPARE(object->getValue(readDouble), doubleOk);
    QCOMPARE(readDouble, doubleValue);
    // Starts with the opposite of the expected value, so a read that did not set it would fail.
    // Unlike the number reads, the bool read succeeds even for a missing key and gives false.
    bool readBool = !boolValue;
    QVERIFY(object->getValue(readBool));
    QCOMPARE(readBool, boolValue);
    QCOMPARE(object->getValue(), text);

    int managerInt = -1;
    QCOMPARE(m_manager->getValue("k", managerInt), intOk);
    QCOMPARE(managerInt, intValue);
}

void tst_FNSettingsManager::objectFromWorkerThread()
{
    // Written by the worker and read only after it has finished, so no lock is needed.
    FNSettingObject *fromWorker = nullptr;
    std::unique_ptr<QThread> worker(QThread::create([&] { fromWorker = m_manager->object("shared"); }));
    worker->start();
    // The manager answers through this thread's event loop.
    QTRY_VERIFY(worker->isFinished());
    QVERIFY(fromWorker);
    // The object lives in the manager's thread although the worker asked for it. Qt requires a
    // child to live in the same thread as its parent.
    QCOMPARE(fromWorker->thread(), QThread::currentThread());
    QCOMPARE(m_manager->object("shared"), fromWorker);
}

void tst_FNSettingsManager::delayedWriteAndReRead()
{
    const QString reader = filePath("reader.ini");
    writeFile(reader, "[General]\nexternal=1\n");
    // The second manager has its own file, so its reads are not affected by what the first one
    // writes.
    FNSettingsManager readerManager(reader, false);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(readerManager.value("external").toInt(), 1);
    // A new size: QSettings re-reads only a file whose size or time changed.
    writeFile(reader, "[General]\nexternal=22\n");

    m_manager->setValue("first", 1);
    QTest::qWait(1000);
    m_manager->setValue("second", 2);
    // Read within 5000 ms of the last sync: the cached value, the file unread.
    QCOMPARE(readerManager.value("external").toInt(), 1);

    const QString written = filePath("settings.ini");
    // Takes off the time already used, so the check comes about 4.5 s after the clock started,
    // shortly before the delayed write is due.
    QTest::qWait(int(4500 - clock.elapsed()));
    QVERIFY2(!fileContents(written).contains("first"), fileContents(written).constData());
    // Both changes must be there, the one from the start and the one made a second later.
    QTRY_VERIFY_WITH_TIMEOUT(fileContents(written).contains("second=2"), 2000);
    QVERIFY(fileContents(written).contains("first=1"));
    QVERIFY(clock.elapsed() >= FNSettingsManager::syncInterval());

    // Over 5000 ms since the reader's last sync: the next read re-reads the file.
    QCOMPARE(readerManager.value("external").toInt(), 22);
}

void tst_FNSettingsManager::failedSaveIsLoggedAndKept_data()
{
    QTest::addColumn<bool>("xml");
    QTest::newRow("INI") << false;
    QTest::newRow("XML") << true;
}

// A save that failed used to say nothing, and the change was gone at the next start.
void tst_FNSettingsManager::failedSaveIsLoggedAndKept()
{
    QFETCH(bool, xml);
    // A file where the folder should be: nobody, root neither, writes below it.
    const QString blocker = filePath("blocker");
    writeFile(blocker, "no folder");
    const QString path = blocker + (xml ? "/settings.xml" : "/settings.ini");
    // The text that a successful save leaves in the file: an element in XML, a key=value line in
    // INI.
    const QByteArray stored = xml ? "<k>1</k>" : "k=1";
    MessageCapture capture;
    // Counts the save warnings captured so far. The capture runs to the end of the test, so the
    // expected numbers add up.
    const auto failures = [&capture] {
        return capture.texts(QtWarningMsg).filter("settings not saved to").size();
    };
    std::unique_ptr<FNSettingsManager> manager(xml ? new FNSettingsManagerXML(path, false)
                                                   : new FNSettingsManager(path, false));
    manager->setValue("k", 1);
    // setValue only keeps the change in memory; nothing has touched the disk yet, so no error is
    // known.
    QCOMPARE(manager->lastSyncStatus(), QSettings::NoError);
    manager->sync();
    QCOMPARE(manager->lastSyncStatus(), QSettings::AccessError);
    QCOMPARE(failures(), 1);

    // The change stays unsaved and goes with the next sync once the folder is there.
    QVERIFY(QFile::remove(blocker));
    QVERIFY(QDir().mkpath(blocker));
    manager->sync();
    QCOMPARE(manager->lastSyncStatus(), QSettings::NoError);
    QVERIFY2(fileContents(path).contains(stored), fileContents(path).constData());
    // Still 1, as the successful save adds no warning.
    QCOMPARE(failures(), 1);

    // What the manager still holds at its end is saved or logged as well.
    QVERIFY(QDir(blocker).removeRecursively());
    writeFile(blocker, "no folder");
    manager->setValue("k", 2);
    // Deleting the manager makes it try to save the 2. The folder is blocked again, so this fails,
    // and with the manager gone the warning is the only trace left to check.
    manager.reset();
    QCOMPARE(failures(), 2);
}

QTEST_GUILESS_MAIN(tst_FNSettingsManager)
#include "tst_fnsettingsmanager.moc"
