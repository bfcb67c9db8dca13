/*
 * Runs the data set store, tree, plot list and actions of a wiring fixture against real
 * measurement files in a temporary directory. A test writes a folder, adds it through the file
 * dialog or directly through the adder, picks tree rows to plot them, and then triggers actions
 * and compares the models, the stores and the files on disk. Modal dialogs are answered by a
 * callback object, which has to exist before the action that opens the dialog is triggered,
 * because the trigger comes back only once the dialog is closed. The fixture, the panel and the
 * directory are rebuilt before each test and each data row, so no test relies on another.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <qwt_plot_item.h>

#include <kessafile.h>
#include <kessameasurementprotobufreader.h>
#include <kessashapedata.h>

#include <exposedwidget.h>
#include <kessatest.h>
#include <modaldialoganswerer.h>

#include "kessadataset.h"
#include "kessadatasetadder.h"
#include "kessadatasetstore.h"
#include "kessadatasetlist.h"
#include "kessamachinetreeitem.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessavaluesclipboardcopier.h"
#include "kessawiringfixture.h"
#include "measurementfixture.h"

using PlotPtr = QSharedPointer<KessaPlotMeasurement>;
using Getter = QAction *(KessaPCActionProvider::*)() const;

// The data side headless, from adding a folder through the dialog to taking the
// measurements off again, with the wiring of the program and the enabled state
// of the actions at each step.
class tst_KessaDataSideChain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addPlotEditRemove();
    void sameNameElsewhereWarns();
    void refreshDuringSaveQuestionIsDeferred();
    void refusalsAddAnywayAndDelete();
    void savingDisablesSave();
    // Qt Test runs the slot with the _data suffix first and then the test of the same name once
    // per row, so the two names have to stay paired.
    void saveAsInSameFolderKeepsNewFile_data();
    void saveAsInSameFolderKeepsNewFile();
    void uncleanFolderKeepsItsMeasurements_data();
    void uncleanFolderKeepsItsMeasurements();
    void movedFolderEmptiesItsDataSet();
    void peakOnlySlipRingNeverForcedIntoShapeMode();

private:
    void addFolderThroughDialog(const QString &folder);
    void plotSelectedTreeRows();
    void selectPlotRows(const QList<int> &rows);
    void expectEnabled(const QList<Getter> &getters, bool enabled, const char *step) const;
    QString writeFolder();

    // Members are destroyed in reverse order, so the panel goes before the fixture and the
    // directory outlives both. A new member that uses the files or the fixture belongs below the
    // one it depends on.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<KessaWiringFixture> f;
    std::unique_ptr<KessaDatasetList> m_panel;
};

using P = KessaPCActionProvider;
namespace {
// Expected on while measurement rows are selected in the tree and off while a data set row is. The
// action that removes a data set behaves the other way round.
const QList<Getter> kTreeMeasurementActions{&P::getPlotMeasurementAction, &P::getDeleteMeasurementFileAction};
// These need a selected row in the plot list; having something plotted is not what is checked for
// them.
const QList<Getter> kPlotRowActions{&P::getRemoveMeasurementAction, &P::getRotateClockwiseAction,
                                    &P::getRotateCounterClockwiseAction, &P::getResetRotationAction,
                                    &P::getFlipDataAction, &P::getSaveAsAction, &P::getSaveCopyAction};
// These depend on the plot list holding measurements, whichever of its rows are selected.
const QList<Getter> kPlottedActions{&P::getAlignHighestAction, &P::getAlignLowestAction, &P::getPrintReportAction};
// With measurements plotted, these are on for the values and chart pages and off for the info
// page.
const QList<Getter> kAllButInfo{&P::getCopyToClipboardAction, &P::getPeakModeAction, &P::getShapeModeAction};
// The narrowest group: of the three pages, only the chart page turns these on, and only with
// something plotted.
const QList<Getter> kPlotTab{&P::getSetAxisAction, &P::getSetLineThicknessAction};

// A file that can't be opened gives an empty array, the same result as an empty file.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

void tst_KessaDataSideChain::init()
{
    // Replacing the pointer deletes the directory of the previous test with its files. By then
    // cleanup() has already dropped the fixture that worked in it.
    m_dir.reset(new QTemporaryDir);
    f.reset(new KessaWiringFixture(m_dir->path()));
    m_panel = f->makeDatasetList();
}

void tst_KessaDataSideChain::cleanup()
{
    // The panel was made by the fixture, so it goes first. The directory stays until the next
    // init() or the end of the test object.
    m_panel.reset();
    f.reset();
}

// Fills M1 with three commutator files of five bars and returns the folder's path without adding
// it to the program. The bar values matter to the align test: the lowest bar is at index 3 in
// a.tvr and at index 1 in b.tvr and c.tvr. Only c.tvr carries an error item.
QString tst_KessaDataSideChain::writeFolder()
{
    const QString folder = m_dir->filePath("M1");
    QDir().mkpath(folder);
    KessaMeasurement withErrors = fixture::commutator({2, 1, 5, 3, 4}, "M1");
    KessaInfoItem error;
    error.type = KessaInfoItem::TYPE_OVERSPEED;
    withErrors.getErrorData()->data << error;
    const QList<QPair<QString, KessaMeasurement>> files{{"a.tvr", fixture::commutator({5, 3, 4, 1, 2}, "M1")},
                                                        {"b.tvr", fixture::commutator({4, 1, 5, 3, 2}, "M1")},
                                                        {"c.tvr", withErrors}};
    // The minute is taken off before each use, so a.tvr gets 07:59, b.tvr 07:58 and c.tvr 07:57.
    // The fixed times give the tree a known row order, which tests rely on when they select by row
    // number.
    QDateTime time(QDate(2024, 1, 1), QTime(8, 0));
    for (const auto &file : files) {
        const QString path = folder + QLatin1Char('/') + file.first;
        fixture::write(file.second, path);
        time = time.addSecs(-60); // newest first: a, b, c
        // Has to follow the write, which would set the modification time to the present again.
        fixture::setModified(path, time);
    }
    return folder;
}

// Takes the same way in as a user. The count of one covers the file dialog alone, so an additional
// answered box, such as a warning, would fail the comparison.
void tst_KessaDataSideChain::addFolderThroughDialog(const QString &folder)
{
    ModalDialogAnswerer answerer([&](QWidget *d) {
        if (auto *dialog = qobject_cast<QFileDialog *>(d)) {
            dialog->selectFile(folder);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    f->actions.getAddDatasetAction()->trigger();
    QCOMPARE(answerer.answered(), 1);
}

void tst_KessaDataSideChain::plotSelectedTreeRows()
{
    f->actions.getPlotMeasurementAction()->trigger();
}

// Makes the given rows the selection. Select only adds to what is there, so the old rows have to
// be cleared first.
void tst_KessaDataSideChain::selectPlotRows(const QList<int> &rows)
{
    f->plotSelection.clearSelection();
    for (int row : rows)
        f->plotSelection.select(f->plotModel.index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// A failed check leaves only this helper: the remaining getters are skipped and the calling test
// carries on. The message therefore names the step and the action's text, which the line number in
// here would not tell.
void tst_KessaDataSideChain::expectEnabled(const QList<Getter> &getters, bool enabled, const char *step) const
{
    for (Getter getter : getters) {
        QAction *action = (f->actions.*getter)();
        QVERIFY2(action->isEnabled() == enabled,
                 qPrintable(QStringLiteral("%1: \"%2\" should be %3")
                                .arg(step, action->text(), enabled ? "enabled" : "disabled")));
    }
}

void tst_KessaDataSideChain::addPlotEditRemove()
{
    QVERIFY(kessaShowExposed(m_panel.get(), QSize(254, 389)));
    QVERIFY(kessaShowExposed(&f->tabFrame, QSize(640, 480)));
    expectEnabled({&P::getRemoveDatasetAction}, false, "start");
    expectEnabled(kTreeMeasurementActions + kPlotRowActions + kPlottedActions + kAllButInfo + kPlotTab, false,
                  "start");

    // Add the folder: the tree shows the data set, opened, with its files.
    addFolderThroughDialog(writeFolder());
    // The indexes taken from this model are plain ones, not persistent, so they hold only as long
    // as the rows do not change. Further down the data set's index is asked for anew instead of
    // using the old one.
    KessaMachineTreeModel &tree = f->treeModel;
    QCOMPARE(tree.rowCount(), 1);
    const QModelIndex set = tree.index(0, 0);
    QCOMPARE(set.data().toString(), QString("M1"));
    QStringList files;
    for (int row = 0; row < tree.rowCount(set); ++row)
        files << tree.index(row, 0, set).data().toString();
    QCOMPARE(files, QStringList({"a.tvr", "b.tvr", "c.tvr"}));
    auto *view = m_panel->findChild<QTreeView *>("treeView");
    QVERIFY(view->isExpanded(set));

    // The two kinds of tree row enable opposite actions: the data set row only its removal, the
    // measurement rows only plotting and deleting. Both directions are checked, with the selection
    // cleared in between so the kinds never mix.
    f->treeSelection->select(set, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    expectEnabled({&P::getRemoveDatasetAction}, true, "data set selected");
    expectEnabled(kTreeMeasurementActions, false, "data set selected");
    f->treeSelection->clearSelection();
    for (int row = 0; row < 3; ++row)
        f->treeSelection->select(tree.index(row, 0, set), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    expectEnabled({&P::getRemoveDatasetAction}, false, "measurements selected");
    expectEnabled(kTreeMeasurementActions, true, "measurements selected");

    // Plot them: colours follow the palette; the plot list's actions follow.
    f->showPage("values");
    plotSelectedTreeRows();
    // This copy of the list holds shared pointers, so the three measurements stay alive after they
    // leave the store. The check after the removal of b.tvr needs that.
    const QList<PlotPtr> plotted = f->plotStore.getMeasurements();
    QCOMPARE(plotted.size(), 3);
    QCOMPARE(f->linearPlot->itemList(QwtPlotItem::Rtti_PlotCurve).size(), 3);
    // The forcer selected the first row.
    QCOMPARE(f->plotSelection.selectedRows(0), QModelIndexList{f->plotModel.index(0, 0)});
    QCOMPARE(f->plotSelection.currentIndex(), f->plotModel.index(0, 0));
    QCOMPARE(plotted.at(0)->getColor(), QColor(Qt::red));
    QCOMPARE(plotted.at(1)->getColor(), QColor(Qt::blue));
    QCOMPARE(plotted.at(2)->getColor(), QColor(Qt::black));
    expectEnabled(kPlottedActions + kAllButInfo, true, "plotted, values page");
    expectEnabled(kPlotTab, false, "plotted, values page");
    f->showPage("info");
    expectEnabled(kAllButInfo, false, "info page");
    f->showPage("chart");
    expectEnabled(kAllButInfo + kPlotTab, true, "chart page");

    // Rotate, flip, reset and align through the actions.
    selectPlotRows({1});
    expectEnabled(kPlotRowActions, true, "row selected");
    // Row 1 is b.tvr, unchanged and without an error item, so saving and showing alarms stay off
    // although a row is selected.
    expectEnabled({&P::getSaveAction, &P::getShowAlarmsAction}, false, "clean row selected");
    // The bars of b.tvr are 4, 1, 5, 3, 2, with the lowest at index 1. One step clockwise moves it
    // to 2, and the reset brings it back to 1 even with a flip in between.
    f->actions.getRotateClockwiseAction()->trigger();
    QCOMPARE(plotted.at(1)->getLowestBar(), 2);
    f->actions.getFlipDataAction()->trigger();
    f->actions.getResetRotationAction()->trigger();
    QCOMPARE(plotted.at(1)->getLowestBar(), 1);
    // With no row selected the alignment works on all plotted measurements. The lowest bar of
    // a.tvr is already at 3, and those of b.tvr and c.tvr move from 1 to 3 to match it.
    f->plotSelection.clearSelection();
    f->actions.getAlignLowestAction()->trigger();
    for (const PlotPtr &m : plotted)
        QCOMPARE(m->getLowestBar(), 3);
    selectPlotRows({2});
    expectEnabled({&P::getShowAlarmsAction}, true, "row with an error item");

    // The plot list reaches the clipboard as a table, the chart as a picture.
    KessaValuesClipboardCopier tableCopier(&f->plotModel, &f->plotSelection);
    // Only row 2 is selected, yet the table begins with a.tvr: the copy is not limited to the
    // selection. Four lines are the header and the three plotted rows.
    tableCopier.trigger();
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.at(0).startsWith("Measurement name\tColor\t"));
    QVERIFY(lines.at(1).startsWith("a.tvr\t"));
    f->actions.getCopyToClipboardAction()->trigger(); // on the chart page
    QCOMPARE(QApplication::clipboard()->image().size(), f->linearPlot->size());
    f->showPage("values");
    // The same action that gave a picture on the chart page gives text here, so what it copies
    // follows the page shown.
    f->actions.getCopyToClipboardAction()->trigger();
    QVERIFY(QApplication::clipboard()->text().split('\n').size() > 1);
    f->showPage("chart");

    // An edit enables "Save measurement"; removing the row asks to save first.
    selectPlotRows({1});
    // Only the flag is set and no value is edited; that is enough for the row to count as changed.
    plotted.at(1)->setDirty(true, true);
    expectEnabled({&P::getSaveAction}, true, "changed row selected");
    // Held by pointer so it can be dropped right after the question and does not go on answering
    // dialogs of the later steps.
    std::unique_ptr<ModalDialogAnswerer> no(ModalDialogAnswerer::pressing(QMessageBox::No));
    f->removePlotted->trigger();
    QCOMPARE(no->texts(), QStringList("Do you want to save changes you made to b.tvr ?"));
    no.reset();
    QCOMPARE(f->plotStore.getMeasurements().size(), 2);
    QCOMPARE(f->plotModel.rowCount(), 2);
    // Row 1 was the selected one and is gone, so the selection falls back to row 0 instead of
    // staying empty.
    QCOMPARE(f->plotSelection.selectedRows(0), QModelIndexList{f->plotModel.index(0, 0)});
    // The data set holds the file's state again: a fresh measurement of b.tvr.
    const auto reread = f->dataSetStore.findMeasurement("M1", "b.tvr");
    QVERIFY(reread);
    // Compares the objects, not their content. The old measurement is still held by the copied
    // list, so its address can't have been reused for the new one.
    QVERIFY(reread != plotted.at(1)->getMeasurement());

    // Closing the data set; taking the last measurements off the plot list.
    f->treeSelection->select(tree.index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Takes the two measurements left, a.tvr and c.tvr, off the plot list as well. Neither is
    // marked as changed, so no save question is expected and no answerer is set up.
    f->actions.getRemoveDatasetAction()->trigger();
    QCOMPARE(tree.rowCount(), 0);
    QCOMPARE(f->plotStore.getMeasurements().size(), 0);
    QVERIFY(!f->plotSelection.hasSelection());
    QVERIFY(f->linearPlot->itemList(QwtPlotItem::Rtti_PlotCurve).isEmpty());
    expectEnabled(kPlotRowActions + kPlottedActions + kAllButInfo + kPlotTab + QList<Getter>{&P::getSaveAction},
                  false, "plot list empty");
}

// The second folder differs only in its parent and is also called M1. It has to be refused with a
// warning that names both paths, while the open data set keeps its three files and takes nothing
// from the other folder.
void tst_KessaDataSideChain::sameNameElsewhereWarns()
{
    const QString first = writeFolder();
    addFolderThroughDialog(first);
    const QString other = m_dir->filePath("elsewhere/M1");
    QDir().mkpath(other);
    fixture::write(fixture::commutator({1, 2}, "M1"), other + "/z.tvr");

    QStringList texts, titles;
    bool ownBox = false;
    {
        // One trigger brings two dialogs in turn, so the callback tells them apart by type: it
        // picks the folder in the first and records and closes the second. The enclosing block
        // ends the answerer before the helper further down makes its own.
        ModalDialogAnswerer answerer([&](QWidget *d) {
            if (auto *dialog = qobject_cast<QFileDialog *>(d)) {
                dialog->selectFile(other);
                QMetaObject::invokeMethod(dialog, "accept");
            } else if (auto *box = qobject_cast<QMessageBox *>(d)) {
                // Text, title and window flags are copied while the box is open, since it may no
                // longer exist once the action returns.
                texts << box->text();
                titles << box->windowTitle();
                ownBox = box->isWindow() && box->windowFlags().testFlag(Qt::FramelessWindowHint)
                         && box->icon() == QMessageBox::Warning;
                // A question would be the moved measurement taken for deleted.
            box->button(box->standardButtons() & QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::No)->click();
            }
        });
        f->actions.getAddDatasetAction()->trigger();
    }

    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().contains(QDir::toNativeSeparators(first)) && texts.first().contains(other),
             qPrintable(texts.first()));
    QCOMPARE(titles, QStringList{"Dataset already open"});
    QVERIFY2(ownBox, "the program's own box: a frameless warning, a window of its own");
    QCOMPARE(f->treeModel.rowCount(), 1);
    QCOMPARE(f->treeModel.rowCount(f->treeModel.index(0, 0)), 3);
    QVERIFY(!f->dataSetStore.findMeasurement("M1", "z.tvr"));

    addFolderThroughDialog(first); // the same folder again: silent
    QCOMPARE(f->treeModel.rowCount(), 1);
}

// A changed measurement whose file went away leaves the plot list through its
// save question; a refresh asked for meanwhile runs once, after it.
void tst_KessaDataSideChain::refreshDuringSaveQuestionIsDeferred()
{
    const QString folder = writeFolder();
    addFolderThroughDialog(folder);
    // Goes straight to the store, without the tree selection and the plot action.
    f->plotStore.addMeasurement(f->dataSetStore.findMeasurement("M1", "b.tvr"));
    f->plotStore.getMeasurements().first()->setDirty(true, true);
    // The file disappears without the program taking part. The refresh then finds a plotted
    // measurement without its file, and the changed flag set above is what makes that a question.
    QVERIFY(QFile::remove(folder + "/b.tvr"));

    int questions = 0;
    ModalDialogAnswerer answerer([&](QWidget *d) {
        auto *box = qobject_cast<QMessageBox *>(d);
        if (!box)
            return;
        ++questions;
        fixture::write(fixture::commutator({1, 2}, "M1"), folder + "/d.tvr");
        f->dataSetStore.refresh(); // waits for the running one
        // The folder now holds a, c and d, but the data set still counts two: b.tvr has been
        // dropped and d.tvr not yet read. That shows the inner refresh returned without running.
        // After the outer call the count is three.
        QCOMPARE(f->dataSetStore.findDataSet("M1")->getMeasurementCount(), 2);
        box->button(QMessageBox::No)->click();
    });
    f->dataSetStore.refresh();

    QCOMPARE(questions, 1);
    QVERIFY(f->plotStore.getMeasurements().isEmpty());
    QStringList files;
    const QModelIndex set = f->treeModel.index(0, 0);
    for (int row = 0; row < f->treeModel.rowCount(set); ++row)
        files << f->treeModel.index(row, 0, set).data().toString();
    // Sorted, so the place that the newly written d.tvr takes in the tree plays no part.
    files.sort();
    QCOMPARE(files, QStringList({"a.tvr", "c.tvr", "d.tvr"}));
}

// Shape mode with a commutator plotted; the selection holds one candidate for
// each refusal. The three boxes come in turn; the long one is added anyway.
void tst_KessaDataSideChain::refusalsAddAnywayAndDelete()
{
    QVERIFY(kessaShowExposed(m_panel.get(), QSize(254, 389)));
    const QString folder = m_dir->filePath("M2");
    QDir().mkpath(folder);
    // Takes the measurement by value and returns the altered copy, so it can wrap a fixture call
    // inside the list below.
    const auto withShape = [](KessaMeasurement m) {
        fixture::setShape(m, 4, 2, 100);
        return m;
    };
    // Each later file differs from first.tvr in one respect: noshape.tvr has no shape data,
    // ring.tvr is a slip ring, and long.tvr has 16 bars instead of 10. Each can therefore trigger
    // only its own message.
    const QList<QPair<QString, KessaMeasurement>> files{
        {"first.tvr", withShape(fixture::commutator(QVector<int>(10, 5), "M2"))},
        {"noshape.tvr", fixture::commutator(QVector<int>(10, 5), "M2")},
        {"ring.tvr", withShape(fixture::slipRing(QVector<int>(10, 5), "M2"))},
        {"long.tvr", withShape(fixture::commutator(QVector<int>(16, 5), "M2"))}};
    // The times run from 07:59 for first.tvr to 07:56 for long.tvr, which puts them in rows 0 to 3
    // in the order of the list. By name, long.tvr would be in row 1, and the row numbers used
    // below would pick other files.
    QDateTime time(QDate(2024, 1, 1), QTime(8, 0));
    for (const auto &file : files) {
        fixture::write(file.second, folder + QLatin1Char('/') + file.first);
        time = time.addSecs(-60);
        fixture::setModified(folder + QLatin1Char('/') + file.first, time);
    }
    addFolderThroughDialog(folder);
    const QModelIndex set = f->treeModel.index(0, 0);
    QCOMPARE(f->treeModel.rowCount(set), 4);
    auto *view = m_panel->findChild<QTreeView *>("treeView");

    // A double click plots the row clicked.
    view->doItemsLayout();
    const QPoint at = view->visualRect(f->treeModel.index(0, 0, set)).center();
    // The single click is needed: the view reports a double click only if the item under the
    // pointer is the one pressed before.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(f->plotStore.getMeasurements().size(), 1);
    // Switched while first.tvr, which has shape data, is the only one plotted. Without shape mode,
    // noshape.tvr would have no reason to be refused.
    f->actions.getShapeModeAction()->trigger();
    QVERIFY(f->actions.getShapeModeAction()->isChecked());

    f->treeSelection->clearSelection();
    for (int row = 1; row < 4; ++row)
        f->treeSelection->select(f->treeModel.index(row, 0, set),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QStringList titles, texts;
    ModalDialogAnswerer answerer([&](QWidget *d) {
        auto *box = qobject_cast<QMessageBox *>(d);
        if (!box)
            return;
        titles << box->windowTitle();
        texts << box->text() + box->informativeText();
        for (QAbstractButton *button : box->buttons()) {
            // A refusal has a single button, which is clicked whatever its text. The length
            // question has several and is answered by the button's text. A box with several
            // buttons and none of that text is left open.
            if (button->text() == "Add these measurements anyway" || box->buttons().size() == 1) {
                button->click();
                return;
            }
        }
    });
    f->actions.getPlotMeasurementAction()->trigger();
    QCOMPARE(titles, QStringList({"Adding measurement not possible", "Adding measurement not possible",
                                  "Are you sure you want to add these measurements?"}));
    QVERIFY(texts.at(0).startsWith("The following measurements do not contain high resolution data:"));
    QVERIFY(texts.at(0).contains(" -noshape.tvr"));
    QVERIFY(texts.at(1).contains("The current measurements are Commutator measurements, while the following "
                                 "are Slip Ring measurements: "));
    QVERIFY(texts.at(1).contains(" -ring.tvr"));
    QVERIFY(texts.at(2).startsWith("The measurements are not of the same length."));
    QVERIFY(texts.at(2).contains(" -long.tvr (samples: 16) "));
    // Only the length question can be overruled; the other two files stay out although they were
    // in the same selection.
    QList<QString> plotted;
    for (const PlotPtr &m : f->plotStore.getMeasurements())
        plotted << m->getMeasurement()->fileName;
    QCOMPARE(plotted, QList<QString>({"first.tvr", "long.tvr"}));
    // Blue is the second colour of the palette: the two refused files before it used none up.
    QCOMPARE(f->plotStore.getMeasurements().at(1)->getColor(), QColor(Qt::blue));
    QCOMPARE(f->plotStore.getMeasurements().at(1)->getPlotMode(), int(KessaPlotMeasurement::ShapeMode));

    // Delete asks, removes the file and the plotted measurement; the data set
    // drops it after its refresh.
    f->treeSelection->select(f->treeModel.index(3, 0, set),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The earlier answerer is still alive, but its callback clicks only a sole button or the one
    // that adds anyway, so a question with several buttons is left to this one.
    std::unique_ptr<ModalDialogAnswerer> yes(ModalDialogAnswerer::pressing(QMessageBox::Yes));
    f->actions.getDeleteMeasurementFileAction()->trigger();
    QCOMPARE(yes->titles(), QStringList("Delete measurement file?"));
    QCOMPARE(yes->texts(), QStringList("Are you sure you want to delete the measurement file \"long.tvr\" from "
                                       "disk? This action can't be undone."));
    yes.reset();
    QVERIFY(!QFile::exists(folder + "/long.tvr"));
    QCOMPARE(f->plotStore.getMeasurements().size(), 1);
    // File and plotted measurement are gone as soon as the action returns, but the data set
    // follows later. The macro runs the event loop and repeats the expression for up to five
    // seconds, so the index is fetched anew on each try. Four files less one leaves three.
    QTRY_COMPARE_WITH_TIMEOUT(f->treeModel.rowCount(f->treeModel.index(0, 0)), 3, 5000);

    // Closing the data set takes its measurements off the plot list.
    f->treeSelection->select(f->treeModel.index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    f->actions.getRemoveDatasetAction()->trigger();
    QCOMPARE(f->treeModel.rowCount(), 0);
    QVERIFY(f->plotStore.getMeasurements().isEmpty());
}

// The saver's change notice reaches the save controller through the fan-out.
void tst_KessaDataSideChain::savingDisablesSave()
{
    addFolderThroughDialog(writeFolder());
    const QModelIndex set = f->treeModel.index(0, 0);
    // The first call replaces the selection and the second adds to it; in the other order only row
    // 0 would remain.
    f->treeSelection->select(f->treeModel.index(0, 0, set),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    f->treeSelection->select(f->treeModel.index(1, 0, set), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    plotSelectedTreeRows();
    // Both rows are selected but only the second gets changed, so one changed measurement in the
    // selection is enough to enable saving.
    selectPlotRows({0, 1});
    QAction *save = f->actions.getSaveAction();
    QVERIFY(!save->isEnabled());
    f->plotStore.getMeasurements().at(1)->setDirty(true, true);
    QVERIFY(save->isEnabled());

    std::unique_ptr<ModalDialogAnswerer> ok(ModalDialogAnswerer::pressing(QMessageBox::Ok));
    save->trigger();
    // One dialog only, the notice of success: a plain save does not ask for a file name.
    QCOMPARE(ok->answered(), 1);
    QVERIFY(!f->plotStore.getMeasurements().at(1)->isDirty());
    QVERIFY(!save->isEnabled());
}

// Gives the state before saving, the name typed in the dialog and the files the data set should
// list afterwards. The old a.tvr stays listed in each row, since saving under another name does
// not remove it.
void tst_KessaDataSideChain::saveAsInSameFolderKeepsNewFile_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("listed");
    const QStringList both{"a.tvr", "b.tvr", "c.tvr", "new.tvr"};
    QTest::newRow("unchanged") << false << "new.tvr" << both;
    QTest::newRow("changed") << true << "new.tvr" << both;
    // Written under the name as typed, which the folder does not list.
    QTest::newRow("no extension") << true << "new" << QStringList{"a.tvr", "b.tvr", "c.tvr"};
}

// "Save As" beside the old file: the folder lists what it holds, and the plotted
// measurement stays plotted and bound to the new file, so a later save never
// goes to the old one.
void tst_KessaDataSideChain::saveAsInSameFolderKeepsNewFile()
{
    QFETCH(bool, changed);
    QFETCH(QString, target);
    QFETCH(QStringList, listed);
    const QString folder = writeFolder();
    addFolderThroughDialog(folder);
    const QModelIndex set = f->treeModel.index(0, 0);
    f->treeSelection->select(f->treeModel.index(0, 0, set),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    plotSelectedTreeRows();
    selectPlotRows({0});
    // Kept to check later that the plot list still holds this very object and not one read again
    // from the new file.
    const PlotPtr moved = f->plotStore.getMeasurements().at(0);
    QCOMPARE(moved->getMeasurement()->fileName, QStringLiteral("a.tvr"));
    if (changed)
        moved->setDirty(true, true);
    // Read before anything is saved, as the reference for the old file after both saves.
    const QByteArray oldBytes = bytesOf(folder + "/a.tvr");

    ModalDialogAnswerer answerer([&](QWidget *d) {
        if (auto *dialog = qobject_cast<QFileDialog *>(d)) {
            dialog->selectFile(folder + "/" + target);
            // Queued, so the dialog is accepted from the event loop after this callback has
            // returned and not from inside it.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        } else if (auto *box = qobject_cast<QMessageBox *>(d)) {
            // A question would be the moved measurement taken for deleted.
            box->button(box->standardButtons() & QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::No)->click();
        }
    });
    f->actions.getSaveAsAction()->trigger();
    // Called directly, so the test need not wait for the file system to report the new file.
    f->dataSetStore.refresh(); // the folder's notice of the new file
    QCOMPARE(answerer.titles(), QStringList({"Save Measurement File", "Save successful"}));

    const QSharedPointer<KessaDataSet> dataSet = f->dataSetStore.findDataSet(QStringLiteral("M1"));
    QStringList names;
    for (const auto &measurement : dataSet->getMeasurements())
        names << measurement->fileName;
    names.sort();
    QCOMPARE(names, listed);
    // Looks for the object itself. For new.tvr the data set has to hold the plotted measurement,
    // not a second one read from the file; for the name without extension it must not hold it,
    // though it stays plotted.
    QCOMPARE(dataSet->getMeasurements().contains(moved->getMeasurement()), listed.contains(target));
    QCOMPARE(f->plotStore.getMeasurements(), QList<PlotPtr>{moved});
    QCOMPARE(moved->getMeasurement()->filePath, folder + "/" + target);

    // The edit gives the second save a content that can be recognised on disk. Row 0 is still
    // selected for the save action, and the answerer from above closes the notice that follows.
    moved->getMeasurement()->userDetails.company = QStringLiteral("Edited");
    moved->setDirty(true, true);
    f->actions.getSaveAction()->trigger();
    QCOMPARE(bytesOf(folder + "/a.tvr"), oldBytes);
    // Read back from disk, so the check does not depend on the object in memory. The result is
    // checked for null before it is used.
    KessaMeasurementProtoBufReader reader(folder + "/" + target);
    const QSharedPointer<KessaFile> written = reader.readMeasurementFile();
    QVERIFY(written);
    QCOMPARE(written->measurement.userDetails.company, QStringLiteral("Edited"));
}

// Folder paths as users and settings spell them: the data set is the folder M1,
// and a refresh finds its files again instead of deleting and re-reading them.
void tst_KessaDataSideChain::uncleanFolderKeepsItsMeasurements_data()
{
    QTest::addColumn<QString>("spelling"); // %1: the temporary folder; relative ones start there
    QTest::newRow("doubled separator") << "%1//M1";
    QTest::newRow("dot first") << "./M1";
    QTest::newRow("relative, trailing separator") << "M1/";
    QTest::newRow("dot inside") << "%1/./M1";
    QTest::newRow("doubled and trailing") << "%1//M1//";
}

// Adds the folder under an odd spelling, plots its files and refreshes. If the stored path and the
// listed paths differed in spelling, the files would look deleted, which would show in the signal
// count, in a save question or in exchanged objects.
void tst_KessaDataSideChain::uncleanFolderKeepsItsMeasurements()
{
    QFETCH(QString, spelling);
    writeFolder();
    const QString previous = QDir::currentPath();
    // The relative spellings start from the current directory, which belongs to the whole process
    // and so is put back right after the adding. The refresh below then runs from elsewhere, where
    // a path kept as relative would no longer lead to the folder.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    // The relative spellings have no %1; arg() then returns them unchanged. The adder is used
    // directly because the spelling has to arrive just as written.
    KessaDataSetAdder(&f->dataSetStore, spelling.arg(m_dir->path()), nullptr).doAddSilent();
    QVERIFY(QDir::setCurrent(previous));

    const QModelIndex set = f->treeModel.index(0, 0);
    QCOMPARE(set.data().toString(), QString("M1"));
    // With a temporary folder /tmp/x, the spelling /tmp/x//M1// has to be stored as /tmp/x/M1.
    QCOMPARE(f->dataSetStore.findDataSet("M1")->getPath(), QDir::cleanPath(m_dir->path() + "/M1"));
    for (int row = 0; row < 3; ++row)
        f->treeSelection->select(f->treeModel.index(row, 0, set), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    plotSelectedTreeRows();
    const QList<PlotPtr> plotted = f->plotStore.getMeasurements();
    QCOMPARE(plotted.size(), 3);
    QCOMPARE(plotted.at(0)->getMeasurement()->filePath, QDir::cleanPath(m_dir->path() + "/M1/a.tvr"));
    // Makes a wrong deletion visible: a changed measurement whose file seems to be gone raises a
    // save question.
    plotted.at(1)->setDirty(true, true);

    QSignalSpy deleted(&f->dataSetStore, &KessaDataSetStore::sigMeasurementDeleted);
    // Closes whatever dialog appears, so a wrong question is counted and fails the test instead of
    // blocking it.
    ModalDialogAnswerer answerer([](QWidget *d) { d->close(); });
    f->dataSetStore.refresh();
    QCOMPARE(deleted.count(), 0);
    QCOMPARE(answerer.answered(), 0);
    QCOMPARE(f->plotStore.getMeasurements(), plotted);
    QCOMPARE(f->treeModel.rowCount(set), 3);
}

// The folder's own watch follows it when it is moved; its parent sees it go,
// and the data set then holds what is at its path: nothing.
void tst_KessaDataSideChain::movedFolderEmptiesItsDataSet()
{
    const QString folder = writeFolder();
    addFolderThroughDialog(folder);
    const QModelIndex set = f->treeModel.index(0, 0);
    for (int row = 0; row < 3; ++row)
        f->treeSelection->select(f->treeModel.index(row, 0, set), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    plotSelectedTreeRows();
    QCOMPARE(f->plotStore.getMeasurements().size(), 3);

    // Nothing calls refresh() here: the change has to be noticed by the watch itself, hence the
    // wait with a running event loop.
    QVERIFY(QDir().rename(folder, m_dir->filePath("moved")));
    QTRY_COMPARE_WITH_TIMEOUT(f->plotStore.getMeasurements().size(), 0, 5000);
    QCOMPARE(f->treeModel.rowCount(f->treeModel.index(0, 0)), 0);
    // The data set is still found under its name; only its measurements are gone.
    QCOMPARE(f->dataSetStore.findDataSet("M1")->getMeasurementCount(), 0);
}

// A slip ring with shape samples first in the plot list draws it in shape mode;
// a peak-only slip ring joining it keeps the list in peak mode, judged with the
// newcomer in the list, not on the list it joins.
void tst_KessaDataSideChain::peakOnlySlipRingNeverForcedIntoShapeMode()
{
    const QString folder = m_dir->filePath("R1");
    QDir().mkpath(folder);
    KessaMeasurement shaped = fixture::slipRing(QVector<int>(8, 5), "R1");
    fixture::setShape(shaped, 4, 2, 100);
    const QList<QPair<QString, KessaMeasurement>> files{{"peak1.tvr", fixture::slipRing(QVector<int>(8, 5), "R1")},
                                                        {"shape.tvr", shaped},
                                                        {"peak2.tvr", fixture::slipRing(QVector<int>(8, 5), "R1")}};
    // The modification times are not set here, because the files are looked up by name and not by
    // row.
    for (const auto &file : files)
        QVERIFY(fixture::write(file.second, folder + QLatin1Char('/') + file.first));
    addFolderThroughDialog(folder);
    // Asks the store on each call, so it gives the measurement the data set holds at that moment.
    const auto measurement = [&](const char *name) { return f->dataSetStore.findMeasurement("R1", name); };

    QStringList texts;
    ModalDialogAnswerer answerer([&](QWidget *d) {
        if (auto *box = qobject_cast<QMessageBox *>(d)) {
            texts << box->text();
            // A question would be the moved measurement taken for deleted.
            box->button(box->standardButtons() & QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::No)->click();
        }
    });
    // Adding one at a time fixes the order of the plot list, which decides the case. The list goes
    // from peak1 to peak1 and shape, then to shape alone once peak1 is removed, and last to shape
    // and peak2.
    f->measurementAdder->onActionAddMeasurement(measurement("peak1.tvr"));
    f->measurementAdder->onActionAddMeasurement(measurement("shape.tvr"));
    QCOMPARE(f->plotStore.getMeasurements().size(), 2);
    f->measurementAdder->onActionRemoveMeasurement(measurement("peak1.tvr"));
    // With shape.tvr alone in the list the switcher still reports peak mode, so the newcomer joins
    // a list whose first entry has shape samples while the mode is peak.
    QCOMPARE(f->modeSwitcher->getPlotMode(), int(KessaPlotMeasurement::PeakMode));
    f->measurementAdder->onActionAddMeasurement(measurement("peak2.tvr"));

    // An empty list means peak2.tvr was accepted without a refusal for its lack of shape data.
    QCOMPARE(texts, QStringList());
    QStringList names;
    for (const PlotPtr &m : f->plotStore.getMeasurements()) {
        names << m->getMeasurement()->fileName;
        QCOMPARE(m->getPlotMode(), int(KessaPlotMeasurement::PeakMode));
    }
    QCOMPARE(names, (QStringList{"shape.tvr", "peak2.tvr"}));
    QCOMPARE(f->modeSwitcher->getPlotMode(), int(KessaPlotMeasurement::PeakMode));
}

// The test class is defined in this source file, so the moc output is included here, after the
// class, where its full definition is known.
KESSA_TEST_MAIN(tst_KessaDataSideChain)
#include "tst_kessadatasidechain.moc"
