/*
 * Checks how the data provider and the widget provider work together with the action provider. A
 * measurement added to the store should pass through the plot list, the colours and the table
 * models before a plot draws it, and tests listen in on these stages. Further tests check that
 * plots from the widget provider follow the store, the line width and the axis action, however
 * many there are. The providers hold on to each other by plain pointers, so init builds them as
 * actions, data, widgets and cleanup goes the opposite way.
 */
#include "kessapcdataprovider.h"
#include "kessapcwidgetprovider.h"

#include "kessalinearplotaxessettings.h"
#include "kessameasurementvaluesmodel.h"
#include "kessameasurementvtirvaluesmodel.h"
#include "kessapcactionprovider.h"
#include "kessapcalarmmodel.h"
#include "kessapclinearplot.h"
#include "kessapcmeasurement.h"
#include "kessapcplotstyler.h"
#include "kessapcpolarplot.h"
#include "kessapcpolarstyler.h"
#include "kessapolarplotaxessettings.h"
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsmodelvisibility.h"
#include "kessaselectedmeasurementsstore.h"

#include "../data/measurementfixture.h"
#include "kessatest.h"
#include "temporarysettings.h"

#include <volumeinfo.h>

#include <QAction>
#include <QSignalSpy>

#include <memory>

using Plotted = QSharedPointer<KessaPlotMeasurement>;

namespace {

// Eight bars with VTIR switched on, so that the values, the VTIR state and the alarms all have
// something to show.
QSharedPointer<KessaPCMeasurement> vtirCommutator()
{
    KessaMeasurement m = fixture::commutator({10, 20, 30, 40, 50, 60, 70, 80});
    m.commutatorDetails.vtirEnabled = true;
    m.commutatorDetails.vtirSpan = 3;
    return QSharedPointer<KessaPCMeasurement>::create(m);
}

// What the listeners knew about the last plotted measurement at one moment.
struct Snapshot
{
    QColor colour;
    // No model has -1 columns, so a snapshot that was never filled cannot pass for a real one.
    int valueColumns = -1;
    bool vtirEnabled = false;
    int alarmColumns = -1;
    // Tells a snapshot that was taken from the default one, so a signal that never came fails with
    // a check of its own.
    bool taken = false;
};

} // namespace

class tst_KessaPCProviders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void newMeasurementIsListedBeforeColouredAndColouredBeforeDrawn();
    void everyPlotFollowsThePlotList();
    void lineThicknessReachesEveryPlot();
    void setAxisOpensTheAxisDialogOfEveryPlot();
    void tabPlotsAreRemembered();
    void importDirIsEmptyOnFirstRun();

private:
    Snapshot snapshot() const;
    Plotted lastPlotted() const;

    // Declared first so that it is also destroyed last, after the providers that may use the
    // settings.
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<KessaPCActionProvider> m_actions;
    std::unique_ptr<KessaPCDataProvider> m_data;
    std::unique_ptr<KessaPCWidgetProvider> m_widgets;
};

void tst_KessaPCProviders::init()
{
    m_settings = std::make_unique<TemporarySettings>();
    // An empty list of volumes takes the machine's real drives out of the test.
    VolumeInfo::setTestVolumes({});
    m_actions = std::make_unique<KessaPCActionProvider>();
    m_data = std::make_unique<KessaPCDataProvider>(m_actions.get());
    m_widgets = std::make_unique<KessaPCWidgetProvider>(m_data.get(), m_actions.get());
}

void tst_KessaPCProviders::cleanup()
{
    m_widgets.reset();
    m_data.reset();
    m_actions.reset();
    VolumeInfo::clearTestVolumes();
    m_settings.reset();
}

// New measurements go to the end of the plot list, so the last row is the latest one. The list
// must have a row, because snapshot uses the result without testing it for null.
Plotted tst_KessaPCProviders::lastPlotted() const
{
    KessaSelectedMeasurementsModelVisibility *model = m_data->getPlotListModel();
    return model->data(model->index(model->rowCount() - 1, 0), Qt::UserRole).value<Plotted>();
}

