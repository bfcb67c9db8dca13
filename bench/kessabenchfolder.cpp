#include "kessabenchfolder.h"

#include "kessabenchreport.h"
#include "kessabenchtimer.h"
#include "kessasyntheticmeasurement.h"

#include "kessadataset.h"
#include "kessadatasetadder.h"
#include "kessadatasetlist.h"
#include "kessadatasetstore.h"
#include "kessafile.h"
#include "kessamachinetreemodel.h"
#include "kessamachinetreeselectionmodel.h"
#include "kessamainwindow.h"
#include "kessameasurementprotobufreader.h"
#include "kessapcdataprovider.h"
#include "kessapcmeasurement.h"
#include "temporarysettings.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <unistd.h>

namespace {

// Distinct files of the realistic mix, copied under all the folder's names.
const int kDistinctFiles = 20;
const int kShapeSamples = 2000;
// The event loop is left for quiet once nothing but the stall probe has run
// for this long after the tree changed.
const int kQuietMs = 300;
const int kProbeMs = 5;
const double kStallGoalMs = 200.0;
// Closing a large data set frees its measurements; the window may not stop
// longer than this meanwhile.
const double kCloseStallGoalMs = 100.0;
// The first open's folders: a large one, and a small one with a large file
// that is no measurement.
const int kFirstOpenFiles = 20000;
const int kSmallFolderFiles = 8;
const qint64 kLargeFileBytes = 200LL * 1024 * 1024;

double msSince(const QElapsedTimer &clock)
{
    return clock.nsecsElapsed() / 1e6;
}

KessaBenchTimer::Figure figureOf(const QList<double> &rounds)
{
    KessaBenchTimer::Figure f;
    f.rounds = rounds;
    f.median = KessaBenchTimer::median(rounds);
    f.fastest = *std::min_element(rounds.cbegin(), rounds.cend());
    f.slowest = *std::max_element(rounds.cbegin(), rounds.cend());
    return f;
}

// A timer of the GUI thread that ticks every few milliseconds from start():
// the longest it came late is the longest the event loop did not come back.
class StallProbe
{
public:
    StallProbe()
    {
        m_timer.setInterval(kProbeMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            const double now = sinceStart();
            m_longest = std::max(m_longest, now - m_lastTick - kProbeMs);
            m_lastTick = now;
        });
    }

