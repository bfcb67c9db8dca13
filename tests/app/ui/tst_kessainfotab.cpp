/*
 * Drives a real main window with clicks, key events and triggered actions, then compares what the
 * Info tab shows with the plot list, the measurement in memory and the bytes on disk. A case
 * builds its measurements, and showTwoPlotted() writes them to a temporary folder, opens and plots
 * them, leaving a.tvr current on the Info tab. From there the case edits through btnEdit, leaves
 * or saves, and checks the outcome. Message boxes are modal, so the object that answers them has
 * to exist before the action that raises them. Language, units and working folder belong to the
 * whole process, so a case that changes them must not let them reach the next one.
 */
#include "kessainfoframe.h"
#include "kessalanguagemanager.h"
#include "kessalocaleunits.h"
#include "kessamachinetreemodel.h"
#include "kessamachinetreeselectionmodel.h"
#include "kessamainframe.h"
#include "kessamainwindow.h"
#include "kessapcactionprovider.h"
#include "kessapcdataprovider.h"
#include "kessapcmeasurement.h"
#include "kessapcvaluesview.h"
#include "kessaplotmeasurement.h"
#include "kessameasurementvaluesmodel.h"
#include "kessaplotmeasurementlist.h"
#include "kessaselectedmeasurementsstore.h"
#include "kessapclanguagesettings.h"
#include "kessapcdatetime.h"

#include <kessameasurementprotobufreader.h>
#include <kessapbfile.h>
#include "kessa14fileformat.pb.h"

#include <google/protobuf/util/field_comparator.h>
#include <google/protobuf/util/message_differencer.h>

#include "../data/measurementfixture.h"
#include "exposedwidget.h"
#include "kessatest.h"
#include "modaldialoganswerer.h"
#include "temporarysettings.h"

#include <volumeinfo.h>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>
#include <limits>

#include <memory>

using Plotted = QSharedPointer<KessaPlotMeasurement>;

// How the user leaves typed edits behind.
enum class Leaving { OtherRow, OtherTab, OtherUnits };
// The test tables hold their cells as meta-type values, so the enum must be registered for
// addColumn<Leaving>() and QFETCH to carry it.
Q_DECLARE_METATYPE(Leaving)

// The Info tab in the real main window: what it shows beside the other views, and
// what becomes of what the user types there.
class tst_KessaInfoTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after each data row, not just each function, so
    // every row starts with new settings, an empty folder and metric units.
    void init();
    void cleanup();
    void barChangeShown_data();
    void barChangeShown();
    void typedEditsAskedBeforeLeaving_data();
    void typedEditsAskedBeforeLeaving();
    void germanDecimalComma();
    void imperialPlotListReadsAsInfoTab();
    void typedThresholdRounded_data();
    void typedThresholdRounded();
    void untouchedFieldsKept_data();
    void untouchedFieldsKept();
    void typedDiameterReplacesTheFiles_data();
    void typedDiameterReplacesTheFiles();
    void unstorableTextRefused();
    void typedEditsAskedBeforeClosing_data();
    void typedEditsAskedBeforeClosing();
    void refusedYesKeepsEditing_data();
    void refusedYesKeepsEditing();
    void unconvertibleValuesShownAbsent();

private:
    // A shown window plotting a.tvr and b.tvr of one data set, a.tvr current, the
    // Info tab in front.
    void showTwoPlotted(const KessaMeasurement &a, const KessaMeasurement &b);
    // a.tvr holds exactly the bytes of that message.
    void showTwoPlotted(const Kessa14FileFormat::File &a, const KessaMeasurement &b);
    // Expects a.tvr and b.tvr to be written already; both showTwoPlotted() overloads end with it.
    void showFolder();
    // Builds the path only, neither the folder nor the file is created by it.
    QString pathOf(const QString &name) const;
    // Replaces the field's text as a user does: select all, type.
    void type(const char *field, const QString &text);
    // Saves a.tvr, the first row of the plot list, and checks that exactly one box reported it.
    void save();
    // The shared pointer lets a case go on checking a measurement after the current row has moved
    // elsewhere.
    Plotted plotted(int row) const;
    QLineEdit *edit(const char *name) const;
    QPushButton *button(const char *name) const;
    QTabWidget *tabs() const { return m_window->mainFrame()->getTabWidget(); }
    // Gives -1 when no tab has that title.
    int tabIndex(const QString &title) const;
    void clickTab(const QString &title);
    // Gives the text as displayed, with its unit, and an empty string when no column has that
    // title.
    QString plotListCell(int row, const QString &title) const;

    // Members are destroyed in reverse order, so the window, declared last, goes before the folder
    // and the settings it was created after.
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<KessaMainWindow> m_window;
};

namespace {

// With its results stored, as the box writes them.
KessaMeasurement commutator(const QVector<int> &bars)
{
    // The figures most cases rest on: bars 10, 40, 20, 30 span 40 - 10 = 30 µm, the operator is
    // Ann and the TIR threshold is 25. Tests of dropped edits look for Ann and 25 again.
    KessaMeasurement m = fixture::commutator(bars, QStringLiteral("Generator 1"));
    m.userDetails.operatorName = QStringLiteral("Ann");
    m.commutatorDetails.tirAlarm = {25, true, false};
    // updateStatistics() belongs to the derived class but leaves its results in the
    // KessaMeasurement part, which the cast picks out to be returned by value.
    KessaPCMeasurement measured(m);
    measured.updateStatistics();
    return static_cast<const KessaMeasurement &>(measured);
}

} // namespace

