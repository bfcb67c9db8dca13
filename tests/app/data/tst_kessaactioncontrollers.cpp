/*
 * Checks that the enabled state of the program's actions follows the tree selection, the plot
 * list's selection, the page shown and the number of plotted measurements. Qt Test runs init()
 * before and cleanup() after each test function, so no case sees another's data. The helpers feed
 * the chain from its start: plotted() puts a measurement into the plot store, addDataSet() writes
 * files and hands their folder to the data set store, and selectRows() changes a selection model.
 * The test functions then read the QAction itself, without waiting in between, so an action has to
 * be right as soon as the call that changed something returns.
 */
#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <kessatest.h>

#include "kessadataset.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessawiringfixture.h"
#include "measurementfixture.h"

using MeasurementPtr = QSharedPointer<KessaPCMeasurement>;
using Getter = QAction *(KessaPCActionProvider::*)() const;
// Makes the member function pointer usable as a column type of the test table, so that one test
// body can serve all getters.
Q_DECLARE_METATYPE(Getter)

// The controllers as the providers build them, driven through the real chain.
class tst_KessaActionControllers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void controlledActionsStartDisabled_data();
    void controlledActionsStartDisabled();
    void treeSelectionKinds();
    void mixedTreeSelectionDisablesBoth();
    void datasetRemoveIgnoresForcedUpdate();
    void plotListSelection();
    void saveFollowsChangeNotices();
    void alarmsNeedAnErrorItem();
    void storeCountAndTabs();
    void tabsBeforeFirstPageChange();
    void selectedCellsWithoutWholeRow();

private:
    MeasurementPtr plotted(const QString &name, int errors = 0);
    void addDataSet(const QString &name, const QStringList &files);
    void selectRows(QItemSelectionModel &selection, const QList<QModelIndex> &rows);
    // The inner parentheses are needed: a call binds tighter than .*, so without them the getter
    // would be called before it is bound to the object.
    bool enabled(Getter getter) const { return (f->actions.*getter)()->isEnabled(); }

    // Declared before f, and members are destroyed in reverse order, so the folder outlives the
    // fixture that was given its path.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<KessaWiringFixture> f;
};

void tst_KessaActionControllers::init()
{
    // The folder has to exist first, because its path goes into the fixture. Replacing m_dir also
    // deletes the folder of the previous test, whose fixture cleanup() has already destroyed.
    m_dir.reset(new QTemporaryDir);
    f.reset(new KessaWiringFixture(m_dir->path()));
}

void tst_KessaActionControllers::cleanup()
{
    f.reset();
}

// Builds a measurement of four bars in memory and adds it to the plot store; no file is written
// under its path. The errors argument is the number of overspeed items it carries, so 2 gives two
// equal items and the default none.
MeasurementPtr tst_KessaActionControllers::plotted(const QString &name, int errors)
{
    KessaMeasurement m = fixture::commutator({1, 2, 3, 4}, "M");
    m.fileName = name;
    m.filePath = m_dir->filePath(name);
    KessaInfoItem error;
    error.type = KessaInfoItem::TYPE_OVERSPEED;
    for (int i = 0; i < errors; ++i)
        m.getErrorData()->data << error;
    // Name, path and errors are set before the store gets the measurement: adding it can select
    // its row at once, and the actions are judged by what it holds then.
    auto measurement = MeasurementPtr::create(m);
    f->plotStore.addMeasurement(measurement);
    return measurement;
}

void tst_KessaActionControllers::addDataSet(const QString &name, const QStringList &files)
{
    const QString path = m_dir->filePath(name);
    QDir().mkpath(path);
    for (const QString &file : files)
        fixture::write(fixture::commutator({1, 2}), path + QLatin1Char('/') + file);
    // The files must be on disk by now, as the data set lists its folder when it is built and is
    // invalid if it finds nothing there.
    f->dataSetStore.addDataSet(QSharedPointer<KessaDataSet>::create(path));
}

