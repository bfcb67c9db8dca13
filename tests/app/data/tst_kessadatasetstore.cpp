#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressBar>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>

#include <sys/stat.h>

#include <kessatest.h>
#include <messagecapture.h>
#include <modaldialoganswerer.h>

#include "kessadataset.h"
#include "kessadatasetadder.h"
#include "kessadatasetstore.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "measurementfixture.h"

namespace {

bool waitCursorShown()
{
    return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

QStringList fileNames(const QSharedPointer<KessaDataSet> &dataSet)
{
    QStringList names;
    for (const auto &measurement : dataSet->getMeasurements())
        names.append(measurement->fileName);
    return names;
}

QStringList sortedFileNames(const QSharedPointer<KessaDataSet> &dataSet)
{
    QStringList names = fileNames(dataSet);
    names.sort();
    return names;
}

// Reaches into the thread the store lists its folders on, in the order of what
// the store asked of it, without a hook in the store.
class ListingThread
{
public:
    explicit ListingThread(KessaDataSetStore &store)
    {
        if (auto *thread = store.findChild<QThread *>()) {
            m_context.reset(new QObject);
            m_context->moveToThread(thread);
        }
    }
    // Back to this thread to be deleted here, whether or not the store's thread
    // still runs its event loop then.
    ~ListingThread()
    {
        if (!m_context)
            return;
        QThread *here = QThread::currentThread();
        QObject *context = m_context.get();
        QSemaphore moved;
        QMetaObject::invokeMethod(
            context, [&]() { context->moveToThread(here); moved.release(); }, Qt::QueuedConnection);
        moved.acquire();
    }

    bool valid() const { return bool(m_context); }

    // Keeps the listings asked for from now on from starting until release().
    void hold()
    {
        QMetaObject::invokeMethod(m_context.get(), [this]() { m_held.acquire(); }, Qt::QueuedConnection);
    }
    void release() { m_held.release(); }

    // Returns once the listings asked for so far have ended; what they found
    // waits in the event queue.
    void waitForListings()
    {
        QSemaphore done;
        QMetaObject::invokeMethod(m_context.get(), [&done]() { done.release(); }, Qt::QueuedConnection);
        done.acquire();
    }

    // Runs the event loop until the listings asked for so far, and those they
    // set off, have been taken by the store.
    void settle()
    {
        bool settled = false;
        QObject *context = m_context.get();
        QObject here;
        // Queued behind what the listings found, then behind the listings a
        // stale one asks for again, then behind what those found.
        QMetaObject::invokeMethod(
            &here,
            [&]() {
                QMetaObject::invokeMethod(
                    context,
                    [&]() { QMetaObject::invokeMethod(&here, [&]() { settled = true; }, Qt::QueuedConnection); },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(settled, 10000);
    }

private:
    std::unique_ptr<QObject> m_context;
    QSemaphore m_held;
};

// The data set writes a debug line for each file it reads: the cursor in force
// then is the one the user sees while the file is read.
class CursorAtRead
{
public:
    CursorAtRead() : m_previous(qInstallMessageHandler(record)) { s_seen.clear(); }
    ~CursorAtRead() { qInstallMessageHandler(m_previous); }
    CursorAtRead(const CursorAtRead &) = delete;
    CursorAtRead &operator=(const CursorAtRead &) = delete;

    // One entry per file read: whether the wait cursor was shown.
    QList<bool> seen() const { return s_seen; }

private:
    static void record(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        if (text.startsWith(QLatin1String("Loaded new measurement")))
            s_seen.append(waitCursorShown());
    }

    inline static QList<bool> s_seen;
    QtMessageHandler m_previous;
};

// Holds the reading of the first file read off the GUI thread until a timer of
// the GUI thread has fired meanwhile: a read that stops the event loop shows
// here, however fast the file is.
class TickDuringRead
{
public:
    TickDuringRead() : m_previous(qInstallMessageHandler(record))
    {
        s_onGuiThread.clear();
        s_tickedDuringRead = false;
        s_ticks.acquire(s_ticks.available());
    }
    ~TickDuringRead() { qInstallMessageHandler(m_previous); }
    TickDuringRead(const TickDuringRead &) = delete;
    TickDuringRead &operator=(const TickDuringRead &) = delete;

    static void tick() { s_ticks.release(); }
    // One entry per file read: whether it was read on the GUI thread.
    QList<bool> onGuiThread() const { return s_onGuiThread; }
    bool tickedDuringRead() const { return s_tickedDuringRead; }

private:
    static void record(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        if (!text.startsWith(QLatin1String("Loaded new measurement")))
            return;
        const bool onGuiThread = QThread::currentThread() == qApp->thread();
        s_onGuiThread.append(onGuiThread);
        if (onGuiThread || s_tickedDuringRead)
            return;
        s_ticks.acquire(s_ticks.available());
        s_tickedDuringRead = s_ticks.tryAcquire(1, 30000);
    }

    inline static QList<bool> s_onGuiThread;
    inline static bool s_tickedDuringRead = false;
    inline static QSemaphore s_ticks;
    QtMessageHandler m_previous;
};

// Sees every progress dialog that is shown, through an application event filter.
class ProgressDialogWatcher : public QObject
{
public:
    ProgressDialogWatcher() { qApp->installEventFilter(this); }
    ~ProgressDialogWatcher() override { qApp->removeEventFilter(this); }

    int shown = 0;
    QWidget *parent = nullptr;
    bool modal = false;
    bool cancelButton = false;
    bool waitCursor = false;
    int maximum = -1;
    int highest = -1;
    bool stayedUp = true;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QProgressDialog *>(watched);
        if (!dialog || event->type() != QEvent::Show)
            return false;
        ++shown;
        parent = dialog->parentWidget();
        modal = dialog->isModal();
        cancelButton = dialog->findChild<QPushButton *>() != nullptr;
        waitCursor = waitCursorShown();
        maximum = dialog->maximum();
        highest = dialog->value();
        // Escape and the close button, tried while the folder is read.
        QCoreApplication::postEvent(dialog, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QMetaObject::invokeMethod(dialog, "close", Qt::QueuedConnection);
        connect(dialog->findChild<QProgressBar *>(), &QProgressBar::valueChanged, this,
                [this, dialog](int value) {
                    highest = qMax(highest, value);
                    if (value >= 0 && value < maximum)
                        stayedUp = stayedUp && dialog->isVisible();
                });
        return false;
    }
};

// Counts the message boxes shown, through an application event filter: after an
// application exit a box's exec() returns at once, too soon for an answerer.
class MessageBoxesShown : public QObject
{
public:
    MessageBoxesShown() { qApp->installEventFilter(this); }
    ~MessageBoxesShown() override { qApp->removeEventFilter(this); }

    int shown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched))
            ++shown;
        return false;
    }
};

// QCoreApplication::exit() outside the application's exec() leaves every event
// loop entered later to end at once; the application's exec() clears that on
// its way out.
void clearApplicationExit()
{
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

} // namespace

class tst_KessaDataSetStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sameFolderAgainIsSilent();
    void sameNameElsewhereWarns();
    void burstGivesOneRefresh();
    void deletedFileAnnounced();
    void refreshDuringQuestionIsDeferred();
    void findTakesNameNotPath();
    void emptyFolderBoxThenDialogAgain();
    void emptyFolderBoxNamesSkippedFiles();
    void changedPlotMeasurementReread_data();
    void changedPlotMeasurementReread();
    void progressDialogForLargeFolders_data();
    void progressDialogForLargeFolders();
    void waitCursorOnlyWhileReading();
    void cursorRestoredBeforeEmptyFolderBox();
    void refusedFileReadOnceComplete();
    void folderMadeAgainIsWatched_data();
    void folderMadeAgainIsWatched();
    void folderThroughLinkIsOneDataSet_data();
    void folderThroughLinkIsOneDataSet();
    void watchReadsOffTheGuiThread();
    void firstOpenReadsOffTheGuiThread_data();
    void firstOpenReadsOffTheGuiThread();
    void renameDuringListingKeepsMeasurement();
    void changeDuringListingGivesNewestState_data();
    void changeDuringListingGivesNewestState();
    void closingDuringListingIsSafe_data();
    void closingDuringListingIsSafe();
    void exitDuringWaitLeavesNothing_data();
    void exitDuringWaitLeavesNothing();
    void fileWrittenDuringFirstOpenListed_data();
    void fileWrittenDuringFirstOpenListed();
    void firstOpenNamesSkippedFiles_data();
    void firstOpenNamesSkippedFiles();
    void rereadNamesNewlySkippedFiles();
    void closedMeasurementsFreedAfterTheClose();

private:
    QString folder(const QString &relative, const QStringList &files);
    static bool writeFile(const QString &path);
    static bool writeDamaged(const QString &path);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_KessaDataSetStore::init()
{
    m_dir.reset(new QTemporaryDir);
}

bool tst_KessaDataSetStore::writeFile(const QString &path)
{
    return fixture::write(fixture::commutator({1, 2, 3}), path);
}

bool tst_KessaDataSetStore::writeDamaged(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("\xff\xff\xff\xff not a measurement") > 0;
}

QString tst_KessaDataSetStore::folder(const QString &relative, const QStringList &files)
{
    const QString path = m_dir->filePath(relative);
    QDir().mkpath(path);
    for (const QString &file : files) {
        if (!writeFile(path + QLatin1Char('/') + file))
            return {};
    }
    return path;
}

void tst_KessaDataSetStore::sameFolderAgainIsSilent()
{
    const QString path = folder(QStringLiteral("set"), {QStringLiteral("a.tvr")});
    KessaDataSetStore store;
    QSignalSpy added(&store, &KessaDataSetStore::storeChangedAdded);
    ModalDialogAnswerer answerer([](QWidget *d) { d->close(); });
    KessaDataSetAdder adder(&store, path + QLatin1Char('/'), nullptr);
    adder.doAddSilent();
    writeFile(path + QStringLiteral("/b.tvr"));
    QSignalSpy changed(&store, QOverload<QSharedPointer<KessaDataSet>>::of(&KessaDataSetStore::storeChanged));
    adder.doAddSilent();
    QCOMPARE(added.count(), 1);
    QCOMPARE(answerer.answered(), 0);
    QCOMPARE(changed.count(), 1); // the second add re-read the folder
    QCOMPARE(store.findDataSet(QStringLiteral("set"))->getMeasurementCount(), 2);
}

void tst_KessaDataSetStore::sameNameElsewhereWarns()
{
    const QString first = folder(QStringLiteral("one/set"), {QStringLiteral("a.tvr")});
    const QString second = folder(QStringLiteral("two/set"), {QStringLiteral("b.tvr")});
    KessaDataSetStore store;
    QSignalSpy added(&store, &KessaDataSetStore::storeChangedAdded);
    KessaDataSetAdder(&store, first, nullptr).doAddSilent();

    QString text;
    ModalDialogAnswerer answerer([&](QWidget *d) {
        if (auto *box = qobject_cast<QMessageBox *>(d)) {
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    KessaDataSetAdder(&store, second, nullptr).doAddSilent();
    QCOMPARE(answerer.answered(), 1);
    QVERIFY2(text.contains(first) && text.contains(second), qPrintable(text));
    QCOMPARE(added.count(), 1);
    // Still identified by name: the open folder answers.
    QVERIFY(store.findMeasurement(QStringLiteral("set"), QStringLiteral("a.tvr")));
    QVERIFY(!store.findMeasurement(QStringLiteral("set"), QStringLiteral("b.tvr")));
}

void tst_KessaDataSetStore::burstGivesOneRefresh()
{
    const QString path = folder(QStringLiteral("set"), {QStringLiteral("a.tvr")});
    KessaDataSetStore store;
    store.addDataSet(QSharedPointer<KessaDataSet>::create(path));
    QSignalSpy changed(&store, QOverload<QSharedPointer<KessaDataSet>>::of(&KessaDataSetStore::storeChanged));
    for (const char *name : {"b.tvr", "c.tvr", "d.tvr"}) {
        QVERIFY(writeFile(path + QLatin1Char('/') + QLatin1String(name)));
        QTest::qWait(200);
        QCOMPARE(changed.count(), 0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 3000);
    QTest::qWait(700);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(store.findDataSet(QStringLiteral("set"))->getMeasurementCount(), 4);
}

void tst_KessaDataSetStore::deletedFileAnnounced()
{
    const QString path = folder(QStringLiteral("set"), {QStringLiteral("a.tvr"), QStringLiteral("b.tvr")});
    KessaDataSetStore store;
    const auto dataSet = QSharedPointer<KessaDataSet>::create(path);
    store.addDataSet(dataSet);
    const auto doomed = dataSet->findMeasurement(QStringLiteral("a.tvr"));
    QStringList events;
    connect(&store, &KessaDataSetStore::sigMeasurementDeleted, this,
            [&](QSharedPointer<KessaPCMeasurement> m) { events << (m == doomed ? "deleted a" : "deleted ?"); });
    connect(&store, QOverload<QSharedPointer<KessaDataSet>>::of(&KessaDataSetStore::storeChanged), this,
            [&](QSharedPointer<KessaDataSet> d) { events << (d == dataSet ? "changed set" : "changed ?"); });
    QSignalSpy plain(&store, QOverload<>::of(&KessaDataSetStore::storeChanged));
    QVERIFY(QFile::remove(path + QStringLiteral("/a.tvr")));
    QTRY_COMPARE_WITH_TIMEOUT(events, (QStringList{"deleted a", "changed set"}), 3000);
    store.refresh(); // nothing changed: nothing emitted
    QCOMPARE(events.size(), 2);
    QCOMPARE(plain.count(), 0);
}

// A listener asks a question during a refresh; a refresh started from the
// question's event loop waits and runs once after the first one.
void tst_KessaDataSetStore::refreshDuringQuestionIsDeferred()
{
    const QString path = folder(QStringLiteral("set"), {QStringLiteral("a.tvr")});
    KessaDataSetStore store;
    store.addDataSet(QSharedPointer<KessaDataSet>::create(path));
    bool asking = false;
    int nested = 0;
    QStringList events;
    connect(&store, &KessaDataSetStore::sigMeasurementDeleted, this, [&] {
        nested += asking;
        events << QStringLiteral("deleted");
    });
    connect(&store, QOverload<QSharedPointer<KessaDataSet>>::of(&KessaDataSetStore::storeChanged), this, [&] {
        nested += asking;
        events << QStringLiteral("changed");
        if (events.size() > 1)
            return;
        asking = true;
        QMessageBox::question(nullptr, QStringLiteral("Save"), QStringLiteral("Save changes?"));
        asking = false;
    });
    ModalDialogAnswerer answerer([&](QWidget *d) {
        QFile::remove(path + QStringLiteral("/a.tvr"));
        store.refresh();
        static_cast<QMessageBox *>(d)->button(QMessageBox::Yes)->click();
    });
    QVERIFY(writeFile(path + QStringLiteral("/b.tvr")));
    store.refresh();
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(nested, 0);
    QCOMPARE(events, (QStringList{"changed", "deleted", "changed"}));
    QCOMPARE(store.findDataSet(QStringLiteral("set"))->getMeasurementCount(), 1);
}

void tst_KessaDataSetStore::findTakesNameNotPath()
{
    const QString path = folder(QStringLiteral("set"), {QStringLiteral("a.tvr")});
    KessaDataSetStore store;
    QVERIFY(!store.findMeasurement(QStringLiteral("set"), QStringLiteral("a.tvr")));
    store.addDataSet(QSharedPointer<KessaDataSet>::create(path));
    QVERIFY(store.findMeasurement(QStringLiteral("set"), QStringLiteral("a.tvr")));
    QVERIFY(!store.findMeasurement(path, QStringLiteral("a.tvr")));
    QVERIFY(!store.findMeasurement(QStringLiteral("set"), QStringLiteral("z.tvr")));
}

void tst_KessaDataSetStore::emptyFolderBoxThenDialogAgain()
{
    const QString full = folder(QStringLiteral("full"), {QStringLiteral("a.tvr")});
    const QString empty = folder(QStringLiteral("empty"), {});
    QFile other(empty + QStringLiteral("/notes.txt"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();

    KessaDataSetStore store;
    QSignalSpy added(&store, &KessaDataSetStore::storeChangedAdded);
    QStringList picks{empty, full};
    int dialogs = 0;
    QString boxText;
    ModalDialogAnswerer answerer([&](QWidget *d) {
        if (auto *box = qobject_cast<QMessageBox *>(d)) {
            boxText = box->text();
            QVERIFY(box->windowFlags() & Qt::FramelessWindowHint);
            box->button(QMessageBox::Ok)->click();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(d)) {
            ++dialogs;
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Select dataset folder"));
            if (picks.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(picks.takeFirst());
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    KessaDataSetAdder adder(&store, m_dir->path(), nullptr);
    adder.doAdd();
    QCOMPARE(dialogs, 2);
    QCOMPARE(boxText, QStringLiteral("The folder ") + empty
                          + QStringLiteral("/ does not contain any Kessa-data"));
    QCOMPARE(added.count(), 1);
    QVERIFY(store.findMeasurement(QStringLiteral("full"), QStringLiteral("a.tvr")));
}

// A folder whose only measurement file cannot be read is not simply "empty" to the
// user who put the file there: the box names it and says why.
void tst_KessaDataSetStore::emptyFolderBoxNamesSkippedFiles()
{
    const QString broken = folder(QStringLiteral("broken"), {});
    QFile file(broken + QStringLiteral("/damaged.tvr"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xff\xff\xff\xff not a measurement");
    file.close();

    KessaDataSetStore store;
    QStringList picks{broken};
    QString boxText;
    ModalDialogAnswerer answerer([&](QWidget *d) {
        if (auto *box = qobject_cast<QMessageBox *>(d)) {
            boxText = box->text();
            box->button(QMessageBox::Ok)->click();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(d)) {
            if (picks.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(picks.takeFirst());
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    KessaDataSetAdder adder(&store, m_dir->path(), nullptr);
    adder.doAdd();
    QCOMPARE(boxText, QStringLiteral("The folder ") + broken
                          + QStringLiteral("/ does not contain any Kessa-data\n\nThese files were skipped:\n"
                                           " - damaged.tvr: it is no measurement file, or a damaged one"));
}

void tst_KessaDataSetStore::changedPlotMeasurementReread_data()
{
    QTest::addColumn<bool>("dirty");
    QTest::newRow("changed: read again") << true;
    QTest::newRow("unchanged: left alone") << false;
}

// The data set holds the file's state again once a changed measurement leaves the plot list.
void tst_KessaDataSetStore::changedPlotMeasurementReread()
{
    QFETCH(bool, dirty);
    const QString path = folder(QStringLiteral("set"), {QStringLiteral("a.tvr")});
    KessaDataSetStore store;
    KessaDataSetAdder adder(&store, path, nullptr);
    adder.doAddSilent();
    const auto old = store.findMeasurement(QStringLiteral("set"), QStringLiteral("a.tvr"));
    QVERIFY(old);
    QSignalSpy changed(&store, QOverload<QSharedPointer<KessaDataSet>>::of(&KessaDataSetStore::storeChanged));
    auto plotted = QSharedPointer<KessaPlotMeasurement>::create(old);
    plotted->setDirty(dirty, false);
    QVERIFY(QMetaObject::invokeMethod(&adder, "storeChangeRemoved",
                                      Q_ARG(QSharedPointer<KessaPlotMeasurement>, plotted)));
    const auto now = store.findMeasurement(QStringLiteral("set"), QStringLiteral("a.tvr"));
    QVERIFY(now);
    QCOMPARE(now != old, dirty);
    QCOMPARE(changed.count(), dirty ? 1 : 0);
}

void tst_KessaDataSetStore::progressDialogForLargeFolders_data()
{
    const int limit = KessaDataSetAdder::progressDialogFileCount();
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("dialog");
    QTest::newRow("a few files: none") << 3 << false;
    QTest::newRow("at the limit: none") << limit << false;
    QTest::newRow("above the limit: shown") << limit + 1 << true;
}

// Reading a large folder blocks for a while: a modal dialog follows it file by
// file, without Cancel and not to be closed, and the data set is the same as
// without it.
void tst_KessaDataSetStore::progressDialogForLargeFolders()
{
    QFETCH(int, files);
    QFETCH(bool, dialog);
    QStringList names;
    for (int i = 0; i < files; ++i)
        names.append(QStringLiteral("m%1.tvr").arg(i, 3, 10, QLatin1Char('0')));
    const QString path = folder(QStringLiteral("set"), names);
    QVERIFY(!path.isEmpty());

    QWidget parent;
    KessaDataSetStore store;
    ProgressDialogWatcher watcher;
    CursorAtRead reads;
    KessaDataSetAdder(&store, path, &parent).doAddSilent();
    QCOMPARE(reads.seen(), QList<bool>(QVector<bool>(files, true).toList()));
    QCOMPARE(watcher.shown, dialog ? 1 : 0);
    if (dialog) {
        QCOMPARE(watcher.parent, &parent);
        QVERIFY(watcher.modal);
        QVERIFY(!watcher.cancelButton);
        QVERIFY(watcher.waitCursor);
        QCOMPARE(watcher.maximum, files);
        QCOMPARE(watcher.highest, files);
        QVERIFY(watcher.stayedUp);
    }
    QVERIFY(parent.findChildren<QProgressDialog *>().isEmpty());
    QVERIFY(!QApplication::overrideCursor());

    const QSharedPointer<KessaDataSet> dataSet = store.findDataSet(QStringLiteral("set"));
    QVERIFY(dataSet);
    QCOMPARE(dataSet->getMeasurementCount(), files);
    QCOMPARE(fileNames(dataSet), fileNames(QSharedPointer<KessaDataSet>::create(path)));
}

// Listeners of the store may ask the user something: the wait cursor of a
// re-read has ended by then.
void tst_KessaDataSetStore::waitCursorOnlyWhileReading()
{
    const QString path = folder(QStringLiteral("set"), {QStringLiteral("a.tvr"), QStringLiteral("b.tvr")});
    KessaDataSetStore store;
    store.addDataSet(QSharedPointer<KessaDataSet>::create(path));
    QList<bool> atSignals;
    connect(&store, &KessaDataSetStore::sigMeasurementDeleted, this, [&] { atSignals << waitCursorShown(); });
    connect(&store, QOverload<QSharedPointer<KessaDataSet>>::of(&KessaDataSetStore::storeChanged), this,
            [&] { atSignals << waitCursorShown(); });
    CursorAtRead reads;
    QVERIFY(QFile::remove(path + QStringLiteral("/a.tvr")));
    QVERIFY(writeFile(path + QStringLiteral("/c.tvr")));
    store.refresh();
    QCOMPARE(reads.seen(), QList<bool>{true});
    QCOMPARE(atSignals, (QList<bool>{false, false})); // deleted a, changed set
    QVERIFY(!QApplication::overrideCursor());

    store.reloadMeasurement(store.findMeasurement(QStringLiteral("set"), QStringLiteral("b.tvr")));
    QCOMPARE(reads.seen(), (QList<bool>{true, true}));
    QCOMPARE(atSignals, (QList<bool>{false, false, false}));
    QVERIFY(!QApplication::overrideCursor());
}

void tst_KessaDataSetStore::cursorRestoredBeforeEmptyFolderBox()
{
    const QString path = folder(QStringLiteral("broken"), {});
    QFile broken(path + QStringLiteral("/broken.tvr"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("\xff\xff\xff\xff not a measurement");
    broken.close();
    KessaDataSetStore store;
    bool waiting = true;
    ModalDialogAnswerer answerer([&](QWidget *d) {
        waiting = waitCursorShown();
        static_cast<QMessageBox *>(d)->button(QMessageBox::Ok)->click();
    });
    KessaDataSetAdder(&store, path, nullptr).doAddSilent();
    QCOMPARE(answerer.answered(), 1);
    QVERIFY(!waiting);
    QVERIFY(!QApplication::overrideCursor());
}

// A file copied in slowly is read while incomplete and refused; the folder hears
// nothing of the rest of the copy, the file's own watch does.
void tst_KessaDataSetStore::refusedFileReadOnceComplete()
{
    const QString path = folder(QStringLiteral("set"), {QStringLiteral("a.tvr")});
    QFile source(path + QStringLiteral("/a.tvr"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    KessaDataSetStore store;
    const auto dataSet = QSharedPointer<KessaDataSet>::create(path);
    store.addDataSet(dataSet);

    MessageCapture log;
    QFile copy(dataSet->getPath() + QStringLiteral("/b.tvr"));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    QVERIFY(copy.write(bytes.left(bytes.size() / 2)) > 0 && copy.flush());
    const QString refused = QStringLiteral("Failed to load measurement \"%1\"").arg(copy.fileName());
    QTRY_VERIFY_WITH_TIMEOUT(log.texts().contains(refused), 5000);
    QVERIFY(!store.findMeasurement(QStringLiteral("set"), QStringLiteral("b.tvr")));
    QVERIFY(copy.write(bytes.mid(bytes.size() / 2)) > 0);
    copy.close();
    QTRY_VERIFY_WITH_TIMEOUT(store.findMeasurement(QStringLiteral("set"), QStringLiteral("b.tvr")), 5000);
}

void tst_KessaDataSetStore::folderMadeAgainIsWatched_data()
{
    QTest::addColumn<bool>("moved");
    QTest::newRow("deleted") << false;
    QTest::newRow("moved away") << true;
}

// The watcher drops a folder that goes; once it is made again at the same path,
// files written into it are listed without a refresh by hand.
void tst_KessaDataSetStore::folderMadeAgainIsWatched()
{
    QFETCH(bool, moved);
    const QString path = folder(QStringLiteral("set"), {QStringLiteral("a.tvr")});
    KessaDataSetStore store;
    const auto dataSet = QSharedPointer<KessaDataSet>::create(path);
    store.addDataSet(dataSet);
    const QString resolved = dataSet->getPath();
    QSignalSpy deleted(&store, &KessaDataSetStore::sigMeasurementDeleted);
    if (moved)
        QVERIFY(QDir().rename(path, m_dir->filePath(QStringLiteral("away"))));
    else
        QVERIFY(QDir(path).removeRecursively());
    QTRY_COMPARE_WITH_TIMEOUT(deleted.count(), 1, 5000);

    QVERIFY(QDir().mkpath(path));
    QVERIFY(writeFile(path + QStringLiteral("/b.tvr")));
    QTRY_VERIFY_WITH_TIMEOUT(store.findMeasurement(QStringLiteral("set"), QStringLiteral("b.tvr")), 5000);
    QVERIFY(writeFile(path + QStringLiteral("/c.tvr")));
    QTRY_VERIFY_WITH_TIMEOUT(store.findMeasurement(QStringLiteral("set"), QStringLiteral("c.tvr")), 5000);
    QCOMPARE(dataSet->getPath(), resolved);
}

void tst_KessaDataSetStore::folderThroughLinkIsOneDataSet_data()
{
    QTest::addColumn<bool>("linkFirst");
    QTest::newRow("link, then own path") << true;
    QTest::newRow("own path, then link") << false;
}

// One folder is one data set, named as the user first opened it; a file the
// program writes through either path replaces the one measurement of it.
void tst_KessaDataSetStore::folderThroughLinkIsOneDataSet()
{
    QFETCH(bool, linkFirst);
    const QString real = folder(QStringLiteral("real/set"), {QStringLiteral("a.tvr")});
    const QString link = m_dir->filePath(QStringLiteral("link"));
    QVERIFY(QFile::link(real, link));
    const QString first = linkFirst ? link : real;
    const QString second = linkFirst ? real : link;
    KessaDataSetStore store;
    QSignalSpy added(&store, &KessaDataSetStore::storeChangedAdded);
    ModalDialogAnswerer answerer([](QWidget *d) { d->close(); });
    KessaDataSetAdder(&store, first, nullptr).doAddSilent();
    KessaDataSetAdder(&store, second + QLatin1Char('/'), nullptr).doAddSilent();
    QCOMPARE(answerer.answered(), 0);
    QCOMPARE(added.count(), 1);
    const QString name = linkFirst ? QStringLiteral("link") : QStringLiteral("set");
    const QSharedPointer<KessaDataSet> dataSet = store.findDataSet(name);
    QVERIFY(dataSet);

    const auto old = dataSet->findMeasurement(QStringLiteral("a.tvr"));
    QVERIFY(old);
    QSignalSpy replaced(&store, &KessaDataSetStore::sigMeasurementReplaced);
    const QString written = second + QStringLiteral("/a.tvr");
    QVERIFY(fixture::write(fixture::commutator({7}), written));
    store.reloadFiles({written});
    QCOMPARE(replaced.count(), 1);
    const auto now = store.findMeasurement(name, QStringLiteral("a.tvr"));
    QVERIFY(now && now != old);
    QCOMPARE(now->getBarData()->data.first().value, 7);
}

// A folder of thousands of files takes longer to list than the event loop may
// stop: what the watch sets off is read on another thread, into measurements
// that belong to the GUI thread as before.
void tst_KessaDataSetStore::watchReadsOffTheGuiThread()
{
    const QString path = folder(QStringLiteral("set"), {QStringLiteral("a.tvr")});
    KessaDataSetStore store;
    store.addDataSet(QSharedPointer<KessaDataSet>::create(path));
    QSignalSpy changed(&store, QOverload<QSharedPointer<KessaDataSet>>::of(&KessaDataSetStore::storeChanged));
    MessageCapture log;
    QVERIFY(writeFile(path + QStringLiteral("/b.tvr")));
    QVERIFY(changed.wait(5000));
    const auto added = store.findMeasurement(QStringLiteral("set"), QStringLiteral("b.tvr"));
    QVERIFY(added);
    QCOMPARE(added->thread(), QThread::currentThread());
    QList<QThread *> readers;
    for (const MessageCapture::Message &message : log.messages()) {
        if (message.text.startsWith(QLatin1String("Loaded new measurement")))
            readers.append(message.thread);
    }
    QCOMPARE(readers.size(), 1);
    QVERIFY(readers.first() != QThread::currentThread());
}

void tst_KessaDataSetStore::firstOpenReadsOffTheGuiThread_data()
{
    QTest::addColumn<bool>("openAlready");
    QTest::addColumn<QList<bool>>("readsOnGuiThread");
    QTest::newRow("folder not open") << false << QList<bool>{false, false, false};
    // Only the file new since is read, and not here.
    QTest::newRow("folder open already") << true << QList<bool>{false};
}

// However large a file of a folder opened for the first time, the window goes
// on: the adder reads on the store's thread, into measurements of the GUI
// thread, the data set the same as one read here. A folder open already is
// read again there too.
void tst_KessaDataSetStore::firstOpenReadsOffTheGuiThread()
{
    QFETCH(bool, openAlready);
    QFETCH(QList<bool>, readsOnGuiThread);
    const QString path = folder(QStringLiteral("set"),
                                {QStringLiteral("a.tvr"), QStringLiteral("b.tvr"), QStringLiteral("c.tvr")});
    QVERIFY(!path.isEmpty());
    KessaDataSetStore store;
    QSignalSpy added(&store, &KessaDataSetStore::storeChangedAdded);
    if (openAlready) {
        KessaDataSetAdder(&store, path, nullptr).doAddSilent();
        QVERIFY(writeFile(path + QStringLiteral("/d.tvr")));
    }
    TickDuringRead reads;
    QTimer ticker;
    ticker.setInterval(1);
    connect(&ticker, &QTimer::timeout, this, &TickDuringRead::tick);
    ticker.start();
    KessaDataSetAdder(&store, path, nullptr).doAddSilent();
    ticker.stop();
    QCOMPARE(reads.onGuiThread(), readsOnGuiThread);
    QVERIFY(reads.tickedDuringRead());
    QCOMPARE(added.count(), 1);
    const QSharedPointer<KessaDataSet> dataSet = store.findDataSet(QStringLiteral("set"));
    QVERIFY(dataSet);
    QCOMPARE(fileNames(dataSet), fileNames(QSharedPointer<KessaDataSet>::create(path)));
    for (const auto &measurement : dataSet->getMeasurements())
        QCOMPARE(measurement->thread(), QThread::currentThread());
}

// A measurement renamed after its folder's listing was asked for is not taken
// for deleted by it.
void tst_KessaDataSetStore::renameDuringListingKeepsMeasurement()
{
    const QString path = folder(QStringLiteral("set"), {QStringLiteral("a.tvr"), QStringLiteral("b.tvr")});
    KessaDataSetStore store;
    store.addDataSet(QSharedPointer<KessaDataSet>::create(path));
    const QSharedPointer<KessaDataSet> dataSet = store.findDataSet(QStringLiteral("set"));
    const auto renamed = dataSet->findMeasurement(QStringLiteral("b.tvr"));
    QSignalSpy deleted(&store, &KessaDataSetStore::sigMeasurementDeleted);
    ListingThread listing(store);
    QVERIFY(listing.valid());
    listing.hold();
    store.refreshInBackground();
    renamed->rename(QStringLiteral("c"));
    listing.release();
    listing.settle();
    QCOMPARE(deleted.count(), 0);
    QCOMPARE(dataSet->findMeasurement(QStringLiteral("c.tvr")), renamed);
    QCOMPARE(dataSet->getMeasurementCount(), 2);
}

void tst_KessaDataSetStore::changeDuringListingGivesNewestState_data()
{
    QTest::addColumn<bool>("readByHand");
    QTest::newRow("listed again meanwhile") << false;
    QTest::newRow("read by hand meanwhile") << true;
}

// A listing that ended before a newer change, or before the data set was read
// by hand, is never taken over the newer state: each state the listeners see
// is the folder's newest.
void tst_KessaDataSetStore::changeDuringListingGivesNewestState()
{
    QFETCH(bool, readByHand);
    const QString path = folder(QStringLiteral("set"), {QStringLiteral("a.tvr"), QStringLiteral("b.tvr")});
    KessaDataSetStore store;
    store.addDataSet(QSharedPointer<KessaDataSet>::create(path));
    const QSharedPointer<KessaDataSet> dataSet = store.findDataSet(QStringLiteral("set"));
    ListingThread listing(store);
    QVERIFY(listing.valid());
    QList<QStringList> seen;
    connect(&store, QOverload<QSharedPointer<KessaDataSet>>::of(&KessaDataSetStore::storeChanged), this,
            [&](QSharedPointer<KessaDataSet> d) { seen.append(sortedFileNames(d)); });

    QVERIFY(writeFile(path + QStringLiteral("/x.tvr")));
    store.refreshInBackground();
    listing.waitForListings(); // it found a, b and x; the store has not taken it yet
    QVERIFY(QFile::remove(path + QStringLiteral("/a.tvr")));
    QVERIFY(writeFile(path + QStringLiteral("/c.tvr")));
    const QStringList newest{"b.tvr", "c.tvr", "x.tvr"};
    if (readByHand) {
        store.refresh();
        QCOMPARE(seen, QList<QStringList>{newest});
    } else {
        store.refreshInBackground();
    }
    listing.settle();
    QCOMPARE(seen, QList<QStringList>{newest});
    QCOMPARE(sortedFileNames(dataSet), newest);
}

void tst_KessaDataSetStore::closingDuringListingIsSafe_data()
{
    QTest::addColumn<bool>("destroyStore");
    QTest::newRow("data set closed") << false;
    QTest::newRow("store destroyed") << true;
}

// What a listing found for a data set closed since, or for a store gone, is
// dropped; the data set keeps what it held.
void tst_KessaDataSetStore::closingDuringListingIsSafe()
{
    QFETCH(bool, destroyStore);
    QStringList names;
    for (int i = 0; i < 40; ++i)
        names.append(QStringLiteral("m%1.tvr").arg(i, 2, 10, QLatin1Char('0')));
    const QString path = folder(QStringLiteral("set"), names);
    QVERIFY(!path.isEmpty());
    auto store = std::make_unique<KessaDataSetStore>();
    const auto dataSet = QSharedPointer<KessaDataSet>::create(path);
    store->addDataSet(dataSet);
    QSignalSpy deleted(dataSet.data(), &KessaDataSet::sigMeasurementDeleted);
    QVERIFY(QFile::remove(path + QStringLiteral("/m00.tvr")));
    QVERIFY(writeFile(path + QStringLiteral("/new.tvr")));
    const QStringList before = fileNames(dataSet);
    store->refreshInBackground();
    if (destroyStore) {
        store.reset();
        QCoreApplication::processEvents();
    } else {
        ListingThread listing(*store);
        QSignalSpy changed(store.get(), QOverload<QSharedPointer<KessaDataSet>>::of(&KessaDataSetStore::storeChanged));
        listing.waitForListings();
        store->removeDataSet(dataSet);
        listing.settle();
        QCOMPARE(changed.count(), 0);
    }
    QCOMPARE(fileNames(dataSet), before);
    QCOMPARE(deleted.count(), 0);
}

void tst_KessaDataSetStore::exitDuringWaitLeavesNothing_data()
{
    QTest::addColumn<bool>("openAlready");
    QTest::newRow("first open") << false;
    QTest::newRow("open again") << true;
}

// An application exit (a logout) ends every event loop of the thread at once,
// the wait's too: the listing thread's job runs on after the waiting frame is
// gone and must find nothing of it; what it read is dropped, and no box tells
// of an empty folder.
void tst_KessaDataSetStore::exitDuringWaitLeavesNothing()
{
    QFETCH(bool, openAlready);
    const QStringList files{QStringLiteral("a.tvr"), QStringLiteral("b.tvr"), QStringLiteral("c.tvr")};
    const QString path = folder(QStringLiteral("set"), files);
    QVERIFY(!path.isEmpty());
    KessaDataSetStore store;
    if (openAlready) {
        store.addDataSet(QSharedPointer<KessaDataSet>::create(path));
        QVERIFY(writeFile(path + QStringLiteral("/d.tvr")));
    }
    QSignalSpy added(&store, &KessaDataSetStore::storeChangedAdded);
    QSignalSpy changed(&store, QOverload<QSharedPointer<KessaDataSet>>::of(&KessaDataSetStore::storeChanged));
    MessageBoxesShown boxes;
    ListingThread listing(store);
    QVERIFY(listing.valid());
    listing.hold();
    QTimer::singleShot(0, qApp, []() { QCoreApplication::exit(); });
    KessaDataSetAdder(&store, path, nullptr).doAddSilent();
    clearApplicationExit();
    listing.release();
    listing.waitForListings();
    QCoreApplication::processEvents(); // the job's end: what it holds goes
    QCOMPARE(boxes.shown, 0);
    QCOMPARE(added.count(), 0);
    QCOMPARE(changed.count(), 0);
    if (openAlready) {
        QCOMPARE(sortedFileNames(store.findDataSet(QStringLiteral("set"))), files);
        return;
    }
    QVERIFY(!store.findDataSet(QStringLiteral("set")));
    KessaDataSetAdder(&store, path, nullptr).doAddSilent();
    QCOMPARE(sortedFileNames(store.findDataSet(QStringLiteral("set"))), files);
}

void tst_KessaDataSetStore::fileWrittenDuringFirstOpenListed_data()
{
    QTest::addColumn<bool>("whileReading");
    QTest::newRow("written while the files are read") << true;
    QTest::newRow("written before the watch is set") << false;
}

// A file that arrives after the first open read the folder's names and before
// the folder is watched is in neither: it is listed all the same, within the
// time a notice takes.
void tst_KessaDataSetStore::fileWrittenDuringFirstOpenListed()
{
    QFETCH(bool, whileReading);
    QStringList names;
    for (int i = 0; i < 30; ++i)
        names.append(QStringLiteral("m%1.tvr").arg(i, 2, 10, QLatin1Char('0')));
    const QString path = folder(QStringLiteral("set"), names);
    QVERIFY(!path.isEmpty());
    const QString late = path + QStringLiteral("/late.tvr");
    KessaDataSetStore store;
    bool written = false;
    const QSharedPointer<KessaDataSet> dataSet = store.readFolder(path, [&](int, int) {
        if (whileReading && !written)
            written = writeFile(late);
    });
    if (!whileReading)
        written = writeFile(late);
    QVERIFY(written);
    QVERIFY(dataSet);
    QCOMPARE(dataSet->getMeasurementCount(), names.size());
    store.addDataSet(dataSet);
    QTRY_VERIFY_WITH_TIMEOUT(store.findMeasurement(QStringLiteral("set"), QStringLiteral("late.tvr")), 5000);
    QCOMPARE(dataSet->getMeasurementCount(), names.size() + 1);
}

void tst_KessaDataSetStore::firstOpenNamesSkippedFiles_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::addColumn<QString>("named");
    QTest::newRow("damaged file") << false << QStringLiteral(" - damaged.tvr: it is no measurement file, or a damaged one");
    // Opened without waiting for a writer, and refused: it would hold the reader.
    QTest::newRow("FIFO") << true << QStringLiteral(" - damaged.tvr: it is no regular file (a FIFO or a device)");
}

// A file that cannot be read beside readable ones is named with why, once the
// data set is open with what could be read.
void tst_KessaDataSetStore::firstOpenNamesSkippedFiles()
{
    QFETCH(bool, fifo);
    QFETCH(QString, named);
    const QString path = folder(QStringLiteral("set"), {QStringLiteral("a.tvr")});
    const QString damaged = path + QStringLiteral("/damaged.tvr");
    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(damaged).constData(), 0600), 0);
    else
        QVERIFY(writeDamaged(damaged));
    KessaDataSetStore store;
    QString text;
    bool openAtBox = false;
    ModalDialogAnswerer answerer([&](QWidget *d) {
        if (auto *box = qobject_cast<QMessageBox *>(d)) {
            text = box->text();
            openAtBox = bool(store.findDataSet(QStringLiteral("set")));
            box->button(QMessageBox::Ok)->click();
        }
    });
    KessaDataSetAdder(&store, path, nullptr).doAddSilent();
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(text, QStringLiteral("Not every file of the folder ") + path
                       + QStringLiteral(" could be read.\n\nThese files were skipped:\n") + named);
    QVERIFY(openAtBox);
    QCOMPARE(fileNames(store.findDataSet(QStringLiteral("set"))), QStringList{QStringLiteral("a.tvr")});
}

// A re-read names only the files it newly skipped, in one line, whether the
// folder's notice or a refresh set it off; the first open's are not told again.
void tst_KessaDataSetStore::rereadNamesNewlySkippedFiles()
{
    const QString path = folder(QStringLiteral("set"), {QStringLiteral("a.tvr")});
    QVERIFY(writeDamaged(path + QStringLiteral("/damaged.tvr")));
    KessaDataSetStore store;
    const auto dataSet = QSharedPointer<KessaDataSet>::create(path);
    store.addDataSet(dataSet);
    // By the name the signal spells it.
    qRegisterMetaType<QHash<QString, KessaDataSet::Failure>>("QHash<QString,KessaDataSet::Failure>");
    QSignalSpy skipped(&store, &KessaDataSetStore::filesSkipped);
    const auto lineOf = [&](int i) {
        return KessaDataSetAdder::skippedFilesLine(
            dataSet->getPath(), skipped.at(i).at(1).value<QHash<QString, KessaDataSet::Failure>>());
    };
    QVERIFY(writeDamaged(path + QStringLiteral("/b.tvr")));
    store.refresh();
    QCOMPARE(skipped.count(), 1);
    QCOMPARE(skipped.at(0).at(0).value<QSharedPointer<KessaDataSet>>(), dataSet);
    QCOMPARE(lineOf(0), QStringLiteral("Files of ") + dataSet->getPath()
                            + QStringLiteral(" skipped: b.tvr: it is no measurement file, or a damaged one"));
    store.refresh();
    QCOMPARE(skipped.count(), 1);

    QVERIFY(writeDamaged(path + QStringLiteral("/c.tvr")));
    QTRY_COMPARE_WITH_TIMEOUT(skipped.count(), 2, 5000);
    QCOMPARE(lineOf(1), QStringLiteral("Files of ") + dataSet->getPath()
                            + QStringLiteral(" skipped: c.tvr: it is no measurement file, or a damaged one"));
    QCOMPARE(fileNames(dataSet), QStringList{QStringLiteral("a.tvr")});
}

// A large data set's measurements are freed once the close has returned, a slice
// at a time, not in the call that closes it.
void tst_KessaDataSetStore::closedMeasurementsFreedAfterTheClose()
{
    QStringList names;
    for (int i = 0; i < 30; ++i)
        names.append(QStringLiteral("m%1.tvr").arg(i, 2, 10, QLatin1Char('0')));
    const QString path = folder(QStringLiteral("set"), names);
    QVERIFY(!path.isEmpty());
    KessaDataSetStore store;
    auto dataSet = QSharedPointer<KessaDataSet>::create(path);
    store.addDataSet(dataSet);
    QList<QPointer<KessaPCMeasurement>> measurements;
    for (const QSharedPointer<KessaPCMeasurement> &measurement : dataSet->getMeasurements())
        measurements.append(measurement.data());
    QCOMPARE(measurements.size(), 30);
    store.removeDataSet(dataSet);
    dataSet.reset();
    QVERIFY(std::all_of(measurements.cbegin(), measurements.cend(), [](const auto &m) { return !m.isNull(); }));
    QTRY_VERIFY(std::all_of(measurements.cbegin(), measurements.cend(), [](const auto &m) { return m.isNull(); }));
}

KESSA_TEST_MAIN(tst_KessaDataSetStore)
#include "tst_kessadatasetstore.moc"
