/*
 * Drives a complete KessaMainWindow through its actions, dialogs and panels and checks three
 * things afterwards: what the window shows, what its stores hold and what is on disk. A typical
 * case writes measurement files into a temporary folder, opens that folder as a data set, plots a
 * measurement, marks it changed and triggers an action. Modal dialogs block the triggering call,
 * so a ModalDialogAnswerer is constructed first and answers them from inside that call. Results
 * are judged by the recorded dialog titles and texts, by a new reader on the file and by the plot
 * store's dirty flags. Settings, volumes, data folder and window are set up anew for each data
 * row, and settings a window reads while it is built must be written before makeWindow().
 */
#include "kessamainwindow.h"

#include "kessaimportovrfiledialog.h"
#include "kessainfoframe.h"
#include "kessapccreatenewmeasurementdialog.h"

#include "kessalanguagemanager.h"
#include "kessapclanguagesettings.h"
#include "kessalocaleunits.h"
#include "kessamachinetreemodel.h"
#include "kessamachinetreeselectionmodel.h"
#include "kessameasurementadder.h"
#include "kessamainframe.h"
#include "kessapcactionprovider.h"
#include "kessapcdataprovider.h"
#include "kessapclinearplot.h"
#include "kessapcmeasurement.h"
#include "kessapcplotmeasurementssummary.h"
#include <kessapcsettingkeys.h>
#include "kessapcunitsettings.h"
#include "kessapcpolarplot.h"
#include "kessapcwidgetprovider.h"
#include "kessaplotmeasurement.h"
#include "kessaplotrawsample.h"
#include "kessaselectedmeasurementsstore.h"
#include "kessaseriespcrawreading.h"
#include "kessadataset.h"
#include "kessadatasetadder.h"
#include "kessadatasetstore.h"
#include "kessafoldermount.h"
#include "kessameasurementvaluesmodel.h"
#include "kessapcvaluesview.h"
#include "kessaselectedmeasurementsmodelvisibility.h"

#include "../data/measurementfixture.h"
#include "exposedwidget.h"
#include "fifobound.h"
#include "kessatest.h"
#include "modaldialoganswerer.h"
#include "temporarymount.h"
#include "temporarysettings.h"

#include <volumeinfo.h>

#include <fnlocaleunits.h>
#include <fnwplotzoomeradvanced.h>
#include <fnwpointtopolarseriesdataadapter.h>
#include <kessabardata.h>
#include <kessafile.h>
#include <kessameasurementprotobufreader.h>
#include <kessanativefilename.h>

#include <qwt_plot_curve.h>
#include <qwt_polar_curve.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QFileDialog>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Separators come out as "|", so an expected list pins the grouping of a menu as well as the texts
// and order of its entries. The menu must not be null.
QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

// A title's position in the result is its tab index, so callers look pages up with indexOf() and
// pass that to setCurrentIndex(). Fixed indexes would go wrong once a VTIR measurement is plotted:
// its tab takes index 2 and "Chart" moves from 2 to 3.
QStringList tabTitles(const QTabWidget *tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// Everything in the folder, hidden files and the save's temporary ones included.
QStringList entriesOf(const QString &folder)
{
    // QDir::System brings in FIFOs and other special files on Unix, and leaving out "." and ".."
    // makes an empty folder give an empty list. A folder that does not exist gives an empty list
    // too, so callers that need the folder itself check for it separately.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// Eight bars with VTIR switched on and a span of 3, which is what makes the window add its VTIR
// tab when the measurement is plotted. A plain fixture::commutator() leaves the tab out.
KessaMeasurement vtirCommutator()
{
    KessaMeasurement m = fixture::commutator({10, 20, 30, 40, 50, 60, 70, 80});
    m.commutatorDetails.vtirEnabled = true;
    m.commutatorDetails.vtirSpan = 3;
    return m;
}

// Every event that reaches a widget on a page of the tabs other than the current
// one, by receiver class and event type.
class HiddenTabEvents : public QObject
{
public:
    // Only the widgets of within, when given.
    explicit HiddenTabEvents(QTabWidget *tabs, QWidget *within = nullptr)
        : m_tabs(tabs)
        , m_within(within)
    {
        // Installed on the application and not on single widgets, the filter sees an event before
        // its receiver does, whichever page the receiver is on. Several counters can be installed
        // at once, because each lets the event pass on.
        qApp->installEventFilter(this);
    }

    // Ends the filtering with the counter's scope, so events delivered later in the case no longer
    // pass through it.
    ~HiddenTabEvents() override { qApp->removeEventFilter(this); }

    // Returns false on each path, so the counter only watches: the receiver still gets the event
    // and the window behaves as it would without it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        // Receivers that are no widgets, such as windows and timers' objects, are left out, as
        // they sit on no tab page. The comparison with m_within itself is needed because
        // isAncestorOf() is false for a widget and itself.
        if (!m_counting || !widget || (m_within && widget != m_within && !m_within->isAncestorOf(widget)))
            return false;
        // The current page is asked for at each event rather than remembered, so the answer stays
        // right if the tab changes while counting is on.
        for (int page = 0; page < m_tabs->count(); ++page) {
            QWidget *tab = m_tabs->widget(page);
            // The page widget itself counts as well as its descendants. A widget lies on one page
            // at most, so the first hit ends the search and an event is recorded once.
            if (page != m_tabs->currentIndex() && (widget == tab || tab->isAncestorOf(widget))) {
                // An entry is the class name followed by the numeric QEvent type, for example
                // "QTableView 76" for a layout request. The entries go straight into the failure
                // message, where they tell which widget was disturbed and by what.
                m_seen.append(QStringLiteral("%1 %2").arg(QLatin1String(widget->metaObject()->className())).arg(int(event->type())));
                break;
            }
        }
        return false;
    }

    // Counting is off after construction, and callers switch it on just around the step they
    // measure. Events of the set-up and of later tab changes thus stay out of the list. Switching
    // it off keeps what was collected; nothing empties the list.
    void setCounting(bool counting) { m_counting = counting; }
    QStringList seen() const { return m_seen; }

private:
    // Not owned: the tabs and the widget in m_within belong to the window and must outlive the
    // counter while it is counting.
    QTabWidget *m_tabs;
    QWidget *m_within;
    bool m_counting = false;
    QStringList m_seen;
};

} // namespace

// Qt Test runs each private slot as a case, and a slot with a "_data" twin once for each of that
// twin's rows. init() and cleanup() are run around each row, not once per case, so no row sees the
// settings, files or window of the row before.
class tst_KessaMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void unitSystemFromSettings_data();
    void unitSystemFromSettings();
    void lineThicknessFromSettings_data();
    void lineThicknessFromSettings();
    void importDirCheckedAfterPolish_data();
    void importDirCheckedAfterPolish();
    void menusDocksToolBarAndTabs();
    void plottingVtirMeasurementShowsVtirTab();
    void removingEveryBarLeavesNoOldResults();
    void saveWritesANameOfNoUtf8UnderItsOwnBytes_data();
    void saveWritesANameOfNoUtf8UnderItsOwnBytes();
    void printReportRunsThePrinterDialog();
    void unitActionsMoveTheCheckMark();
    void unitSwitchReadsOnceAndReplotsEachPlotOnce();
    void chartMouseReachesNoHiddenTab();
    void rotationReachesNoHiddenInfoOrSummary();
    void closingAsksForChangedMeasurements_data();
    void closingAsksForChangedMeasurements();
    void lineThicknessPreviewedAndCancelled_data();
    void lineThicknessPreviewedAndCancelled();
    void exitAsksLikeClosing_data();
    void exitAsksLikeClosing();
    void languageRestartAsksLikeClosing_data();
    void languageRestartAsksLikeClosing();
    void removalQuestionMayKeepTheEdit_data();
    void removalQuestionMayKeepTheEdit();
    void removalSaveAsksBeforeOverwritingAnotherWrite_data();
    void removalSaveAsksBeforeOverwritingAnotherWrite();
    void saveAfterTheDriveWentAway_data();
    void saveAfterTheDriveWentAway();
    void saveFailureNamesItsReason_data();
    void saveFailureNamesItsReason();
    void saveOntoAnotherDriveAtTheSamePlace();
    void saveAsOntoADriveThatWentAway_data();
    void saveAsOntoADriveThatWentAway();
    void newMeasurementOntoADriveThatWentAway();
    void importOntoADriveThatWentAway();
    void dataSetCloseNamesEachChangedMeasurement_data();
    void dataSetCloseNamesEachChangedMeasurement();
    void cancelledImportSkipsOnlyThatFile();
    void newMeasurementIsPlottedAlone_data();
    void newMeasurementIsPlottedAlone();
    void replacedFileShowsItsNewContent_data();
    void replacedFileShowsItsNewContent();
    void failedImportKeepsFilesItDidNotWrite();
    void replaceQuestionNamesTheChangedMeasurement_data();
    void replaceQuestionNamesTheChangedMeasurement();
    void cancelledSaveAsReportsNothing_data();
    void cancelledSaveAsReportsNothing();
    void newMeasurementInFolderOpenThroughLink();
    void refusedValueSaysWhy();
    void typedValueRoundedOnce_data();
    void typedValueRoundedOnce();
    void numbersInTheProgramsLanguage_data();
    void numbersInTheProgramsLanguage();
    void germanMenusAndTabsAfterRestart();
    void deleteRemovesTheFileOfItsOwnBytes_data();
    void deleteRemovesTheFileOfItsOwnBytes();
    void deleteAfterTheDriveWentAway_data();
    void deleteAfterTheDriveWentAway();
    void saveAsksAboutARewriteWithItsTimesPutBack();
    void saveSaysWhatNowStandsInTheFilesPlace_data();
    void saveSaysWhatNowStandsInTheFilesPlace();
    void fifoSwappedInDuringTheFirstOpenIsNamed();

private:
    // Declared outside the slots section because Qt Test would otherwise run these helpers as
    // cases. A failed QVERIFY or QCOMPARE inside a helper returns from the helper only. Callers
    // that cannot go on then ask QTest::currentTestFailed() or check the result they were given.
    void makeWindow();
    QString writeDataSet(const KessaMeasurement &measurement);
    void plotFirstMeasurement();
    QTableView *valuesTable() const;
    void removeLastBar(QTableView *table);
    QModelIndex treeItem(const QString &fileName) const;
    void selectFirstPlotted();
    QString showChangedMeasurement(const QDateTime &modified, bool writable, const QString &remark);
    void importLegacyFile(const QString &path);
    QString importRotor(QStringList *files);
    QSharedPointer<KessaPlotMeasurement> plotAndEdit(const QString &dataSet, const QString &fileName);
    void installLanguage(KessaLanguageManager *manager, const QString &language);

    // Members are destroyed in reverse order, so the window would go first here as well, then the
    // data folder, then the settings. cleanup() takes the same order.
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<KessaMainWindow> m_window;
};

// Builds no window: many cases must write settings or files first, because the window reads
// settings while it is constructed. They call makeWindow() when these are in place.
void tst_KessaMainWindow::init()
{
    m_settings = std::make_unique<TemporarySettings>();
    m_data = std::make_unique<QTemporaryDir>();
    VolumeInfo::setTestVolumes({});
    // The unit system lives in a process-wide instance that outlasts each window, so a case that
    // ended in Imperial would otherwise change the numbers of the next one.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

// Qt Test runs this after a failed row too, so nothing a case does may be relied on here. The
// window goes first, while the test volumes, the data folder and the temporary settings it worked
// with are still there.
void tst_KessaMainWindow::cleanup()
{
    m_window.reset();
    VolumeInfo::clearTestVolumes();
    m_data.reset();
    m_settings.reset();
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

// Settings and, in the language cases, the translation have to be in place before this call. A
// setting that is read during construction and written afterwards would not be seen.
void tst_KessaMainWindow::makeWindow()
{
    m_window = std::make_unique<KessaMainWindow>();
}

// The folder's name "machine" becomes the data set's name, under which the store finds the
// measurement "a.tvr". A second call in the same case writes over the same file. A failed write
// gives only a warning here; the missing measurement then shows up in the caller, for instance as
// no row in the tree. The folder is returned, not the file.
QString tst_KessaMainWindow::writeDataSet(const KessaMeasurement &measurement)
{
    const QString folder = m_data->filePath(QStringLiteral("machine"));
    QDir().mkpath(folder);
    if (!fixture::write(measurement, folder + QStringLiteral("/a.tvr")))
        qWarning("cannot write the measurement");
    return folder;
}

// A shown window plotting the one measurement of a new data set, marked changed
// (with the remark, if any), its file last modified then; with a folder in the
// file's place where a save must fail. Returns the file's path, empty on failure.
QString tst_KessaMainWindow::showChangedMeasurement(const QDateTime &modified, bool writable, const QString &remark)
{
    const QString folder = writeDataSet(fixture::commutator({10, 20, 30, 40}));
    // Dated before it is read: a file touched later is one changed on disk.
    const QString path = folder + QStringLiteral("/a.tvr");
    // An empty path tells the caller that the set-up failed. QVERIFY cannot be used here, since on
    // failure it returns without a value.
    if (!fixture::setModified(path, modified))
        return QString();
    makeWindow();
    m_window->openMeasurementsDataset({folder});
    plotFirstMeasurement();
    // plotFirstMeasurement() may have failed and returned early. value(0) then gives a null
    // pointer, where first() on an empty list would not be allowed.
    const auto plotted = m_window->dataProvider()->getSelectedMeasurementsStore()->getMeasurements().value(0);
    if (!plotted)
        return QString();
    if (!remark.isEmpty())
        plotted->getMeasurement()->remark = remark;
    // The edit is made on the measurement in memory only, so the file keeps an empty remark. That
    // difference is how callers later tell a saved file from an untouched one.
    plotted->setDirty(true, true);
    // The swap comes after opening and plotting, as the file must be readable until then. A folder
    // called "a.tvr" now occupies the path, so the measurement cannot be written there.
    if (!writable && !(QFile::remove(path) && QDir().mkpath(path)))
        return QString();
    // Callers compare isVisible() after closing, which says something only if the window was
    // visible before.
    m_window->show();
    return path;
}

// Goes the user's way: a row selected in the machine tree enables the plot action, and the action
// plots the selection. The closing check expects one measurement in total, so call it while
// nothing else is plotted. Row 0 is the newest file of the data set, as the tree lists newest
// first.
void tst_KessaMainWindow::plotFirstMeasurement()
{
    KessaPCDataProvider *data = m_window->dataProvider();
    KessaMachineTreeModel *tree = data->getMachineTreeModel();
    const QModelIndex set = tree->index(0, 0);
    QVERIFY(tree->rowCount(set) > 0);
    // The tree has two levels, data sets at the top and their measurements below. index(0, 0, set)
    // is therefore the first measurement, while index(0, 0) alone would select the data set.
    data->getMachineTreeSelectionModel()->select(tree->index(0, 0, set), QItemSelectionModel::ClearAndSelect);
    QAction *plot = m_window->actionProvider()->getPlotMeasurementAction();
    QVERIFY(plot->isEnabled());
    plot->trigger();
    QCOMPARE(data->getSelectedMeasurementsStore()->getMeasurements().size(), 1);
}

// The Values tab's table of the shown measurement's bars.
QTableView *tst_KessaMainWindow::valuesTable() const
{
    // The view is recognised by the model its table shows and not by its place among the children,
    // so a values view with some other model is passed over. Null means that no such table exists;
    // callers check for that.
    for (auto *view : m_window->findChildren<KessaPCValuesView *>()) {
        auto *candidate = view->findChild<QTableView *>();
        if (candidate && candidate->model() == m_window->dataProvider()->getValuesModel())
            return candidate;
    }
    return nullptr;
}

// Values > Remove row on the table's last row.
void tst_KessaMainWindow::removeLastBar(QTableView *table)
{
    // A failed check returns to the caller with the bar still there. A caller that loops until no
    // bar is left must therefore look at QTest::currentTestFailed() after each call, or it would
    // never end.
    QAction *remove = m_window->actionProvider()->getRemoveValuesRowAction();
    table->selectRow(table->model()->rowCount() - 1);
    QVERIFY(remove->isEnabled());
    remove->trigger();
}

// The machine tree's row of the first data set's measurement of that file name.
QModelIndex tst_KessaMainWindow::treeItem(const QString &fileName) const
{
    KessaMachineTreeModel *tree = m_window->dataProvider()->getMachineTreeModel();
    // Starts at the first measurement of the first data set and stops at one exact hit. Without a
    // hit, value(0) gives an invalid index, which callers test with isValid().
    const QModelIndexList found =
        tree->match(tree->index(0, 0, tree->index(0, 0)), Qt::DisplayRole, fileName, 1, Qt::MatchExactly);
    return found.value(0);
}

// The plot list's first row selected, as the saves take their measurements from it.
void tst_KessaMainWindow::selectFirstPlotted()
{
    // Plotting a measurement through the tree is a different selection from the one in the plot
    // list. Cases that trigger Save after showChangedMeasurement() select the plot row here first.
    QItemSelectionModel *rows = m_window->dataProvider()->getPlotListSelectionModel();
    rows->select(rows->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// An invalid QVariant means that the key is not written at all. Only the exact text "Imperial"
// selects imperial units; another case, an empty text or a missing key ends in metric.
void tst_KessaMainWindow::unitSystemFromSettings_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("imperial");
    QTest::newRow("absent") << QVariant() << false;
    QTest::newRow("Imperial") << QVariant(QStringLiteral("Imperial")) << true;
    QTest::newRow("lower case") << QVariant(QStringLiteral("imperial")) << false;
    QTest::newRow("empty") << QVariant(QString()) << false;
    QTest::newRow("Metric") << QVariant(QStringLiteral("Metric")) << false;
}

void tst_KessaMainWindow::unitSystemFromSettings()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, imperial);
    // Starts from the opposite of the expected system, so a window that ignored the setting would
    // fail in each row instead of passing by accident in half of them.
    KessaLocaleUnits::instance()->setUnitSystem(imperial ? KessaLocaleUnits::Metric : KessaLocaleUnits::Imperial);
    if (stored.isValid())
        kessaWriteSetting(kDefaultUnitsKey, stored);
    makeWindow();
    QCOMPARE(KessaLocaleUnits::instance()->unitSystem() == KessaLocaleUnits::Imperial, imperial);
    // Both marks are compared, as one action being checked does not show that the other one is
    // not.
    QCOMPARE(m_window->actionProvider()->getImperialAction()->isChecked(), imperial);
    QCOMPARE(m_window->actionProvider()->getMetricAction()->isChecked(), !imperial);
}

// Values from 1 to 10 are kept, and everything else becomes 1. The rows cover both sides of the
// upper limit (10 stays, 11 becomes 1) as well as zero, a negative number and text.
void tst_KessaMainWindow::lineThicknessFromSettings_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("absent") << QVariant() << 1;
    QTest::newRow("zero") << QVariant(0) << 1;
    QTest::newRow("negative") << QVariant(-3) << 1;
    QTest::newRow("not a number") << QVariant(QStringLiteral("thick")) << 1;
    QTest::newRow("positive") << QVariant(7) << 7;
    QTest::newRow("the dialog's largest") << QVariant(10) << 10;
    // The dialog allows 1-10; a wider pen slows every replot to a crawl.
    QTest::newRow("above the dialog's range") << QVariant(11) << 1;
    QTest::newRow("large") << QVariant(250) << 1;
    // QVariant's toInt() would read "+5" as 5, which lies within 1 to 10. The row still expects 1,
    // so a check of the converted number alone is not enough; the stored form counts as well.
    QTest::newRow("not as the dialog writes it") << QVariant(QStringLiteral("+5")) << 1;
}