Snapshot tst_KessaPCProviders::snapshot() const
{
    Snapshot s;
    s.colour = lastPlotted()->getColor();
    s.valueColumns = m_data->getValuesModel()->columnCount();
    s.vtirEnabled = m_data->getVtirValuesModel()->isVtirEnabled();
    s.alarmColumns = m_data->getAlarmModel()->columnCount();
    s.taken = true;
    return s;
}

// The second measurement gets blue; red is every plotted measurement's colour
// before the distributor hands one out.
void tst_KessaPCProviders::newMeasurementIsListedBeforeColouredAndColouredBeforeDrawn()
{
    std::unique_ptr<KessaPCLinearPlot> linear(m_widgets->createLinearPlot());
    std::unique_ptr<KessaPCPolarPlot> polar(m_widgets->createPolarPlot());
    KessaSelectedMeasurementsStore *store = m_data->getSelectedMeasurementsStore();
    // Added before the listeners are connected, so they report on the second measurement alone.
    // Its blue differs from the red it starts with, which lets the colour tell the two moments
    // apart.
    store->addMeasurement(vtirCommutator());

    Snapshot atRow;
    Snapshot atCurve;
    // The snapshot is taken inside the signal, so it catches the state at that very moment;
    // afterwards all stages would look finished.
    connect(m_data->getPlotListModel(), &QAbstractItemModel::rowsInserted, this, [&] { atRow = snapshot(); });
    connect(linear.get(), &QwtPlot::itemAttached, this, [&](QwtPlotItem *, bool on) {
        // Attaching one measurement may report several items, and detaching reports too. Only the
        // first item attached counts, as it is the earliest moment of drawing.
        if (on && !atCurve.taken)
            atCurve = snapshot();
    });
    store->addMeasurement(vtirCommutator());

    const Snapshot after = snapshot();
    QVERIFY(atRow.taken);
    QCOMPARE(atRow.colour, QColor(Qt::red));
    QVERIFY(atCurve.taken);
    QCOMPARE(atCurve.colour, QColor(Qt::blue));
    QCOMPARE(after.colour, QColor(Qt::blue));
    // The table models must be complete before the curve is drawn: the column counts seen then
    // already equal the final ones. The same goes for the alarms below.
    QCOMPARE(atCurve.valueColumns, after.valueColumns);
    QVERIFY(atCurve.vtirEnabled);
    QCOMPARE(atCurve.alarmColumns, after.alarmColumns);
}

// A plot made later, as the report printer makes them, is independent and
// follows additions and removals like the tab plots.
void tst_KessaPCProviders::everyPlotFollowsThePlotList()
{
    std::unique_ptr<KessaPCLinearPlot> first(m_widgets->createLinearPlot());
    std::unique_ptr<KessaPCLinearPlot> second(m_widgets->createLinearPlot());
    std::unique_ptr<KessaPCPolarPlot> polar(m_widgets->createPolarPlot());
    // The spies start after the plots are built, so items attached during construction are not
    // counted.
    QSignalSpy firstItems(first.get(), &QwtPlot::itemAttached);
    QSignalSpy secondItems(second.get(), &QwtPlot::itemAttached);
    // The plot has items of its own before any measurement, so the checks compare against this
    // number and not against zero.
    const int polarItems = polar->itemList().size();
    KessaSelectedMeasurementsStore *store = m_data->getSelectedMeasurementsStore();
    auto measurement = vtirCommutator();
    store->addMeasurement(measurement);
    QVERIFY(!firstItems.isEmpty());
    QVERIFY(!secondItems.isEmpty());
    QCOMPARE(polar->itemList().size(), polarItems + 1);

    firstItems.clear();
    secondItems.clear();
    store->removeMeasurement(measurement);
    // The second argument of the signal is true for attaching and false for detaching. The last
    // signal must therefore be a detach.
    QVERIFY(!firstItems.isEmpty() && !firstItems.last().at(1).toBool());
    QVERIFY(!secondItems.isEmpty() && !secondItems.last().at(1).toBool());
    QCOMPARE(polar->itemList().size(), polarItems);
}