    void start()
    {
        m_clock.start();
        m_lastTick = 0.0;
        m_longest = 0.0;
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    bool started() const { return m_clock.isValid(); }
    double sinceStart() const { return msSince(m_clock); }
    double longest() const { return m_longest; }
    const QObject *timer() const { return &m_timer; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_lastTick = 0.0;
    double m_longest = 0.0;
};

// What one change on disk sets off, in milliseconds since the change: the
// store's first folder notice, its debounce timer firing, the model updated
// and the end of the last event handled for it; and the longest time the
// event loop did not come back.
struct Change
{
    double notice = -1.0;
    double lastNotice = -1.0;
    double fired = -1.0;
    double updated = -1.0;
    double done = -1.0;
    double stall = 0.0;

    // From the change to the tree updated, the debounce left out.
    double ours() const { return notice + (done - fired); }
    double debounce() const { return fired - lastNotice; }
    // From the store's timer to the model updated: the folder listed and the
    // file read on the store's thread, then taken on the GUI thread.
    double reread() const { return updated - fired; }
};

// Follows one change through the store's watcher and timer (found among its
// children: the bench times the real path without a hook of its own) and
// every event the application handles.
class ChangeProbe : public QObject
{
public:
    explicit ChangeProbe(KessaDataSetStore &store)
        : m_watcher(store.findChild<QFileSystemWatcher *>())
        , m_debounce(debounceTimer(store))
    {
        const auto noticed = [this]() {
            const double now = m_probe.sinceStart();
            if (m_change.notice < 0.0)
                m_change.notice = now;
            m_change.lastNotice = now;
        };
        if (m_watcher) {
            connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, noticed);
            connect(m_watcher, &QFileSystemWatcher::fileChanged, this, noticed);
        }
        connect(&store, QOverload<QSharedPointer<KessaDataSet>>::of(&KessaDataSetStore::storeChanged), this,
                [this]() { m_change.updated = m_probe.sinceStart(); });
        if (m_debounce)
            m_debounce->installEventFilter(this);
        qApp->installEventFilter(this);
    }

    ~ChangeProbe() override { qApp->removeEventFilter(this); }

    bool valid() const { return m_watcher && m_debounce; }

    // Makes the change and runs the event loop until the tree is updated and
    // the loop has been quiet for a while.
    Change follow(const std::function<void()> &change)
    {
        m_change = Change();
        // The change is another program's write: the clock starts when it is
        // on disk, so that a slow disk counts neither as our time nor as a stall.
        change();
        m_probe.start();
        double lastWork = 0.0;
        while (m_probe.sinceStart() < 20000.0) {
            m_worked = false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            const double now = m_probe.sinceStart();
            if (m_worked)
                lastWork = now;
            if (m_change.updated >= 0.0 && now - std::max(lastWork, m_change.updated) > kQuietMs)
                break;
        }
        m_probe.stop();
        m_change.stall = m_probe.longest();
        m_change.done = std::max(lastWork, m_change.updated);
        return m_change;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_debounce && event->type() == QEvent::Timer && m_change.fired < 0.0)
            m_change.fired = m_probe.sinceStart();
        // Work done for the change, after the tree changed: the view's layout,
        // the column sized later, the paints.
        if (m_change.updated >= 0.0 && watched != m_probe.timer() && watched != this)
            m_worked = true;
        return false;
    }

private:
    // The single-shot timer of the longest interval: the one that waits for
    // the end of a burst of notices.
    static QTimer *debounceTimer(const KessaDataSetStore &store)
    {
        QTimer *found = nullptr;
        for (QTimer *timer : store.findChildren<QTimer *>()) {
            if (timer->isSingleShot() && (!found || timer->interval() > found->interval()))
                found = timer;
        }
        return found;
    }

    QFileSystemWatcher *m_watcher;
    QTimer *m_debounce;
    StallProbe m_probe;
    bool m_worked = false;
    Change m_change;
};

// Anything the application handles but the probe's own timer.
class Activity : public QObject
{
public:
    explicit Activity(const StallProbe &probe) : m_probe(probe.timer()) { qApp->installEventFilter(this); }
    ~Activity() override { qApp->removeEventFilter(this); }

    bool worked = false;

    bool eventFilter(QObject *watched, QEvent *) override
    {
        if (watched != m_probe)
            worked = true;
        return false;
    }

private:
    const QObject *m_probe;
};

// A first open as the user makes it: the folder picked in the folder dialog
// and Open pressed; timed from the press until the tree shows the folder and
// the event loop has been quiet for a while, with the longest time a timer of
// the GUI thread came late meanwhile.
struct FirstOpen
{
    double ms = -1.0;
    double stall = 0.0;
    int rows = -1;
};

FirstOpen openAsTheUser(KessaDataSetStore &store, KessaMachineTreeModel &model, QWidget &panel,
                        const QString &folder)
{
    FirstOpen open;
    StallProbe probe;
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *buttons = dialog ? dialog->findChild<QDialogButtonBox *>() : nullptr;
        QPushButton *openButton = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
        if (!openButton)
            return;
        // selectFile() leaves the name box alone while it has the focus, and
        // Open would then take the folder shown: the name is typed as a user
        // would, and Open pressed once the dialog holds the folder.
        dialog->selectFile(folder);
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(QFileInfo(folder).fileName());
        const QStringList chosen = dialog->selectedFiles();
        if (chosen.size() != 1 || QFileInfo(chosen.first()) != QFileInfo(folder))
            return;
        user.stop();
        probe.start();
        openButton->click();
    });
    user.start();
    // The box that names the files it skipped comes once the tree shows the
    // folder; the user reads it and presses OK.
    QTimer reader;
    reader.setInterval(10);
    QObject::connect(&reader, &QTimer::timeout, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->button(QMessageBox::Ok))
            box->button(QMessageBox::Ok)->click();
    });
    reader.start();
    KessaDataSetAdder adder(&store, QFileInfo(folder).absolutePath(), &panel);
    adder.doAdd();
    reader.stop();
    if (!probe.started())
        return open;
    Activity activity(probe);
    double lastWork = probe.sinceStart();
    while (probe.sinceStart() < 120000.0) {
        activity.worked = false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double now = probe.sinceStart();
        if (activity.worked)
            lastWork = now;
        else if (now - lastWork > kQuietMs)
            break;
    }
    probe.stop();
    open.stall = probe.longest();
    open.ms = lastWork;
    const QString name = QDir(folder).dirName();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        if (index.data().toString() == name)
            open.rows = model.rowCount(index);
    }
    return open;
}