void tst_KessaMainWindow::lineThicknessFromSettings()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    if (stored.isValid())
        kessaWriteSetting(kGraphLineThicknessKey, stored);
    makeWindow();
    // The setting itself is compared, not just the width in use: building the window also puts 1
    // back into the settings where the stored value was missing or refused.
    QCOMPARE(kessaReadSetting(kGraphLineThicknessKey).toInt(), expected);
    QCOMPARE(m_window->widgetProvider()->getGraphLineThickness(), expected);
}

// "kept" says whether the folder is really created, and so whether the stored path survives the
// check. A path that is missing or leads nowhere is replaced by the default import folder.
void tst_KessaMainWindow::importDirCheckedAfterPolish_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("kept");
    QTest::newRow("absent") << QString() << false;
    QTest::newRow("vanished") << QStringLiteral("gone") << false;
    QTest::newRow("existing") << QStringLiteral("here") << true;
}

void tst_KessaMainWindow::importDirCheckedAfterPolish()
{
    QFETCH(QString, stored);
    QFETCH(bool, kept);
    // Stays empty in the "absent" row, which is also what the data provider must report before the
    // check has run.
    QString folder;
    if (!stored.isEmpty()) {
        folder = m_data->filePath(stored);
        if (kept)
            QVERIFY(QDir().mkpath(folder));
        // In the "vanished" row the path is stored although the folder was never made. To the
        // window that looks the same as a folder deleted since the last run.
        kessaWriteSetting(kImportDirKey, folder);
    }
    makeWindow();
    // Read while the window was built, before the check.
    QCOMPARE(m_window->dataProvider()->getImportDir(), folder);
    // Asks for the polishing that otherwise happens when a window is first shown, so the check can
    // be tested without showing anything.
    m_window->ensurePolished();
    const QString expected = kept ? folder : kessaDefaultImportDir();
    // QTRY_COMPARE keeps the event loop running while it waits, so the check may also write the
    // setting a little later than the polish event.
    QTRY_COMPARE(kessaReadSetting(kImportDirKey).toString(), expected);
    // Whichever folder is stored now must exist on disk. For the default folder this means it is
    // there by the time the check is over.
    QVERIFY(QDir(expected).exists());
    // The style polished the window too: its palette and font are resolved.
    QVERIFY(m_window->testAttribute(Qt::WA_WState_Polished));
}

void tst_KessaMainWindow::menusDocksToolBarAndTabs()
{
    makeWindow();
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Tovrin-14"));
    QCOMPARE(m_window->objectName(), QStringLiteral("KessaMainWindow"));
    QStringList menus;
    for (QAction *action : m_window->menuBar()->actions())
        menus << action->text();
    QCOMPARE(menus, QStringList({"File", "Box", "Tools", "Help"}));

    // Only direct children of the menu bar are taken, so a submenu that belongs to a menu is not
    // found as one of the bar's own.
    const QList<QMenu *> all = m_window->menuBar()->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    // Looks a menu up by its title and gives null if there is none. The titles were compared just
    // above, so the lookups below find their menus.
    auto menu = [&](const char *title) -> QMenu * {
        for (QMenu *m : all)
            if (m->title() == QLatin1String(title))
                return m;
        return nullptr;
    };
    // The File menu starts with a separator, hence the leading "|". The ampersands are part of the
    // action's text and mark its keyboard mnemonic.
    QCOMPARE(menuTexts(menu("File")),
             QStringList({"|", "Create new measurement", "Save measurement", "Save measurement as...",
                          "&Import OVR File...", "&Add Dataset", "|", "Print report", "|", "Exit"}));
    QCOMPARE(menuTexts(menu("Box")), QStringList({"Download from Measurement Box", "Upload to Measurement Box",
                                                  "Clean Measurement Box"}));
    QCOMPARE(menuTexts(menu("Tools")), QStringList({"Plot in &Peak mode", "Plot in &Shape mode", "|",
                                                    "Set Unit System", "&Settings", "Set Axis",
                                                    "Set Line Thickness"}));
    // Separators count as actions: 0 is Peak mode, 1 Shape mode, 2 the separator and 3 "Set Unit
    // System", whose submenu is wanted. Inserting an entry above it shifts this index.
    QMenu *units = menu("Tools")->actions().at(3)->menu();
    QVERIFY(units);
    QCOMPARE(menuTexts(units), QStringList({"Imperial", "Metric"}));
    QCOMPARE(menuTexts(menu("Help")), QStringList({"About Tovrin14"}));

    const QList<QDockWidget *> docks = m_window->findChildren<QDockWidget *>();
    QCOMPARE(docks.size(), 2);
    for (QDockWidget *dock : docks) {
        QCOMPARE(m_window->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
        // Equality, not a bit test: the docks can be moved, but neither closed nor floated.
        QCOMPARE(dock->features(), QDockWidget::DockWidgetMovable);
    }
    QList<QToolBar *> toolBars = m_window->findChildren<QToolBar *>();
    QCOMPARE(toolBars.size(), 1);
    QCOMPARE(toolBars.first()->windowTitle(), QStringLiteral("Kessa"));
    QCOMPARE(m_window->centralWidget(), m_window->mainFrame());
    // With nothing plotted there are four tabs. The VTIR tab is added and taken away with the
    // measurements, which plottingVtirMeasurementShowsVtirTab() covers.
    QCOMPARE(tabTitles(m_window->mainFrame()->getTabWidget()), QStringList({"Info", "Values", "Chart", "Radial"}));
}

// Plots a measurement with VTIR switched on and expects the tab between "Values" and "Chart".
// Clearing the store must take it away again, so the tab follows the plotted measurements and does
// not stay once it was added.
void tst_KessaMainWindow::plottingVtirMeasurementShowsVtirTab()
{
    makeWindow();
    m_window->openMeasurementsDataset({writeDataSet(vtirCommutator())});
    plotFirstMeasurement();
    QTabWidget *tabs = m_window->mainFrame()->getTabWidget();
    QCOMPARE(tabTitles(tabs), QStringList({"Info", "Values", "VTIR", "Chart", "Radial"}));

    QVERIFY(kessaShowExposed(m_window.get(), QSize(1200, 800)));
    // Each page is made current and given a pass of the event loop before it is grabbed, so that
    // its layout and painting are done. The tab's title goes into the file name, for example
    // "mainwindow-vtir.png".
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        kessaSaveScreenshot(m_window->grab().toImage(),
                            QStringLiteral("mainwindow-%1.png").arg(tabs->tabText(i).toLower()));
    }

    // The window is still shown here, so the tab is removed from a visible tab widget, with the
    // last page current.
    m_window->dataProvider()->getSelectedMeasurementsStore()->clearAllMeasurements();
    QCOMPARE(tabTitles(tabs), QStringList({"Info", "Values", "Chart", "Radial"}));
}

// Values > Remove row down to no bar: the plot list and the saved file must not
// keep the count and results of the bars that are gone, nor the chart its old
// scale widths.
void tst_KessaMainWindow::removingEveryBarLeavesNoOldResults()
{
    makeWindow();
    // Three bars, so the loop below removes three rows: the last one leaves the table empty, the
    // state this case is about.
    m_window->openMeasurementsDataset({writeDataSet(fixture::commutator({10, 50, 20}))});
    plotFirstMeasurement();
    QVERIFY(kessaShowExposed(m_window.get(), QSize(1200, 800)));
    KessaPCDataProvider *data = m_window->dataProvider();
    const auto plotted = data->getSelectedMeasurementsStore()->getMeasurements().value(0);
    QVERIFY(plotted);
    QTableView *table = valuesTable();
    QVERIFY(table);
    QTabWidget *tabs = m_window->mainFrame()->getTabWidget();
    // The chart laid out for the bars, then hidden while they go.
    tabs->setCurrentIndex(tabTitles(tabs).indexOf(QStringLiteral("Chart")));
    // Leaving the Chart tab hides the chart with the scale widths it had for the three bars.
    // Without that first layout there would be no old width to keep.
    tabs->setCurrentIndex(tabTitles(tabs).indexOf(QStringLiteral("Values")));
    while (!plotted->getMeasurement()->getBarData()->data.isEmpty()) {
        // A removal that fails leaves the bar count unchanged, so the loop has to be left by hand.
        removeLastBar(table);
        if (QTest::currentTestFailed())
            return;
    }
    // Shown again, each scale is wide enough for its title and whole labels: the
    // empty chart's "1,000" kept the width "-40" had and lost its start.
    tabs->setCurrentIndex(tabTitles(tabs).indexOf(QStringLiteral("Chart")));
    KessaPCLinearPlot *chart = m_window->widgetProvider()->getLinearPlot();
    QVERIFY(chart && chart->isVisible());
    // The left scale is checked for its width and the bottom scale for its height, as these are
    // the sides that titles and labels need room on.
    for (int axis : {QwtPlot::yLeft, QwtPlot::xBottom}) {
        const QwtScaleWidget *scale = chart->axisWidget(axis);
        const bool vertical = axis == QwtPlot::yLeft;
        const auto depth = [scale, vertical] { return vertical ? scale->width() : scale->height(); };
        // dimForLength() gives the space that the labels and title take for a scale of the given
        // length. For the left axis the length is the widget's height and the result is compared
        // with its width; for the bottom axis it is the other way round.
        const int needed = scale->dimForLength(vertical ? scale->height() : scale->width(), scale->font());
        // The layout may follow in a later event, so depth() is a function that is evaluated
        // afresh at each try, while the needed size is computed once.
        QTRY_VERIFY2(depth() >= needed,
                     qPrintable(QStringLiteral("axis %1: %2 px for %3").arg(axis).arg(depth()).arg(needed)));
    }

    QAbstractItemModel *plotList = data->getPlotListModel();
    // Finds the column by its header text, so the check does not depend on the order of columns.
    // An unknown title gives an empty string, which fails the comparison below.
    const auto cell = [plotList](const QString &title) {
        for (int column = 0; column < plotList->columnCount(); ++column) {
            if (plotList->headerData(column, Qt::Horizontal).toString() == title)
                return plotList->index(0, column).data().toString();
        }
        return QString();
    };
    // Both numbers in the cell must be 0, the one in brackets and the one after it.
    QCOMPARE(cell(QStringLiteral("(Actual) #Bars")), QStringLiteral("(0) 0"));

    // Must exist before the action is triggered: trigger() returns only when the message box has
    // been closed.
    ModalDialogAnswerer answerer([](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            box->button(QMessageBox::Ok)->click();
    });
    m_window->actionProvider()->getSaveAction()->trigger();
    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Save successful")});
    // Reads the file again from disk. The plotted measurement in memory would show the right
    // values even if the save had written old ones.
    KessaMeasurementProtoBufReader reader(plotted->getMeasurement()->filePath);
    const QSharedPointer<KessaFile> file = reader.readMeasurementFile();
    QVERIFY(file);
    const KessaMeasurement &saved = file->measurement;
    QVERIFY(saved.getBarData()->data.isEmpty());
    QCOMPARE(saved.commutatorDetails.measuredNrBars, 0u);
    // Without bars the results go back to value 0 at position 0, while the lengths are 1 and 2
    // rather than 0. The numbers that belonged to 10, 50 and 20 must be gone from the file as well
    // as from the plot list.
    QCOMPARE(saved.commutatorDetails.tirItem.value, 0);
    QCOMPARE(saved.commutatorDetails.tirItem.position, 0u);
    QCOMPARE(saved.commutatorDetails.tirItem.length, 1u);
    QCOMPARE(saved.commutatorDetails.mbtbItem.value, 0);
    QCOMPARE(saved.commutatorDetails.mbtbItem.length, 2u);
}

// "café.tvr" written under Latin-1 beside good files: its name is no UTF-8. Save
// writes the edit onto that file under its own bytes, and no file of the decoded
// name appears beside it.
void tst_KessaMainWindow::saveWritesANameOfNoUtf8UnderItsOwnBytes_data()
{
    // Byte arrays, since a QString could not carry a name that is not valid UTF-8. In Latin-1 the
    // byte 0xE9 is "é"; in UTF-8 it opens a three-byte sequence, which nothing here completes.
    QTest::addColumn<QByteArray>("folderName");
    QTest::newRow("in a folder of a UTF-8 name") << QByteArray("machine");
    // The save made a folder of the decoded name beside it.
    QTest::newRow("in a folder of a Latin-1 name") << QByteArray("mach\xe9");
}

void tst_KessaMainWindow::saveWritesANameOfNoUtf8UnderItsOwnBytes()
{
    QFETCH(QByteArray, folderName);
    // The path is put together from bytes, and only afterwards decoded with KessaNativeFileName
    // into the string form the program uses for such names. Going through QFile's own encoding
    // would lose the odd byte.
    const QByteArray folderBytes = QFile::encodeName(m_data->path()) + '/' + folderName;
    const QString folder = KessaNativeFileName::decode(folderBytes);
    // The folder is made with the system call because QDir would encode the name itself and create
    // a different one.
    QVERIFY(::mkdir(folderBytes.constData(), 0700) == 0);
    // The dot after the escape ends the hexadecimal digits and cannot continue a UTF-8 sequence,
    // so the name is invalid UTF-8 wherever its folder lies.
    const QByteArray latin1 = folderBytes + "/caf\xe9.tvr";
    // QTemporaryDir cannot remove what its decoded names do not reach.
    const auto removeLatin1 = qScopeGuard([&] {
        // Files first and the folder last, since rmdir() takes an empty folder only. The guard
        // runs when the case returns, failed or not, and so before cleanup() removes the rest.
        for (const QByteArray &name : fixture::rawNames(folder))
            ::unlink((folderBytes + '/' + name).constData());
        ::rmdir(folderBytes.constData());
    });
    for (const char *name : {"a.tvr", "b.tvr"})
        QVERIFY(fixture::write(fixture::commutator({10, 20, 30}), folder + QLatin1Char('/') + QLatin1String(name)));
    QVERIFY(fixture::write(fixture::commutator({4, 9, 16}), KessaNativeFileName::decode(latin1)));
    // Raw byte names are compared later, in the folder and in its parent. Decoded names could hide
    // a second file or folder whose name merely looks the same. Both lists are taken before the
    // window exists.
    const QList<QByteArray> before = fixture::rawNames(folder);
    const QList<QByteArray> beside = fixture::rawNames(m_data->path());

    makeWindow();
    m_window->openMeasurementsDataset({folder});
    KessaPCDataProvider *data = m_window->dataProvider();
    KessaMachineTreeModel *tree = data->getMachineTreeModel();
    const QModelIndex set = tree->index(0, 0);
    QCOMPARE(tree->rowCount(set), 3);
    // Matched by the beginning "caf", so the case does not depend on how the undecodable byte is
    // displayed. The other two files are called a and b, so just one row fits.
    const QModelIndexList found = tree->match(tree->index(0, 0, set), Qt::DisplayRole, QStringLiteral("caf"), 1,
                                              Qt::MatchStartsWith);
    QCOMPARE(found.size(), 1);
    data->getMachineTreeSelectionModel()->select(found.first(), QItemSelectionModel::ClearAndSelect);
    m_window->actionProvider()->getPlotMeasurementAction()->trigger();
    QCOMPARE(data->getSelectedMeasurementsStore()->getMeasurements().size(), 1);
    QVERIFY(kessaShowExposed(m_window.get(), QSize(1200, 800)));
    QTabWidget *tabs = m_window->mainFrame()->getTabWidget();
    tabs->setCurrentIndex(tabTitles(tabs).indexOf(QStringLiteral("Values")));
    QTableView *table = valuesTable();
    QVERIFY(table);
    // Turns the bars 4, 9, 16 into 4, 9. The file read back at the end must have two bars with 9
    // as the second, which shows that the edit reached this very file.
    removeLastBar(table);
    if (QTest::currentTestFailed())
        return;

    ModalDialogAnswerer answerer([](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            box->button(QMessageBox::Ok)->click();
    });
    m_window->actionProvider()->getSaveAction()->trigger();
    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Save successful")});
    // The names are the same as before the save: no twin under a decoded name, no temporary file
    // left behind and no original missing.
    QCOMPARE(fixture::rawNames(folder), before);
    QCOMPARE(fixture::rawNames(m_data->path()), beside);
    KessaMeasurementProtoBufReader reader(KessaNativeFileName::decode(latin1));
    const QSharedPointer<KessaFile> file = reader.readMeasurementFile();
    QVERIFY(file);
    const auto &bars = file->measurement.getBarData()->data;
    QCOMPARE(bars.size(), 2);
    QCOMPARE(bars.at(1).value, 9);
}

// The one printer dialog lives with the window and keeps its choices between runs.
void tst_KessaMainWindow::printReportRunsThePrinterDialog()
{
    makeWindow();
    QAction *print = m_window->actionProvider()->getPrintReportAction();
    // Nothing is plotted yet, so there is nothing to report on; the action becomes available with
    // the first plotted measurement.
    QVERIFY(!print->isEnabled());
    m_window->openMeasurementsDataset({writeDataSet(vtirCommutator())});
    plotFirstMeasurement();
    QVERIFY(print->isEnabled());
    QWidget *first = nullptr;
    for (int run = 0; run < 2; ++run) {
        // A new answerer for each run, so its list of titles holds that run's dialog only.
        // Rejecting closes the dialog without producing a report.
        ModalDialogAnswerer answerer([](QWidget *d) { qobject_cast<QDialog *>(d)->reject(); });
        print->trigger();
        QCOMPARE(answerer.titles(), QStringList({"Report Generator Options"}));
        // The dialog is hidden after the rejection but still exists, so it can be found among the
        // top-level widgets by its title.
        QWidget *shown = QApplication::topLevelWidgets().value(0);
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->windowTitle() == QLatin1String("Report Generator Options"))
                shown = w;
        }
        if (run == 0)
            first = shown;
        // The same address in both runs shows that the second run used the first run's dialog
        // again and did not build another one.
        QCOMPARE(shown, first);
    }
    m_window->dataProvider()->getSelectedMeasurementsStore()->clearAllMeasurements();
}

