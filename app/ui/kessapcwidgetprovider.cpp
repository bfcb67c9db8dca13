/*
 * Makes the program's widgets and joins those that work on measurements to the shared models of
 * m_dataProvider and the shared actions of m_actionProvider, so that views affect each other
 * through these objects and not directly. The alarm widget and the line thickness dialog are made
 * with the provider and stay its own, while the create operations hand their result to the caller.
 * A new line thickness is kept here for later stylers and sent by signal to the plots already
 * made. Creating a plot does not register it: the getters return only what the setters were given.
 */
#include "kessapcwidgetprovider.h"

#include "kessaactivemodelindexconverter.h"
#include "kessainfoframe.h"
#include "kessameasurementvaluesmodel.h"
#include "kessameasurementvtirvaluesmodel.h"
#include "kessapcabout.h"
#include "kessapcalarmmodel.h"
#include "kessapcalarmwidget.h"
#include "kessapcdataprovider.h"
#include "kessapclinearplot.h"
#include "kessapclinethicknessdialog.h"
#include "kessapcplotstyler.h"
#include "kessapcpolarplot.h"
#include "kessapcpolarstyler.h"
#include "kessapcsettings.h"
#include "kessapcvaluesview.h"
#include "kessaselectedmeasurementsmodelvisibility.h"

#include <kessadatasetadder.h>
#include <kessadatasetlist.h>
#include <kessamachinetreemodel.h>
#include <kessamachinetreeselectionmodel.h>
#include <kessameasurementadder.h>
#include <kessameasurementplotmodeswitcher.h>
#include <kessameasurementsaver.h>
#include <kessameasurementwriterfactory.h>
#include <kessapcactionprovider.h>
#include <kessapccreatenewmeasurementdialog.h>
#include <kessapcmeasurement.h>
#include <kessapcplotmeasurementssummary.h>
#include <kessaplotmeasurement.h>
#include <kessaplotmeasurementlist.h>
#include <kessaremoveselecteditemsmodelaction.h>
#include <kessaselectedmeasurementsstore.h>
#include <kessavaluesclipboardcopier.h>

#include <QAction>
#include <QToolBar>

namespace {
const QSize kToolBarIconSize(32, 32);
const QString kToolBarStyleSheet = QStringLiteral("QToolBar::separator {  width: 50; }");
// A button's text wider than this goes on two lines under its icon, so that every
// action fits beside the others at 1600 pixels, also with the longer German texts.
const int kToolTextWidth = 90;

// Breaks the text at the space nearest its middle; the tooltip keeps it on one line.
void wrapIconText(QAction *action, const QFontMetrics &metrics)
{
    const QString text = action->iconText();
    // Text that already has a line break is left alone, so an action can pass through here again
    // without getting a second one.
    if (text.contains(QLatin1Char('\n')) || metrics.horizontalAdvance(text) <= kToolTextWidth)
        return;
    int best = -1;
    for (int at = text.indexOf(QLatin1Char(' ')); at >= 0; at = text.indexOf(QLatin1Char(' '), at + 1)) {
        // The strict comparison keeps the earlier of two equally near spaces. In "Set line
        // thickness" the middle is 18 / 2 = 9 and the spaces are at 3 and 8, so 8 wins and
        // "thickness" goes on the second line.
        if (best < 0 || qAbs(at - text.size() / 2) < qAbs(best - text.size() / 2))
            best = at;
    }
    // A single long word has no space to break at and stays on one line.
    if (best < 0)
        return;
    // An action without a tooltip of its own answers with one made from its texts. Storing that
    // answer before the icon text changes keeps the line break out of it.
    action->setToolTip(action->toolTip());
    action->setIconText(text.left(best) + QLatin1Char('\n') + text.mid(best + 1));
}
// Every button as tall as the tallest, shown or not: an action shown only on one tab
// (the values' "Remove row") with a text on two lines would make the toolbar grow
// there, and the window's content jump at each change of tab.
void keepHeightOfTallestButton(QToolBar *toolBar)
{
    QList<QWidget *> buttons;
    int height = 0;
    for (QAction *action : toolBar->actions()) {
        QWidget *button = action->isSeparator() ? nullptr : toolBar->widgetForAction(action);
        if (!button)
            continue;
        buttons << button;
        // The size hint does not depend on the button being shown, so actions hidden at the moment
        // count too.
        height = qMax(height, button->sizeHint().height());
    }
    for (QWidget *button : buttons)
        button->setMinimumHeight(height);
}
} // namespace

// Both providers are used at once and kept without ownership: they must not be null, must already
// have the alarm model and the actions, and must outlive the calls made here.
KessaPCWidgetProvider::KessaPCWidgetProvider(KessaPCDataProvider *dataProvider,
                                             KessaPCActionProvider *actionProvider)
    : m_dataProvider(dataProvider)
    , m_actionProvider(actionProvider)
{
    createAlarmWidget();
    createLineThicknessDialog();
}