// Runs the event loop until every object is gone, at most the given time.
bool waitUntilFreed(const QList<QPointer<QObject>> &objects, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The store frees from the end of its list.
    int alive = objects.size();
    for (;;) {
        while (alive > 0 && objects.at(alive - 1).isNull())
            --alive;
        if (alive == 0 || clock.elapsed() >= timeoutMs)
            return alive == 0;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
}

QList<QPointer<QObject>> measurementsOf(const QSharedPointer<KessaDataSet> &dataSet)
{
    QList<QPointer<QObject>> objects;
    for (const QSharedPointer<KessaPCMeasurement> &measurement : dataSet->getMeasurements())
        objects.append(measurement.data());
    return objects;
}

// Closes the data set again, untimed, and waits until its measurements are
// freed, so that their slices do not run into the next timing.
void closeDataSet(KessaDataSetStore &store, const QString &folder)
{
    QList<QPointer<QObject>> measurements;
    if (const QSharedPointer<KessaDataSet> dataSet = store.findDataSetOfFolder(folder)) {
        measurements = measurementsOf(dataSet);
        store.removeDataSet(dataSet);
    }
    waitUntilFreed(measurements, 60000);
}

// A close as the user makes it in the main window: the data set's row
// selected in the panel and its close button clicked; from the click until
// every measurement of it is freed and the event loop has been quiet for a
// while, with the longest time a timer of the GUI thread came late meanwhile.
struct Closing
{
    double ms = -1.0;
    double stall = 0.0;
    int measurements = 0;
};

Closing closeInTheWindow(const QString &folder)
{
    Closing closing;
    TemporarySettings settings;
    KessaMainWindow window;
    window.resize(1600, 900);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return closing;
    window.openMeasurementsDataset({folder});
    KessaPCDataProvider *data = window.dataProvider();
    // Held only while their pointers are taken: the data set holds them all.
    QList<QPointer<QObject>> measurements;
    if (const QSharedPointer<KessaDataSet> dataSet = data->getDataSetStore()->findDataSetOfFolder(folder))
        measurements = measurementsOf(dataSet);
    closing.measurements = measurements.size();
    auto *list = window.findChild<KessaDatasetList *>();
    auto *closeButton = list ? list->findChild<QToolButton *>(QStringLiteral("btnClose")) : nullptr;
    if (measurements.isEmpty() || !closeButton)
        return closing;
    KessaMachineTreeModel *tree = data->getMachineTreeModel();
    data->getMachineTreeSelectionModel()->select(tree->index(0, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QApplication::processEvents();
    if (!closeButton->isEnabled())
        return closing;

    StallProbe probe;
    probe.start();
    // Clicked from the event loop, so that the probe sees the click's own work.
    QTimer::singleShot(0, closeButton, [closeButton]() { QTest::mouseClick(closeButton, Qt::LeftButton); });
    Activity activity(probe);
    double freed = -1.0;
    double lastWork = 0.0;
    while (probe.sinceStart() < 120000.0) {
        activity.worked = false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double now = probe.sinceStart();
        if (activity.worked)
            lastWork = now;
        if (freed < 0.0 && waitUntilFreed(measurements, 0))
            freed = now;
        // The window's own timers may never let it be quiet: a while after the
        // last measurement went is enough to see what the close left behind.
        if (freed >= 0.0 && (now - lastWork > kQuietMs || now - freed > 5 * kQuietMs))
            break;
    }
    probe.stop();
    closing.stall = probe.longest();
    closing.ms = freed;
    return closing;
}

// Links to the distinct files, copies where the disk has no links: the open
// reads each as a file of its own.
bool fillFolder(const QString &folder, const QStringList &distinct, int files)
{
    QDir().mkpath(folder);
    for (int i = 0; i < files; ++i) {
        const QString source = distinct.at(i % distinct.size());
        const QString target = QDir(folder).filePath(QStringLiteral("f%1.tvr").arg(i, 5, 10, QLatin1Char('0')));
        if (::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0
            && !QFile::copy(source, target))
            return false;
    }
    return true;
}

// A file of the measurements' suffix that holds no measurement: bytes of no
// meaning, as a file copied in by mistake.
bool writeLargeFile(const QString &path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1024 * 1024, Qt::Uninitialized);
    QRandomGenerator random(1);
    random.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / int(sizeof(quint32)));
    for (qint64 written = 0; written < bytes; written += block.size()) {
        if (file.write(block) != block.size())
            return false;
    }
    return true;
}

// Writes the file beside the folder and renames it in, over a file of the
// name if there is one: the folder sees it whole, as after a safe save.
bool placeFile(const QString &source, const QString &staging, const QString &target)
{
    QFile::remove(staging);
    if (!QFile::copy(source, staging))
        return false;
    return std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(target).constData()) == 0;
}