void tst_KessaMainWindow::unitActionsMoveTheCheckMark()
{
    makeWindow();
    KessaPCActionProvider *a = m_window->actionProvider();
    // Each action has to switch the shared unit system and move its own mark. Imperial comes
    // first, as init() has already set Metric.
    a->getImperialAction()->trigger();
    QCOMPARE(KessaLocaleUnits::instance()->unitSystem(), KessaLocaleUnits::Imperial);
    QVERIFY(a->getImperialAction()->isChecked());
    a->getMetricAction()->trigger();
    QCOMPARE(KessaLocaleUnits::instance()->unitSystem(), KessaLocaleUnits::Metric);
    QVERIFY(a->getMetricAction()->isChecked());

    // The units page switches the system at once, and the mark follows.
    KessaPCUnitSettings page(nullptr);
    // Nothing here connects the page with the window. The mark can follow only because the window
    // listens to the unit system they share.
    page.show();
    page.findChild<QRadioButton *>(QStringLiteral("rdoEmperial"))->click();
    page.save();
    QCOMPARE(kessaReadSetting(kDefaultUnitsKey).toString(), QStringLiteral("Imperial"));
    QVERIFY(a->getImperialAction()->isChecked());
    QVERIFY(!a->getMetricAction()->isChecked());
}

// Three shape measurements on the chart shown and on the radial chart behind its
// tab: a switch reads each measurement's samples once for both its curves, the
// chart replots once, and the hidden radial chart waits until its tab is shown.
void tst_KessaMainWindow::unitSwitchReadsOnceAndReplotsEachPlotOnce()
{
    const QString folder = m_data->filePath(QStringLiteral("machine"));
    QVERIFY(QDir().mkpath(folder));
    for (const char *name : {"a.tvr", "b.tvr", "c.tvr"}) {
        KessaMeasurement m = fixture::commutator({10, 20, 30, 40, 50, 60});
        // Shape data is needed for this case: the counters below belong to the raw readings that
        // shape curves are drawn from.
        fixture::setShape(m, 40, 10, 3000);
        QVERIFY(fixture::write(m, folder + QLatin1Char('/') + QLatin1String(name)));
    }
    makeWindow();
    m_window->openMeasurementsDataset({folder});
    KessaPCDataProvider *data = m_window->dataProvider();
    KessaMachineTreeModel *tree = data->getMachineTreeModel();
    const QModelIndex set = tree->index(0, 0);
    QTRY_COMPARE(tree->rowCount(set), 3);
    // Select without Clear adds the rows to one another, so a single trigger of the plot action
    // takes all three measurements.
    for (int row = 0; row < 3; ++row)
        data->getMachineTreeSelectionModel()->select(tree->index(row, 0, set), QItemSelectionModel::Select);
    KessaPCActionProvider *actions = m_window->actionProvider();
    actions->getPlotMeasurementAction()->trigger();
    QCOMPARE(data->getSelectedMeasurementsStore()->getMeasurements().size(), 3);
    actions->getShapeModeAction()->trigger();
    QVERIFY(kessaShowExposed(m_window.get(), QSize(1200, 800)));
    QTabWidget *tabs = m_window->mainFrame()->getTabWidget();
    tabs->setCurrentIndex(tabTitles(tabs).indexOf(QStringLiteral("Chart")));
    KessaPCLinearPlot *chart = m_window->widgetProvider()->getLinearPlot();
    KessaPCPolarPlot *radial = m_window->widgetProvider()->getPolarPlot();
    // The whole case depends on this state: the linear chart visible and the radial chart hidden
    // behind its tab.
    QVERIFY(chart->isVisible() && !radial->isVisible());
    QCOMPARE(chart->getCurves().size(), 3);
    QCOMPARE(radial->getCurves().size(), 3);
    const QList<QSharedPointer<KessaPlotMeasurement>> plotted = data->getSelectedMeasurementsStore()->getMeasurements();
    for (const auto &measurement : plotted)
        QCOMPARE(measurement->getPlotMode(), int(KessaPlotMeasurement::ShapeMode));

    // Every sample read once before: the switch converts each measurement's
    // heights once, for both its curves, and reads no sample again.
    for (QwtPlotCurve *curve : chart->getCurves())
        curve->sample(0);
    // The counters are static and have been running since the program started, so only the
    // difference across a step says anything. Reads must not move at all, and conversions may rise
    // by one per measurement.
    const quint64 reads = KessaSeriesPCRawReading::readCount();
    const quint64 conversions = KessaSeriesPCRawReading::conversionCount();
    const qint64 chartReplots = chart->replotCount();
    const qint64 radialReplots = radial->replotCount();
    actions->getImperialAction()->trigger();
    QCOMPARE(KessaLocaleUnits::instance()->unitSystem(), KessaLocaleUnits::Imperial);
    // One replot for the visible chart, although three curves changed with the units.
    QCOMPARE(chart->replotCount() - chartReplots, qint64(1));
    QCOMPARE(radial->replotCount() - radialReplots, qint64(0));
    // The hidden chart has not replotted, but it remembers that it must. Without that mark it
    // would show old units when its tab is opened.
    QVERIFY(radial->isReplotDeferred());
    QCOMPARE(KessaSeriesPCRawReading::readCount(), reads);
    // Three measurements with two curves each make six curves. Three conversions therefore show
    // that both curves of a measurement use the same converted heights; a conversion per curve
    // would give 6.
    QCOMPARE(KessaSeriesPCRawReading::conversionCount() - conversions, quint64(3));
    // Computes the first sample's height in mils on its own, from the raw micrometres, as the
    // expected value for the radial curve.
    const double mils = KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Height)->convertInValue(
        KessaPlotRawSample(plotted.first()->getPlotData(), 0).getMicrometres());
    // The radius is the plot's offset plus the height less the adapter's zero level. It is right
    // although the chart has not been redrawn: the curve's data is already in the new unit, and
    // only the painting waits.
    QCOMPARE(radial->getCurves().first()->sample(0).radius(),
             radial->getRadiusOffset() + mils
                 - static_cast<FNWPointToPolarSeriesDataAdapter *>(radial->getCurves().first()->data())->getZeroLevel());

    // Shown, the radial chart replots once and reads nothing more.
    tabs->setCurrentIndex(tabTitles(tabs).indexOf(QStringLiteral("Radial")));
    QVERIFY(radial->isVisible());
    // One replot makes up for what was put off, and the mark is cleared. The samples converted for
    // the linear chart are used again, so neither counter moves.
    QCOMPARE(radial->replotCount() - radialReplots, qint64(1));
    QVERIFY(!radial->isReplotDeferred());
    QCOMPARE(KessaSeriesPCRawReading::readCount(), reads);
    QCOMPARE(KessaSeriesPCRawReading::conversionCount() - conversions, quint64(3));

    // A rotation behind the tab waits as well, and reads no sample again.
    tabs->setCurrentIndex(tabTitles(tabs).indexOf(QStringLiteral("Chart")));
    // The rotation works on the rows selected in the plot list, here 0 to 2, and so on all three
    // measurements.
    QItemSelectionModel *plotList = data->getPlotListSelectionModel();
    plotList->select(QItemSelection(plotList->model()->index(0, 0), plotList->model()->index(2, 0)),
                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const quint64 readsBefore = KessaSeriesPCRawReading::readCount();
    const qint64 shownReplots = radial->replotCount();
    actions->getRotateClockwiseAction()->trigger();
    QCOMPARE(radial->replotCount(), shownReplots);
    QVERIFY(radial->isReplotDeferred());
    QCOMPARE(KessaSeriesPCRawReading::readCount(), readsBefore);
    tabs->setCurrentIndex(tabTitles(tabs).indexOf(QStringLiteral("Radial")));
    // Opening the tab brings the one replot that the rotation owed, not one for each rotated
    // measurement.
    QCOMPARE(radial->replotCount(), shownReplots + 1);
}

// Hover, zoom and pan on the chart, as the window system delivers the mouse: the
// other tabs' widgets (the Values table with its header) get no event, so none
// lays itself out while the chart is dragged.
void tst_KessaMainWindow::chartMouseReachesNoHiddenTab()
{
    KessaMeasurement m = fixture::commutator({10, 20, 30, 40, 50, 60});
    // With shape mode below, the chart draws curves of many samples, the case in which needless
    // layouts during a drag would cost the most.
    fixture::setShape(m, 40, 10, 3000);
    makeWindow();
    m_window->openMeasurementsDataset({writeDataSet(m)});
    plotFirstMeasurement();
    m_window->actionProvider()->getShapeModeAction()->trigger();
    QVERIFY(kessaShowExposed(m_window.get(), QSize(1200, 800)));
    QTabWidget *tabs = m_window->mainFrame()->getTabWidget();
    // Each page shown once, as a user looks at them.
    for (const char *title : {"Values", "Radial", "Info", "Chart"}) {
        // "Chart" comes last, so it is the current page when counting starts. The earlier visits
        // give each page its first layout, whose events would otherwise be mistaken for
        // disturbances.
        tabs->setCurrentIndex(tabTitles(tabs).indexOf(QLatin1String(title)));
        QCoreApplication::processEvents();
    }
    KessaPCLinearPlot *chart = m_window->widgetProvider()->getLinearPlot();
    QWidget *canvas = chart->canvas();
    QVERIFY(canvas->isVisible());
    // The mouse is sent to the native window and not to the canvas. Qt then finds the receiver and
    // sends hover, enter and leave events itself, as it does for real input; events sent straight
    // to the canvas would skip that.
    QWindow *window = m_window->windowHandle();
    QVERIFY(window);
    // A margin of 40 pixels keeps the positions well within the canvas and away from the scales.
    const QRect area = canvas->rect().adjusted(40, 40, -40, -40);
    // Turns fractions of the inner area into window coordinates. With fx = 0.5 the point is at 40
    // + (width - 80) / 2, the middle of the canvas, whatever size the window got.
    const auto at = [&](double fx, double fy) {
        return canvas->mapTo(m_window.get(), QPoint(area.left() + int(fx * area.width()), area.top() + int(fy * area.height())));
    };
    // Moves in five steps between press and release. From 0.2 to 0.6 these are 0.28, 0.36, 0.44,
    // 0.52 and 0.6, while the height goes from 0.3 to 0.55, so a rectangle is spanned and the
    // release happens where the last move ended.
    const auto drag = [&](Qt::MouseButton button, double fromX, double toX) {
        QTest::mousePress(window, button, Qt::NoModifier, at(fromX, 0.3));
        for (int step = 1; step <= 5; ++step)
            QTest::mouseMove(window, at(fromX + (toX - fromX) * step / 5, 0.3 + 0.05 * step));
        QTest::mouseRelease(window, button, Qt::NoModifier, at(toX, 0.55));
        QCoreApplication::processEvents();
    };
    HiddenTabEvents events(tabs);
    events.setCounting(true);
    for (int move = 0; move < 10; ++move) {
        QTest::mouseMove(window, at(0.1 + 0.08 * move, 0.5));
        QCoreApplication::processEvents();
    }
    // The left button spans a zoom rectangle. The two drags with the right button then move the
    // zoomed section first one way and then back.
    drag(Qt::LeftButton, 0.2, 0.6);
    drag(Qt::RightButton, 0.6, 0.3);
    drag(Qt::RightButton, 0.3, 0.5);
    // Whatever the moves started (a delayed layout runs from a zero timer) has run.
    QTest::qWait(50);
    events.setCounting(false);
    // Shows that the mouse did arrive: one zoom level above the base comes from the left drag.
    // Without this check an empty event list could also mean that nothing had happened.
    QVERIFY2(chart->zoomer->zoomRectIndex() == 1, "the drag zoomed");
    QVERIFY2(events.seen().isEmpty(), qPrintable(events.seen().join(QStringLiteral(", "))));
}

// A rotation on the chart reaches neither the hidden Info tab nor the radial
// chart's hidden summary: each rotation set and laid out all of their fields and
// columns again. Shown, they show the measurement as it is.
void tst_KessaMainWindow::rotationReachesNoHiddenInfoOrSummary()
{
    KessaMeasurement m = fixture::commutator({10, 20, 30, 40, 50, 60});
    makeWindow();
    m_window->openMeasurementsDataset({writeDataSet(m)});
    plotFirstMeasurement();
    QVERIFY(kessaShowExposed(m_window.get(), QSize(1200, 800)));
    QTabWidget *tabs = m_window->mainFrame()->getTabWidget();
    // Makes a page current by its title and lets the events of the change run, so that they are
    // over before counting starts.
    const auto show = [&](const char *title) {
        tabs->setCurrentIndex(tabTitles(tabs).indexOf(QLatin1String(title)));
        QCoreApplication::processEvents();
    };
    auto *info = m_window->mainFrame()->findChild<KessaInfoFrame *>();
    QVERIFY(info);
    // Joins each field's object name and text into one string. A single comparison then covers the
    // whole frame, and the string serves as failure message too.
    const auto infoTexts = [info] {
        QStringList texts;
        for (const QLineEdit *field : info->findChildren<QLineEdit *>())
            texts.append(field->objectName() + QLatin1Char('=') + field->text());
        return texts.join(QLatin1Char(' '));
    };
    show("Info");
    const QString before = infoTexts();
    show("Chart");
    // The summary is looked up below the Radial page, so that one belonging to another page cannot
    // be taken for it.
    QWidget *radialPage = tabs->widget(tabTitles(tabs).indexOf(QLatin1String("Radial")));
    auto *radialSummary = radialPage->findChild<KessaPCPlotMeasurementsSummary *>();
    QVERIFY(radialSummary);
    // Two counters, each limited to one widget, so a failure tells which of the two was reached.
    // Both are installed while the Chart tab is current.
    HiddenTabEvents infoEvents(tabs, info);
    HiddenTabEvents summaryEvents(tabs, radialSummary);
    infoEvents.setCounting(true);
    summaryEvents.setCounting(true);
    m_window->actionProvider()->getRotateClockwiseAction()->trigger();
    // Gives delayed work, such as a layout posted by the rotation, time to run while the counters
    // are still listening.
    QTest::qWait(50);
    infoEvents.setCounting(false);
    summaryEvents.setCounting(false);
    QVERIFY2(infoEvents.seen().isEmpty(), qPrintable(infoEvents.seen().join(QStringLiteral(", "))));
    QVERIFY2(summaryEvents.seen().isEmpty(), qPrintable(summaryEvents.seen().join(QStringLiteral(", "))));
    // A bar removed while the Info tab is hidden changes its results.
    show("Values");
    // Changes the results while the Info tab is hidden, to test the other half of the rule: a
    // hidden page may be left alone, but it must not be out of date when it is shown.
    removeLastBar(valuesTable());
    if (QTest::currentTestFailed())
        return;
    show("Info");
    // The texts must differ from those read before the rotation and the removal, so the update was
    // put off and not lost.
    QVERIFY2(infoTexts() != before, qPrintable(before));
    // The radial chart's summary fits its columns to the changed rows once shown.
    show("Radial");
    auto *table = radialSummary->findChild<QTableView *>();
    // The widths are noted as found, then the table is told to fit its columns. If that changes
    // nothing, the summary had already fitted them when it was shown.
    QList<int> shown;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        shown.append(table->columnWidth(column));
    table->resizeColumnsToContents();
    for (int column = 0; column < table->model()->columnCount(); ++column)
        QCOMPARE(table->columnWidth(column), shown.at(column));
}

// With "writable" false, a folder takes the place of the file and the save has to fail. The window
// must then stay open even though the user said Yes, because the edit would be lost with it.
void tst_KessaMainWindow::closingAsksForChangedMeasurements_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("closed");
    QTest::newRow("yes saves and closes") << true << false << true << true;
    QTest::newRow("no closes without saving") << false << false << true << true;
    QTest::newRow("escape keeps the window and the edit") << false << true << true << false;
    QTest::newRow("failed save keeps the window") << true << false << false << false;
}

void tst_KessaMainWindow::closingAsksForChangedMeasurements()
{
    QFETCH(bool, save);
    QFETCH(bool, escape);
    QFETCH(bool, writable);
    QFETCH(bool, closed);
    // Two days in the past, so a save shows as a clearly newer modification time, without
    // depending on the clock's resolution.
    const QDateTime old = QDateTime::currentDateTime().addDays(-2);
    const QString path = showChangedMeasurement(old, writable, QStringLiteral("edited"));
    QVERIFY(!path.isEmpty());
    // Yes, No or Escape to the question; No to "close anyway" after a failed save.
    int asked = 0;
    // Only message boxes are answered. The first is the save question; boxes after it get No,
    // which for "close anyway" means that the window stays.
    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box)
            return;
        const bool question = asked++ == 0;
        // Escape stands for Cancel here, so it has to be tried apart from No: one keeps the window
        // open, the other closes it without saving.
        if (question && escape)
            ModalDialogAnswerer::pressEscape(box);
        else
            box->button(question && save ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    // close() returns false when the window refused to close. The visible state is compared too,
    // as the two should agree.
    QCOMPARE(m_window->close(), closed);
    QCOMPARE(m_window->isVisible(), !closed);
    QCOMPARE(answerer.titles().value(0), QStringLiteral("Save changes?"));
    // Skipped when the path holds a folder, whose modification time says nothing about a save.
    if (writable)
        QCOMPARE(QFileInfo(path).lastModified() > old, save);
    // A window that stays open must still have the measurement plotted, marked changed and with
    // the edited remark, ready for another attempt.
    if (!closed) {
        const auto plotted = m_window->dataProvider()->getSelectedMeasurementsStore()->getMeasurements();
        QCOMPARE(plotted.size(), 1);
        QVERIFY(plotted.first()->isDirty());
        QCOMPARE(plotted.first()->getMeasurement()->remark, QStringLiteral("edited"));
    }
}

// Both rows see the width 5 while the dialog is open; they differ in what remains after it is
// closed.
void tst_KessaMainWindow::lineThicknessPreviewedAndCancelled_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK keeps the new width") << true;
    QTest::newRow("Cancel restores the stored width") << false;
}