// Leaves both provider pointers null and makes neither the alarm widget nor the thickness dialog,
// so getAlarmWidget returns null. A subclass may use only operations that need no provider, such
// as createSettingsDialog or the styler ones, unless it overrides them.
KessaPCWidgetProvider::KessaPCWidgetProvider() = default;

// Defined here because the unique_ptr members need the complete classes to delete their objects,
// and the header only declares them.
KessaPCWidgetProvider::~KessaPCWidgetProvider() = default;

void KessaPCWidgetProvider::createAlarmWidget()
{
    m_alarmWidget = std::make_unique<KessaPCAlarmWidget>(m_dataProvider->getAlarmModel(), nullptr);
    connect(m_actionProvider->getShowAlarmsAction(), &QAction::triggered, m_alarmWidget.get(), &QWidget::show);
}

void KessaPCWidgetProvider::createLineThicknessDialog()
{
    m_lineThicknessDialog = std::make_unique<KessaPCLineThicknessDialog>();
    // The dialog reports to this provider and not to the plots, so that the value is also
    // remembered for plots made later.
    connect(m_lineThicknessDialog.get(), &KessaPCLineThicknessDialog::graphLineThicknessChanged, this,
            &KessaPCWidgetProvider::setGraphLineThickness);
    connect(m_actionProvider->getSetLineThicknessAction(), &QAction::triggered, m_lineThicknessDialog.get(),
            &QDialog::exec);
}

// The provider keeps ownership, so the caller must not delete the widget.
KessaPCAlarmWidget *KessaPCWidgetProvider::getAlarmWidget() const
{
    return m_alarmWidget.get();
}

// Each call adds a factory that lives as long as this provider. The vector holds pointers, so when
// it grows the factories stay where they are and the addresses handed out before remain valid.
KessaMeasurementWriterFactory *KessaPCWidgetProvider::newWriterFactory()
{
    m_writerFactories.push_back(std::make_unique<KessaMeasurementWriterFactory>());
    return m_writerFactories.back().get();
}

KessaPCCreateNewMeasurementDialog *KessaPCWidgetProvider::createNewMeasurementDialog()
{
    return new KessaPCCreateNewMeasurementDialog(newWriterFactory(), nullptr);
}

KessaDatasetList *KessaPCWidgetProvider::createDatasetList()
{
    const KessaPCActionProvider &a = *m_actionProvider;
    KessaMachineTreeModel *tree = m_dataProvider->getMachineTreeModel();
    KessaMachineTreeSelectionModel *selection = m_dataProvider->getMachineTreeSelectionModel();
    auto *list = new KessaDatasetList(tree, a.getAddDatasetAction(), a.getRemoveDatasetAction(),
                                      a.getPlotMeasurementAction(), a.getRemoveMeasurementAction(),
                                      a.getDeleteMeasurementFileAction(), nullptr);
    list->setSelectionModel(selection);
    KessaMeasurementAdder *adder = m_dataProvider->getMeasurementAdder();
    // These connections run from action to adder and do not end with the list. A second call of
    // this method would add them again, and one trigger would then run the adder's slot twice.
    connect(a.getPlotMeasurementAction(), &QAction::triggered, adder, &KessaMeasurementAdder::onActionAddSelection);
    connect(a.getRemoveMeasurementAction(), &QAction::triggered, adder,
            &KessaMeasurementAdder::onActionRemoveSelection);
    connect(a.getDeleteMeasurementFileAction(), &QAction::triggered, adder,
            &KessaMeasurementAdder::onActionDeleteFileSelection);
    auto *removeDatasets = new KessaRemoveSelectedItemsModelAction(tree, selection);
    // As a child of the list the helper is deleted with it, which also ends its connection to the
    // remove action.
    removeDatasets->setParent(list);
    connect(a.getRemoveDatasetAction(), &QAction::triggered, removeDatasets,
            &KessaRemoveSelectedItemsModelAction::trigger);
    connect(a.getAddDatasetAction(), &QAction::triggered, m_dataProvider->getDataSetAdder(),
            &KessaDataSetAdder::doAdd);
    return list;
}

KessaInfoFrame *KessaPCWidgetProvider::createInfoFrame()
{
    auto *frame = new KessaInfoFrame(newWriterFactory(), nullptr);
    frame->setPlotStore(m_dataProvider->getSelectedMeasurementsStore());
    frame->setPlotSelection(m_dataProvider->getPlotListSelectionModel());
    connect(m_dataProvider->getActiveModelIndexConverter(), &KessaActiveModelIndexConverter::currentChanged, frame,
            &KessaInfoFrame::setActiveMeasurement);
    // The frame triggers the shared action instead of showing the alarm widget itself, so both
    // ways of asking for alarms take the same path; a disabled action ignores the request.
    connect(frame, &KessaInfoFrame::showAlarms, m_actionProvider->getShowAlarmsAction(), &QAction::trigger);
    connect(m_dataProvider->getMeasurementSaver(), &KessaMeasurementSaver::measurementMoved, frame,
            &KessaInfoFrame::measurementMoved);
    return frame;
}