void tst_KessaPCProviders::lineThicknessReachesEveryPlot()
{
    QSignalSpy spy(m_widgets.get(), &KessaPCWidgetProvider::graphLineThicknessChanged);
    m_widgets->setGraphLineThickness(4);
    // Setting the same value again still emits the signal, hence a count of 2.
    m_widgets->setGraphLineThickness(4);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(m_widgets->getGraphLineThickness(), 4);

    std::unique_ptr<KessaPCLinearPlot> linear(m_widgets->createLinearPlot());
    std::unique_ptr<KessaPCPolarPlot> polar(m_widgets->createPolarPlot());
    auto *polarStyler = dynamic_cast<KessaPCPolarStyler *>(polar->getStyler());
    QVERIFY(polarStyler);
    // A plot created after the change starts with the current width instead of the styler's own
    // default.
    QCOMPARE(polarStyler->getLineWidth(), 4);
    m_widgets->setGraphLineThickness(6);
    // The width also reaches a plot that already exists, with no call on the plot itself.
    QCOMPARE(polarStyler->getLineWidth(), 6);
    std::unique_ptr<KessaPCPlotStyler> later(m_widgets->createPlotStyler());
    QCOMPARE(later->getLineWidth(), 6);
}

void tst_KessaPCProviders::setAxisOpensTheAxisDialogOfEveryPlot()
{
    std::unique_ptr<KessaPCLinearPlot> linear(m_widgets->createLinearPlot());
    std::unique_ptr<KessaPCPolarPlot> polar(m_widgets->createPolarPlot());
    // Both plots have to be shown first, since a hidden polar plot does not open its axis dialog.
    linear->show();
    polar->show();
    // Triggering a disabled action does nothing, so it is enabled by hand here.
    m_actions->getSetAxisAction()->setEnabled(true);
    m_actions->getSetAxisAction()->trigger();
    QVERIFY(!linear->getAxesSettingsWidget()->isHidden());
    auto *polarSettings = polar->findChild<KessaPolarPlotAxesSettings *>();
    QVERIFY(polarSettings);
    QVERIFY(!polarSettings->isHidden());
}

void tst_KessaPCProviders::tabPlotsAreRemembered()
{
    QVERIFY(!m_widgets->getLinearPlot());
    QVERIFY(!m_widgets->getPolarPlot());
    auto *linear = m_widgets->createLinearPlot();
    auto *polar = m_widgets->createPolarPlot();
    // Creating a plot does not register it; the provider knows a tab plot only after it has been
    // set.
    m_widgets->setLinearPlot(linear);
    m_widgets->setPolarPlot(polar);
    QCOMPARE(m_widgets->getLinearPlot(), linear);
    QCOMPARE(m_widgets->getPolarPlot(), polar);
    delete linear;
    delete polar;
    // The provider does not own the tab plots, but it notices their deletion and returns null
    // instead of a dangling pointer.
    QVERIFY(!m_widgets->getLinearPlot());
    QVERIFY(!m_widgets->getPolarPlot());
}

void tst_KessaPCProviders::importDirIsEmptyOnFirstRun()
{
    QCOMPARE(m_data->getImportDir(), QString());
    // Written directly to the settings, past the provider. That the next call returns it shows
    // that the folder is read each time and not kept from the first call.
    QSettings().setValue(QStringLiteral("ImportDir"), QStringLiteral("/somewhere"));
    QCOMPARE(m_data->getImportDir(), QStringLiteral("/somewhere"));
}

KESSA_TEST_MAIN(tst_KessaPCProviders)
#include "tst_kessapcproviders.moc"