// The preview reaches the plot list while the dialog is open; the window
// forwards every change to the data provider.
void tst_KessaMainWindow::lineThicknessPreviewedAndCancelled()
{
    QFETCH(bool, ok);
    // Stored before the window is built, so that 2 is the width Cancel has to come back to.
    kessaWriteSetting(kGraphLineThicknessKey, 2);
    makeWindow();
    KessaSelectedMeasurementsStore *store = m_window->dataProvider()->getSelectedMeasurementsStore();
    QCOMPARE(store->getLineThickness(), 2);
    int previewed = 0;
    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        auto *spin = dialog->findChild<QSpinBox *>(QStringLiteral("inputLineThickness"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        if (!spin || !buttons)
            return;
        // The change is looked at from within the dialog's callback, before a button is clicked.
        // The 5 noted in "previewed" can thus only come from the live preview.
        spin->setValue(5);
        previewed = store->getLineThickness();
        buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    QAction *action = m_window->actionProvider()->getSetLineThicknessAction();
    // Enabled by hand because nothing is plotted in this case, and trigger() does nothing on a
    // disabled action.
    action->setEnabled(true);
    action->trigger();
    QCOMPARE(previewed, 5);
    // The store and the widget provider each hold the width, so both are compared: a Cancel that
    // reset only one would leave them apart.
    QCOMPARE(store->getLineThickness(), ok ? 5 : 2);
    QCOMPARE(m_window->widgetProvider()->getGraphLineThickness(), ok ? 5 : 2);
}

void tst_KessaMainWindow::exitAsksLikeClosing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("no exits") << false;
    QTest::newRow("escape stays") << true;
}

// "Exit" goes through close(), so its prompts run: a No still closes, Escape does not.
void tst_KessaMainWindow::exitAsksLikeClosing()
{
    QFETCH(bool, escape);
    makeWindow();
    m_window->openMeasurementsDataset({writeDataSet(fixture::commutator({1, 2, 3}))});
    plotFirstMeasurement();
    // No remark is needed here. The dirty flag alone brings up the question, and this case does
    // not look at the file.
    m_window->dataProvider()->getSelectedMeasurementsStore()->getMeasurements().first()->setDirty(true, true);
    m_window->show();
    ModalDialogAnswerer answerer([escape](QWidget *dialog) {
        if (escape)
            ModalDialogAnswerer::pressEscape(dialog);
        else if (auto *box = qobject_cast<QMessageBox *>(dialog))
            box->button(QMessageBox::No)->click();
    });
    // The File menu is the first one below the menu bar and Exit its last action; the text is
    // compared to make sure of that.
    QMenu *file = m_window->menuBar()->findChildren<QMenu *>().first();
    QAction *exit = file->actions().last();
    QCOMPARE(exit->text(), QStringLiteral("Exit"));
    exit->trigger();
    QCOMPARE(answerer.titles(), QStringList({"Save changes?"}));
    QCOMPARE(m_window->isVisible(), escape);
    // The flag stays set in both rows. After No the window is closed and the store still holds the
    // unsaved measurement, since declining the save does not count as saving.
    QCOMPARE(m_window->dataProvider()->getSelectedMeasurementsStore()->getMeasurements().first()->isDirty(), true);
}

// The same four ways out as for closing the window. The last column says whether a new program is
// started and the old one ends.
void tst_KessaMainWindow::languageRestartAsksLikeClosing_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("restarted");
    QTest::newRow("yes saves, then restarts") << true << false << true << true;
    QTest::newRow("no restarts without saving") << false << false << true << true;
    QTest::newRow("escape keeps the program and the edit") << false << true << true << false;
    QTest::newRow("failed save kept keeps the program") << true << false << false << false;
}

// A restart for a new language ends the program as closing its window does: the save
// question first, and a window kept open after a failed save keeps the program running.
void tst_KessaMainWindow::languageRestartAsksLikeClosing()
{
    QFETCH(bool, save);
    QFETCH(bool, escape);
    QFETCH(bool, writable);
    QFETCH(bool, restarted);
    const QDateTime old = QDateTime::currentDateTime().addDays(-2);
    const QString path = showChangedMeasurement(old, writable, QStringLiteral("edited"));
    QVERIFY(!path.isEmpty());

    int starts = 0;
    // Replaces the starting of a program by a counter that reports success, so no second instance
    // is launched. It is set for the whole process and has to be taken back below.
    KessaPCLanguageSettings::setProcessStarter([&starts](const QString &, const QStringList &) {
        ++starts;
        return true;
    });
    // The translations are found beside the test program, so the page is created with that folder
    // as the current one, and the old folder is restored once the page is gone.
    const QString previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QCoreApplication::applicationDirPath()));
    auto page = std::make_unique<KessaPCLanguageSettings>();
    page->show();
    auto *languages = page->findChild<QComboBox *>(QStringLiteral("cmbLanguages"));
    QCOMPARE(languages->currentText(), QStringLiteral("American English"));
    // Another language than the current one must be chosen, as only a change calls for a restart.
    languages->setCurrentIndex(languages->findText(QStringLiteral("Deutsch")));

    // Yes to the restart, Yes, No or Escape to saving; No to "close anyway" after a failed save.
    QStringList titles;
    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box)
            return;
        titles << box->windowTitle();
        // The first box asks for the restart and always gets Yes. The second is the save question,
        // answered as the row says. A third one, after a failed save, gets No. In the row "failed
        // save kept keeps the program" the answers are therefore Yes, Yes, No.
        const bool yes = titles.size() == 1 || (titles.size() == 2 && save);
        if (titles.size() == 2 && escape)
            ModalDialogAnswerer::pressEscape(box);
        else
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    // Runs all the boxes before it returns, and in the restarting rows it has by then closed the
    // window and asked the program to quit.
    page->save();
    page.reset();
    QDir::setCurrent(previousDir);
    KessaPCLanguageSettings::setProcessStarter(nullptr);

    // Only the first two titles are compared, because the failed save brings up more boxes.
    QCOMPARE(titles.mid(0, 2), (QStringList{QStringLiteral("Restart required"), QStringLiteral("Save changes?")}));
    if (writable)
        QCOMPARE(QFileInfo(path).lastModified() > old, save);
    // A new program may be started only if the old one really ends; otherwise two instances would
    // run side by side.
    QCOMPARE(starts, restarted ? 1 : 0);
    QCOMPARE(m_window->isVisible(), !restarted);
    // The new language is stored all the same and shows at the next start.
    QCOMPARE(kessaReadSetting(kLanguageKey).toString(), QStringLiteral("de"));
    if (escape) {
        const auto plotted = m_window->dataProvider()->getSelectedMeasurementsStore()->getMeasurements();
        QCOMPARE(plotted.size(), 1);
        QVERIFY(plotted.first()->isDirty());
        QCOMPARE(plotted.first()->getMeasurement()->remark, QStringLiteral("edited"));
    }
    // A quit, once asked for, ends every event loop at once.
    QEventLoop loop;
    // Tells whether a quit is pending. With one pending, exec() returns -1 at once and the timer
    // never fires; without one, the timer ends the loop with 1.
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(1); });
    QCOMPARE(loop.exec(), restarted ? -1 : 1);
    if (restarted) {
        // Qt forgets a quit when exec() returns, so the next cases run their loops again.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        // This run ends at once or through the queued exit(0). Without it the pending quit would
        // reach into the next cases, whose modal dialogs need working event loops.
        QCoreApplication::exec();
    }
}

// btnRemove takes away the selected measurement and btnClose the whole data set. Escape must stop
// either; No lets the data set go without writing.
void tst_KessaMainWindow::removalQuestionMayKeepTheEdit_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("escape");
    QTest::newRow("remove measurement, escape keeps it") << "btnRemove" << true;
    QTest::newRow("close data set, escape keeps both") << "btnClose" << true;
    QTest::newRow("close data set, no closes it unsaved") << "btnClose" << false;
}

// The data-set panel's buttons take a changed measurement off the plot list only
// after its save question; Escape there keeps it plotted, changed and unsaved.
void tst_KessaMainWindow::removalQuestionMayKeepTheEdit()
{
    QFETCH(QString, button);
    QFETCH(bool, escape);
    const QDateTime old = QDateTime::currentDateTime().addDays(-2);
    const QString path = showChangedMeasurement(old, true, QStringLiteral("edited"));
    QVERIFY(!path.isEmpty());
    KessaPCDataProvider *data = m_window->dataProvider();
    KessaMachineTreeModel *tree = data->getMachineTreeModel();
    // plotFirstMeasurement() left the measurement selected, which is what btnRemove works on. To
    // close the data set, its own row has to be selected instead.
    if (button == QLatin1String("btnClose"))
        data->getMachineTreeSelectionModel()->select(tree->index(0, 0), QItemSelectionModel::ClearAndSelect);
    auto *tool = m_window->findChild<QToolButton *>(button);
    QVERIFY(tool && tool->isEnabled());

    ModalDialogAnswerer answerer([escape](QWidget *dialog) {
        if (escape)
            ModalDialogAnswerer::pressEscape(dialog);
        else if (auto *box = qobject_cast<QMessageBox *>(dialog))
            box->button(QMessageBox::No)->click();
    });
    tool->click();
    QCOMPARE(answerer.titles(), QStringList({"Save changes?"}));
    const auto plotted = data->getSelectedMeasurementsStore()->getMeasurements();
    // Whether the measurement is still plotted depends on the answer alone, not on which button
    // was used.
    QCOMPARE(plotted.size(), escape ? 1 : 0);
    // The data set leaves the tree only when it was closed and the question answered with No.
    // Removing a measurement from the plot list leaves its data set open.
    QCOMPARE(tree->rowCount(), escape || button == QLatin1String("btnRemove") ? 1 : 0);
    if (escape) {
        QVERIFY(plotted.first()->isDirty());
        QCOMPARE(plotted.first()->getMeasurement()->remark, QStringLiteral("edited"));
    }
    // Neither Escape nor No may write, so the file keeps its old time in each row.
    QVERIFY(QFileInfo(path).lastModified() <= old);
}

// "overwrite" is the answer to the second question. After No, everything has to stay: the other
// program's file, the plotted measurement and its edit.
void tst_KessaMainWindow::removalSaveAsksBeforeOverwritingAnotherWrite_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("remove measurement, No keeps the other write and the edit") << "btnRemove" << false;
    QTest::newRow("remove measurement, Yes overwrites") << "btnRemove" << true;
    QTest::newRow("close data set, No keeps it open with the edit") << "btnClose" << false;
    QTest::newRow("close data set, Yes overwrites and closes") << "btnClose" << true;
}

// Another program rewrote the plotted file in place, its folder untouched; the
// removal question's Yes then asks as Save does before it writes over that.
void tst_KessaMainWindow::removalSaveAsksBeforeOverwritingAnotherWrite()
{
    QFETCH(QString, button);
    QFETCH(bool, overwrite);
    const QString path = showChangedMeasurement(QDateTime::currentDateTime().addDays(-2), true,
                                                QStringLiteral("edited"));
    QVERIFY(!path.isEmpty());
    // Other bars and another remark, so the file read back at the end tells whose write is in it.
    KessaMeasurement other = fixture::commutator({70, 80, 90, 100});
    other.remark = QStringLiteral("other program");
    QVERIFY(fixture::rewriteInPlace(path, other));
    KessaPCDataProvider *data = m_window->dataProvider();
    KessaMachineTreeModel *tree = data->getMachineTreeModel();
    if (button == QLatin1String("btnClose"))
        data->getMachineTreeSelectionModel()->select(tree->index(0, 0), QItemSelectionModel::ClearAndSelect);
    auto *tool = m_window->findChild<QToolButton *>(button);
    QVERIFY(tool && tool->isEnabled());

    int asked = 0;
    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        // The first box, the save question, gets Yes in each row. The second gets the row's
        // answer: asked is 0 for the first box, and from then on "overwrite" decides.
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            box->button(asked++ == 0 || overwrite ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    tool->click();
    QCOMPARE(answerer.titles(), QStringList({"Save changes?", "File changed on disk"}));
    QCOMPARE(answerer.texts().value(1), QStringLiteral("a.tvr was changed on disk since it was opened. Overwrite?"));
    KessaMeasurementProtoBufReader reader(path);
    const QSharedPointer<KessaFile> file = reader.readMeasurementFile();
    QVERIFY(file);
    // The remark in the file shows who wrote last: "edited" comes from this window, "other
    // program" from the rewrite.
    QCOMPARE(file->measurement.remark, overwrite ? QStringLiteral("edited") : QStringLiteral("other program"));
    const auto plotted = data->getSelectedMeasurementsStore()->getMeasurements();
    // A removal whose save was refused is called off altogether, so the measurement stays in the
    // plot list instead of vanishing unsaved.
    QCOMPARE(plotted.size(), overwrite ? 0 : 1);
    // Only closing with a completed save takes the data set away; a No to overwriting keeps the
    // data set open too.
    QCOMPARE(tree->rowCount(), overwrite && button == QLatin1String("btnClose") ? 0 : 1);
    if (!overwrite) {
        QVERIFY(plotted.first()->isDirty());
        QCOMPARE(plotted.first()->getMeasurement()->remark, QStringLiteral("edited"));
    }
}

void tst_KessaMainWindow::dataSetCloseNamesEachChangedMeasurement_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("question"); // %1: the file's name
    QTest::newRow("English") << "en" << "Save changes?" << "Do you want to save changes you made to %1 ?";
    QTest::newRow("German") << "de" << QStringLiteral("Änderungen speichern?")
                            << QStringLiteral("Möchten Sie die Änderungen an %1 speichern?");
}

// Three changed measurements of one data set, plotted in another order than the
// tree lists them: closing the data set asks for each by its file's name, in the
// plot list's order, with the removal question's title, icon and buttons.
void tst_KessaMainWindow::dataSetCloseNamesEachChangedMeasurement()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, question);
    // Language and translation have to be in place before the window and its message boxes are
    // created, since the expected texts are translated.
    kessaWriteSetting(kLanguageKey, language);
    KessaLanguageManager manager;
    manager.setTranslationDirectory(QCoreApplication::applicationDirPath());
    manager.setFilePrefix(QStringLiteral("kessa14-pc"));
    QVERIFY(manager.languages().contains(language));
    manager.selectLanguage(language);
    const QString folder = m_data->filePath(QStringLiteral("machine"));
    QVERIFY(QDir().mkpath(folder));
    // Newest first in the tree: a, b, c.
    const QDateTime base = QDateTime::currentDateTime().addDays(-1);
    int age = 0;
    for (const char *name : {"a.tvr", "b.tvr", "c.tvr"}) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(name);
        QVERIFY(fixture::write(fixture::commutator({10, 20, 30, 40}), path));
        // The ages are 1, 2 and 3 minutes for a, b and c, so the tree's order of newest first is
        // a, b, c and does not depend on how quickly the files were written.
        QVERIFY(fixture::setModified(path, base.addSecs(-60 * ++age)));
    }
    makeWindow();
    m_window->openMeasurementsDataset({folder});
    KessaPCDataProvider *data = m_window->dataProvider();
    KessaMachineTreeModel *tree = data->getMachineTreeModel();
    const QModelIndex set = tree->index(0, 0);
    QCOMPARE(tree->rowCount(set), 3);
    // Plotted one at a time as c, a, b. Each trigger adds to the list, so the plot list's order
    // now differs from the tree's, and the questions show which of the two is followed.
    for (const char *name : {"c.tvr", "a.tvr", "b.tvr"}) {
        const QModelIndexList found =
            tree->match(tree->index(0, 0, set), Qt::DisplayRole, QLatin1String(name), 1, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        data->getMachineTreeSelectionModel()->select(found.first(), QItemSelectionModel::ClearAndSelect);
        m_window->actionProvider()->getPlotMeasurementAction()->trigger();
    }
    const auto plotted = data->getSelectedMeasurementsStore()->getMeasurements();
    QCOMPARE(plotted.size(), 3);
    for (const auto &measurement : plotted)
        measurement->setDirty(true, true);
    m_window->show();
    // The data set's own row is selected, not one of its measurements, so that the close button
    // acts on the whole set.
    data->getMachineTreeSelectionModel()->select(set, QItemSelectionModel::ClearAndSelect);
    auto *close = m_window->findChild<QToolButton *>(QStringLiteral("btnClose"));
    QVERIFY(close && close->isEnabled());

    QList<int> icons;
    QList<int> buttons;
    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            // Icon and buttons are read while the box is open, as it is not there to be asked once
            // the click has closed it.
            icons << int(box->icon());
            buttons << int(box->standardButtons());
            box->button(QMessageBox::No)->click();
        }
    });
    close->click();
    QCOMPARE(answerer.texts(), QStringList({question.arg("c.tvr"), question.arg("a.tvr"), question.arg("b.tvr")}));
    QCOMPARE(answerer.titles(), QStringList({title, title, title}));
    const int asked = QMessageBox::Question;
    QCOMPARE(icons, QList<int>({asked, asked, asked}));
    // Cancel has to be offered besides Yes and No, as it is the button that Escape stands for.
    const int yesNoCancel = int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(buttons, QList<int>({yesNoCancel, yesNoCancel, yesNoCancel}));
    QCOMPARE(tree->rowCount(), 0);
    QVERIFY(data->getSelectedMeasurementsStore()->getMeasurements().isEmpty());
    // The manager is a local object and goes before cleanup() runs, so the window is taken down
    // here, while the manager still exists.
    m_window.reset();
}

void tst_KessaMainWindow::saveAfterTheDriveWentAway_data()
{
    // A bind mount shows a folder of the same file system in a second place, so both sides report
    // the same device. The change can then not be noticed from the device number alone, as it can
    // with tmpfs.
    QTest::addColumn<bool>("bind");
    QTest::newRow("tmpfs") << false;
    QTest::newRow("bind mount of the same file system") << true;
}