KessaPCAbout *KessaPCWidgetProvider::createAboutDialog()
{
    return new KessaPCAbout(m_dataProvider->getUpdateChecker(), nullptr);
}

KessaPlotMeasurementList *KessaPCWidgetProvider::createPlotMeasurementList()
{
    auto *list = new KessaPlotMeasurementList(nullptr);
    list->setModel(m_dataProvider->getPlotListModel());
    list->setSelectionModel(m_dataProvider->getPlotListSelectionModel());
    auto *remove = new KessaRemoveSelectedItemsModelAction(m_dataProvider->getPlotListModel(),
                                                           m_dataProvider->getPlotListSelectionModel());
    // The list's own helper removes the selected rows from the shared plot list model, and is
    // deleted with the list as its child.
    remove->setParent(list);
    list->setRemoveAction(remove);
    return list;
}

KessaPCPlotMeasurementsSummary *KessaPCWidgetProvider::createPlotSummary()
{
    auto *summary = new KessaPCPlotMeasurementsSummary(m_actionProvider->getShowAlarmsAction(), nullptr);
    summary->setModel(m_dataProvider->getPlotListModel());
    // The same selection model as in the plot measurement list and the info frame, so a selection
    // made in one is the selection of all three.
    summary->setSelectionModel(m_dataProvider->getPlotListSelectionModel());
    return summary;
}

KessaPCValuesView *KessaPCWidgetProvider::createValuesView()
{
    auto *view = new KessaPCValuesView(m_actionProvider->getRemoveValuesRowAction(), nullptr);
    view->setModel(m_dataProvider->getValuesModel());
    // Must follow setModel: a table view gets a new selection model with each model, and the
    // copier would otherwise hold one that the view no longer uses.
    m_dataProvider->getValuesCopier()->setSelectionModel(view->selectionModel());
    // The view sends the clicked column less one, as column 0 names no measurement: a click in
    // column 2 selects measurement 1.
    connect(view, &KessaPCValuesView::sigSelectedMeasurementChanged, m_dataProvider->getActiveModelIndexConverter(),
            &KessaActiveModelIndexConverter::selectCurrent);
    connect(m_dataProvider->getPlotModeSwitcher(), &KessaMeasurementPlotModeSwitcher::switchedToPeakMode, view,
            &KessaPCValuesView::switchedToPeakMode);
    return view;
}

KessaPCValuesView *KessaPCWidgetProvider::createVtirView()
{
    // Without a remove action the view skips its removal and selection handling. The plot mode
    // matters only for showing that action, so the mode switcher is not connected here.
    auto *view = new KessaPCValuesView(nullptr, nullptr);
    view->setModel(m_dataProvider->getVtirValuesModel());
    m_dataProvider->getVtirValuesCopier()->setSelectionModel(view->selectionModel());
    connect(view, &KessaPCValuesView::sigSelectedMeasurementChanged, m_dataProvider->getActiveModelIndexConverter(),
            &KessaActiveModelIndexConverter::selectCurrent);
    return view;
}

QToolBar *KessaPCWidgetProvider::createToolBar()
{
    const KessaPCActionProvider &a = *m_actionProvider;
    const QList<QList<QAction *>> groups = {
        {a.getAddDatasetAction(), a.getRemoveDatasetAction(), a.getSaveAction()},
        {a.getPeakModeAction(), a.getShapeModeAction()},
        {a.getRotateCounterClockwiseAction(), a.getRotateClockwiseAction(), a.getResetRotationAction(),
         a.getFlipDataAction(), a.getAlignHighestAction(), a.getAlignLowestAction()},
        {a.getSetAxisAction(), a.getSetLineThicknessAction()},
        {a.getCopyToClipboardAction()},
        {a.getShowAlarmsAction()},
        {a.getRemoveValuesRowAction()},
    };
    auto *toolBar = new QToolBar(tr("Kessa"));
    for (const QList<QAction *> &group : groups) {
        // The bar is still empty at the first group, so separators come only between groups: seven
        // groups get six.
        if (!toolBar->actions().isEmpty())
            toolBar->addSeparator();
        toolBar->addActions(group);
    }
    // The texts are wrapped before any button is measured, so that the two-line ones count in the
    // common height.
    for (QAction *action : toolBar->actions())
        wrapIconText(action, toolBar->fontMetrics());
    toolBar->setIconSize(kToolBarIconSize);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar->setStyleSheet(kToolBarStyleSheet);
    // Comes last because the icon size, the button style and the style sheet all affect the size
    // hints it compares.
    keepHeightOfTallestButton(toolBar);
    return toolBar;
}