double referenceMs(const QString &folder, const QString &changedFile, int &listed)
{
    QElapsedTimer clock;
    clock.start();
    listed = KessaDataSet::listMeasurementFiles(folder).size();
    KessaMeasurementProtoBufReader reader(changedFile);
    const QSharedPointer<KessaFile> file = reader.readMeasurementFile();
    return file ? msSince(clock) : 0.0;
}

} // namespace

bool KessaBenchFolder::run(const QString &workFolder, int files, int rounds)
{
    QLoggingCategory::setFilterRules(QStringLiteral("kessa.pc.debug=false"));
    const QDir work(workFolder);
    const QString parent = work.filePath(QStringLiteral("bigfolder"));
    const QString folder = QDir(parent).filePath(QStringLiteral("measurements"));
    const QString sources = work.filePath(QStringLiteral("bigfolder-sources"));
    const QString staging = work.filePath(QStringLiteral("bigfolder-staging.tmp"));
    QDir(parent).removeRecursively();
    QDir(sources).removeRecursively();
    const QStringList distinct = KessaSyntheticMeasurement::writeFolder(sources, kDistinctFiles, kShapeSamples);
    QDir().mkpath(folder);
    bool written = distinct.size() == kDistinctFiles;
    auto fileName = [&](int i) { return QDir(folder).filePath(QStringLiteral("m%1.tvr").arg(i, 5, 10, QLatin1Char('0'))); };
    for (int i = 0; written && i < files; ++i)
        written = QFile::copy(distinct.at(i % kDistinctFiles), fileName(i));
    if (!written) {
        std::fprintf(stderr, "writing the inputs failed\n");
        return false;
    }

    KessaDataSetStore store;
    KessaMachineTreeModel model;
    auto *selection = new KessaMachineTreeSelectionModel(&model);
    // As the data provider wires them.
    QObject::connect(&store, &KessaDataSetStore::storeChangedAdded, &model, &KessaMachineTreeModel::addDataSet);
    QObject::connect(&store, &KessaDataSetStore::storeChangedRemoved, &model, &KessaMachineTreeModel::removeDataSet);
    QObject::connect(&store, QOverload<>::of(&KessaDataSetStore::storeChanged), &model,
                     &KessaMachineTreeModel::refresh);
    QObject::connect(&store, QOverload<QSharedPointer<KessaDataSet>>::of(&KessaDataSetStore::storeChanged), &model,
                     &KessaMachineTreeModel::updateDataSet);
    QAction open, close, plot, remove, deleteFile;
    KessaDatasetList panel(&model, &open, &close, &plot, &remove, &deleteFile);
    panel.setSelectionModel(selection);
    // The dock of a 1600 x 900 main window.
    panel.resize(300, 820);
    panel.show();
    QApplication::processEvents();

    ChangeProbe probe(store);
    if (!probe.valid()) {
        std::fprintf(stderr, "the store has no watcher or timer to follow\n");
        return false;
    }
    // The first opens: the large folder, the small one with the large file,
    // then the folder the changes are made in.
    const QString large = work.filePath(QStringLiteral("firstopen/large"));
    const QString small = work.filePath(QStringLiteral("firstopen/small"));
    QDir(work.filePath(QStringLiteral("firstopen"))).removeRecursively();
    if (!fillFolder(large, distinct, kFirstOpenFiles) || !fillFolder(small, distinct, kSmallFolderFiles)
        || !writeLargeFile(QDir(small).filePath(QStringLiteral("large.tvr")), kLargeFileBytes)) {
        std::fprintf(stderr, "writing the inputs failed\n");
        return false;
    }
    const FirstOpen openLarge = openAsTheUser(store, model, panel, large);
    // Picked again while it is open: the open folders are read again.
    const FirstOpen againLarge = openAsTheUser(store, model, panel, large);
    closeDataSet(store, large);
    const Closing closeLarge = closeInTheWindow(large);
    const FirstOpen openSmall = openAsTheUser(store, model, panel, small);
    closeDataSet(store, small);
    QDir(work.filePath(QStringLiteral("firstopen"))).removeRecursively();
    const FirstOpen openBig = openAsTheUser(store, model, panel, folder);
    if (openLarge.rows != kFirstOpenFiles || againLarge.rows != kFirstOpenFiles || openSmall.rows != kSmallFolderFiles || openBig.rows != files) {
        std::fprintf(stderr, "an open did not show the folder's files (%d, %d, %d, %d)\n", openLarge.rows,
                     againLarge.rows, openSmall.rows, openBig.rows);
        return false;
    }

    auto *view = panel.findChild<QTreeView *>();
    const QModelIndex setIndex = model.index(0, 0);
    QList<double> added, deleted, saved, refAdded, refDeleted, refSaved, debounce, rereads, stalls;
    bool consistent = view && view->isExpanded(setIndex);
    int listed = 0;
    for (int round = 0; round < rounds && consistent; ++round) {
        const QString newFile = QDir(folder).filePath(QStringLiteral("new%1.tvr").arg(round));
        const QString source = distinct.at(round % kDistinctFiles);
        const Change add = probe.follow([&]() { placeFile(source, staging, newFile); });
        refAdded.append(referenceMs(folder, newFile, listed));
        consistent &= model.rowCount(setIndex) == files + 1 && listed == files + 1;

        const QString gone = fileName((round * 997) % files);
        refDeleted.append(referenceMs(folder, gone, listed));
        const Change del = probe.follow([&]() { QFile::remove(gone); });
        consistent &= model.rowCount(setIndex) == files;
        // Back again for the next round, untimed.
        probe.follow([&]() { placeFile(source, staging, gone); });

        const QString resaved = fileName((round * 1499 + 500) % files);
        const Change save = probe.follow([&]() { placeFile(source, staging, resaved); });
        refSaved.append(referenceMs(folder, resaved, listed));
        consistent &= model.rowCount(setIndex) == files + 1;

        probe.follow([&]() { QFile::remove(newFile); });
        consistent &= model.rowCount(setIndex) == files;

        added.append(add.ours());
        deleted.append(del.ours());
        saved.append(save.ours());
        for (const Change &c : {add, del, save}) {
            debounce.append(c.debounce());
            rereads.append(c.reread());
            stalls.append(c.stall);
        }
    }
    if (!consistent) {
        std::fprintf(stderr, "the tree did not follow the folder\n");
        return false;
    }

    KessaBenchReport::heading(QStringLiteral("Big folder: one file changed in an open folder of %1 files, "
                                             "shown in the data-set panel (300 x 820)")
                                  .arg(files));
    KessaBenchReport::figure(QStringLiteral("first open of the folder, for information"), openBig.ms);
    KessaBenchReport::figure(QStringLiteral("ours: a file added, to the tree updated"), figureOf(added));
    KessaBenchReport::figure(QStringLiteral("reference: listing the folder, reading the file"), figureOf(refAdded));
    KessaBenchReport::figure(QStringLiteral("ours: a file deleted, to the tree updated"), figureOf(deleted));
    KessaBenchReport::figure(QStringLiteral("reference: listing the folder, reading the file"), figureOf(refDeleted));
    KessaBenchReport::figure(QStringLiteral("ours: a file saved, to the tree updated"), figureOf(saved));
    KessaBenchReport::figure(QStringLiteral("reference: listing the folder, reading the file"), figureOf(refSaved));
    KessaBenchReport::figure(QStringLiteral("apart: the store's debounce after the last notice"), figureOf(debounce));
    KessaBenchReport::figure(QStringLiteral("of ours: the store's timer to the model updated"), figureOf(rereads));
    const KessaBenchTimer::Figure stall = figureOf(stalls);
    KessaBenchReport::figure(QStringLiteral("longest stall of the event loop, each change"), stall);
    bool met = KessaBenchReport::ratio(QStringLiteral("added / reference"), figureOf(added).median,
                                       figureOf(refAdded).median, 2.0);
    met &= KessaBenchReport::ratio(QStringLiteral("deleted / reference"), figureOf(deleted).median,
                                   figureOf(refDeleted).median, 2.0);
    met &= KessaBenchReport::ratio(QStringLiteral("saved / reference"), figureOf(saved).median,
                                   figureOf(refSaved).median, 2.0);
    bool stallMet = stall.slowest <= kStallGoalMs;
    KessaBenchReport::note(QStringLiteral("longest stall %1 ms, goal <= %2 ms  %3")
                               .arg(stall.slowest, 0, 'f', 1)
                               .arg(kStallGoalMs, 0, 'f', 0)
                               .arg(stallMet ? "met" : "MISSED"));
    const struct {
        QString what;
        FirstOpen open;
    } opens[] = {
        {QStringLiteral("%1 files").arg(kFirstOpenFiles), openLarge},
        {QStringLiteral("%1 files and one of %2 that is no measurement")
             .arg(kSmallFolderFiles)
             .arg(KessaBenchReport::megabytes(kLargeFileBytes)),
         openSmall},
        {QStringLiteral("this folder's %1 files").arg(files), openBig},
    };
    for (const auto &first : opens) {
        const bool firstMet = first.open.stall <= kStallGoalMs;
        KessaBenchReport::note(QStringLiteral("first open of %1, picked in the folder dialog: %2 ms to the tree "
                                              "shown, longest stall %3 ms, goal <= %4 ms  %5")
                                   .arg(first.what)
                                   .arg(first.open.ms, 0, 'f', 0)
                                   .arg(first.open.stall, 0, 'f', 1)
                                   .arg(kStallGoalMs, 0, 'f', 0)
                                   .arg(firstMet ? "met" : "MISSED"));
        stallMet &= firstMet;
    }
    const bool againMet = againLarge.stall <= kStallGoalMs;
    KessaBenchReport::note(QStringLiteral("the open folder of %1 files picked again: %2 ms to the tree read again, "
                                          "longest stall %3 ms, goal <= %4 ms  %5")
                               .arg(kFirstOpenFiles)
                               .arg(againLarge.ms, 0, 'f', 0)
                               .arg(againLarge.stall, 0, 'f', 1)
                               .arg(kStallGoalMs, 0, 'f', 0)
                               .arg(againMet ? "met" : "MISSED"));
    stallMet &= againMet;
    const bool closeMet = closeLarge.measurements == kFirstOpenFiles && closeLarge.ms >= 0.0
        && closeLarge.stall <= kCloseStallGoalMs;
    KessaBenchReport::note(QStringLiteral("the open data set of %1 files closed in the main window: %2 ms to its "
                                          "%3 measurements freed, longest stall %4 ms, goal <= %5 ms  %6")
                               .arg(kFirstOpenFiles)
                               .arg(closeLarge.ms, 0, 'f', 0)
                               .arg(closeLarge.measurements)
                               .arg(closeLarge.stall, 0, 'f', 1)
                               .arg(kCloseStallGoalMs, 0, 'f', 0)
                               .arg(closeMet ? "met" : "MISSED"));
    stallMet &= closeMet;
    QDir(parent).removeRecursively();
    QDir(sources).removeRecursively();
    return met && stallMet;
}