// A data set on a drive, a measurement edited, the drive unmounted: Save and the
// folder notice's "Save changes?" Yes both fail, saying the folder is no longer
// available, and write nothing on the disk below the mount point; the edit stays
// plotted and unsaved.
void tst_KessaMainWindow::saveAfterTheDriveWentAway()
{
    QFETCH(bool, bind);
    // The temporary folder may itself be reached through a link. The system lists mounts under
    // resolved paths, so the mount point is given in that form.
    const QString drive = QFileInfo(m_data->path()).canonicalFilePath() + QStringLiteral("/drive");
    const QString disk = m_data->filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(drive) && QDir().mkpath(disk));
    // An empty source mounts a tmpfs, and a path binds that folder. Mounting needs rights that not
    // every machine gives, hence the skip below instead of a failure.
    auto mount = std::make_unique<TemporaryMount>(drive, bind ? disk : QString());
    if (!mount->isMounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount here: ") + mount->error()));
    const QString folder = drive + QStringLiteral("/machine");
    // Made after mounting, so the folder lies on the drive. The disk below has only the empty
    // mount point, which is what the later checks for the missing folder rely on.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(fixture::write(fixture::commutator({10, 20, 30, 40}), folder + QStringLiteral("/a.tvr")));
    makeWindow();
    m_window->openMeasurementsDataset({folder});
    plotFirstMeasurement();
    KessaPCDataProvider *data = m_window->dataProvider();
    const auto plotted = data->getSelectedMeasurementsStore()->getMeasurements().first();
    plotted->getMeasurement()->remark = QStringLiteral("edited");
    plotted->setDirty(true, true);
    m_window->show();
    QItemSelectionModel *rows = data->getPlotListSelectionModel();
    rows->select(rows->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QVERIFY(mount->unmount());
    // Makes sure of the starting point: the path no longer leads to the data set, and a save that
    // created missing folders would make it again on the disk below.
    QVERIFY(!QFileInfo::exists(folder));

    ModalDialogAnswerer answerer([](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            // Yes where the box offers it, otherwise Ok. Questions are thus agreed to and plain
            // messages closed.
            QAbstractButton *yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->button(QMessageBox::Ok))->click();
        }
    });
    QAction *save = m_window->actionProvider()->getSaveAction();
    QVERIFY(save->isEnabled());
    save->trigger();
    const QString unavailable = QStringLiteral("the folder %1 is no longer available").arg(folder);
    // Only the first box counts here; the later ones come from the refresh below and are compared
    // there.
    QCOMPARE(answerer.titles().value(0), QStringLiteral("Errors while saving"));
    QVERIFY2(answerer.texts().value(0).contains(unavailable), qPrintable(answerer.texts().value(0)));
    // The failed save has not made the folder again. Had it done so, the file would lie on the
    // disk below, hidden as soon as the drive is mounted once more.
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(plotted->isDirty());

    // The folder's notice (a bind mount undone tells its watch nothing: the next
    // refresh) empties the data set and asks; Yes fails the same way.
    data->getDataSetStore()->refresh();
    QTRY_VERIFY(answerer.titles().contains(QStringLiteral("Save failed")));
    // mid(1) leaves out the box of the first save, so the list shows the question and the failure
    // that the refresh led to, and nothing after them.
    QCOMPARE(answerer.titles().mid(1), QStringList({"Save changes?", "Save failed"}));
    QVERIFY2(answerer.texts().last().contains(unavailable), qPrintable(answerer.texts().last()));
    QVERIFY(!QFileInfo::exists(folder));
    const auto after = data->getSelectedMeasurementsStore()->getMeasurements();
    QCOMPARE(after.size(), 1);
    // The same object as before, not a new one read from somewhere: the edit in it has survived
    // both failed saves.
    QCOMPARE(after.first(), plotted);
    QVERIFY(plotted->isDirty());
    QCOMPARE(plotted->getMeasurement()->remark, QStringLiteral("edited"));
    // With the bind mount, the drive's content can still be reached through the source folder, so
    // the file itself is read: its empty remark shows that no edit got there. The content of a
    // tmpfs is gone once it is unmounted.
    if (bind) {
        KessaMeasurementProtoBufReader reader(disk + QStringLiteral("/machine/a.tvr"));
        const QSharedPointer<KessaFile> file = reader.readMeasurementFile();
        QVERIFY(file);
        QVERIFY(file->measurement.remark.isEmpty());
    }
}

// The first column picks the way the write is made to fail, the second is the wording expected
// after "Writing file failed: ".
void tst_KessaMainWindow::saveFailureNamesItsReason_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full drive") << "full" << "no space left on the drive";
    QTest::newRow("read-only drive") << "read-only" << "the drive is read-only";
    QTest::newRow("a folder in the file's place") << "folder" << "a folder of that name is in the way";
}

// Save of an edited measurement whose write fails: the failure's text as before,
// then why, in the program's words; the file as it was.
void tst_KessaMainWindow::saveFailureNamesItsReason()
{
    QFETCH(QString, cause);
    QFETCH(QString, reason);
    const QString drive = QFileInfo(m_data->path()).canonicalFilePath() + QStringLiteral("/drive");
    QVERIFY(QDir().mkpath(drive));
    // A small file system of its own can be filled up or made read-only without touching the rest
    // of the machine.
    TemporaryMount mount(drive);
    if (!mount.isMounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount here: ") + mount.error()));
    const QString folder = drive + QStringLiteral("/machine");
    const QString file = folder + QStringLiteral("/a.tvr");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(fixture::write(fixture::commutator({10, 20, 30, 40}), file));
    makeWindow();
    m_window->openMeasurementsDataset({folder});
    plotFirstMeasurement();
    KessaPCDataProvider *data = m_window->dataProvider();
    const auto plotted = data->getSelectedMeasurementsStore()->getMeasurements().first();
    plotted->getMeasurement()->remark = QStringLiteral("edited");
    plotted->setDirty(true, true);
    m_window->show();
    QItemSelectionModel *rows = data->getPlotListSelectionModel();
    rows->select(rows->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The obstacle is put up only now, as the file has to be written, opened and plotted first.
    if (cause == QLatin1String("full")) {
        QFile filler(drive + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(64 * 1024, 'x');
        // QFile buffers its writes, so a lack of space may not show before flush(). Either a short
        // write or a failed flush ends the loop.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        // The last blocks, smaller than one write.
        while (filler.write("x", 1) == 1 && filler.flush()) {
        }
    } else if (cause == QLatin1String("read-only")) {
        // The data set is open while its drive turns read-only, as with a file system that the
        // system remounts after an error.
        QVERIFY2(mount.remountReadOnly(), qPrintable(mount.error()));
    } else {
        QVERIFY(QFile::remove(file) && QDir().mkpath(file));
    }

    ModalDialogAnswerer answerer([](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            QAbstractButton *yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->button(QMessageBox::Ok))->click();
        }
    });
    m_window->actionProvider()->getSaveAction()->trigger();
    // The last title is compared because a question may come first, for instance about a file that
    // has changed on disk; the answerer agrees to it.
    QCOMPARE(answerer.titles().last(), QStringLiteral("Errors while saving"));
    // The newline after the reason is part of the check, so nothing may follow the reason on its
    // line.
    QVERIFY2(answerer.texts().last().contains(file + QStringLiteral(": Writing file failed: ") + reason + QLatin1Char('\n')),
             qPrintable(answerer.texts().last()));
    QVERIFY(plotted->isDirty());
    // In the "folder" row there is no file left to read.
    if (cause != QLatin1String("folder")) {
        KessaMeasurementProtoBufReader reader(file);
        const QSharedPointer<KessaFile> read = reader.readMeasurementFile();
        QVERIFY(read);
        QVERIFY(read->measurement.remark.isEmpty());
    }
    // Just the one name, hidden files included, so the failed save has not left a temporary file
    // behind. In the "folder" row the entry is the folder called a.tvr.
    QCOMPARE(entriesOf(folder), QStringList("a.tvr"));
}

// Two sticks one after the other on the same loop device and mount point (as a
// re-plugged stick gets the same device number): an edit of a measurement read
// from the first is not saved onto the second; the first plugged in again takes it.
void tst_KessaMainWindow::saveOntoAnotherDriveAtTheSamePlace()
{
    const QString point = QFileInfo(m_data->path()).canonicalFilePath() + QStringLiteral("/stick");
    QVERIFY(QDir().mkpath(point));
    // Two ext4 images that get different UUIDs. Path and loop device will be the same for both, so
    // they cannot serve to tell the sticks apart.
    TemporaryLoopImage first(m_data->filePath(QStringLiteral("first.img")),
                             QStringLiteral("5b0f8a52-93c1-4d1e-8f0e-3c2a4b6d8e01"));
    TemporaryLoopImage second(m_data->filePath(QStringLiteral("second.img")),
                              QStringLiteral("5b0f8a52-93c1-4d1e-8f0e-3c2a4b6d8e02"));
    if (!first.isMade() || !first.mount(point))
        QSKIP(qPrintable(QStringLiteral("no loop-mounted ext4 image here: ") + first.error()));
    const QString folder = point + QStringLiteral("/machine");
    const QString file = folder + QStringLiteral("/a.tvr");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(fixture::write(fixture::commutator({10, 20, 30, 40}), file));
    // The second image is mounted on the loop device that the first has just given up. Both are
    // filled with the same folder and file name, and then the first one is put back before the
    // window opens it.
    QVERIFY(first.unmount());
    QVERIFY2(second.mount(point, first.loopDevice()), qPrintable(second.error()));
    QVERIFY(QDir().mkpath(folder));
    KessaMeasurement other = fixture::commutator({10, 20, 30, 40});
    // The bars are the same on both sticks; the remark is what shows which stick's file is being
    // read.
    other.remark = QStringLiteral("the other stick's");
    QVERIFY(fixture::write(other, file));
    QVERIFY(second.unmount());
    QVERIFY2(first.mount(point, second.loopDevice()), qPrintable(first.error()));

    makeWindow();
    m_window->openMeasurementsDataset({folder});
    plotFirstMeasurement();
    KessaPCDataProvider *data = m_window->dataProvider();
    const auto plotted = data->getSelectedMeasurementsStore()->getMeasurements().first();
    plotted->getMeasurement()->remark = QStringLiteral("edited");
    plotted->setDirty(true, true);
    m_window->show();
    QItemSelectionModel *rows = data->getPlotListSelectionModel();
    rows->select(rows->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Reads whichever stick is mounted at the moment. "unread" keeps a file that cannot be read
    // apart from one whose remark is empty.
    const auto remarkOf = [&file] {
        KessaMeasurementProtoBufReader reader(file);
        const QSharedPointer<KessaFile> read = reader.readMeasurementFile();
        return read ? read->measurement.remark : QStringLiteral("unread");
    };
    // Triggers Save and returns the title and text of its first box. Each call has an answerer of
    // its own, so the results of the refused and of the accepted save do not mix.
    const auto save = [this] {
        ModalDialogAnswerer answerer([](QWidget *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                QAbstractButton *yes = box->button(QMessageBox::Yes);
                (yes ? yes : box->button(QMessageBox::Ok))->click();
            }
        });
        m_window->actionProvider()->getSaveAction()->trigger();
        return QStringList({answerer.titles().value(0), answerer.texts().value(0)});
    };

    QVERIFY(first.unmount());
    QVERIFY2(second.mount(point, first.loopDevice()), qPrintable(second.error()));
    const QStringList refused = save();
    QCOMPARE(refused.value(0), QStringLiteral("Errors while saving"));
    QVERIFY2(refused.value(1).contains(QStringLiteral("the folder %1 is no longer available").arg(folder)),
             qPrintable(refused.value(1)));
    // The other stick's file must be as it was, even though it lies at exactly the path the
    // measurement was read from.
    QCOMPARE(remarkOf(), QStringLiteral("the other stick's"));
    QVERIFY(plotted->isDirty());

    QVERIFY(second.unmount());
    QVERIFY2(first.mount(point, second.loopDevice()), qPrintable(first.error()));
    // The same measurement, still marked changed, can be saved once its own stick is back. The
    // refusal was about the place and did not spoil the measurement.
    QCOMPARE(save().value(0), QStringLiteral("Save successful"));
    QCOMPARE(remarkOf(), QStringLiteral("edited"));
    QVERIFY(!plotted->isDirty());
}

// The rows differ in what is left after the drive is gone: the path of "/machine" no longer
// exists, while the drive's own folder is still there as the empty mount point on the disk below.
// Checking that a folder exists would not catch the second.
void tst_KessaMainWindow::saveAsOntoADriveThatWentAway_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QString>("chosenFolder"); // below the drive's mount point
    QTest::newRow("Save As, a folder on the drive") << false << QStringLiteral("/machine");
    QTest::newRow("Save As, the drive's own folder") << false << QString();
    QTest::newRow("Save a copy, a folder on the drive") << true << QStringLiteral("/machine");
}

// The drive pulled while the save dialog shows one of its folders, then Save: the
// folder's path now leads to the computer's own disk, where nothing is written.
void tst_KessaMainWindow::saveAsOntoADriveThatWentAway()
{
    QFETCH(bool, copy);
    QFETCH(QString, chosenFolder);
    const QString drive = QFileInfo(m_data->path()).canonicalFilePath() + QStringLiteral("/drive");
    QVERIFY(QDir().mkpath(drive));
    auto mount = std::make_unique<TemporaryMount>(drive);
    if (!mount->isMounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount here: ") + mount->error()));
    const QString folder = drive + chosenFolder;
    QVERIFY(QDir().mkpath(folder));
    // The data set itself lies outside the drive, so only the chosen target goes away and the
    // source stays readable.
    const QString dataSet = writeDataSet(fixture::commutator({10, 20, 30, 40}));
    makeWindow();
    m_window->openMeasurementsDataset({dataSet});
    plotFirstMeasurement();
    KessaPCDataProvider *data = m_window->dataProvider();
    const auto plotted = data->getSelectedMeasurementsStore()->getMeasurements().first();
    plotted->getMeasurement()->remark = QStringLiteral("edited");
    plotted->setDirty(true, true);
    // Noted because a successful Save As may move a measurement to its new file; a failed one has
    // to leave the old path in place.
    const QString ownPath = plotted->getMeasurement()->filePath;
    m_window->show();
    QItemSelectionModel *rows = data->getPlotListSelectionModel();
    rows->select(rows->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        if (auto *chooser = qobject_cast<QFileDialog *>(dialog)) {
            chooser->setDirectory(folder);
            chooser->selectFile(QStringLiteral("b.tvr"));
            // Accepted however the unmount ends, so that a failure cannot leave the
            // dialog open; the dialog's model may hold the folder a moment longer.
            const auto accept = qScopeGuard([chooser] { QTimer::singleShot(0, chooser, &QDialog::accept); });
            // The unmount can fail as long as something holds the folder, so it is tried again for
            // up to ten seconds. The event loop runs in between, which lets the dialog finish its
            // reading.
            QTRY_VERIFY_WITH_TIMEOUT(mount->unmount(), 10000);
        } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            QAbstractButton *yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->button(QMessageBox::Ok))->click();
        }
    });
    QAction *action = copy ? m_window->actionProvider()->getSaveCopyAction()
                           : m_window->actionProvider()->getSaveAsAction();
    action->trigger();
    QVERIFY(!mount->isMounted());
    QCOMPARE(answerer.titles(), QStringList({"Save Measurement File", "Errors while saving"}));
    QVERIFY2(answerer.texts().last().contains(QStringLiteral(" is no longer available")),
             qPrintable(answerer.texts().last()));
    // The mount point is an ordinary folder of the disk now. An empty list shows that neither the
    // file nor a temporary one was written there.
    QCOMPARE(entriesOf(drive), QStringList());
    // A relative path, so the current folder is looked at: a save that had lost its target folder
    // but kept the file name would have written there.
    QVERIFY(!QFileInfo::exists(QStringLiteral("b.tvr")));
    QCOMPARE(plotted->getMeasurement()->filePath, ownPath);
    QVERIFY(plotted->isDirty());
}

// The import folder's drive pulled while the new-measurement dialog is open.
void tst_KessaMainWindow::newMeasurementOntoADriveThatWentAway()
{
    const QString drive = QFileInfo(m_data->path()).canonicalFilePath() + QStringLiteral("/drive");
    QVERIFY(QDir().mkpath(drive));
    auto mount = std::make_unique<TemporaryMount>(drive);
    if (!mount->isMounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount here: ") + mount->error()));
    QVERIFY(QDir().mkpath(drive + QStringLiteral("/M1")));
    // Stored before the window is built, and valid at that moment: the drive is still mounted and
    // the check of the import folder accepts it.
    kessaWriteSetting(kImportDirKey, drive);
    makeWindow();
    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        if (qobject_cast<KessaPCCreateNewMeasurementDialog *>(dialog)) {
            dialog->findChild<QRadioButton *>(QStringLiteral("rdoNewMachine"))->setChecked(true);
            dialog->findChild<QLineEdit *>(QStringLiteral("edtNewMachine"))->setText(QStringLiteral("M2"));
            dialog->findChild<QLineEdit *>(QStringLiteral("edtMeasurementName"))->setText(QStringLiteral("new"));
            // The folder was there when the dialog opened and is gone when Ok is pressed, so a
            // check made at opening does not help; the folder has to be checked again on creating.
            QTRY_VERIFY_WITH_TIMEOUT(mount->unmount(), 10000);
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            // The clicks are queued and run once this callback has returned. Ok opens the error
            // box in a nested loop, where the same answerer closes it.
            QTimer::singleShot(0, buttons->button(QDialogButtonBox::Ok), &QPushButton::click);
            // The refusal keeps the dialog open for another try: Cancel then.
            QTimer::singleShot(0, buttons->button(QDialogButtonBox::Cancel), &QPushButton::click);
        } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            QAbstractButton *yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->button(QMessageBox::Ok))->click();
        }
    });
    m_window->actionProvider()->getCreateNewMeasurementAction()->trigger();
    // The first title is the dialog's own and is left out. One error box must follow, and no
    // message of success.
    QCOMPARE(answerer.titles().mid(1), QStringList("Error creating new measurement"));
    QVERIFY2(answerer.texts().last().contains(QStringLiteral("the folder %1 is no longer available").arg(drive)),
             qPrintable(answerer.texts().last()));
    // No "M2" folder was made on the disk below the former mount point.
    QCOMPARE(entriesOf(drive), QStringList());
    QVERIFY(m_window->dataProvider()->getSelectedMeasurementsStore()->getMeasurements().isEmpty());
}

