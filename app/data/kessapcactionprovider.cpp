/*
 * Builds the application's actions in one pass of the constructor and afterwards only hands them
 * out. Each action comes from make, which sets icon and texts and stores the action in the owning
 * list; the named members are plain pointers into that list. The plot mode pair and the unit pair
 * are also put into exclusive groups, each with a default already checked. The icon resources have
 * to be registered before the first action is made. Texts are translated during construction, so a
 * translator installed later does not change them.
 */
#include "kessapcactionprovider.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QKeySequence>

namespace {
// Ends with a slash because make appends the bare file name.
const QString kIconFolder = QStringLiteral(":/kessa14pc/graphics/icons/");
}

// The icons live in the program's static library, which no linker keeps alive on its own.
static void initResources()
{
    // The macro declares a function at the point of use, so it has to stand outside any namespace;
    // hence a static function here and not one in the unnamed namespace above.
    Q_INIT_RESOURCE(kessa14pc);
}

KessaPCActionProvider::KessaPCActionProvider()
{
    initResources();
    m_settings = make("gear_64.png", tr("&Settings"));
    m_addDataset = make("folder_add_64.png", tr("&Add Dataset"), tr("Add"));
    // A standard key stands for the platform's own list of bindings, so this may give the action
    // more than one shortcut.
    m_addDataset->setShortcuts(QKeySequence::Open);
    m_addDataset->setStatusTip(tr("Add dataset"));
    m_removeDataset = make("folder_close_64.png", tr("&Remove Dataset"), tr("Remove"));
    makeModeActions();
    m_createNewMeasurement = make("document_add_64.png", tr("Create new measurement"), tr("New Measurement"));
    m_plotMeasurement = make("list-add.png", tr("Plot measurement"));
    m_removeMeasurement = make("list-remove.png", tr("Remove measurement"));
    m_deleteMeasurementFile = make("document_delete_64.png", tr("Delete measurement file"));
    m_nextDataPoint = make("folder_add_64.png", tr("Ne&xt data point"));
    // The standard keys for moving down a line, the Down arrow among them. With Qt's default
    // shortcut context they work across the whole window that holds the action, not just in one
    // widget.
    m_nextDataPoint->setShortcuts(QKeySequence::MoveToNextLine);
    m_previousDataPoint = make("folder_add_64.png", tr("Previous &data point"));
    m_previousDataPoint->setShortcuts(QKeySequence::MoveToPreviousLine);
    m_rotateClockwise = make("rotate_z_64.png", tr("Rotate clockwise"), tr("Right"));
    m_rotateCounterClockwise = make("rotate_z_64_cc.png", tr("Rotate counter clockwise"), tr("Left"));
    m_flipData = make("flip_x_64_g.png", tr("Flip data"), tr("Flip"));
    m_resetRotation = make("rotate_z_cancel_64.png", tr("Reset rotation"), tr("Reset"));
    m_alignHighest = make("align_highest.png", tr("Align highest point with first measurement highest point"),
                          tr("Align High"));
    m_alignLowest = make("align_lowest.png", tr("Align lowest point with first measurement lowest point"),
                         tr("Align Low"));
    m_copyToClipboard = make("notepad_64.png", tr("Copy to clipboard"), tr("Copy"));
    // This action and the next share icon and text but are separate objects, so each can be
    // connected and enabled on its own. A change of wording has to be made in both.
    m_copyValues = make("notepad_64.png", tr("Copy values to clipboard"));
    m_copyVtirValues = make("notepad_64.png", tr("Copy values to clipboard"));
    m_copyPlot = make("notepad_64.png", tr("Copy plot to clipboard"));
    m_copyRadialPlot = make("notepad_64.png", tr("Copy radial plot to clipboard"));
    makeUnitActions();
    m_printReport = make("printer_64.png", tr("Print report"));
    m_downloadFromBox = make("down_64.png", tr("Download from Measurement Box"));
    m_uploadToBox = make("up_64.png", tr("Upload to Measurement Box"));
    m_cleanBox = make("clean_64.png", tr("Clean Measurement Box"));
    m_save = make("floppy_disk_64.png", tr("Save measurement"), tr("Save"));
    m_saveAs = make("floppy_disk_64.png", tr("Save measurement as..."), tr("Save as"));
    m_saveCopy = make("floppy_disk_64.png", tr("Save a copy of the measurement as..."), tr("Save a copy"));
    m_showAlarms = make("urgent_48.png", tr("Show Alarms"), tr("Alarms"));
    // The toolbar's own words: German needs shorter ones than the menus to fit 1600 pixels.
    m_setAxis = make("axes_big.png", tr("Set Axis"), tr("Set Axis", "toolbar"));
    // The second argument of tr tells two uses of the same English text apart, so a translation
    // can give the menu the long form and the toolbar a short one.
    m_setLineThickness = make("graph_big.png", tr("Set Line Thickness"), tr("Set Line Thickness", "toolbar"));
    m_removeValuesRow = make("document_delete_64.png", tr("Remove selected values row"), tr("Remove row"));
}

// Defined here, where QAction and QActionGroup are complete types; the header only
// forward-declares them, and unique_ptr needs the full type to delete.
KessaPCActionProvider::~KessaPCActionProvider() = default;

QAction *KessaPCActionProvider::make(const char *icon, const QString &text, const QString &iconText)
{
    // A null icon name gives an action without an icon, as for the two unit actions. The name is
    // read as Latin-1, so it should stay plain ASCII.
    auto *action = new QAction(icon ? QIcon(kIconFolder + QLatin1String(icon)) : QIcon(), text, nullptr);
    // Left unset, the icon text is derived by Qt from the text without its mnemonic mark:
    // "&Settings" shows as "Settings" on a toolbar. "&Add Dataset" is given the shorter "Add"
    // instead.
    if (!iconText.isEmpty())
        action->setIconText(iconText);
    // Ownership passes to the list here. The returned pointer stays valid when the vector grows,
    // since only the unique_ptr moves and not the action.
    m_actions.emplace_back(action);
    return action;
}

