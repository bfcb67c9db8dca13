/*
 * Asks the widget provider for its dialogs, info frame and tool bar and checks what the caller
 * receives. The provider is built on a data provider and an action provider, and the data provider
 * in turn on the action provider, which fixes the order of setup and teardown. The tests own what
 * the create calls return and delete it through unique_ptr before cleanup() takes the providers
 * away.
 */
#include "kessapcwidgetprovider.h"

#include "kessainfoframe.h"
#include "kessapcabout.h"
#include "kessapcactionprovider.h"
#include "kessapcdataprovider.h"
#include "kessapcsettings.h"

#include "kessatest.h"
#include "temporarysettings.h"

#include <kessameasurementsaver.h>
#include <kessapcmeasurement.h>
#include <kessaplotmeasurement.h>
#include <volumeinfo.h>

#include <QAction>
#include <QLineEdit>
#include <QToolBar>

#include <memory>

class tst_KessaPCWidgetProvider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void settingsDialogIsNewEachTime();
    void aboutDialogIsNewEachTime();
    void toolBarHoldsTheActionsInGroups();
    void infoFrameHearsOfSaveAs();

private:
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<KessaPCActionProvider> m_actions;
    std::unique_ptr<KessaPCDataProvider> m_data;
    std::unique_ptr<KessaPCWidgetProvider> m_provider;
};

void tst_KessaPCWidgetProvider::init()
{
    m_settings = std::make_unique<TemporarySettings>();
    // The test volumes are static state, set before the providers are built and cleared again in
    // cleanup(), so that they do not leak out of the test.
    VolumeInfo::setTestVolumes({});
    m_actions = std::make_unique<KessaPCActionProvider>();
    m_data = std::make_unique<KessaPCDataProvider>(m_actions.get());
    m_provider = std::make_unique<KessaPCWidgetProvider>(m_data.get(), m_actions.get());
}

void tst_KessaPCWidgetProvider::cleanup()
{
    // Reverse order of init(): each provider goes before the ones whose pointers it was given, and
    // the temporary settings go last.
    m_provider.reset();
    m_data.reset();
    m_actions.reset();
    VolumeInfo::clearTestVolumes();
    m_settings.reset();
}

void tst_KessaPCWidgetProvider::settingsDialogIsNewEachTime()
{
    std::unique_ptr<QDialog> first(m_provider->createSettingsDialog(nullptr));
    // The first dialog is still alive here. Were it deleted before, the second could get the same
    // address and the comparison would say nothing.
    std::unique_ptr<QDialog> second(m_provider->createSettingsDialog(nullptr));
    QVERIFY(qobject_cast<KessaPCSettings *>(first.get()));
    QVERIFY(qobject_cast<KessaPCSettings *>(second.get()));
    QVERIFY(first != second);
    // Created for a null parent, the dialog has no Qt owner that would delete it a second time.
    QVERIFY(!first->parent());
}

void tst_KessaPCWidgetProvider::aboutDialogIsNewEachTime()
{
    std::unique_ptr<KessaPCAbout> first(m_provider->createAboutDialog());
    std::unique_ptr<KessaPCAbout> second(m_provider->createAboutDialog());
    QVERIFY(first && second && first != second);
    QVERIFY(!first->parent());
}

// The saver's "Save As" notice reaches the Info tab, which shows the new name.
void tst_KessaPCWidgetProvider::infoFrameHearsOfSaveAs()
{
    std::unique_ptr<KessaInfoFrame> frame(m_provider->createInfoFrame());
    KessaMeasurement measurement;
    measurement.fileName = QStringLiteral("old.tvr");
    measurement.hasCommutatorDetails = true;
    const auto pc = QSharedPointer<KessaPCMeasurement>::create(measurement);
    frame->setActiveMeasurement(QSharedPointer<KessaPlotMeasurement>::create(pc));
    auto *name = frame->findChild<QLineEdit *>(QStringLiteral("edtRecordingName"));
    QCOMPARE(name->text(), QStringLiteral("old.tvr"));
    // fileName is a plain member, so changing it tells nobody; the frame still shows the old name
    // until the saver's signal arrives. The signal is emitted here directly, which tests the
    // provider's connection without writing a file.
    pc->fileName = QStringLiteral("new.tvr");
    Q_EMIT m_data->getMeasurementSaver()->measurementMoved(pc);
    QCOMPARE(name->text(), QStringLiteral("new.tvr"));
}

void tst_KessaPCWidgetProvider::toolBarHoldsTheActionsInGroups()
{
    std::unique_ptr<QToolBar> toolBar(m_provider->createToolBar());
    QStringList texts;
    // Separators become "|" in the list, so one comparison covers the order of the actions as well
    // as their grouping. The "&" in a text marks its shortcut letter and is part of what
    // action->text() returns.
    for (QAction *action : toolBar->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    const QStringList expected = {
        "&Add Dataset", "&Remove Dataset", "Save measurement", "|", "Plot in &Peak mode", "Plot in &Shape mode", "|",
        "Rotate counter clockwise", "Rotate clockwise", "Reset rotation", "Flip data",
        "Align highest point with first measurement highest point",
        "Align lowest point with first measurement lowest point", "|", "Set Axis", "Set Line Thickness", "|",
        "Copy to clipboard", "|", "Show Alarms", "|", "Remove selected values row"};
    QCOMPARE(texts, expected);
    QCOMPARE(toolBar->windowTitle(), QStringLiteral("Kessa"));
    QCOMPARE(toolBar->iconSize(), QSize(32, 32));
    QCOMPARE(toolBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // A tool bar without a parent is left to the caller, here to the unique_ptr.
    QVERIFY(!toolBar->parent());
}

KESSA_TEST_MAIN(tst_KessaPCWidgetProvider)
#include "tst_kessapcwidgetprovider.moc"