// The import folder's drive pulled while the import dialog is open.
void tst_KessaMainWindow::importOntoADriveThatWentAway()
{
    const QString drive = QFileInfo(m_data->path()).canonicalFilePath() + QStringLiteral("/drive");
    QVERIFY(QDir().mkpath(drive));
    auto mount = std::make_unique<TemporaryMount>(drive);
    if (!mount->isMounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount here: ") + mount->error()));
    kessaWriteSetting(kImportDirKey, drive);
    // A copy in the data folder, away from the drive, so the legacy file itself stays readable and
    // only the target is lost.
    const QString legacy = m_data->filePath(QStringLiteral("rotor.ovr"));
    QVERIFY(QFile::copy(kessaTestData(QStringLiteral("measurement/legacy/commutator_um_peak.ovr")), legacy));
    makeWindow();
    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        if (auto *chooser = qobject_cast<QFileDialog *>(dialog)) {
            chooser->selectFile(legacy);
            QTimer::singleShot(0, chooser, &QDialog::accept);
        } else if (qobject_cast<KessaImportOvrFileDialog *>(dialog)) {
            QTRY_VERIFY_WITH_TIMEOUT(mount->unmount(), 10000);
            // Import is clicked first and fails, which leaves the dialog open; the Cancel queued
            // after it then closes the dialog. The timers fire in the order they were set.
            QTimer::singleShot(0, dialog->findChild<QPushButton *>(QStringLiteral("btnImport")), &QPushButton::click);
            QTimer::singleShot(0, dialog->findChild<QPushButton *>(QStringLiteral("btnCancel")), &QPushButton::click);
        } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            QAbstractButton *yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->button(QMessageBox::Ok))->click();
        }
    });
    // The slot is called by its name through the meta-object, and the result is false if there is
    // no such slot. The call returns when the whole chain of dialogs is done.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "importOVRFile"));
    // The file chooser is the first title and left out; the import dialog and one failure message
    // have to follow.
    QCOMPARE(answerer.titles().mid(1), QStringList({"Import OVR File", "Import failed"}));
    QVERIFY2(answerer.texts().last().contains(QStringLiteral("the folder %1 is no longer available").arg(drive)),
             qPrintable(answerer.texts().last()));
    QCOMPARE(entriesOf(drive), QStringList());
    // A failed import must not leave an empty data set in the tree either.
    QCOMPARE(m_window->dataProvider()->getMachineTreeModel()->rowCount(), 0);
}

// Three legacy files chosen, the second import cancelled: the first and the
// third become data sets.
void tst_KessaMainWindow::cancelledImportSkipsOnlyThatFile()
{
    QFile source(kessaTestData(QStringLiteral("measurement/legacy/commutator_um_peak.ovr")));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray content = source.readAll();
    const QString legacy = m_data->filePath(QStringLiteral("legacy"));
    QVERIFY(QDir().mkpath(legacy));
    // Three names with the same content, so the names alone tell which imports went through.
    for (const char *name : {"first.ovr", "second.ovr", "third.ovr"}) {
        QFile file(legacy + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    const QString imports = m_data->filePath(QStringLiteral("imports"));
    QVERIFY(QDir().mkpath(imports));
    kessaWriteSetting(kImportDirKey, imports);
    makeWindow();

    int imported = 0;
    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        if (auto *chooser = qobject_cast<QFileDialog *>(dialog)) {
            QCOMPARE(chooser->windowTitle(), QStringLiteral("Open OVR File"));
            chooser->setDirectory(legacy);
            // Several files are given as one string of quoted names, as they would be typed into
            // the dialog's name field.
            chooser->selectFile(QStringLiteral("\"first.ovr\" \"second.ovr\" \"third.ovr\""));
            QTimer::singleShot(0, chooser, &QDialog::accept);
        } else if (qobject_cast<KessaImportOvrFileDialog *>(dialog)) {
            // The counter is 0, 1 and 2 for the three dialogs, so the second one is cancelled.
            // That it reaches 3 is checked below: the Cancel must not end the series.
            const char *name = imported++ == 1 ? "btnCancel" : "btnImport";
            QTimer::singleShot(0, dialog->findChild<QPushButton *>(QLatin1String(name)), &QPushButton::click);
        } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            // A box without an Ok button is rejected, so that it cannot hold up the case.
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
        }
    });
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "importOVRFile"));
    QCOMPARE(imported, 3);
    KessaMachineTreeModel *tree = m_window->dataProvider()->getMachineTreeModel();
    QStringList sets;
    for (int row = 0; row < tree->rowCount(); ++row)
        sets << tree->index(row, 0).data().toString();
    // Sorted, since the order in which the tree lists the data sets is not what this case tests.
    // Each set carries the legacy file's name without its ending.
    sets.sort();
    QCOMPARE(sets, QStringList({"first", "third"}));
}

// An import folder stored with a trailing "/" names the same folders.
void tst_KessaMainWindow::newMeasurementIsPlottedAlone_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("clean import folder") << QString();
    QTest::newRow("import folder ending in /") << QStringLiteral("/");
}

void tst_KessaMainWindow::newMeasurementIsPlottedAlone()
{
    QFETCH(QString, suffix);
    const QString imports = m_data->filePath(QStringLiteral("imports"));
    QVERIFY(QDir().mkpath(imports));
    // Only the stored text differs between the rows; it names the same folder. The path compared
    // below must come out the same, with no double slash before "M2".
    kessaWriteSetting(kImportDirKey, imports + suffix);
    makeWindow();
    // Something is already plotted, so that a single measurement at the end means the new one has
    // replaced it.
    m_window->openMeasurementsDataset({writeDataSet(fixture::commutator({1, 2, 3}))});
    plotFirstMeasurement();

    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        if (qobject_cast<KessaPCCreateNewMeasurementDialog *>(dialog)) {
            dialog->findChild<QRadioButton *>(QStringLiteral("rdoNewMachine"))->setChecked(true);
            dialog->findChild<QLineEdit *>(QStringLiteral("edtNewMachine"))->setText(QStringLiteral("M2"));
            dialog->findChild<QLineEdit *>(QStringLiteral("edtMeasurementName"))->setText(QStringLiteral("new"));
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QTimer::singleShot(0, buttons->button(QDialogButtonBox::Ok), &QPushButton::click);
        } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            // Yes also answers the question after the creation, so the new measurement is opened.
            // replacedFileShowsItsNewContent() answers No at that point.
            QAbstractButton *yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->button(QMessageBox::Ok))->click();
        }
    });
    m_window->actionProvider()->getCreateNewMeasurementAction()->trigger();

    const auto plotted = m_window->dataProvider()->getSelectedMeasurementsStore()->getMeasurements();
    QCOMPARE(plotted.size(), 1);
    QCOMPARE(plotted.first()->getMeasurement()->filePath, imports + QStringLiteral("/M2/new.tvr"));
    // Its folder's mount is known from now on, as an opened folder's is.
    QVERIFY(plotted.first()->getMeasurement()->folderMount.isKnown());
    // Compared with the mount of the import folder, as the new folder was made on the same one.
    // Later saves can then notice if that drive goes away.
    QVERIFY(plotted.first()->getMeasurement()->folderMount.isSame(KessaFolderMount::of(imports)));
    QCOMPARE(m_window->dataProvider()->getMachineTreeModel()->rowCount(), 2);
    KessaMachineTreeModel *tree = m_window->dataProvider()->getMachineTreeModel();
    QCOMPARE(tree->index(1, 0).data().toString(), QStringLiteral("M2"));
    // A refresh finds the same file, not a deleted one and a new one.
    m_window->dataProvider()->getDataSetStore()->refresh();
    // Shared pointers are compared, so the refresh must have kept the very same object. Had it
    // seen "imports//M2" and "imports/M2" as two places, it would have dropped the measurement and
    // read it anew.
    QCOMPARE(m_window->dataProvider()->getSelectedMeasurementsStore()->getMeasurements(), plotted);
}

// Leads one import through its dialogs: the file chooser, the import dialog, then message boxes,
// where Yes is preferred to Ok. When it returns the import is over. The QVERIFY covers only the
// call itself, so callers have to look for the imported files or data set.
void tst_KessaMainWindow::importLegacyFile(const QString &path)
{
    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        if (auto *chooser = qobject_cast<QFileDialog *>(dialog)) {
            chooser->selectFile(path);
            QTimer::singleShot(0, chooser, &QDialog::accept);
        } else if (qobject_cast<KessaImportOvrFileDialog *>(dialog)) {
            QTimer::singleShot(0, dialog->findChild<QPushButton *>(QStringLiteral("btnImport")), &QPushButton::click);
        } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            QAbstractButton *yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->button(QMessageBox::Ok))->click();
        }
    });
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "importOVRFile"));
}

// Written over through either dialog while open and plotted (and changed), a
// file shows what it holds now; a later save cannot put the old content back.
void tst_KessaMainWindow::replacedFileShowsItsNewContent_data()
{
    QTest::addColumn<bool>("import");
    QTest::newRow("new measurement of an existing name") << false;
    QTest::newRow("legacy file imported again") << true;
}

void tst_KessaMainWindow::replacedFileShowsItsNewContent()
{
    QFETCH(bool, import);
    const QString imports = m_data->filePath(QStringLiteral("imports"));
    QVERIFY(QDir().mkpath(imports));
    kessaWriteSetting(kImportDirKey, imports);
    QString legacy;
    // The data set's name: "M" for the measurement written here, and for an import the name of the
    // legacy file without its ending.
    QString machine = QStringLiteral("M");
    if (import) {
        QVERIFY(QFile::copy(kessaTestData(QStringLiteral("measurement/legacy/commutator_um_peak.ovr")),
                            legacy = m_data->filePath(QStringLiteral("ROTOR.ovr"))));
        machine = QStringLiteral("ROTOR");
    } else {
        QVERIFY(QDir().mkpath(imports + QStringLiteral("/M")));
        // Twenty-four bars of the same value 7, so the bar changed to 510 below stands out from
        // the rest.
        QVERIFY(fixture::write(fixture::commutator(QVector<int>(24, 7), machine), imports + QStringLiteral("/M/a.tvr")));
    }
    makeWindow();
    if (import)
        importLegacyFile(legacy);
    else
        m_window->openMeasurementsDataset({imports + QStringLiteral("/M")});
    plotFirstMeasurement();
    KessaPCDataProvider *data = m_window->dataProvider();
    // Holding this pointer keeps the old object alive. The later test for a different object is
    // reliable only because of that, as a freed address could be used again.
    const auto old = data->getSelectedMeasurementsStore()->getMeasurements().first();
    const QString path = old->getMeasurement()->filePath;
    // An edit that exists in memory only. It must be gone once the file has been written over, or
    // a later save could bring it back.
    old->getMeasurement()->getBarData()->data[1].value = 510;
    old->setDirty(true, true);

    QStringList titles;
    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        if (qobject_cast<KessaPCCreateNewMeasurementDialog *>(dialog)) {
            dialog->findChild<QLineEdit *>(QStringLiteral("edtMeasurementName"))->setText(QStringLiteral("a"));
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QTimer::singleShot(0, buttons->button(QDialogButtonBox::Ok), &QPushButton::click);
        } else if (auto *chooser = qobject_cast<QFileDialog *>(dialog)) {
            chooser->selectFile(legacy);
            QTimer::singleShot(0, chooser, &QDialog::accept);
        } else if (qobject_cast<KessaImportOvrFileDialog *>(dialog)) {
            QTimer::singleShot(0, dialog->findChild<QPushButton *>(QStringLiteral("btnImport")), &QPushButton::click);
        } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            titles << box->windowTitle();
            // Replace, but do not open the new measurement: the open data set shows it all the same.
            QAbstractButton *answer = box->button(box->windowTitle() == QStringLiteral("New measurement created")
                                                      ? QMessageBox::No : QMessageBox::Yes);
            (answer ? answer : box->button(QMessageBox::Ok))->click();
        }
    });
    // Both ways end in a write to the path of the plotted file; they differ in the dialogs they go
    // through.
    if (import)
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "importOVRFile"));
    else
        m_window->actionProvider()->getCreateNewMeasurementAction()->trigger();
    QCOMPARE(titles, import ? QStringList({"Replace files?", "Import successfull"})
                            : QStringList({"Replace measurement?", "New measurement created"}));

    KessaMeasurementProtoBufReader reader(path);
    const QSharedPointer<KessaFile> disk = reader.readMeasurementFile();
    QVERIFY(disk);
    const auto plotted = data->getSelectedMeasurementsStore()->getMeasurements();
    QCOMPARE(plotted.size(), 1);
    const QSharedPointer<KessaPCMeasurement> shown = plotted.first()->getMeasurement();
    // The old object is replaced and not refilled, and the new one is not marked changed, as it
    // equals the file.
    QVERIFY(shown != old->getMeasurement());
    QVERIFY(!plotted.first()->isDirty());
    QCOMPARE(shown->getBarData()->data.size(), disk->measurement.getBarData()->data.size());
    // For the import the second bar is compared too: it must hold the file's value and not the 510
    // from the edit.
    if (import)
        QCOMPARE(shown->getBarData()->data.at(1).value, disk->measurement.getBarData()->data.at(1).value);
    // The store must hand out the same object that is plotted. With two objects for one file,
    // edits to one would not be seen in the other.
    QCOMPARE(data->getDataSetStore()->findMeasurement(machine, QFileInfo(path).fileName()), shown);
    // The data set lists the measurement once; the replaced one has not stayed beside it.
    QCOMPARE(data->getDataSetStore()->findDataSet(machine)->getMeasurements().count(shown), 1);
}

// The legacy test file imported into "<import folder>/ROTOR"; its files in the
// order the import writes them. Returns the legacy file's path.
QString tst_KessaMainWindow::importRotor(QStringList *files)
{
    const QString imports = m_data->filePath(QStringLiteral("imports"));
    QDir().mkpath(imports);
    kessaWriteSetting(kImportDirKey, imports);
    const QString legacy = m_data->filePath(QStringLiteral("ROTOR.ovr"));
    // Returns an empty path if the copy fails, and leaves *files alone in that case. QFile::copy()
    // does not write over an existing file, so this can be called once per case.
    if (!QFile::copy(kessaTestData(QStringLiteral("measurement/legacy/commutator_um_peak.ovr")), legacy))
        return QString();
    // Needs a window, as the import runs through its dialogs; call makeWindow() first.
    importLegacyFile(legacy);
    *files = QDir(imports + QStringLiteral("/ROTOR")).entryList({QStringLiteral("*.tvr")}, QDir::Files, QDir::Name);
    return legacy;
}

// Plotted through the measurement adder, bar 1 changed to 510 and marked changed.
QSharedPointer<KessaPlotMeasurement> tst_KessaMainWindow::plotAndEdit(const QString &dataSet, const QString &fileName)
{
    KessaPCDataProvider *data = m_window->dataProvider();
    // The lookup takes the data set's name and the file's name. An unknown pair gives null, and so
    // does this helper, which callers check.
    const QSharedPointer<KessaPCMeasurement> measurement = data->getDataSetStore()->findMeasurement(dataSet, fileName);
    if (!measurement)
        return {};
    // Adds the measurement to those already plotted instead of replacing them, which a case with
    // two plotted measurements relies on.
    data->getMeasurementAdder()->onActionAddMeasurement(measurement);
    // The store holds plot objects that wrap the measurements, so the one just added is found by
    // the measurement it points to.
    for (const auto &plotted : data->getSelectedMeasurementsStore()->getMeasurements()) {
        if (plotted->getMeasurement() == measurement) {
            // Index 1 is the second bar, so the measurement needs two bars or more. The value 510
            // is what the cases look for to see whether the edit is still there.
            measurement->getBarData()->data[1].value = 510;
            plotted->setDirty(true, true);
            return plotted;
        }
    }
    return {};
}

// An import that stops at its first file writes none of the others, so their
// plotted measurements keep their edits.
void tst_KessaMainWindow::failedImportKeepsFilesItDidNotWrite()
{
    makeWindow();
    QStringList files;
    const QString legacy = importRotor(&files);
    QCOMPARE(files, QStringList({"Plant 1_Unit 1.tvr", "Plant 1_Unit 2.tvr"}));
    const QString folder = m_data->filePath(QStringLiteral("imports/ROTOR"));
    // The second file is the edited one, since the import is going to stop at the first and must
    // never come to it.
    const auto edited = plotAndEdit(QStringLiteral("ROTOR"), files.at(1));
    QVERIFY(edited);
    QFile second(folder + QLatin1Char('/') + files.at(1));
    QVERIFY(second.open(QIODevice::ReadOnly));
    // The file's bytes before the import; comparing bytes also catches a rewrite that leaves the
    // values as they are.
    const QByteArray before = second.readAll();
    second.close();
    QVERIFY(QFile::remove(folder + QLatin1Char('/') + files.at(0)));
    // A folder in the place of the first file makes the import's first write fail.
    QVERIFY(QDir().mkpath(folder + QLatin1Char('/') + files.at(0)));

    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        if (auto *chooser = qobject_cast<QFileDialog *>(dialog)) {
            chooser->selectFile(legacy);
            QTimer::singleShot(0, chooser, &QDialog::accept);
        } else if (qobject_cast<KessaImportOvrFileDialog *>(dialog)) {
            QTimer::singleShot(0, dialog->findChild<QPushButton *>(QStringLiteral("btnImport")), &QPushButton::click);
        } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            QAbstractButton *yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->button(QMessageBox::Ok))->click();
        }
    });
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "importOVRFile"));
    // The chooser and the import dialog are skipped with mid(2). The user agreed to replace the
    // files, so it is the failed write that protects the second one, not a No.
    QCOMPARE(answerer.titles().mid(2), QStringList({"Replace files?", "Error writing file"}));

    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), before);
    const auto plotted = m_window->dataProvider()->getSelectedMeasurementsStore()->getMeasurements();
    // The plot list still holds the very object that was edited, and nothing else.
    QCOMPARE(plotted, QList<QSharedPointer<KessaPlotMeasurement>>({edited}));
    QVERIFY(edited->isDirty());
    QCOMPARE(edited->getMeasurement()->getBarData()->data.at(1).value, 510);
}

// Each way of writing over a file has to ask: saving under another name, saving a copy, creating a
// measurement and importing. "replace" is the answer to the question about unsaved changes.
void tst_KessaMainWindow::replaceQuestionNamesTheChangedMeasurement_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("replace");
    QTest::newRow("save as, no") << "save as" << false;
    QTest::newRow("save as, yes") << "save as" << true;
    QTest::newRow("save a copy, yes") << "save a copy" << true;
    QTest::newRow("new measurement, no") << "new measurement" << false;
    QTest::newRow("legacy import, no") << "import" << false;
    QTest::newRow("legacy import, yes") << "import" << true;
}