void tst_KessaInfoTab::init()
{
    m_settings = std::make_unique<TemporarySettings>();
    m_data = std::make_unique<QTemporaryDir>();
    VolumeInfo::setTestVolumes({});
    // The unit system sits in a single shared instance that outlives the window, and the expected
    // texts are in µm unless a case switches to imperial.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

void tst_KessaInfoTab::cleanup()
{
    // The window goes first, while the volumes, folder and settings it was opened with still
    // exist.
    m_window.reset();
    VolumeInfo::clearTestVolumes();
    m_data.reset();
    m_settings.reset();
    // Runs after a failed case as well, so a case that stopped while in imperial units does not
    // pass them on.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

QString tst_KessaInfoTab::pathOf(const QString &name) const
{
    // Everything lies one level below the temporary folder, because the machine folder is what
    // showFolder() opens as the data set.
    return m_data->filePath(QStringLiteral("machine/") + name);
}

void tst_KessaInfoTab::showTwoPlotted(const KessaMeasurement &a, const KessaMeasurement &b)
{
    // The folder has to exist before the files are written, as opening a file for writing does not
    // create the folders above it.
    QVERIFY(QDir().mkpath(m_data->filePath(QStringLiteral("machine"))));
    QVERIFY(fixture::write(a, pathOf(QStringLiteral("a.tvr"))));
    QVERIFY(fixture::write(b, pathOf(QStringLiteral("b.tvr"))));
    showFolder();
}

void tst_KessaInfoTab::showTwoPlotted(const Kessa14FileFormat::File &a, const KessaMeasurement &b)
{
    // Writes the serialized message itself instead of going through fixture::write(), so odd
    // texts, absent fields and unusual numbers reach the disk just as the case set them.
    QVERIFY(QDir().mkpath(m_data->filePath(QStringLiteral("machine"))));
    QFile file(pathOf(QStringLiteral("a.tvr")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const std::string bytes = a.SerializeAsString();
    QCOMPARE(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    // Closing flushes the buffered bytes. It has to come before showFolder(), which sets the
    // modification time: a later flush would change that time again.
    file.close();
    QVERIFY(fixture::write(b, pathOf(QStringLiteral("b.tvr"))));
    showFolder();
}

// Call it once btnEdit has started the edit. Key events mark the field as modified and emit
// textEdited, neither of which setText() does, so code that asks whether the user touched a field
// sees the same as in real use.
void tst_KessaInfoTab::type(const char *field, const QString &text)
{
    QLineEdit *line = edit(field);
    line->setFocus();
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    // With an empty text the loop below sends nothing and the old text would merely stay selected,
    // so one Backspace deletes it.
    if (text.isEmpty())
        QTest::keyClick(line, Qt::Key_Backspace);
    // keyClicks would send Latin-1 only: each character goes as the text of a key.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString(character), Qt::NoModifier);
    // Shows that the field took each character; a validator or input mask that dropped one would
    // otherwise surface as a puzzling failure further on.
    QCOMPARE(line->text(), text);
}

void tst_KessaInfoTab::save()
{
    // The save writes the plot list's selected rows: a.tvr's.
    QItemSelectionModel *rows = m_window->dataProvider()->getPlotListSelectionModel();
    // ClearAndSelect takes b.tvr out of the selection should it be there, so one file is written
    // and one report appears.
    rows->select(rows->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Must stand before trigger(), because a modal box holds that call up until somebody answers
    // it. Dialogs other than message boxes are left alone.
    ModalDialogAnswerer answerer([](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            box->button(QMessageBox::Ok)->click();
    });
    m_window->actionProvider()->getSaveAction()->trigger();
    // The report of success, in any language, names the file.
    QCOMPARE(answerer.texts().size(), 1);
    QVERIFY2(answerer.texts().first().contains(QStringLiteral("a.tvr")), qPrintable(answerer.texts().first()));
}

void tst_KessaInfoTab::showFolder()
{
    const QString folder = m_data->filePath(QStringLiteral("machine"));
    // In the same second, so that the tree lists them by name: a first.
    const QDateTime written = QDateTime::currentDateTime().addSecs(-60);
    QVERIFY(fixture::setModified(folder + QStringLiteral("/a.tvr"), written));
    QVERIFY(fixture::setModified(folder + QStringLiteral("/b.tvr"), written));
    m_window = std::make_unique<KessaMainWindow>();
    m_window->openMeasurementsDataset({folder});
    KessaPCDataProvider *data = m_window->dataProvider();
    KessaMachineTreeModel *tree = data->getMachineTreeModel();
    // The tree has two levels here: the data set is the top row and its two measurements are the
    // child rows.
    const QModelIndex set = tree->index(0, 0);
    QCOMPARE(tree->rowCount(set), 2);
    const QItemSelection both(tree->index(0, 0, set), tree->index(1, 0, set));
    // The plot action works on the tree's selection, so both rows are selected before it is
    // triggered, and the store is then checked to hold both.
    data->getMachineTreeSelectionModel()->select(both, QItemSelectionModel::ClearAndSelect);
    m_window->actionProvider()->getPlotMeasurementAction()->trigger();
    QCOMPARE(data->getSelectedMeasurementsStore()->getMeasurements().size(), 2);
    // The cases click at the rectangles of tabs and rows, which need a shown, laid out window; the
    // fixed size makes that layout repeatable.
    QVERIFY(kessaShowExposed(m_window.get(), QSize(1400, 900)));
    QItemSelectionModel *selection = data->getPlotListSelectionModel();
    // Sets the current row as well as the selection, and the recording name checked below follows
    // from it. Plotting alone is not relied on to leave a.tvr current.
    selection->setCurrentIndex(selection->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    // The German cases come through here too, so the title has to read Info in that translation as
    // well. Switching by index is enough, as nothing has been typed yet that could raise a
    // question.
    tabs()->setCurrentIndex(tabIndex(QStringLiteral("Info")));
    QCOMPARE(edit("edtRecordingName")->text(), QStringLiteral("a.tvr"));
}

Plotted tst_KessaInfoTab::plotted(int row) const
{
    // The list hands out the plotted object itself under Qt::UserRole of the first column, so
    // changes made through the window show in the pointer a case already holds.
    const QAbstractItemModel *list = m_window->dataProvider()->getPlotListSelectionModel()->model();
    return list->data(list->index(row, 0), Qt::UserRole).value<Plotted>();
}

QLineEdit *tst_KessaInfoTab::edit(const char *name) const
{
    // Searching below the Info frame keeps a field of the same object name elsewhere in the window
    // from being picked. An unknown name gives null, and the callers use the result unchecked.
    return m_window->findChild<KessaInfoFrame *>()->findChild<QLineEdit *>(QLatin1String(name));
}

QPushButton *tst_KessaInfoTab::button(const char *name) const
{
    // btnEdit is one button with two roles: it reads Edit at rest and Done while editing. The
    // cases click it once to start and once to apply, and take its text as the sign of which state
    // the tab is in.
    return m_window->findChild<KessaInfoFrame *>()->findChild<QPushButton *>(QLatin1String(name));
}

int tst_KessaInfoTab::tabIndex(const QString &title) const
{
    // Compares the translated text of the tab, so a caller has to pass the title in the language
    // the window was built with.
    for (int i = 0; i < tabs()->count(); ++i) {
        if (tabs()->tabText(i) == title)
            return i;
    }
    return -1;
}

void tst_KessaInfoTab::clickTab(const QString &title)
{
    // Goes through the tab bar with the mouse, as a user would, so whatever the window does on a
    // tab change, a question included, happens here too.
    QTabBar *bar = tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tabIndex(title)).center());
}

// The plot list's cell under the column of that title.
QString tst_KessaInfoTab::plotListCell(int row, const QString &title) const
{
    // Uses the same model that plotted() reads, found through its selection model, so the cell is
    // the one on screen.
    const QAbstractItemModel *list = m_window->dataProvider()->getPlotListSelectionModel()->model();
    for (int column = 0; column < list->columnCount(); ++column) {
        if (list->headerData(column, Qt::Horizontal).toString() == title)
            return list->index(row, column).data().toString();
    }
    return QString();
}

void tst_KessaInfoTab::barChangeShown_data()
{
    // Both rows share one body, where this flag picks the way of changing the bars as well as the
    // figures expected afterwards.
    QTest::addColumn<bool>("removed");
    QTest::newRow("bar changed") << false;
    QTest::newRow("bar removed") << true;
}

// Changed on the Values tab, the measurement shows as it now is when the user
// comes back to the Info tab.
void tst_KessaInfoTab::barChangeShown()
{
    QFETCH(bool, removed);
    showTwoPlotted(commutator({10, 40, 20, 30}), commutator({1, 2, 3}));
    // 40 - 10 = 30 µm over four bars, the state before the change.
    QCOMPARE(edit("edtTIRValue")->text(), QStringLiteral("30 \u00b5m"));
    QCOMPARE(edit("edtMeasuredSize")->text(), QStringLiteral("4"));
    clickTab(QStringLiteral("Values"));
    KessaPCValuesView *values = nullptr;
    // The window may hold more than one values view, and the visible one belongs to the tab just
    // clicked. The search therefore has to follow clickTab().
    for (KessaPCValuesView *view : m_window->findChildren<KessaPCValuesView *>()) {
        if (view->isVisible())
            values = view;
    }
    QVERIFY(values);
    if (removed) {
        // Takes out bar 1, the 40, counted from 0. The bars left, 10, 20 and 30, span 20 µm over 3
        // bars, which are the figures expected on return.
        const QModelIndex barOne = values->selectionModel()->model()->index(1, 1);
        values->selectionModel()->select(barOne, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QAction *remove = m_window->actionProvider()->getRemoveValuesRowAction();
        // trigger() on a disabled action silently does nothing, so without this check the failure
        // would show only as unchanged figures on the Info tab.
        QVERIFY(remove->isEnabled());
        remove->trigger();
    } else {
        QAbstractItemModel *model = m_window->dataProvider()->getValuesModel();
        QVERIFY(model->setData(model->index(1, 1), QStringLiteral("50")));
    }
    clickTab(QStringLiteral("Info"));
    QCOMPARE(edit("edtTIRValue")->text(), removed ? QStringLiteral("20 \u00b5m") : QStringLiteral("50 \u00b5m"));
    QCOMPARE(edit("edtMeasuredSize")->text(), removed ? QStringLiteral("3") : QStringLiteral("4"));
}

void tst_KessaInfoTab::typedEditsAskedBeforeLeaving_data()
{
    QTest::addColumn<Leaving>("leaving");
    QTest::addColumn<bool>("apply");
    // Three ways of leaving, each answered with Yes and with No, give six rows.
    const QList<QPair<const char *, Leaving>> ways{
        {"another row", Leaving::OtherRow}, {"another tab", Leaving::OtherTab}, {"other units", Leaving::OtherUnits}};
    for (const auto &way : ways) {
        QTest::addRow("%s, Yes", way.first) << way.second << true;
        QTest::addRow("%s, No", way.first) << way.second << false;
    }
}

// The question names the measurement the edits were typed for; Yes applies them
// to it, as Done would, No drops them.
void tst_KessaInfoTab::typedEditsAskedBeforeLeaving()
{
    QFETCH(Leaving, leaving);
    QFETCH(bool, apply);
    showTwoPlotted(commutator({10, 40, 20, 30}), commutator({1, 2, 3}));
    // Fetched before leaving, so that the checks at the end look at the edited measurement and not
    // at whichever is current by then.
    const Plotted a = plotted(0);
    QCOMPARE(a->getMeasurement()->fileName, QStringLiteral("a.tvr"));
    button("btnEdit")->click();
    edit("edtOperator")->setText(QStringLiteral("Bob"));
    edit("edtTIR")->setText(QStringLiteral("40"));

    // Created before any of the three ways is taken, since the question comes up inside the click
    // or trigger itself.
    const std::unique_ptr<ModalDialogAnswerer> answerer(
        ModalDialogAnswerer::pressing(apply ? QMessageBox::Yes : QMessageBox::No));
    if (leaving == Leaving::OtherRow) {
        auto *view = m_window->findChild<KessaPlotMeasurementList *>()->findChild<QAbstractItemView *>();
        QVERIFY(view);
        // visualRect() is in coordinates of the viewport, which is also the widget that receives
        // an item view's mouse events; a click sent to the view itself would miss the row.
        const QRect row = view->visualRect(view->model()->index(1, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
        // The row changes with either answer; Yes and No differ only in what becomes of the edits.
        QCOMPARE(edit("edtRecordingName")->text(), QStringLiteral("b.tvr"));
    } else if (leaving == Leaving::OtherTab) {
        clickTab(QStringLiteral("Chart"));
    } else {
        m_window->actionProvider()->getImperialAction()->trigger();
    }
    // Compares the whole list, so a second question would fail the case just as a missing one
    // would.
    QCOMPARE(answerer->texts(), QStringList{QStringLiteral("Apply your changes to a.tvr?")});
    const auto m = a->getMeasurement();
    QCOMPARE(m->userDetails.operatorName, apply ? QStringLiteral("Bob") : QStringLiteral("Ann"));
    // The 40 was typed under metric units and has to be read so, even where the switch to imperial
    // raised the question. Read as mils it would become 40 x 25.4 = 1016.
    QCOMPARE(m->commutatorDetails.tirAlarm.threshold, apply ? 40u : 25u);
    // Dropped edits must not leave the measurement marked as changed, or the user would be asked
    // to save something that equals the file.
    QCOMPARE(a->isDirty(), apply);
    QVERIFY(!plotted(1)->isDirty());
    QCOMPARE(button("btnEdit")->text(), QStringLiteral("Edit"));
}

// The German program reads "12,7" as twelve point seven, says when a text is no
// number at all, and writes its own numbers with the decimal comma.
void tst_KessaInfoTab::germanDecimalComma()
{
    // The language is chosen before the window exists, so that its texts are German from the
    // start.
    KessaLanguageManager manager;
    manager.setTranslationDirectory(QCoreApplication::applicationDirPath());
    manager.setFilePrefix(QStringLiteral("kessa14-pc"));
    // Stops here when the translation does not lie beside the test program, instead of failing
    // later over English texts.
    QVERIFY(manager.languages().contains(QStringLiteral("de")));
    manager.selectLanguage(QStringLiteral("de"));
    showTwoPlotted(commutator({10, 40, 20, 30}), commutator({1, 2, 3}));
    m_window->actionProvider()->getImperialAction()->trigger();
    const Plotted a = plotted(0);
    const std::unique_ptr<ModalDialogAnswerer> answerer(ModalDialogAnswerer::pressing(QMessageBox::Ok));

    button("btnEdit")->click();
    edit("edtTIR")->setText(QStringLiteral("1,5"));
    button("btnEdit")->click();
    QCOMPARE(answerer->answered(), 0);
    // 1.5 x 25.4 = 38.1 µm, stored as the whole number 38.
    QCOMPARE(a->getMeasurement()->commutatorDetails.tirAlarm.threshold, 38u);  // 1.5 mils

    button("btnEdit")->click();
    // In German the point groups thousands, so this text could be taken for 1500 or for 1.5. It
    // must be refused and not read as either.
    edit("edtTIR")->setText(QStringLiteral("1.500"));
    button("btnEdit")->click();
    // The upper limit is 1000000 µm turned into mils: 1000000 / 25.4 = 39370.08, shown with the
    // decimal comma.
    QCOMPARE(answerer->texts(),
             QStringList{QStringLiteral("Der Alarmgrenzwert \u201e1.500\u201c ist keine Zahl. "
                                        "Geben Sie eine Zahl von 0 bis 39370,08 mils ein.")});
    QCOMPARE(a->getMeasurement()->commutatorDetails.tirAlarm.threshold, 38u);
    // The refused Done left the tab editing with the bad text in it. Cancel ends that, so the
    // values below are changed with no edit open.
    button("btnCancel")->click();

    QAbstractItemModel *values = m_window->dataProvider()->getValuesModel();
    // The Values tab has to read and write numbers in the same way: 1,2 goes in with a comma and
    // comes back with one and with two decimals.
    QVERIFY(values->setData(values->index(1, 1), QStringLiteral("1,2")));
    QCOMPARE(values->index(1, 1).data().toString(), QStringLiteral("1,20"));
    // The language manager is a local of this function and would be gone before cleanup() destroys
    // the window, so the window is closed here first.
    m_window.reset();
}

// One quantity reads the same in the plot list as on the Info tab, in mils too.
void tst_KessaInfoTab::imperialPlotListReadsAsInfoTab()
{
    // 70 µm from bar 0 to bar 1: 2.76 mils, where the bars alone, rounded to 1/25 mil
    // each (1.24 and 3.96), would differ by 2.72.
    showTwoPlotted(commutator({31, 101, 66, 40}), commutator({1, 2, 3}));
    m_window->actionProvider()->getImperialAction()->trigger();
    const QString tir = edit("edtTIRValue")->text();
    // The neighbouring bars differ by 70, 35 and 26 µm, so the largest step lies between bars 0
    // and 1, which are also the lowest and the highest bar. Both quantities are thus 70 / 25.4 =
    // 2.76 mils.
    const QString mbtb = edit("edtMBTB")->text();
    QCOMPARE(tir, QStringLiteral("2.76 mils"));
    QCOMPARE(mbtb, QStringLiteral("2.76 mils"));
    // The list adds the two bars to the same figure. Building the expected text from the Info
    // tab's field ties the two views together, not just each to a constant.
    QCOMPARE(plotListCell(0, QStringLiteral("TIR")), tir + QStringLiteral(" (0 - 1)"));
    QCOMPARE(plotListCell(0, QStringLiteral("Max. BTB")), mbtb + QStringLiteral(" (0 - 1)"));
}

namespace {

// The program's language for one case: the translation and the number reading.
struct German
{
    // The locale is noted in the initializer list, before the body selects German, and the
    // destructor puts it back. Create the object before the window and let it outlive the window.
    German()
        : saved(KessaPCDateTime::locale())
    {
        manager.setTranslationDirectory(QCoreApplication::applicationDirPath());
        manager.setFilePrefix(QStringLiteral("kessa14-pc"));
        // Without the translation the language stays as it was, and the cases with a decimal comma
        // then fail on their values.
        if (manager.languages().contains(QStringLiteral("de")))
            manager.selectLanguage(QStringLiteral("de"));
    }
    ~German() { KessaPCDateTime::setLocale(saved); }
    KessaLanguageManager manager;
    QLocale saved;
};

// Goes through the program's own conversion, so the message starts out as the program would write
// it, and the callers then alter single fields in it.
Kessa14FileFormat::File fileOf(const KessaMeasurement &m)
{
    KessaFile record;
    record.measurement = m;
    return KessaPBFile(record);
}

// Every field of the file set, texts as only another program would write them: a
// date no parser reads, a carriage return, non-breaking spaces, empty present names.
Kessa14FileFormat::File everyField(double diameter)
{
    // The bars, samples and alarms are set on the measurement first. Once converted, the message
    // takes the rest directly, such as raw bytes in texts and present but empty fields.
    KessaMeasurement m = commutator({10, 40, 20, 30});
    auto &bars = m.getBarData()->data;
    for (int i = 0; i < bars.size(); ++i) {
        // A bar of 10 and a gap of 2 make a pitch of 12, so the bars start at 0, 12, 24 and 36 and
        // do not overlap.
        bars[i].position = unsigned(i * 12);
        bars[i].width = 10;
        bars[i].gapWidth = 2;
        bars[i].speed = 900;
    }
    // Level samples: nothing for the view's conditioning to smooth.
    m.getShapeData()->data.fill(2500, 48);
    m.getShapeData()->sampleFreq = 5000;
    m.getShapeData()->nrSamplesPerTrigger = 12;
    m.getRawData()->data = {2000, 2100, 2200};
    m.getRawData()->sampleFreq = 1000;
    m.getRawData()->nrSamplesPerTrigger = 3;
    m.getTriggerData()->timestamps = {5, 9};
    m.getVtirData()->data = {3, 4};
    KessaInfoItem error;
    error.type = KessaInfoItem::TYPE_OVERSPEED;
    error.position = 2;
    error.length = 1;
    error.value = 7;
    m.getErrorData()->data = {error};
    m.maxSpeedAlarm = {3000, true, false};
    m.startOffset = -3;
    m.sensorSettled = true;
    Kessa14FileFormat::File file = fileOf(m);
    Kessa14FileFormat::Measurement *pb = file.mutable_measurement();
    // The byte a0 is a non-breaking space in Latin-1 and not valid UTF-8 by itself, so it comes
    // back unchanged only if the text is treated as Latin-1 throughout.
    pb->mutable_userdetails()->set_company("Firm\xa0Ltd");
    Kessa14FileFormat::GeneralInfo *info = pb->mutable_info();
    // The literal is split because a hex escape takes all hex digits that follow it: written in
    // one piece, the 7 would become part of the escape.
    info->set_boxserial("BOX\xa0" "7");
    info->set_sensorserial("S-9");
    info->set_sensormileage(1234);
    info->mutable_boxswversion()->set_major(1);
    info->mutable_boxswversion()->set_minor(2);
    info->mutable_boxswversion()->set_buildnr(3);
    info->set_sensorrollerdiameter(8.02);
    info->mutable_sensorcalibrationdata()->set_ax(0.5);
    info->mutable_sensorcalibrationdata()->set_b(-0.25);
    Kessa14FileFormat::MachineDetails *machine = pb->mutable_machinedetails();
    // Setting an empty text still makes the field present, which differs from clearing it. A save
    // that skipped empty names would lose that.
    machine->set_manufacturer("");
    machine->set_model("");
    machine->set_diameter(diameter);
    machine->set_filterenabled(3);
    Kessa14FileFormat::CommutatorDetails *details = pb->mutable_commdetails();
    details->set_nrbars(4);
    details->set_barwidth(12.5);
    details->set_unfilteredtir(31);
    details->set_filteredtir(30);
    details->set_vtirenabled(true);
    details->set_vtirspan(2);
    Kessa14FileFormat::InfoItem *vtir = details->mutable_vtiritem();
    vtir->set_type(Kessa14FileFormat::InfoItem::TYPE_VTIR);
    vtir->set_position(1);
    vtir->set_length(2);
    vtir->set_value(5);
    details->mutable_tiritem()->set_sampleposition(7);
    details->mutable_tiritem()->set_samplelength(9);
    for (Kessa14FileFormat::BarSample &bar : *pb->mutable_data()->mutable_data())
        bar.set_gapdepth(-300);
    pb->mutable_date()->set_str("Feb 30 25:61:61 2023");
    // Holds a lone carriage return as well as a CR LF pair, so a save that tidied line ends would
    // show up as a difference.
    pb->set_remark("worn\rbrushes\xa0here\r\nend");
    pb->set_maxspeed(1200);
    file.set_version(1);
    return file;
}

// A commutator with every optional field of the file absent, and the date "0".
Kessa14FileFormat::File noOptionalField()
{
    // Starts from a commutator without bars, then clears what the conversion has set. An optional
    // field added to the schema needs its clear call here, or the case no longer covers it.
    Kessa14FileFormat::File file = fileOf(commutator({}));
    Kessa14FileFormat::Measurement *pb = file.mutable_measurement();
    // The list holds pointers to member functions of one signature, called in turn on the same
    // message, so a forgotten field is easy to spot.
    for (auto clear : {&Kessa14FileFormat::Measurement::clear_info, &Kessa14FileFormat::Measurement::clear_rawdata,
                       &Kessa14FileFormat::Measurement::clear_shapedata, &Kessa14FileFormat::Measurement::clear_data,
                       &Kessa14FileFormat::Measurement::clear_triggerdata,
                       &Kessa14FileFormat::Measurement::clear_errordata,
                       &Kessa14FileFormat::Measurement::clear_remark, &Kessa14FileFormat::Measurement::clear_maxspeed,
                       &Kessa14FileFormat::Measurement::clear_vtirdata})
        (pb->*clear)();
    // The details message itself stays present; only its optional fields are cleared, as the rest
    // of it still has to come through the save.
    Kessa14FileFormat::MachineDetails *machine = pb->mutable_machinedetails();
    machine->clear_manufacturer();
    machine->clear_model();
    machine->clear_diameter();
    machine->clear_filterenabled();
    Kessa14FileFormat::CommutatorDetails *details = pb->mutable_commdetails();
    for (auto clear : {&Kessa14FileFormat::CommutatorDetails::clear_nrbars,
                       &Kessa14FileFormat::CommutatorDetails::clear_barwidth,
                       &Kessa14FileFormat::CommutatorDetails::clear_unfilteredtir,
                       &Kessa14FileFormat::CommutatorDetails::clear_filteredtir,
                       &Kessa14FileFormat::CommutatorDetails::clear_vtirenabled,
                       &Kessa14FileFormat::CommutatorDetails::clear_vtirspan,
                       &Kessa14FileFormat::CommutatorDetails::clear_vtiritem})
        (details->*clear)();
    // Clears two fields inside the item and leaves the item standing.
    details->mutable_tiritem()->clear_sampleposition();
    details->mutable_tiritem()->clear_samplelength();
    pb->mutable_date()->set_str("0");
    return file;
}

// The file as a fresh read finds it, parsed by the schema's own classes.
bool readBack(const QString &path, Kessa14FileFormat::File *file)
{
    // Reads around the program's own reader, which could hide what it drops or repairs. False
    // means the file could not be opened or does not parse.
    QFile disk(path);
    if (!disk.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = disk.readAll();
    return file->ParseFromArray(bytes.constData(), bytes.size());
}

// Gives an empty text when the two match, otherwise a list of the differing fields that can go
// straight into the failure message. By default the differencer also counts an absent field and
// one set to its default as different.
QString differences(const Kessa14FileFormat::File &expected, const Kessa14FileFormat::File &saved)
{
    std::string report;
    google::protobuf::util::MessageDifferencer differencer;
    // A NaN read is written back as that NaN: the bytes are compared besides.
    google::protobuf::util::DefaultFieldComparator numbers;
    // NaN is unequal to itself, so without this the row with the NaN diameter would report a
    // difference even for a perfect save.
    numbers.set_treat_nan_as_equal(true);
    differencer.set_field_comparator(&numbers);
    // The report is filled while Compare() runs, so the string has to be named before it. The
    // result of Compare() is not needed, as an empty report says the same.
    differencer.ReportDifferencesToString(&report);
    differencer.Compare(expected, saved);
    return QString::fromStdString(report);
}

// Presses the named answer on the first question, Yes on a later one, OK on a message.
ModalDialogAnswerer *answering(QMessageBox::StandardButton first, QStringList *texts)
{
    // The caller owns the returned object and keeps it in a unique_ptr for as long as boxes may
    // appear. The list must outlive it, since the function writes to it through the pointer.
    return new ModalDialogAnswerer([first, texts](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box)
            return;
        // The length of the list tells which box this is, so it has to be empty at the start, and
        // clearing it makes the next box count as the first again.
        texts->append(box->text());
        // A plain message has no Yes or No button, so button() gives null and OK is pressed
        // instead. A Yes followed by a refusal, for instance, is answered with Yes and then OK.
        QAbstractButton *button = box->button(texts->size() == 1 ? first : QMessageBox::Yes);
        (button ? button : box->button(QMessageBox::Ok))->click();
    });
}

} // namespace

void tst_KessaInfoTab::typedThresholdRounded_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<unsigned int>("stored");
    // 2.40 mils are 60.96 µm: 61, where a cut gave 60 and the field then read 2.36.
    QTest::newRow("imperial 2.40 mils") << false << true << "2.40" << 61u;
    // 1.5 µm lies exactly halfway and goes up to 2. The German row in mils below must give the
    // same 61 as the English one, whatever the decimal sign.
    QTest::newRow("German metric 1,5") << true << false << "1,5" << 2u;
    QTest::newRow("German imperial 2,40") << true << true << "2,40" << 61u;
}

// Typed as the user types it, rounded once to whole micrometres, halves up.
void tst_KessaInfoTab::typedThresholdRounded()
{
    QFETCH(bool, german);
    QFETCH(bool, imperial);
    QFETCH(QString, typed);
    QFETCH(unsigned int, stored);
    // Made before the window and empty for the English row, so that case runs with the language as
    // it stands.
    std::unique_ptr<German> language(german ? new German : nullptr);
    showTwoPlotted(commutator({10, 40, 20, 30}), commutator({1, 2, 3}));
    if (imperial)
        m_window->actionProvider()->getImperialAction()->trigger();
    button("btnEdit")->click();
    type("edtTIR", typed);
    {
        QStringList texts;
        // Lives in its own block so that it is gone before save() sets up another answerer. The
        // empty list below means Done accepted the text without a word.
        const std::unique_ptr<ModalDialogAnswerer> answerer(answering(QMessageBox::Ok, &texts));
        button("btnEdit")->click();
        QCOMPARE(texts, QStringList());
    }
    QCOMPARE(plotted(0)->getMeasurement()->commutatorDetails.tirAlarm.threshold, stored);
    // The threshold is checked in memory first and then in the file, read back through the
    // program's reader, so a second rounding during the save would be caught.
    save();
    KessaMeasurementProtoBufReader reader(pathOf(QStringLiteral("a.tvr")));
    const QSharedPointer<KessaFile> file = reader.readMeasurementFile();
    QVERIFY(file);
    QCOMPARE(file->measurement.commutatorDetails.tirAlarm.threshold, stored);
    // The untouched BTB threshold keeps its stored value in any unit.
    QCOMPARE(file->measurement.commutatorDetails.mbtbAlarm.threshold, 0u);
    // The language object ends with this function and cleanup() comes later, so the window is
    // destroyed here while the language still stands.
    m_window.reset();
}

void tst_KessaInfoTab::untouchedFieldsKept_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<double>("diameter"); // of the full file
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("otherItems"); // results placed otherwise than ours
    // The field shows 250.00 while the file holds 250.004. Taking the shown text back at Done
    // would store 250 and lose the rest, which is what this row watches for.
    QTest::newRow("every field set") << true << 250.004 << "250.00" << false;
    // No diameter to the views, but the file's own value all the same.
    QTest::newRow("every field set, a negative diameter") << true << -12.5 << "---" << false;
    QTest::newRow("every field set, a NaN diameter") << true << std::numeric_limits<double>::quiet_NaN() << "---"
                                                      << false;
    // The diameter in this row is a filler, since noOptionalField() takes none.
    QTest::newRow("every optional field absent") << false << 0.0 << "---" << false;
    // The bars stay as they were: so do the results the box stored for them.
    QTest::newRow("results unlike ours") << true << 250.004 << "250.00" << true;
}

// One detail edited on the Info tab: the saved file differs from the one read in
// that detail only, presence of every field included, and a second edit and save
// changes nothing more.
void tst_KessaInfoTab::untouchedFieldsKept()
{
    QFETCH(bool, full);
    QFETCH(double, diameter);
    QFETCH(QString, shown);
    QFETCH(bool, otherItems);
    // One message serves as the input and, with the operator changed, as the expected output, so
    // any other change made by the program shows up as a difference.
    Kessa14FileFormat::File expected = full ? everyField(diameter) : noOptionalField();
    if (otherItems) {
        Kessa14FileFormat::CommutatorDetails *details = expected.mutable_measurement()->mutable_commdetails();
        // The bars give a TIR of 30, a largest step of 30 and a count of 4, while the file claims
        // 29, 31 and 5. If a save worked the results out again, these values would change.
        details->mutable_tiritem()->set_value(29);
        details->mutable_mbtbitem()->set_position(0);
        details->mutable_mbtbitem()->set_value(31);
        details->set_measurednrbars(5);
    }
    showTwoPlotted(expected, commutator({1, 2, 3}));
    QCOMPARE(edit("edtDiameter")->text(), shown);
    // The second name differs from the first, so the second round is a real edit. It starts from a
    // measurement that has been saved once and would show drift from one save to the next.
    for (const QString &name : {QStringLiteral("Bob"), QStringLiteral("Cy")}) {
        button("btnEdit")->click();
        type("edtOperator", name);
        button("btnEdit")->click();
        // The return to Edit shows that Done accepted every field; after a refusal the button
        // would still read Done.
        QCOMPARE(button("btnEdit")->text(), QStringLiteral("Edit"));
        save();
        // The trailing underscore is protobuf's way of naming a field whose name is a C++ keyword.
        expected.mutable_measurement()->mutable_userdetails()->set_operator_(name.toStdString());
        Kessa14FileFormat::File saved;
        QVERIFY(readBack(pathOf(QStringLiteral("a.tvr")), &saved));
        const QString report = differences(expected, saved);
        QVERIFY2(report.isEmpty(), qPrintable(report));
        // The bytes are compared after the fields because the comparison above lets any NaN pass
        // for any other, while here the bit patterns have to agree.
        QCOMPARE(saved.SerializeAsString(), expected.SerializeAsString());
    }
}

void tst_KessaInfoTab::typedDiameterReplacesTheFiles_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("present");
    QTest::addColumn<double>("saved");
    // An absent field reads as its default, so 0 is expected together with the present flag being
    // false.
    QTest::newRow("emptied") << "" << false << 0.0;
    QTest::newRow("typed") << "300" << true << 300.0;
    // A negative entry is no diameter and changes nothing.
    QTest::newRow("typed negative") << "-3" << true << -12.5;
}

// A diameter the file held as none (-12.5) goes only where the user typed or
// emptied the diameter.
void tst_KessaInfoTab::typedDiameterReplacesTheFiles()
{
    QFETCH(QString, typed);
    QFETCH(bool, present);
    QFETCH(double, saved);
    showTwoPlotted(everyField(-12.5), commutator({1, 2, 3}));
    button("btnEdit")->click();
    type("edtDiameter", typed);
    button("btnEdit")->click();
    // The negative entry also ends the edit without a message: it is passed over, not refused, and
    // the file's -12.5 stays.
    QCOMPARE(button("btnEdit")->text(), QStringLiteral("Edit"));
    save();
    Kessa14FileFormat::File file;
    QVERIFY(readBack(pathOf(QStringLiteral("a.tvr")), &file));
    // Presence is checked apart from the value, since the getter gives 0 for an absent diameter
    // and for a stored 0 alike.
    QCOMPARE(file.measurement().machinedetails().has_diameter(), present);
    QCOMPARE(file.measurement().machinedetails().diameter(), saved);
}

// The file holds Latin-1: text beyond it is refused at Done, naming the characters,
// and nothing of that Done is applied; what it can hold is stored exactly.
void tst_KessaInfoTab::unstorableTextRefused()
{
    showTwoPlotted(commutator({10, 40, 20, 30}), commutator({1, 2, 3}));
    const Plotted a = plotted(0);
    button("btnEdit")->click();
    // This text is storable and is typed beside one that is not. It must not be applied by itself,
    // which would show if the fields were checked and stored one after another.
    type("edtCompany", QStringLiteral("Other"));
    // The first letter, U+00DC, lies within Latin-1, so the message must name just the four Hebrew
    // letters and not the whole text.
    type("edtOperator", QStringLiteral("\u00dcnal \u05e9\u05dc\u05d5\u05dd"));
    QStringList texts;
    {
        const std::unique_ptr<ModalDialogAnswerer> answerer(answering(QMessageBox::Ok, &texts));
        button("btnEdit")->click();
    }
    QCOMPARE(texts, QStringList{QStringLiteral(
                        "Operator: \"\u00dcnal \u05e9\u05dc\u05d5\u05dd\" holds characters that a measurement file "
                        "cannot store: \u05e9 \u05dc \u05d5 \u05dd. A measurement file holds Western European "
                        "(Latin-1) characters only.")});
    QCOMPARE(a->getMeasurement()->userDetails.operatorName, QStringLiteral("Ann"));
    QCOMPARE(a->getMeasurement()->userDetails.company, QString());
    QVERIFY(!a->isDirty());
    // The tab goes on editing with both typed texts in place, so the user can mend one field
    // without typing the other again.
    QCOMPARE(button("btnEdit")->text(), QStringLiteral("Done"));
    QCOMPARE(edit("edtCompany")->text(), QStringLiteral("Other"));

    // U+00DC, U+00A0 and U+00E9 all lie below 256, so each becomes a single byte in the file: dc,
    // a0 and e9.
    type("edtOperator", QStringLiteral("\u00dcnal\u00a0\u00e9"));
    // Empties the list so that the check below sees the second Done alone.
    texts.clear();
    {
        const std::unique_ptr<ModalDialogAnswerer> answerer(answering(QMessageBox::Ok, &texts));
        button("btnEdit")->click();
    }
    QCOMPARE(texts, QStringList());
    save();
    Kessa14FileFormat::File saved;
    QVERIFY(readBack(pathOf(QStringLiteral("a.tvr")), &saved));
    // Compared as bytes, because turning them into text first could hide a wrong encoding.
    QCOMPARE(QByteArray::fromStdString(saved.measurement().userdetails().operator_()), QByteArray("\xdcnal\xa0\xe9"));
    // Typed before the refusal and not touched since, it is applied along with the corrected
    // operator.
    QCOMPARE(QByteArray::fromStdString(saved.measurement().userdetails().company()), QByteArray("Other"));
}

void tst_KessaInfoTab::typedEditsAskedBeforeClosing_data()
{
    // Four ways of closing with three answers each make twelve rows.
    QTest::addColumn<int>("how");  // 0 title bar, 1 File > Exit, 2 removal from the plot list, 3 restart
    QTest::addColumn<int>("answer");
    const char *ways[] = {"window closed", "File > Exit", "removed from the plot list", "language restart"};
    for (int how = 0; how < 4; ++how) {
        QTest::addRow("%s, Yes", ways[how]) << how << int(QMessageBox::Yes);
        QTest::addRow("%s, No", ways[how]) << how << int(QMessageBox::No);
        QTest::addRow("%s, Cancel", ways[how]) << how << int(QMessageBox::Cancel);
    }
}

// Typed, unapplied text is asked about before it would go: Yes applies it, and the
// changed measurement's save question follows; No drops it; Cancel keeps it typed.
void tst_KessaInfoTab::typedEditsAskedBeforeClosing()
{
    QFETCH(int, how);
    QFETCH(int, answer);
    showTwoPlotted(commutator({10, 40, 20, 30}), commutator({1, 2, 3}));
    button("btnEdit")->click();
    type("edtOperator", QStringLiteral("Bob"));

    int starts = 0;
    std::unique_ptr<KessaPCLanguageSettings> page;
    // The working folder belongs to the whole process, so it is noted here and put back once the
    // settings page is done.
    const QString previousDir = QDir::currentPath();
    if (how == 3) {
        // The page lists the translations of the working folder.
        QVERIFY(QDir::setCurrent(QCoreApplication::applicationDirPath()));
        // Stands in for starting the program anew: it counts the calls and reports success, so no
        // second process runs during the test.
        KessaPCLanguageSettings::setProcessStarter([&starts](const QString &, const QStringList &) {
            ++starts;
            return true;
        });
        page = std::make_unique<KessaPCLanguageSettings>();
        page->show();
        auto *languages = page->findChild<QComboBox *>(QStringLiteral("cmbLanguages"));
        // Picks a language so that saving the page has a change to offer a restart for.
        languages->setCurrentIndex(languages->findText(QStringLiteral("Deutsch")));
    }
    QStringList texts;
    const bool restart = how == 3;
    // Holds references to the locals above, so those have to be declared before it and be
    // destroyed after it.
    const std::unique_ptr<ModalDialogAnswerer> answerer(new ModalDialogAnswerer([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box)
            return;
        texts.append(box->text());
        // On a restart the first box is the restart question, which gets Yes, and the second is
        // the one about the edits. In the other ways the edits come first. Boxes after that, such
        // as the save question, get Yes.
        const bool first = texts.size() == (restart ? 2 : 1);
        box->button(first ? QMessageBox::StandardButton(answer) : QMessageBox::Yes)->click();
    }));
    if (how == 0) {
        m_window->close();
    } else if (how == 1) {
        QAction *exit = m_window->menuBar()->findChildren<QMenu *>().first()->actions().last();
        // The action is found by its place, last in the first menu, so its text is checked before
        // it is triggered.
        QCOMPARE(exit->text(), QStringLiteral("Exit"));
        exit->trigger();
    } else if (how == 2) {
        auto *remove = m_window->findChild<QToolButton *>(QStringLiteral("btnRemove"));
        QVERIFY(remove && remove->isEnabled());
        remove->click();
    } else {
        page->save();
        page.reset();
        // The replaced starter refers to a local counter of this function and must be taken out
        // before the function returns.
        KessaPCLanguageSettings::setProcessStarter(nullptr);
        QDir::setCurrent(previousDir);
    }
    if (restart)
        texts.removeFirst();  // "In order for the changes to take effect, ..."
    QStringList asked{QStringLiteral("Apply your changes to a.tvr?")};
    // Only Yes leads to a changed measurement and thus to a second question. After No there is
    // nothing to save, and after Cancel the closing stops.
    if (answer == QMessageBox::Yes)
        asked.append(QStringLiteral("Do you want to save changes you made to a.tvr ?"));
    QCOMPARE(texts, asked);

    const bool kept = answer == QMessageBox::Cancel;
    if (how == 2) {
        // The data set's selection takes b.tvr off as well, unasked: nothing was typed for it.
        QCOMPARE(m_window->dataProvider()->getSelectedMeasurementsStore()->getMeasurements().size(), kept ? 1 : 0);
    } else {
        QCOMPARE(m_window->isVisible(), kept);
        // The new process may start only once the window has really agreed to close; after Cancel
        // the count stays 0.
        QCOMPARE(starts, restart && !kept ? 1 : 0);
    }
    if (kept) {
        QCOMPARE(button("btnEdit")->text(), QStringLiteral("Done"));
        QCOMPARE(edit("edtOperator")->text(), QStringLiteral("Bob"));
        // Cancel keeps the text in the field only: the measurement still has the old operator.
        QCOMPARE(plotted(0)->getMeasurement()->userDetails.operatorName, QStringLiteral("Ann"));
    }
    KessaMeasurementProtoBufReader reader(pathOf(QStringLiteral("a.tvr")));
    const QSharedPointer<KessaFile> file = reader.readMeasurementFile();
    QVERIFY(file);
    // Bob reaches the disk only through Yes to both questions; No and Cancel leave the file as it
    // was written at the start.
    QCOMPARE(file->measurement.userDetails.operatorName,
             answer == QMessageBox::Yes ? QStringLiteral("Bob") : QStringLiteral("Ann"));
    if (restart && !kept) {
        // Qt forgets a quit when exec() returns, so the next cases run their loops again.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        // The zero timer ends this loop as soon as it runs, so the call returns at once.
        QCoreApplication::exec();
    }
}

void tst_KessaInfoTab::refusedYesKeepsEditing_data()
{
    QTest::addColumn<int>("how");  // 0 another row, 1 another tab, 2 other units, 3 window closed
    const char *ways[] = {"another row", "another tab", "other units", "window closed"};
    for (int how = 0; how < 4; ++how)
        QTest::addRow("%s", ways[how]) << how;
}

// Yes, but Done refuses one field: nothing is applied, the tab edits on with what was
// typed on the same measurement, and the row, tab or units chosen are set back.
void tst_KessaInfoTab::refusedYesKeepsEditing()
{
    QFETCH(int, how);
    showTwoPlotted(commutator({10, 40, 20, 30}), commutator({1, 2, 3}));
    const Plotted a = plotted(0);
    button("btnEdit")->click();
    type("edtOperator", QStringLiteral("Bob"));
    // One good field beside one bad field: Bob must not be applied either when the threshold is
    // refused.
    type("edtTIR", QStringLiteral("abc"));
    QStringList texts;
    // Yes goes to the question; the refusal that follows has no Yes button and is closed with OK.
    const std::unique_ptr<ModalDialogAnswerer> answerer(answering(QMessageBox::Yes, &texts));
    if (how == 0) {
        auto *view = m_window->findChild<KessaPlotMeasurementList *>()->findChild<QAbstractItemView *>();
        QVERIFY(view);
        const QRect row = view->visualRect(view->model()->index(1, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
    } else if (how == 1) {
        clickTab(QStringLiteral("Chart"));
    } else if (how == 2) {
        m_window->actionProvider()->getImperialAction()->trigger();
    } else {
        m_window->close();
    }
    // The limits are given in µm even when the switch to imperial raised the question, because the
    // text was typed under metric units.
    QCOMPARE(texts, QStringList({QStringLiteral("Apply your changes to a.tvr?"),
                                 QStringLiteral("The alarm threshold \"abc\" is not a number. Enter a number from "
                                                "0 to 1000000 \u00b5m.")}));
    QItemSelectionModel *rows = m_window->dataProvider()->getPlotListSelectionModel();
    // QTRY_COMPARE keeps the event loop running until the value holds or its time is up, so a
    // setting back that happens only after the click has been handled counts too.
    QTRY_COMPARE(rows->currentIndex().row(), 0);
    QTRY_COMPARE(tabs()->tabText(tabs()->currentIndex()), QStringLiteral("Info"));
    QTRY_COMPARE(KessaLocaleUnits::instance()->unitSystem(), KessaLocaleUnits::Metric);
    // Triggering the imperial action moves the check mark, so the menu has to be set back along
    // with the unit system.
    QVERIFY(m_window->actionProvider()->getMetricAction()->isChecked());
    QVERIFY(m_window->isVisible());
    QCOMPARE(edit("edtRecordingName")->text(), QStringLiteral("a.tvr"));
    QCOMPARE(button("btnEdit")->text(), QStringLiteral("Done"));
    QCOMPARE(edit("edtOperator")->text(), QStringLiteral("Bob"));
    QCOMPARE(edit("edtTIR")->text(), QStringLiteral("abc"));
    QCOMPARE(a->getMeasurement()->userDetails.operatorName, QStringLiteral("Ann"));
    QVERIFY(!a->isDirty());
    // Set back, nothing is asked again; Cancel then leaves the tab as stored.
    QCOMPARE(texts.size(), 2);
    // The stored operator returns to the field, which shows that the refused edit left no trace in
    // the measurement.
    button("btnCancel")->click();
    QCOMPARE(edit("edtOperator")->text(), QStringLiteral("Ann"));
}

// A file whose calibration and diameters are no numbers: the window says once that
// its samples cannot be converted, shows the diameters as unknown, and a save
// keeps the values as read.
void tst_KessaInfoTab::unconvertibleValuesShownAbsent()
{
    KessaMeasurement a = commutator({10, 40, 20, 30});
    fixture::setShape(a, 4, 0, 3000);
    // The two flags mark the general info and its calibration as present, as the NaN inside is
    // meant to be part of the file.
    a.hasGeneralInfo = true;
    a.generalInfo.hasSensorCalibrationData = true;
    a.generalInfo.sensorCalibrationData.ax = std::numeric_limits<double>::quiet_NaN();
    // One diameter is NaN and the other infinite, so both kinds of value that are no usable number
    // are covered.
    a.machineDetails.measuredDiameter = std::numeric_limits<double>::quiet_NaN();
    a.machineDetails.diameter = std::numeric_limits<double>::infinity();
    a.machineDetails.hasDiameter = true;
    showTwoPlotted(a, commutator({1, 2, 3}));
    QCOMPARE(m_window->statusBar()->currentMessage(),
             QStringLiteral("The sensor calibration of a.tvr cannot convert its samples: its shape view shows no "
                            "profile."));
    QCOMPARE(edit("edtDiameter")->text(), QStringLiteral("---"));
    QCOMPARE(edit("edtMeasuredDiameter")->text(), QStringLiteral("---"));
    // The TIR comes from the bar values and needs no calibration, so it still shows when the shape
    // does not.
    QCOMPARE(edit("edtTIRValue")->text(), QStringLiteral("30 \u00b5m"));

    button("btnEdit")->click();
    type("edtOperator", QStringLiteral("Bob"));
    button("btnEdit")->click();
    save();
    Kessa14FileFormat::File saved;
    QVERIFY(readBack(pathOf(QStringLiteral("a.tvr")), &saved));
    // NaN does not equal itself, so isnan() asks for the kind of value and not for a match.
    QVERIFY(std::isnan(saved.measurement().info().sensorcalibrationdata().ax()));
    QVERIFY(std::isnan(saved.measurement().machinedetails().measureddiameter()));
    QVERIFY(std::isinf(saved.measurement().machinedetails().diameter()));
}

// The class with Q_OBJECT is declared in a source file and not in a header, so its moc output is
// included at the end, where the class is known.
KESSA_TEST_MAIN(tst_KessaInfoTab)
#include "tst_kessainfotab.moc"