QActionGroup *KessaPCActionProvider::makeGroup()
{
    // The provider owns the group; callers get a plain pointer to fill it.
    m_groups.emplace_back(new QActionGroup(nullptr));
    return m_groups.back().get();
}

void KessaPCActionProvider::makeModeActions()
{
    QActionGroup *group = makeGroup();
    m_peakMode = make("graph_bar_big.png", tr("Plot in &Peak mode"), tr("Peak"));
    m_shapeMode = make("graph_big.png", tr("Plot in &Shape mode"), tr("Shape"));
    for (QAction *action : {m_peakMode, m_shapeMode}) {
        // Has to come before setChecked below, which needs a checkable action.
        action->setCheckable(true);
        group->addAction(action);
    }
    group->setExclusive(true);
    // Peak is the starting mode. This runs inside the constructor, before any outside code can
    // connect, so listeners get no toggled signal for it and have to read the initial state
    // themselves.
    m_peakMode->setChecked(true);
}

// Works like makeModeActions, but without icons. Metric is only checked here; no unit system is
// set, so the action's state and the units in use are matched elsewhere.
void KessaPCActionProvider::makeUnitActions()
{
    QActionGroup *group = makeGroup();
    m_metric = make(nullptr, tr("Metric"));
    m_imperial = make(nullptr, tr("Imperial"));
    for (QAction *action : {m_metric, m_imperial}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    group->setExclusive(true);
    m_metric->setChecked(true);
}

// This getter and those below return the same action on every call; it remains the provider's, so
// callers must not delete it.
QAction *KessaPCActionProvider::getCleanBoxAction() const
{
    return m_cleanBox;
}

QAction *KessaPCActionProvider::getCreateNewMeasurementAction() const
{
    return m_createNewMeasurement;
}

QAction *KessaPCActionProvider::getSettingsAction() const
{
    return m_settings;
}

QAction *KessaPCActionProvider::getAddDatasetAction() const
{
    return m_addDataset;
}

QAction *KessaPCActionProvider::getRemoveDatasetAction() const
{
    return m_removeDataset;
}

QAction *KessaPCActionProvider::getPlotMeasurementAction() const
{
    return m_plotMeasurement;
}

QAction *KessaPCActionProvider::getRemoveMeasurementAction() const
{
    return m_removeMeasurement;
}

QAction *KessaPCActionProvider::getDeleteMeasurementFileAction() const
{
    return m_deleteMeasurementFile;
}

QAction *KessaPCActionProvider::getPeakModeAction() const
{
    return m_peakMode;
}

QAction *KessaPCActionProvider::getShapeModeAction() const
{
    return m_shapeMode;
}

QAction *KessaPCActionProvider::getNextDataPointAction() const
{
    return m_nextDataPoint;
}

QAction *KessaPCActionProvider::getPreviousDataPointAction() const
{
    return m_previousDataPoint;
}

QAction *KessaPCActionProvider::getRotateClockwiseAction() const
{
    return m_rotateClockwise;
}

QAction *KessaPCActionProvider::getRotateCounterClockwiseAction() const
{
    return m_rotateCounterClockwise;
}

QAction *KessaPCActionProvider::getFlipDataAction() const
{
    return m_flipData;
}

QAction *KessaPCActionProvider::getResetRotationAction() const
{
    return m_resetRotation;
}

QAction *KessaPCActionProvider::getAlignHighestAction() const
{
    return m_alignHighest;
}

QAction *KessaPCActionProvider::getAlignLowestAction() const
{
    return m_alignLowest;
}

QAction *KessaPCActionProvider::getCopyToClipboardAction() const
{
    return m_copyToClipboard;
}

QAction *KessaPCActionProvider::getCopyValuesAction() const
{
    return m_copyValues;
}

QAction *KessaPCActionProvider::getCopyVtirValuesAction() const
{
    return m_copyVtirValues;
}

QAction *KessaPCActionProvider::getCopyPlotAction() const
{
    return m_copyPlot;
}

QAction *KessaPCActionProvider::getCopyRadialPlotAction() const
{
    return m_copyRadialPlot;
}

QAction *KessaPCActionProvider::getImperialAction() const
{
    return m_imperial;
}

QAction *KessaPCActionProvider::getMetricAction() const
{
    return m_metric;
}

QAction *KessaPCActionProvider::getPrintReportAction() const
{
    return m_printReport;
}

QAction *KessaPCActionProvider::getDownloadFromBoxAction() const
{
    return m_downloadFromBox;
}

QAction *KessaPCActionProvider::getUploadToBoxAction() const
{
    return m_uploadToBox;
}

QAction *KessaPCActionProvider::getShowAlarmsAction() const
{
    return m_showAlarms;
}

QAction *KessaPCActionProvider::getSaveAction() const
{
    return m_save;
}

QAction *KessaPCActionProvider::getSaveAsAction() const
{
    return m_saveAs;
}

QAction *KessaPCActionProvider::getSaveCopyAction() const
{
    return m_saveCopy;
}

QAction *KessaPCActionProvider::getSetAxisAction() const
{
    return m_setAxis;
}

QAction *KessaPCActionProvider::getSetLineThicknessAction() const
{
    return m_setLineThickness;
}

QAction *KessaPCActionProvider::getRemoveValuesRowAction() const
{
    return m_removeValuesRow;
}
