/*
 * Checks the actions a provider hands out, and the button that mirrors an action. A table gives
 * the expected text, icon, shortcuts, check state and group per getter, and actions() compares one
 * row at a time with a provider shared by the tests. That shared provider must keep its initial
 * state, so the test that triggers actions builds its own. The button tests work on plain actions,
 * first switching from one to another and then binding the same one twice.
 */
#include <QAction>
#include <QActionGroup>
#include <QSignalSpy>
#include <QtTest>

#include <kessatest.h>

#include "kessaactionbutton.h"
#include "kessapcactionprovider.h"

using Getter = QAction *(KessaPCActionProvider::*)() const;
// Lets a pointer to a getter be stored in a QVariant, which the test data column below needs.
Q_DECLARE_METATYPE(Getter)

class tst_KessaPCActionProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void actions_data();
    void actions();
    void groupsAreExclusive();
    void everyActionDistinct();
    void buttonFollowsAction();
    void buttonRebindKeepsOneConnection();

private:
    // Created once for the whole run. Triggering a checkable action on it would break the check
    // states that actions() expects.
    KessaPCActionProvider *m_provider = nullptr;
};

void tst_KessaPCActionProvider::initTestCase()
{
    m_provider = new KessaPCActionProvider;
}

void tst_KessaPCActionProvider::cleanupTestCase()
{
    delete m_provider;
}

void tst_KessaPCActionProvider::actions_data()
{
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("iconText");
    QTest::addColumn<QList<QKeySequence>>("shortcuts");
    QTest::addColumn<int>("checkState"); // -1 not checkable, 0 unchecked, 1 checked
    QTest::addColumn<QString>("group");

    using P = KessaPCActionProvider;
    const QList<QKeySequence> none;
    // The defaults describe a plain action: no shortcut, not checkable and in no group. Rows name
    // only what differs from that.
    const auto row = [&](const char *name, Getter getter, const char *text, const char *icon,
                         const char *iconText, const QList<QKeySequence> &keys = {}, int check = -1,
                         const char *group = "") {
        QTest::newRow(name) << getter << QString::fromUtf8(text) << QString::fromUtf8(icon)
                            << QString::fromUtf8(iconText) << keys << check << QString::fromUtf8(group);
    };
    row("clean box", &P::getCleanBoxAction, "Clean Measurement Box", "clean_64.png", "Clean Measurement Box");
    row("new measurement", &P::getCreateNewMeasurementAction, "Create new measurement", "document_add_64.png", "New Measurement");
    row("settings", &P::getSettingsAction, "&Settings", "gear_64.png", "Settings");
    // The expected keys come from Qt's bindings for the running platform, so the row holds where
    // Open has other keys or several.
    row("add dataset", &P::getAddDatasetAction, "&Add Dataset", "folder_add_64.png", "Add",
        QKeySequence::keyBindings(QKeySequence::Open));
    row("remove dataset", &P::getRemoveDatasetAction, "&Remove Dataset", "folder_close_64.png", "Remove");
    row("plot", &P::getPlotMeasurementAction, "Plot measurement", "list-add.png", "Plot measurement");
    row("remove measurement", &P::getRemoveMeasurementAction, "Remove measurement", "list-remove.png", "Remove measurement");
    row("delete file", &P::getDeleteMeasurementFileAction, "Delete measurement file", "document_delete_64.png", "Delete measurement file");
    // Peak starts checked and shape unchecked. The word mode is a label of this table, which
    // actions() turns into a comparison with the group of the peak action.
    row("peak", &P::getPeakModeAction, "Plot in &Peak mode", "graph_bar_big.png", "Peak", none, 1, "mode");
    row("shape", &P::getShapeModeAction, "Plot in &Shape mode", "graph_big.png", "Shape", none, 0, "mode");
    row("next point", &P::getNextDataPointAction, "Ne&xt data point", "folder_add_64.png", "Next data point",
        QKeySequence::keyBindings(QKeySequence::MoveToNextLine));
    row("previous point", &P::getPreviousDataPointAction, "Previous &data point", "folder_add_64.png", "Previous data point",
        QKeySequence::keyBindings(QKeySequence::MoveToPreviousLine));
    row("rotate cw", &P::getRotateClockwiseAction, "Rotate clockwise", "rotate_z_64.png", "Right");
    row("rotate ccw", &P::getRotateCounterClockwiseAction, "Rotate counter clockwise", "rotate_z_64_cc.png", "Left");
    row("flip", &P::getFlipDataAction, "Flip data", "flip_x_64_g.png", "Flip");
    row("reset rotation", &P::getResetRotationAction, "Reset rotation", "rotate_z_cancel_64.png", "Reset");
    row("align highest", &P::getAlignHighestAction, "Align highest point with first measurement highest point", "align_highest.png", "Align High");
    row("align lowest", &P::getAlignLowestAction, "Align lowest point with first measurement lowest point", "align_lowest.png", "Align Low");
    row("copy", &P::getCopyToClipboardAction, "Copy to clipboard", "notepad_64.png", "Copy");
    // This row and the next expect the same text and icon, so they cannot show that the getters
    // return different actions. everyActionDistinct() does that.
    row("copy values", &P::getCopyValuesAction, "Copy values to clipboard", "notepad_64.png", "Copy values to clipboard");
    row("copy vtir values", &P::getCopyVtirValuesAction, "Copy values to clipboard", "notepad_64.png", "Copy values to clipboard");
    row("copy plot", &P::getCopyPlotAction, "Copy plot to clipboard", "notepad_64.png", "Copy plot to clipboard");
    row("copy radial plot", &P::getCopyRadialPlotAction, "Copy radial plot to clipboard", "notepad_64.png", "Copy radial plot to clipboard");
    // The empty icon name means that the action must have no icon at all. Of the two units metric
    // is the one checked at the start.
    row("imperial", &P::getImperialAction, "Imperial", "", "Imperial", none, 0, "unit");
    row("metric", &P::getMetricAction, "Metric", "", "Metric", none, 1, "unit");
    row("print", &P::getPrintReportAction, "Print report", "printer_64.png", "Print report");
    row("download", &P::getDownloadFromBoxAction, "Download from Measurement Box", "down_64.png", "Download from Measurement Box");
    row("upload", &P::getUploadToBoxAction, "Upload to Measurement Box", "up_64.png", "Upload to Measurement Box");
    row("alarms", &P::getShowAlarmsAction, "Show Alarms", "urgent_48.png", "Alarms");
    row("save", &P::getSaveAction, "Save measurement", "floppy_disk_64.png", "Save");
    row("save as", &P::getSaveAsAction, "Save measurement as...", "floppy_disk_64.png", "Save as");
    row("save copy", &P::getSaveCopyAction, "Save a copy of the measurement as...", "floppy_disk_64.png", "Save a copy");
    row("axis", &P::getSetAxisAction, "Set Axis", "axes_big.png", "Set Axis");
    row("line thickness", &P::getSetLineThicknessAction, "Set Line Thickness", "graph_big.png", "Set Line Thickness");
    row("remove values row", &P::getRemoveValuesRowAction, "Remove selected values row", "document_delete_64.png", "Remove row");
}