// A write over the file of a plotted measurement with unsaved changes names it in
// the question first: No keeps the file and the edit, Yes replaces both.
void tst_KessaMainWindow::replaceQuestionNamesTheChangedMeasurement()
{
    QFETCH(QString, how);
    QFETCH(bool, replace);
    const bool import = how == QLatin1String("import");
    makeWindow();
    QString legacy;
    // Data set and file name for the lookup in plotAndEdit(); the import has its own pair of
    // names.
    QString dataSet = QStringLiteral("M");
    QString fileName = QStringLiteral("a.tvr");
    if (import) {
        QStringList files;
        legacy = importRotor(&files);
        QVERIFY(!files.isEmpty());
        dataSet = QStringLiteral("ROTOR");
        fileName = files.first();
    } else {
        const QString imports = m_data->filePath(QStringLiteral("imports"));
        QVERIFY(QDir().mkpath(imports + QStringLiteral("/M")));
        kessaWriteSetting(kImportDirKey, imports);
        QVERIFY(fixture::write(fixture::commutator(QVector<int>(24, 7), "M"), imports + QStringLiteral("/M/a.tvr")));
        m_window->openMeasurementsDataset({imports + QStringLiteral("/M")});
    }
    const auto edited = plotAndEdit(dataSet, fileName);
    QVERIFY(edited);
    const QString target = edited->getMeasurement()->filePath;
    // The bytes are kept for the comparison at the end. The file is closed in between and later
    // opened again through the same object.
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    KessaPCDataProvider *data = m_window->dataProvider();
    if (how.startsWith(QLatin1String("save"))) {
        // Another data set's measurement is saved onto the edited one's file.
        const QString other = m_data->filePath(QStringLiteral("other"));
        QVERIFY(QDir().mkpath(other));
        QVERIFY(fixture::write(fixture::commutator(QVector<int>(24, 3), "other"), other + QStringLiteral("/b.tvr")));
        m_window->openMeasurementsDataset({other});
        data->getMeasurementAdder()->onActionAddMeasurement(data->getDataSetStore()->findMeasurement("other", "b.tvr"));
        QCOMPARE(data->getSelectedMeasurementsStore()->getMeasurements().size(), 2);
        QItemSelectionModel *rows = data->getPlotListSelectionModel();
        // Row 1 is the measurement from the other data set, plotted second. It is the one being
        // saved, onto the file of the edited measurement in row 0.
        rows->select(rows->model()->index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    // A dialog that stays open after a No comes back once more, and is cancelled then.
    QStringList texts;
    int dialogs = 0;
    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        if (qobject_cast<KessaPCCreateNewMeasurementDialog *>(dialog)) {
            dialog->findChild<QLineEdit *>(QStringLiteral("edtMeasurementName"))->setText(QStringLiteral("a"));
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            const auto button = dialogs++ == 0 ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel;
            QTimer::singleShot(0, buttons->button(button), &QPushButton::click);
        } else if (auto *chooser = qobject_cast<QFileDialog *>(dialog)) {
            // The import chooses its source, the legacy file; the saves choose their target, the
            // edited measurement's file.
            chooser->selectFile(import ? legacy : target);
            QTimer::singleShot(0, chooser, &QDialog::accept);
        } else if (qobject_cast<KessaImportOvrFileDialog *>(dialog)) {
            const char *button = dialogs++ == 0 ? "btnImport" : "btnCancel";
            QTimer::singleShot(0, dialog->findChild<QPushButton *>(QLatin1String(button)), &QPushButton::click);
        } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            texts << box->text();
            // The file dialog's own question is answered Yes, so the next one is ours.
            const bool ours = box->text().contains(QStringLiteral("unsaved changes"));
            // Three cases: No to the question about unsaved changes if the row says so, No to
            // opening a newly created measurement, and Yes otherwise. Boxes that have neither
            // button get Ok.
            QAbstractButton *answer = box->button(ours && !replace ? QMessageBox::No
                                                  : box->windowTitle() == QStringLiteral("New measurement created")
                                                      ? QMessageBox::No : QMessageBox::Yes);
            (answer ? answer : box->button(QMessageBox::Ok))->click();
        }
    });
    if (import)
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "importOVRFile"));
    else if (how == QLatin1String("new measurement"))
        m_window->actionProvider()->getCreateNewMeasurementAction()->trigger();
    else if (how == QLatin1String("save as"))
        m_window->actionProvider()->getSaveAsAction()->trigger();
    else if (how == QLatin1String("save a copy"))
        m_window->actionProvider()->getSaveCopyAction()->trigger();

    const QString named = QStringLiteral("These plotted measurements have unsaved changes, which will be lost:\n\n - ")
                          + QDir::toNativeSeparators(target) + QLatin1Char('\n');
    // The question is searched for among all the boxes, since the file dialog's own question and
    // the closing message are recorded as well.
    QVERIFY2(std::any_of(texts.cbegin(), texts.cend(), [&](const QString &text) { return text.contains(named); }),
             qPrintable(texts.join(QStringLiteral("\n---\n"))));
    // A second import of the same legacy file writes the same bytes again.
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file must be unchanged after No and different after Yes. An import answered with Yes is
    // left out, as equal bytes would tell nothing there.
    if (!replace || !import)
        QCOMPARE(file.readAll() == before, !replace);
    const auto plotted = data->getSelectedMeasurementsStore()->getMeasurements();
    // After Yes the edited plot object is gone from the list, and its unsaved changes with it, as
    // the question had announced.
    QCOMPARE(plotted.contains(edited), !replace);
    if (!replace) {
        QVERIFY(edited->isDirty());
        QCOMPARE(edited->getMeasurement()->getBarData()->data.at(1).value, 510);
        // A No is the user's choice and not a failure, so it must not be reported as an error of
        // the save.
        QVERIFY(!answerer.titles().contains(QStringLiteral("Errors while saving")));
    }
}

// With one row selected its only dialog is cancelled. With two, the first is cancelled and the
// second goes through.
void tst_KessaMainWindow::cancelledSaveAsReportsNothing_data()
{
    QTest::addColumn<bool>("both");
    QTest::newRow("the only dialog cancelled: no box") << false;
    QTest::newRow("one of two cancelled: the other reported") << true;
}

void tst_KessaMainWindow::cancelledSaveAsReportsNothing()
{
    QFETCH(bool, both);
    const QString folder = writeDataSet(fixture::commutator({1, 2, 3}));
    QVERIFY(fixture::write(fixture::commutator({4, 5, 6}), folder + QStringLiteral("/b.tvr")));
    makeWindow();
    m_window->openMeasurementsDataset({folder});
    KessaPCDataProvider *data = m_window->dataProvider();
    for (const char *name : {"a.tvr", "b.tvr"})
        data->getMeasurementAdder()->onActionAddMeasurement(data->getDataSetStore()->findMeasurement("machine", name));
    QCOMPARE(data->getSelectedMeasurementsStore()->getMeasurements().size(), 2);
    QItemSelectionModel *rows = data->getPlotListSelectionModel();
    rows->select(rows->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Select without Clear adds the second row, so Save As opens one dialog after the other for
    // the two measurements.
    if (both)
        rows->select(rows->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QString saved = m_data->filePath(QStringLiteral("saved.tvr"));

    int dialogs = 0;
    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        if (auto *chooser = qobject_cast<QFileDialog *>(dialog)) {
            // Rejects the first dialog and lets later ones through, so the cancelled one is
            // followed by a successful one only if the save goes on to the next measurement.
            if (dialogs++ == 0) {
                QTimer::singleShot(0, chooser, &QDialog::reject);
                return;
            }
            chooser->selectFile(saved);
            QTimer::singleShot(0, chooser, &QDialog::accept);
        } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            box->button(QMessageBox::Ok)->click();
        }
    });
    m_window->actionProvider()->getSaveAsAction()->trigger();
    QStringList expected;
    // One title for each dialog that appeared, and the success message at the end only if
    // something was saved. The number of dialogs is checked on its own below.
    for (int i = 0; i < dialogs; ++i)
        expected << QStringLiteral("Save Measurement File");
    if (both)
        expected << QStringLiteral("Save successful");
    QCOMPARE(answerer.titles(), expected);
    QCOMPARE(dialogs, both ? 2 : 1);
    // The message names just the saved file; the cancelled measurement is not mentioned, neither
    // as saved nor as failed.
    if (both)
        QCOMPARE(answerer.texts().last(), QStringLiteral("Measurements successfully saved: \n\n - ") + saved + "\n");
    // The data set's folder still holds its two files, so Save As has added nothing there.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
    QCOMPARE(QFileInfo::exists(saved), both);
}

// The import folder's machine folder open through a link is the data set the
// new measurement lands in: one data set, under the name it was opened by.
void tst_KessaMainWindow::newMeasurementInFolderOpenThroughLink()
{
    const QString imports = m_data->filePath(QStringLiteral("imports"));
    QVERIFY(QDir().mkpath(imports + QStringLiteral("/M")));
    kessaWriteSetting(kImportDirKey, imports);
    QVERIFY(fixture::write(fixture::commutator({1, 2, 3}, QStringLiteral("M")), imports + QStringLiteral("/M/a.tvr")));
    const QString link = m_data->filePath(QStringLiteral("linkM"));
    // The same folder can now be reached by two paths: through the link, where the data set is
    // opened, and through the import folder, where the new measurement is written.
    QVERIFY(QFile::link(imports + QStringLiteral("/M"), link));
    makeWindow();
    m_window->openMeasurementsDataset({link});
    plotFirstMeasurement();
    KessaPCDataProvider *data = m_window->dataProvider();
    // Kept so that the old object stays alive for the comparison at the end.
    const auto old = data->getSelectedMeasurementsStore()->getMeasurements().first()->getMeasurement();

    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        if (qobject_cast<KessaPCCreateNewMeasurementDialog *>(dialog)) {
            // The name of the file that exists already, so the new measurement replaces a.tvr,
            // which is plotted through the link.
            dialog->findChild<QLineEdit *>(QStringLiteral("edtMeasurementName"))->setText(QStringLiteral("a"));
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QTimer::singleShot(0, buttons->button(QDialogButtonBox::Ok), &QPushButton::click);
        } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            QAbstractButton *yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->button(QMessageBox::Ok))->click();
        }
    });
    m_window->actionProvider()->getCreateNewMeasurementAction()->trigger();

    KessaMachineTreeModel *tree = data->getMachineTreeModel();
    // A second data set named "M" would mean that the two paths were taken for two folders, and
    // the file would then be open twice.
    QCOMPARE(tree->rowCount(), 1);
    QCOMPARE(tree->index(0, 0).data().toString(), QStringLiteral("linkM"));
    const auto plotted = data->getSelectedMeasurementsStore()->getMeasurements();
    QCOMPARE(plotted.size(), 1);
    const QSharedPointer<KessaPCMeasurement> shown = plotted.first()->getMeasurement();
    QVERIFY(shown != old);
    // The measurement is found under the name of the link, as the data set keeps the name it was
    // opened by.
    QCOMPARE(data->getDataSetStore()->findMeasurement(QStringLiteral("linkM"), QStringLiteral("a.tvr")), shown);
}

// A refused entry in the values table goes back, and the status bar says why.
// A refused entry in the values table goes back, and the status bar says why.
void tst_KessaMainWindow::refusedValueSaysWhy()
{
    makeWindow();
    m_window->openMeasurementsDataset({writeDataSet(fixture::commutator({1, 2, 3}))});
    plotFirstMeasurement();
    QAbstractItemModel *values = m_window->dataProvider()->getValuesModel();
    // Row 1 is the second bar and column 1 its value. The first bar would not do as well, as the
    // values are given relative to it.
    const QModelIndex cell = values->index(1, 1);
    const QVariant before = values->data(cell);
    QVERIFY(!values->setData(cell, QStringLiteral("abc")));
    // The cell shows the old value again, so a refused entry leaves no trace in the model.
    QCOMPARE(values->data(cell), before);
    QCOMPARE(m_window->statusBar()->currentMessage(),
             QStringLiteral("\"abc\" is not a number: enter a number from -200 to 200 \u00b5m relative to the first bar."));
    // A proper number this time, but one above the limit of 200, so another message is expected
    // than for "abc".
    QVERIFY(!values->setData(cell, QStringLiteral("201")));
    QVERIFY(m_window->statusBar()->currentMessage().startsWith(QStringLiteral("\"201\" was not taken")));
}

// Call it before makeWindow(), with a manager that the caller keeps. If the language is missing,
// the QVERIFY returns from here only, so callers ask QTest::currentTestFailed() before they go on.
void tst_KessaMainWindow::installLanguage(KessaLanguageManager *manager, const QString &language)
{
    kessaWriteSetting(kLanguageKey, language);
    manager->setTranslationDirectory(QCoreApplication::applicationDirPath());
    manager->setFilePrefix(QStringLiteral("kessa14-pc"));
    QVERIFY(manager->languages().contains(language));
    manager->selectLanguage(language);
}

void tst_KessaMainWindow::typedValueRoundedOnce_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QString>("typed");  // relative to the first bar, 10 µm (0.40 mils)
    QTest::addColumn<int>("stored");     // µm
    // 11.6 µm: cut to the shown whole micrometres first, the bar gained 1.
    QTest::newRow("German metric 1,6") << "de" << false << "1,6" << 12;
    // 200.9 is above the whole number 200 and is still taken. With the first bar's 10 it makes
    // 210.9 µm, which is rounded once to 211.
    QTest::newRow("English metric 200.9 in range") << "en" << false << "200.9" << 211;
    // 1.24 mils is 31.496 µm: rounded to hundredths of a µm first, it became 32.
    QTest::newRow("English imperial 0.84") << "en" << true << "0.84" << 31;
    // 1.319 mils is 33.50 µm: cut to 1.31 mils (33.27 µm) first, it became 33.
    QTest::newRow("German imperial 0,919") << "de" << true << "0,919" << 34;
}

// Typed key by key into the Values tab's cell, saved, and read back from the file.
void tst_KessaMainWindow::typedValueRoundedOnce()
{
    QFETCH(QString, language);
    QFETCH(bool, imperial);
    QFETCH(QString, typed);
    // The typed value is added to the first bar as shown, 0.40 mils, and not to its exact 10 /
    // 25.4 = 0.3937. For 0,919 that gives 1.319 mils or 33.50 µm, stored as 34; with the exact
    // value it would be 1.3127 mils or 33.34 µm, and so 33.
    QFETCH(int, stored);
    KessaLanguageManager manager;
    installLanguage(&manager, language);
    if (QTest::currentTestFailed())
        return;
    makeWindow();
    m_window->openMeasurementsDataset({writeDataSet(fixture::commutator({10, 20, 30}))});
    plotFirstMeasurement();
    // Set after the window is built, because the window takes the unit system from the settings on
    // its way up. None is stored here, so it would go back to metric.
    KessaLocaleUnits::instance()->setUnitSystem(imperial ? KessaLocaleUnits::Imperial : KessaLocaleUnits::Metric);
    QVERIFY(kessaShowExposed(m_window.get(), QSize(1200, 800)));
    QTabWidget *tabs = m_window->mainFrame()->getTabWidget();
    // The Values tab by its index, as its title depends on the language; in German it is "Werte".
    tabs->setCurrentIndex(1);
    QTableView *table = valuesTable();
    QVERIFY(table && table->isVisible());
    const QModelIndex cell = table->model()->index(1, 1);
    table->setCurrentIndex(cell);
    table->edit(cell);
    // The line edit exists only while the cell is being edited, so it can be found after edit()
    // and not before.
    auto *editor = table->findChild<QLineEdit *>();
    QVERIFY(editor);
    // The old value is selected so that the keys replace it; otherwise the digits would be added
    // to it.
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    const auto plotted = m_window->dataProvider()->getSelectedMeasurementsStore()->getMeasurements().value(0);
    QVERIFY(plotted);
    QTRY_VERIFY(plotted->isDirty());  // the delegate commits by a queued call

    ModalDialogAnswerer answerer([](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            box->button(QMessageBox::Ok)->click();
    });
    m_window->actionProvider()->getSaveAction()->trigger();
    // Only the number of boxes is compared, as the title is translated. One box means that the
    // save asked nothing and reported once.
    QCOMPARE(answerer.titles().size(), 1);
    KessaMeasurementProtoBufReader reader(plotted->getMeasurement()->filePath);
    const QSharedPointer<KessaFile> file = reader.readMeasurementFile();
    QVERIFY(file);
    QCOMPARE(file->measurement.getBarData()->data.at(1).value, stored);
}

void tst_KessaMainWindow::numbersInTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("mark");
    QTest::newRow("English program") << "en" << ".";
    QTest::newRow("German program") << "de" << ",";
}

// On a German desktop, the chart's scale, the Values tab and the plot list write
// one decimal mark: the program's language's.
void tst_KessaMainWindow::numbersInTheProgramsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, mark);
    const QString other = mark == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");
    // A default-constructed QLocale is the current default. It is put back however the case ends,
    // as the default holds for the whole process.
    const QLocale desktop;
    const auto restore = qScopeGuard([desktop] { QLocale::setDefault(desktop); });
    // Set before the language is chosen, so the desktop's German locale is there first and the
    // program's own language has to win over it, also in the English row.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    KessaLanguageManager manager;
    installLanguage(&manager, language);
    if (QTest::currentTestFailed())
        return;
    makeWindow();
    m_window->openMeasurementsDataset({writeDataSet(fixture::slipRing({10, 20, 30, 45}))});
    plotFirstMeasurement();
    // In mils the values have decimals, so there is a decimal mark to look at.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial);
    QVERIFY(kessaShowExposed(m_window.get(), QSize(1200, 800)));

    QStringList texts;
    KessaPCLinearPlot *chart = m_window->widgetProvider()->getLinearPlot();
    // The label is asked for directly, so the mark can be checked without a tick at 0.25 being
    // drawn.
    texts << chart->axisScaleDraw(QwtPlot::yLeft)->label(0.25).text();
    QAbstractItemModel *values = m_window->dataProvider()->getValuesModel();
    texts << values->index(1, 0).data().toString() << values->index(1, 1).data().toString();
    QAbstractItemModel *plotList = m_window->dataProvider()->getPlotListModel();
    for (int column = 0; column < plotList->columnCount(); ++column) {
        if (plotList->headerData(column, Qt::Horizontal).toString() == QLatin1String("TIR"))
            texts << plotList->index(0, column).data().toString();
    }
    // One scale label, two cells of the Values tab and the TIR cell make four. If the TIR column
    // were missing there would be three, and the loop below would pass without having seen it.
    QCOMPARE(texts.size(), 4);
    // The right mark must be there and the other one must not, which also rules out a text with a
    // group separator.
    for (const QString &text : qAsConst(texts))
        QVERIFY2(text.contains(mark) && !text.contains(other), qPrintable(text));
    // 1500 has no group separator: the program's own reader would refuse "1.500".
    QCOMPARE(chart->axisScaleDraw(QwtPlot::yLeft)->label(1500).text(), QStringLiteral("1500"));
}