// Replaces the selection by the given rows. They are added one at a time, so the controllers also
// see the steps between: {one, two} passes through one alone before both are selected, and the
// last step decides. The Rows flag widens an index to its whole row, which selectedRows() asks
// for.
void tst_KessaActionControllers::selectRows(QItemSelectionModel &selection, const QList<QModelIndex> &rows)
{
    selection.clearSelection();
    for (const QModelIndex &row : rows)
        selection.select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void tst_KessaActionControllers::controlledActionsStartDisabled_data()
{
    using P = KessaPCActionProvider;
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<bool>("controlled");
    QTest::newRow("remove dataset") << Getter(&P::getRemoveDatasetAction) << true;
    QTest::newRow("plot") << Getter(&P::getPlotMeasurementAction) << true;
    QTest::newRow("delete file") << Getter(&P::getDeleteMeasurementFileAction) << true;
    QTest::newRow("remove measurement") << Getter(&P::getRemoveMeasurementAction) << true;
    QTest::newRow("rotate") << Getter(&P::getRotateClockwiseAction) << true;
    QTest::newRow("save as") << Getter(&P::getSaveAsAction) << true;
    QTest::newRow("align") << Getter(&P::getAlignLowestAction) << true;
    QTest::newRow("copy") << Getter(&P::getCopyToClipboardAction) << true;
    QTest::newRow("print") << Getter(&P::getPrintReportAction) << true;
    QTest::newRow("save") << Getter(&P::getSaveAction) << true;
    QTest::newRow("alarms") << Getter(&P::getShowAlarmsAction) << true;
    QTest::newRow("axis") << Getter(&P::getSetAxisAction) << true;
    QTest::newRow("peak") << Getter(&P::getPeakModeAction) << true;
    QTest::newRow("shape") << Getter(&P::getShapeModeAction) << true;
    QTest::newRow("add dataset") << Getter(&P::getAddDatasetAction) << false;
    QTest::newRow("copy plot") << Getter(&P::getCopyPlotAction) << false;
    QTest::newRow("settings") << Getter(&P::getSettingsAction) << false;
}

void tst_KessaActionControllers::controlledActionsStartDisabled()
{
    QFETCH(Getter, getter);
    QFETCH(bool, controlled);
    // Nothing is plotted or selected yet, so a controlled action has to be off and a free one,
    // such as "copy plot", on.
    QCOMPARE(enabled(getter), !controlled);
}

void tst_KessaActionControllers::treeSelectionKinds()
{
    using P = KessaPCActionProvider;
    addDataSet("one", {"a.tvr", "b.tvr"});
    addDataSet("two", {"c.tvr"});
    KessaMachineTreeModel &tree = f->treeModel;
    // Top-level rows are data sets and their children measurements. These indexes may be kept
    // through the test because only the selection changes from here on, not the rows.
    const QModelIndex one = tree.index(0, 0);
    const QModelIndex two = tree.index(1, 0);

    selectRows(*f->treeSelection, {one, two});
    QVERIFY(enabled(&P::getRemoveDatasetAction));
    QVERIFY(!enabled(&P::getPlotMeasurementAction));
    QVERIFY(!enabled(&P::getDeleteMeasurementFileAction));

    // One measurement from each data set: a selection across two parents still counts as
    // measurements alone.
    selectRows(*f->treeSelection, {tree.index(0, 0, one), tree.index(0, 0, two)});
    QVERIFY(!enabled(&P::getRemoveDatasetAction));
    QVERIFY(enabled(&P::getPlotMeasurementAction));
    QVERIFY(enabled(&P::getDeleteMeasurementFileAction));

    f->treeSelection->clearSelection();
    QVERIFY(!enabled(&P::getRemoveDatasetAction));
    QVERIFY(!enabled(&P::getPlotMeasurementAction));
}

// The tree's own selection model never keeps such a selection; a plain one does.
void tst_KessaActionControllers::mixedTreeSelectionDisablesBoth()
{
    addDataSet("one", {"a.tvr"});
    QItemSelectionModel plain(&f->treeModel);
    // A new QAction is enabled, so the checks at the end fail if the controllers never switch them
    // off. Being declared before the controllers, the actions also outlive them.
    QAction remove, plot;
    KessaDatasetRemoveActionController removeController(&plain, &remove);
    KessaMeasurementAddActionController addController(&plain, &plot);
    const QModelIndex one = f->treeModel.index(0, 0);

    selectRows(plain, {one, f->treeModel.index(0, 0, one)});

    QVERIFY(!remove.isEnabled());
    QVERIFY(!plot.isEnabled());
}

void tst_KessaActionControllers::datasetRemoveIgnoresForcedUpdate()
{
    addDataSet("one", {"a.tvr"});
    selectRows(*f->treeSelection, {f->treeModel.index(0, 0)});
    QAction *remove = f->actions.getRemoveDatasetAction();
    QVERIFY(remove->isEnabled());
    // Switched off by hand against the selection, which would allow it. The forced update has to
    // leave it that way, while the add controller below corrects a state set by hand.
    remove->setEnabled(false);
    f->datasetRemoveController->forcedUpdate();
    QVERIFY(!remove->isEnabled());

    QAction *plot = f->actions.getPlotMeasurementAction();
    plot->setEnabled(true);
    f->measurementAddController->forcedUpdate(); // re-evaluates the data-set selection
    QVERIFY(!plot->isEnabled());
}

void tst_KessaActionControllers::plotListSelection()
{
    using P = KessaPCActionProvider;
    plotted("a.tvr");
    plotted("b.tvr");
    QVERIFY(enabled(&P::getRemoveMeasurementAction)); // the forcer selected row 0
    f->plotSelection.clearSelection();
    QVERIFY(!enabled(&P::getRemoveMeasurementAction));
    // Row 1 rather than the row selected on adding, so the actions are shown to follow the
    // selection and not one fixed row.
    selectRows(f->plotSelection, {f->plotModel.index(1, 0)});
    for (Getter getter : {&P::getRemoveMeasurementAction, &P::getRotateClockwiseAction,
                          &P::getRotateCounterClockwiseAction, &P::getResetRotationAction, &P::getFlipDataAction,
                          &P::getSaveAsAction, &P::getSaveCopyAction})
        QVERIFY(enabled(getter));
    f->plotSelection.clearSelection();
    QVERIFY(!enabled(&P::getFlipDataAction));
}

void tst_KessaActionControllers::saveFollowsChangeNotices()
{
    QAction *save = f->actions.getSaveAction();
    plotted("a.tvr");
    plotted("b.tvr");
    const auto second = f->plotStore.getMeasurements().at(1);
    // The flag changes silently here, so it has to be picked up by the selection change that
    // follows. One changed measurement among the two selected is enough.
    second->setDirty(true, false); // no notice yet
    selectRows(f->plotSelection, {f->plotModel.index(0, 0), f->plotModel.index(1, 0)});
    QVERIFY(save->isEnabled());

    // The selection stays as it is from here on; the notice alone makes the controller look at the
    // flags again.
    second->setDirty(false, true); // as after a successful save
    QVERIFY(!save->isEnabled());
    f->plotStore.getMeasurements().at(0)->setDirty(true, true); // an edit
    QVERIFY(save->isEnabled());

    // A measurement off the plot list is no longer heard.
    f->plotStore.getMeasurements().at(0)->setDirty(false, false);
    // The shared pointer keeps the measurement alive after its removal, so that it can still send
    // a notice.
    const auto gone = f->plotStore.getMeasurements().at(0);
    f->plotStore.removePlotMeasurement(gone);
    // Set by hand as a marker: if the notice of the removed measurement were still heard, the
    // action would be judged again with nothing changed, and would go off.
    save->setEnabled(true);
    gone->setDirty(false, true);
    QVERIFY(save->isEnabled());
}

void tst_KessaActionControllers::alarmsNeedAnErrorItem()
{
    QAction *alarms = f->actions.getShowAlarmsAction();
    plotted("none.tvr");
    plotted("two.tvr", 2);
    selectRows(f->plotSelection, {f->plotModel.index(0, 0)});
    QVERIFY(!alarms->isEnabled());
    // The first measurement has no errors and the second has two; a single selected one with
    // errors is enough.
    selectRows(f->plotSelection, {f->plotModel.index(0, 0), f->plotModel.index(1, 0)});
    QVERIFY(alarms->isEnabled());
}

void tst_KessaActionControllers::storeCountAndTabs()
{
    using P = KessaPCActionProvider;
    // The page is shown before anything is plotted, so the page rules already hold when the first
    // measurement arrives.
    f->showPage("values");
    const MeasurementPtr a = plotted("a.tvr");
    for (Getter getter : {&P::getAlignHighestAction, &P::getAlignLowestAction, &P::getCopyToClipboardAction,
                          &P::getPrintReportAction, &P::getPeakModeAction, &P::getShapeModeAction})
        QVERIFY(enabled(getter));
    QVERIFY(!enabled(&P::getSetAxisAction));

    f->showPage("info");
    QVERIFY(!enabled(&P::getCopyToClipboardAction));
    QVERIFY(!enabled(&P::getPeakModeAction));
    // Printing depends on there being a plotted measurement, not on the page, unlike the two
    // actions checked before it.
    QVERIFY(enabled(&P::getPrintReportAction));
    for (const char *page : {"vtir", "chart", "radial"}) {
        f->showPage(page);
        QVERIFY2(enabled(&P::getCopyToClipboardAction), page);
        QVERIFY2(enabled(&P::getShapeModeAction), page);
    }
    QVERIFY(enabled(&P::getSetAxisAction));
    QVERIFY(enabled(&P::getSetLineThicknessAction));
    f->showPage("info"); // the plot settings stay as they were
    QVERIFY(enabled(&P::getSetAxisAction));

    f->showPage("chart");
    // The chart page would allow all of these, so it is the empty store that switches them off.
    f->plotStore.removeMeasurement(a);
    for (Getter getter : {&P::getAlignHighestAction, &P::getAlignLowestAction, &P::getCopyToClipboardAction,
                          &P::getPrintReportAction, &P::getPeakModeAction, &P::getShapeModeAction,
                          &P::getSetAxisAction, &P::getSetLineThicknessAction})
        QVERIFY(!enabled(getter));
    // A change to a page that allows copying must not bring the action back while nothing is
    // plotted.
    f->showPage("values");
    QVERIFY(!enabled(&P::getCopyToClipboardAction));
}

void tst_KessaActionControllers::tabsBeforeFirstPageChange()
{
    using P = KessaPCActionProvider;
    plotted("a.tvr");
    // Aligning asks for a plotted measurement alone, so it is on although no page was ever shown.
    QVERIFY(enabled(&P::getAlignLowestAction));
    // "Copy to clipboard" follows the all-but-info rule: the page counts as Other.
    QVERIFY(!enabled(&P::getCopyToClipboardAction));
    QVERIFY(!enabled(&P::getPeakModeAction));
    QVERIFY(!enabled(&P::getSetAxisAction));
}

// Cells selected without a whole row: selectedRows is empty, the result stays true.
void tst_KessaActionControllers::selectedCellsWithoutWholeRow()
{
    plotted("a.tvr");
    // Without the Rows flag this selects one cell in column 1 and drops the row that was selected
    // when the measurement was added.
    f->plotSelection.select(f->plotModel.index(0, 1), QItemSelectionModel::ClearAndSelect);
    QVERIFY(f->actions.getRemoveMeasurementAction()->isEnabled());
    QVERIFY(f->plotSelection.selectedRows(0).isEmpty());
}

KESSA_TEST_MAIN(tst_KessaActionControllers)
#include "tst_kessaactioncontrollers.moc"