int KessaPCWidgetProvider::getGraphLineThickness() const
{
    return m_graphLineThickness;
}

void KessaPCWidgetProvider::setGraphLineThickness(int thickness)
{
    // Stored before the signal, so a receiver that asks getGraphLineThickness gets the new value.
    // An unchanged value is announced as well, and no range is checked here.
    m_graphLineThickness = thickness;
    Q_EMIT graphLineThicknessChanged(thickness);
}

QDialog *KessaPCWidgetProvider::createSettingsDialog(QWidget *parent)
{
    return new KessaPCSettings(parent);
}

KessaPCPlotStyler *KessaPCWidgetProvider::createPlotStyler() const
{
    auto *styler = new KessaPCPlotStyler;
    // Sets the width only once, from the present value; a later change reaches the plot by
    // graphLineThicknessChanged.
    styler->setLineWidth(m_graphLineThickness);
    return styler;
}

KessaPCPolarStyler *KessaPCWidgetProvider::createPolarStyler() const
{
    auto *styler = new KessaPCPolarStyler;
    styler->setLineWidth(m_graphLineThickness);
    return styler;
}

// The plot does not own its styler; it is freed once the plot is gone (destroyed
// is sent after the plot's own destructors ran).
KessaPCLinearPlot *KessaPCWidgetProvider::createLinearPlot()
{
    KessaPCPlotStyler *styler = createPlotStyler();
    auto *plot = new KessaPCLinearPlot(styler, nullptr);
    // The lambda is tied to no other object, so it frees the styler even when this provider is
    // destroyed before the plot.
    connect(plot, &QObject::destroyed, [styler] { delete styler; });
    plot->init();
    // The plot hears only of changes made from now on, so it has to exist before the measurements
    // it should follow are added to the store.
    connectToPlotList(plot);
    connect(this, &KessaPCWidgetProvider::graphLineThicknessChanged, plot,
            &KessaPCLinearPlot::setGraphLineThickness);
    // Crossed as the program always had it: "previous" picks the next point.
    connect(m_actionProvider->getPreviousDataPointAction(), &QAction::triggered, plot,
            &KessaPlot::pickNextPointForActiveMarker);
    connect(m_actionProvider->getNextDataPointAction(), &QAction::triggered, plot,
            &KessaPlot::pickPrevPointForActiveMarker);
    connect(m_actionProvider->getSetAxisAction(), &QAction::triggered, plot, &KessaPCLinearPlot::showAxesSettings);
    return plot;
}

KessaPCPolarPlot *KessaPCWidgetProvider::createPolarPlot()
{
    KessaPCPolarStyler *styler = createPolarStyler();
    auto *plot = new KessaPCPolarPlot(styler, nullptr);
    // As for the linear plot, the styler must last until the polar plot's destructors have run.
    connect(plot, &QObject::destroyed, [styler] { delete styler; });
    plot->init();
    connectToPlotList(plot);
    connect(this, &KessaPCWidgetProvider::graphLineThicknessChanged, plot,
            &KessaPCPolarPlot::setGraphLineThickness);
    connect(m_actionProvider->getSetAxisAction(), &QAction::triggered, plot, &KessaPCPolarPlot::showAxesSettings);
    return plot;
}

// Both plot classes have the same two slots but no common base that declares them.
template<typename Plot>
void KessaPCWidgetProvider::connectToPlotList(Plot *plot)
{
    // The slots are named through Plot, so a plot class lacking either one fails to compile
    // instead of missing changes at run time.
    KessaSelectedMeasurementsStore *store = m_dataProvider->getSelectedMeasurementsStore();
    connect(store, &KessaSelectedMeasurementsStore::storeChangeAdded, plot, &Plot::addMeasurement);
    connect(store, &KessaSelectedMeasurementsStore::storeChangeRemoved, plot, &Plot::removeMeasurement);
}

void KessaPCWidgetProvider::setLinearPlot(KessaPCLinearPlot *plot)
{
    // Only remembers the plot: its connections were made in createLinearPlot, and ownership stays
    // with its parent.
    m_linearPlot = plot;
}

void KessaPCWidgetProvider::setPolarPlot(KessaPCPolarPlot *plot)
{
    m_polarPlot = plot;
}

KessaPCLinearPlot *KessaPCWidgetProvider::getLinearPlot() const
{
    // Null until setLinearPlot was called, and null again once the plot is deleted, because
    // QPointer clears itself; callers must check.
    return m_linearPlot;
}

KessaPCPolarPlot *KessaPCWidgetProvider::getPolarPlot() const
{
    // Null under the same conditions as getLinearPlot.
    return m_polarPlot;
}