// The stored language is installed before the window is built, as at start-up.
void tst_KessaMainWindow::germanMenusAndTabsAfterRestart()
{
    kessaWriteSetting(kLanguageKey, QStringLiteral("de"));
    {
        // The block limits the manager's life. The window is taken down at its end while the
        // manager still exists, not later in cleanup().
        KessaLanguageManager manager;
        manager.setTranslationDirectory(QCoreApplication::applicationDirPath());
        manager.setFilePrefix(QStringLiteral("kessa14-pc"));
        QVERIFY(manager.languages().contains(QStringLiteral("de")));
        // The language comes from the settings and not from a literal, so the stored value itself
        // is put to the test.
        manager.selectLanguage(kessaReadSetting(kLanguageKey).toString());
        makeWindow();
        QStringList menus;
        for (QAction *action : m_window->menuBar()->actions())
            menus << action->text();
        QCOMPARE(menus, QStringList({"Datei", "Box", "Extras", "Hilfe"}));
        QCOMPARE(tabTitles(m_window->mainFrame()->getTabWidget()),
                 QStringList({"Info", "Werte", "Diagramm", "Radial"}));
        // The tree's header is compared as well, as its text comes from a model and not from a
        // widget of the window.
        QCOMPARE(m_window->dataProvider()->getMachineTreeModel()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Datensätze"));
        m_window.reset();
    }
}

// The twin is a file whose name has a real question mark in the place of the undecodable byte.
// With it, a wrong deletion shows as the loss of another file; without it, as nothing being
// deleted.
void tst_KessaMainWindow::deleteRemovesTheFileOfItsOwnBytes_data()
{
    QTest::addColumn<bool>("twin");
    QTest::newRow("beside caf?.tvr") << true;
    QTest::newRow("alone") << false;
}

// A Latin-1 name: Delete measurement file removed "caf?.tvr", the name QFile
// decodes it into, or nothing, and said nothing.
void tst_KessaMainWindow::deleteRemovesTheFileOfItsOwnBytes()
{
    QFETCH(bool, twin);
    const QString folder = m_data->filePath(QStringLiteral("machine"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray latin1 = QFile::encodeName(folder) + "/caf\xe9.tvr";
    // Removes the file if the case stops before it is deleted. If it is gone already, the call has
    // no effect.
    const auto removeLatin1 = qScopeGuard([&] { ::unlink(latin1.constData()); });
    QVERIFY(fixture::write(fixture::commutator({4, 9, 16}), KessaNativeFileName::decode(latin1)));
    if (twin)
        QVERIFY(fixture::write(fixture::commutator({1, 2, 3}), folder + QStringLiteral("/caf?.tvr")));

    makeWindow();
    m_window->openMeasurementsDataset({folder});
    m_window->show();
    // Looked up by the name in KessaNativeFileName's decoded form, as the twin would also fit a
    // looser search.
    const QModelIndex item = treeItem(QFileInfo(KessaNativeFileName::decode(latin1)).fileName());
    QVERIFY(item.isValid());
    m_window->dataProvider()->getMachineTreeSelectionModel()->select(item, QItemSelectionModel::ClearAndSelect);
    QAction *remove = m_window->actionProvider()->getDeleteMeasurementFileAction();
    QVERIFY(remove->isEnabled());
    ModalDialogAnswerer answerer([](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            QAbstractButton *yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->button(QMessageBox::Ok))->click();
        }
    });
    remove->trigger();
    // Only the question may appear. A second box would be the report of a failed deletion.
    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Delete measurement file?")});
    // The bytes on disk decide: the twin alone is left, or nothing at all.
    QCOMPARE(fixture::rawNames(folder), twin ? QList<QByteArray>{"caf?.tvr"} : QList<QByteArray>());
    KessaMachineTreeModel *tree = m_window->dataProvider()->getMachineTreeModel();
    // The tree may follow the deletion a moment later, when the folder has been read again, so the
    // row count is waited for.
    QTRY_COMPARE(tree->rowCount(tree->index(0, 0)), twin ? 1 : 0);
}

// In the second row the disk below has a file at the very same path. A deletion by path alone
// would succeed there and remove the wrong file.
void tst_KessaMainWindow::deleteAfterTheDriveWentAway_data()
{
    QTest::addColumn<bool>("fileBeneath");
    QTest::newRow("nothing beneath the mount point") << false;
    QTest::newRow("a file of that name on the disk beneath") << true;
}

// A data set on a drive (a bind mount: undone, it tells the folder's watch
// nothing), the drive gone: Delete measurement file fails, saying that the folder
// is no longer available, and deletes nothing, neither on the drive nor on the
// disk beneath; the measurement stays listed and plotted.
void tst_KessaMainWindow::deleteAfterTheDriveWentAway()
{
    QFETCH(bool, fileBeneath);
    const QString drive = QFileInfo(m_data->path()).canonicalFilePath() + QStringLiteral("/drive");
    const QString disk = m_data->filePath(QStringLiteral("disk"));
    const QString folder = drive + QStringLiteral("/machine");
    QVERIFY(QDir().mkpath(drive) && QDir().mkpath(disk + QStringLiteral("/machine")));
    if (fileBeneath) {
        // Written before the drive is mounted, so the mount covers this file and it comes to light
        // again when the mount is undone.
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(fixture::write(fixture::commutator({5, 6, 7}), folder + QStringLiteral("/a.tvr")));
    }
    auto mount = std::make_unique<TemporaryMount>(drive, disk);
    if (!mount->isMounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount here: ") + mount->error()));
    // Now the same path leads to the drive, so this file lands in the "disk" folder that is bound
    // there, and not on the one written before.
    QVERIFY(fixture::write(fixture::commutator({10, 20, 30, 40}), folder + QStringLiteral("/a.tvr")));
    makeWindow();
    m_window->openMeasurementsDataset({folder});
    plotFirstMeasurement();
    m_window->show();
    KessaPCDataProvider *data = m_window->dataProvider();
    const auto plotted = data->getSelectedMeasurementsStore()->getMeasurements().value(0);
    QVERIFY(plotted);
    QVERIFY(mount->unmount());
    // Makes sure of the starting point: after the unmount the path leads to the covered file, or
    // to nothing.
    QCOMPARE(QFileInfo::exists(folder + QStringLiteral("/a.tvr")), fileBeneath);

    // The tree still lists the measurement, as the bind mount's end was not noticed. The user can
    // therefore still choose to delete it.
    const QModelIndex item = treeItem(QStringLiteral("a.tvr"));
    QVERIFY(item.isValid());
    data->getMachineTreeSelectionModel()->select(item, QItemSelectionModel::ClearAndSelect);
    ModalDialogAnswerer answerer([](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            QAbstractButton *yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->button(QMessageBox::Ok))->click();
        }
    });
    m_window->actionProvider()->getDeleteMeasurementFileAction()->trigger();
    QCOMPARE(answerer.titles(),
             QStringList({"Delete measurement file?", "Deleting measurement file failed"}));
    const QString unavailable = QStringLiteral("the folder %1 is no longer available").arg(folder);
    QVERIFY2(answerer.texts().value(1).contains(unavailable), qPrintable(answerer.texts().value(1)));
    // Nothing on the disk below has changed: a file that was there is still there.
    QCOMPARE(QFileInfo::exists(folder + QStringLiteral("/a.tvr")), fileBeneath);
    // The drive's own file, seen through the bound folder, has not been deleted either.
    QVERIFY(QFileInfo::exists(disk + QStringLiteral("/machine/a.tvr")));
    QCOMPARE(data->getSelectedMeasurementsStore()->getMeasurements(), QList<QSharedPointer<KessaPlotMeasurement>>{plotted});
    QVERIFY(treeItem(QStringLiteral("a.tvr")).isValid());
}

// Another program rewrote the file in place and put its times back (touch -r):
// size and mtime as read, only the change time tells. Save asks before it writes.
void tst_KessaMainWindow::saveAsksAboutARewriteWithItsTimesPutBack()
{
    const QDateTime modified = QDateTime::currentDateTime().addDays(-2);
    const QString path = showChangedMeasurement(modified, true, QStringLiteral("edited"));
    QVERIFY(!path.isEmpty());
    // Noted before the rewrite, so that the comparison below can show that the size gives nothing
    // away.
    const qint64 size = QFileInfo(path).size();
    // Change times have a limited resolution. A rewrite within the same tick as the last change
    // would get the same time, and nothing would be left to notice it by.
    QVERIFY(fixture::waitForNextChangeTime(path));
    QVERIFY(fixture::rewriteInPlace(path, fixture::commutator({70, 80, 90, 100})));
    // Puts the modification time back to the one the file was opened with. Doing so sets the
    // change time anew, and a program cannot set that one back this way.
    QVERIFY(fixture::setModified(path, modified));
    QCOMPARE(QFileInfo(path).size(), size);
    selectFirstPlotted();

    ModalDialogAnswerer answerer([](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            // No to the question, Ok to whatever offers no such button, so the save is not carried
            // out.
            QAbstractButton *no = box->button(QMessageBox::No);
            (no ? no : box->button(QMessageBox::Ok))->click();
        }
    });
    m_window->actionProvider()->getSaveAction()->trigger();
    QCOMPARE(answerer.titles().value(0), QStringLiteral("File changed on disk"));
    KessaMeasurementProtoBufReader reader(path);
    const QSharedPointer<KessaFile> file = reader.readMeasurementFile();
    QVERIFY(file);
    // The first bar is still the other program's 70 and not the 10 of the plotted measurement, so
    // the No was respected.
    QCOMPARE(file->measurement.getBarData()->data.first().value, 70);
    const auto plotted = m_window->dataProvider()->getSelectedMeasurementsStore()->getMeasurements().value(0);
    QVERIFY(plotted && plotted->isDirty());
}

// Both kinds of replacement with both answers. Yes may touch only the entry in the data set's
// folder.
void tst_KessaMainWindow::saveSaysWhatNowStandsInTheFilesPlace_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("link to a file outside, Yes replaces the link") << false << true;
    QTest::newRow("link to a file outside, No") << false << false;
    QTest::newRow("FIFO, Yes replaces it") << true << true;
    QTest::newRow("FIFO, No") << true << false;
}

// The plotted file replaced by a link to a file outside the data set, or by a
// FIFO: Save names what is there now (and where the link leads), and Yes replaces
// the link or the FIFO itself with the measurement's file, never the link's target.
void tst_KessaMainWindow::saveSaysWhatNowStandsInTheFilesPlace()
{
    QFETCH(bool, fifo);
    QFETCH(bool, overwrite);
    const QString path = showChangedMeasurement(QDateTime::currentDateTime().addDays(-2), true,
                                                QStringLiteral("edited"));
    QVERIFY(!path.isEmpty());
    // The target lies outside the data set's folder, so a save that followed the link would write
    // to a place the user never opened.
    const QString outside = m_data->filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside));
    const QString victim = outside + QStringLiteral("/victim.tvr");
    KessaMeasurement other = fixture::commutator({70, 80, 90, 100});
    other.remark = QStringLiteral("victim");
    QVERIFY(fixture::write(other, victim));
    // The name has to be free first: neither mkfifo() nor QFile::link() replaces an existing file.
    QVERIFY(QFile::remove(path));
    if (fifo)
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
    else
        QVERIFY(QFile::link(victim, path));
    selectFirstPlotted();

    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            // Yes or No as the row says; the success message has neither and gets Ok.
            QAbstractButton *button = box->button(overwrite ? QMessageBox::Yes : QMessageBox::No);
            (button ? button : box->button(QMessageBox::Ok))->click();
        }
    });
    m_window->actionProvider()->getSaveAction()->trigger();
    QCOMPARE(answerer.titles().value(0), QStringLiteral("File changed on disk"));
    const QString now = fifo ? QStringLiteral("it is now a FIFO")
                             : QStringLiteral("it is now a link to %1").arg(victim);
    QVERIFY2(answerer.texts().value(0).contains(now), qPrintable(answerer.texts().value(0)));
    KessaMeasurementProtoBufReader victimReader(victim);
    const QSharedPointer<KessaFile> left = victimReader.readMeasurementFile();
    QVERIFY(left);
    // Holds in each row, also after Yes: the link's target is never written to.
    QCOMPARE(left->measurement.remark, QStringLiteral("victim"));
    struct stat status;
    // lstat() looks at the entry itself. stat() would follow the link and report the victim as a
    // regular file, which would pass for a replaced link.
    QVERIFY(::lstat(QFile::encodeName(path).constData(), &status) == 0);
    const auto plotted = m_window->dataProvider()->getSelectedMeasurementsStore()->getMeasurements().value(0);
    QVERIFY(plotted);
    if (!overwrite) {
        // After No, the link or the FIFO is still in place and the edit still waits to be saved.
        QVERIFY(fifo ? S_ISFIFO(status.st_mode) : S_ISLNK(status.st_mode));
        QVERIFY(plotted->isDirty());
        return;
    }
    // After Yes, a regular file has taken the place of the link or the FIFO, with the edited
    // measurement in it.
    QVERIFY(S_ISREG(status.st_mode));
    QCOMPARE(answerer.titles().value(1), QStringLiteral("Save successful"));
    KessaMeasurementProtoBufReader reader(path);
    const QSharedPointer<KessaFile> file = reader.readMeasurementFile();
    QVERIFY(file);
    QCOMPARE(file->measurement.remark, QStringLiteral("edited"));
    QVERIFY(!plotted->isDirty());
}

// Another program swaps a listed file for a FIFO while its folder is added
// through the folder dialog, before the reading thread reaches it: the window's
// loop goes on (the progress dialog shows), the folder opens with every other
// file, and the notice names the FIFO and why. A plain open of the FIFO held the
// listing, and the window with it, until someone wrote to the FIFO.
void tst_KessaMainWindow::fifoSwappedInDuringTheFirstOpenIsNamed()
{
    const QString folder = m_data->filePath(QStringLiteral("machine"));
    QVERIFY(QDir().mkpath(folder));
    const QString first = folder + QStringLiteral("/m0000.tvr");
    QVERIFY(fixture::write(fixture::commutator({10, 20, 30, 40}), first));
    // A hundred files more than the number at which the progress dialog is used, so there is time
    // for it to show.
    const int files = KessaDataSetAdder::progressDialogFileCount() + 100;
    // One file is there already, the loop makes files - 2 copies and the last is "swapped.tvr",
    // which adds up to "files". Padding to four digits gives names such as m0007.tvr.
    for (int i = 1; i < files - 1; ++i)
        QVERIFY(QFile::copy(first, folder + QStringLiteral("/m%1.tvr").arg(i, 4, 10, QLatin1Char('0'))));
    // The oldest file is read last.
    const QString swapped = folder + QStringLiteral("/swapped.tvr");
    QVERIFY(QFile::copy(first, swapped));
    // A day older than the others, so it comes last and the probe can swap it while the reading is
    // well under way.
    QVERIFY(fixture::setModified(swapped, QDateTime::currentDateTime().addDays(-1)));
    makeWindow();
    m_window->show();
    KessaDataSetStore *store = m_window->dataProvider()->getDataSetStore();

    // Atomic because two threads use it: the window's thread sets it in the timer, the reading
    // thread waits for it in the probe.
    std::atomic<bool> progressShown{false};
    QTimer watcher;
    // The timer needs the window's event loop to fire. Seeing the progress dialog from it
    // therefore shows that the loop keeps running during the listing too.
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (qobject_cast<QProgressDialog *>(QApplication::activeModalWidget()))
            progressShown = true;
    });
    watcher.start(5);
    const QByteArray fifo = QFile::encodeName(swapped);
    std::atomic<bool> fifoIn{false};
    std::atomic<bool> shownWhileListing{false};
    // Called by the listing with the number of files done. It acts once, when just the last file
    // is left, and swaps that file for a FIFO before it is opened.
    store->setListingProbe([&](int done, int total) {
        if (done != total - 1 || fifoIn)
            return;
        fifoIn = ::unlink(fifo.constData()) == 0 && ::mkfifo(fifo.constData(), 0644) == 0;
        // The reading is held up here until the progress dialog has been seen, for 20 seconds at
        // most. This blocks the reading thread only; the window's thread has to go on to show the
        // dialog.
        QDeadlineTimer deadline(20000);
        while (!progressShown && !deadline.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        shownWhileListing = bool(progressShown);
    });
    // Guards run in reverse order, so closeWithBound, declared later, takes down the window and
    // its store first. The QPointer is then null and the call is left out.
    const auto noProbe = qScopeGuard([store = QPointer<KessaDataSetStore>(store)] {
        if (store)
            store->setListingProbe({});
    });
    // Code that opens the FIFO plainly would wait in the folder's next listing
    // too: the window goes, however the case ends, while a bound stands.
    const auto closeWithBound = qScopeGuard([&] {
        FifoBound closing(swapped);
        m_window.reset();
    });
    QString notice;
    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            notice = box->text();
            box->button(QMessageBox::Ok)->click();
        } else if (auto *folders = qobject_cast<QFileDialog *>(dialog)) {
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            folders->selectFile(folder);
            QMetaObject::invokeMethod(folders, "accept");
        }
    });
    {
        // Limits how long an open that waits for a writer can last. Its 30 seconds are longer than
        // the 20 of the probe, so the probe's wait can run out without this bound stepping in.
        FifoBound bound(swapped, std::chrono::seconds(30));
        m_window->actionProvider()->getAddDatasetAction()->trigger();
        bound.done();
        QVERIFY(fifoIn);
        // If the bound had to write to the FIFO, someone was waiting in an open call. The folder
        // would then have opened only with that help.
        QVERIFY2(!bound.wasWritten(), "the first open waited for the FIFO's writer");
    }
    QVERIFY(shownWhileListing);
    QCOMPARE(answerer.titles().last(), QStringLiteral("Files skipped"));
    // The whole text is compared, so just the one file is named, with its reason. The folder's
    // path is followed by a slash in the notice.
    QCOMPARE(notice, QStringLiteral("Not every file of the folder %1/ could be read.\n\nThese files were skipped:\n"
                                    " - swapped.tvr: it is no regular file (a FIFO or a device)")
                         .arg(folder));
    const QSharedPointer<KessaDataSet> dataSet = store->findDataSet(QStringLiteral("machine"));
    QVERIFY(dataSet);
    // The other files are all there: one bad entry costs the data set that entry and nothing more.
    QCOMPARE(dataSet->getMeasurementCount(), files - 1);
    QVERIFY(!dataSet->findMeasurement(QStringLiteral("swapped.tvr")));
}

KESSA_TEST_MAIN(tst_KessaMainWindow)
#include "tst_kessamainwindow.moc"