void tst_KessaPCActionProvider::actions()
{
    QFETCH(Getter, getter);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(QString, iconText);
    QFETCH(QList<QKeySequence>, shortcuts);
    QFETCH(int, checkState);
    QFETCH(QString, group);

    QAction *action = (m_provider->*getter)();
    QVERIFY(action);
    // A second call must return the same object, so a getter may not create an action each time.
    QCOMPARE((m_provider->*getter)(), action);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->iconText(), iconText);
    QCOMPARE(action->shortcuts(), shortcuts);
    // Qt derives the tool tip from the text, without mnemonic and ellipsis.
    QCOMPARE(action->toolTip(), QString(text).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
    // Only the add dataset action has a status tip, and it is written without the capital D of its
    // text. For the others it must be empty.
    QCOMPARE(action->statusTip(), getter == &KessaPCActionProvider::getAddDatasetAction
                                      ? QStringLiteral("Add dataset") : QString());
    QVERIFY(action->isEnabled());
    // Without a parent no widget or other QObject deletes the action, so its lifetime does not
    // hang on where it is shown.
    QVERIFY(!action->parent());
    // The one column covers both properties: -1 expects neither, 0 expects checkable but
    // unchecked, and 1 expects both.
    QCOMPARE(action->isCheckable(), checkState >= 0);
    QCOMPARE(action->isChecked(), checkState == 1);
    if (icon.isEmpty()) {
        QVERIFY(action->icon().isNull());
    } else {
        // Loads the resource directly and compares pixels, because an icon does not reveal which
        // file it was made from.
        const QImage expected(QStringLiteral(":/kessa14pc/graphics/icons/") + icon);
        // A wrong name in the table fails here with that name, not later as a puzzling difference
        // between images.
        QVERIFY2(!expected.isNull(), qPrintable(icon));
        // Asking for the pixmap in the picture's own size avoids scaling, which would change the
        // pixels.
        const QSize size = expected.size();
        // Both sides are brought to one pixel format, so that a different internal format does not
        // count as a different picture.
        QCOMPARE(action->icon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
    }
    // The expected group is found through one known member: the shape action must share the group
    // of the peak action, and imperial that of metric. Actions without a label must not be in a
    // group.
    QActionGroup *actionGroup = action->actionGroup();
    if (group == QLatin1String("mode"))
        QCOMPARE(actionGroup, m_provider->getPeakModeAction()->actionGroup());
    else if (group == QLatin1String("unit"))
        QCOMPARE(actionGroup, m_provider->getMetricAction()->actionGroup());
    else
        QVERIFY(!actionGroup);
}

void tst_KessaPCActionProvider::groupsAreExclusive()
{
    // A provider of its own, since the triggers below change the check states that the shared one
    // has to keep.
    KessaPCActionProvider provider;
    QVERIFY(provider.getPeakModeAction()->actionGroup() != provider.getMetricAction()->actionGroup());
    // A group lists its actions in the order they were added, so this also fixes that order: peak
    // before shape, and metric before imperial.
    QCOMPARE(provider.getPeakModeAction()->actionGroup()->actions(),
             (QList<QAction *>{provider.getPeakModeAction(), provider.getShapeModeAction()}));
    QCOMPARE(provider.getMetricAction()->actionGroup()->actions(),
             (QList<QAction *>{provider.getMetricAction(), provider.getImperialAction()}));
    // Triggering a checkable action checks it, and an exclusive group then unchecks the member
    // that was checked before.
    provider.getShapeModeAction()->trigger();
    QVERIFY(!provider.getPeakModeAction()->isChecked());
    provider.getImperialAction()->trigger();
    QVERIFY(!provider.getMetricAction()->isChecked());
}

void tst_KessaPCActionProvider::everyActionDistinct()
{
    using P = KessaPCActionProvider;
    // Kept by hand next to the rows of actions_data(). A new getter has to be added in both places
    // to be covered.
    const Getter getters[] = {
        &P::getCleanBoxAction, &P::getCreateNewMeasurementAction, &P::getSettingsAction,
        &P::getAddDatasetAction, &P::getRemoveDatasetAction, &P::getPlotMeasurementAction,
        &P::getRemoveMeasurementAction, &P::getDeleteMeasurementFileAction, &P::getPeakModeAction,
        &P::getShapeModeAction, &P::getNextDataPointAction, &P::getPreviousDataPointAction,
        &P::getRotateClockwiseAction, &P::getRotateCounterClockwiseAction, &P::getFlipDataAction,
        &P::getResetRotationAction, &P::getAlignHighestAction, &P::getAlignLowestAction,
        &P::getCopyToClipboardAction, &P::getCopyValuesAction, &P::getCopyVtirValuesAction,
        &P::getCopyPlotAction, &P::getCopyRadialPlotAction, &P::getImperialAction, &P::getMetricAction,
        &P::getPrintReportAction, &P::getDownloadFromBoxAction, &P::getUploadToBoxAction,
        &P::getShowAlarmsAction, &P::getSaveAction, &P::getSaveAsAction, &P::getSaveCopyAction,
        &P::getSetAxisAction, &P::getSetLineThicknessAction, &P::getRemoveValuesRowAction};
    QSet<QAction *> seen;
    // Two getters returning the same action would add one entry between them and leave the set
    // smaller than the list.
    for (Getter getter : getters)
        seen.insert((m_provider->*getter)());
    // Every getter its own action: the two copy-values actions too.
    QCOMPARE(seen.size(), int(std::size(getters)));
}

void tst_KessaPCActionProvider::buttonFollowsAction()
{
    // Declared before the button, so both actions outlive it.
    QAction first(QStringLiteral("First"), nullptr);
    QAction second(QStringLiteral("Second"), nullptr);
    // Set before the button knows the action, so setAction() itself has to take over the disabled
    // state and the status tip without waiting for a change signal.
    first.setEnabled(false);
    first.setStatusTip(QStringLiteral("tip"));
    KessaActionButton button(nullptr);
    button.setAction(&first);
    QCOMPARE(button.text(), QStringLiteral("First"));
    QCOMPARE(button.statusTip(), QStringLiteral("tip"));
    QVERIFY(!button.isEnabled());
    // Now the action changes while bound, and the button has to follow.
    first.setEnabled(true);
    QVERIFY(button.isEnabled());

    button.setAction(&second);
    QCOMPARE(button.text(), QStringLiteral("Second"));
    // The first action is no longer bound, so its new text must not reach the button.
    first.setText(QStringLiteral("Changed"));
    QCOMPARE(button.text(), QStringLiteral("Second"));
    // Both actions are watched, because a leftover connection to the first would not show in the
    // count of the second.
    QSignalSpy firstTriggered(&first, &QAction::triggered);
    QSignalSpy secondTriggered(&second, &QAction::triggered);
    button.click();
    QCOMPARE(firstTriggered.count(), 0);
    QCOMPARE(secondTriggered.count(), 1);
}

// Binding the same action twice must not double the connections.
void tst_KessaPCActionProvider::buttonRebindKeepsOneConnection()
{
    QAction action(QStringLiteral("Act"), nullptr);
    KessaActionButton button(nullptr);
    button.setAction(&action);
    button.setAction(&action);
    // Watches the action and not the button: with a doubled connection a single click would
    // trigger the action twice and give 2.
    QSignalSpy triggered(&action, &QAction::triggered);
    button.click();
    QCOMPARE(triggered.count(), 1);
}

// As the test class is declared in this source file, its moc output is included below.
KESSA_TEST_MAIN(tst_KessaPCActionProvider)
#include "tst_kessapcactionprovider.moc"
