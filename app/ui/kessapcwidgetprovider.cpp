#include "kessapcwidgetprovider.h"

#include "kessapcactionprovider.h"
#include "kessapcdataprovider.h"
#include "kessapclinearplot.h"
#include "kessapcplotstyler.h"
#include "kessapcpolarplot.h"
#include "kessapcpolarstyler.h"
#include "kessapcsettingsdialog.h"
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsstore.h"

#include <QAction>

KessaPCWidgetProvider::KessaPCWidgetProvider(KessaPCDataProvider *dataProvider,
                                             KessaPCActionProvider *actionProvider)
    : m_dataProvider(dataProvider)
    , m_actionProvider(actionProvider)
{
}

KessaPCWidgetProvider::KessaPCWidgetProvider() = default;

KessaPCWidgetProvider::~KessaPCWidgetProvider() = default;

int KessaPCWidgetProvider::getGraphLineThickness() const
{
    return m_graphLineThickness;
}

void KessaPCWidgetProvider::setGraphLineThickness(int thickness)
{
    m_graphLineThickness = thickness;
    emit graphLineThicknessChanged(thickness);
}

QDialog *KessaPCWidgetProvider::createSettingsDialog(QWidget *parent)
{
    return new KessaPCSettings(parent);
}

KessaPCPlotStyler *KessaPCWidgetProvider::createPlotStyler() const
{
    auto *styler = new KessaPCPlotStyler;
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
    connect(plot, &QObject::destroyed, [styler] { delete styler; });
    plot->init();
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
    connect(plot, &QObject::destroyed, [styler] { delete styler; });
    plot->init();
    connectToPlotList(plot);
    connect(this, &KessaPCWidgetProvider::graphLineThicknessChanged, plot,
            &KessaPCPolarPlot::setGraphLineThickness);
    connect(m_actionProvider->getSetAxisAction(), &QAction::triggered, plot, &KessaPCPolarPlot::showAxesSettings);
    return plot;
}

// Both plot classes take the same two slots; the string form serves both.
void KessaPCWidgetProvider::connectToPlotList(QObject *plot)
{
    KessaSelectedMeasurementsStore *store = m_dataProvider->getSelectedMeasurementsStore();
    connect(store, SIGNAL(storeChangeAdded(QSharedPointer<KessaPlotMeasurement>, int)), plot,
            SLOT(addMeasurement(QSharedPointer<KessaPlotMeasurement>)));
    connect(store, SIGNAL(storeChangeRemoved(QSharedPointer<KessaPlotMeasurement>)), plot,
            SLOT(removeMeasurement(QSharedPointer<KessaPlotMeasurement>)));
}

void KessaPCWidgetProvider::setLinearPlot(KessaPCLinearPlot *plot)
{
    m_linearPlot = plot;
}

void KessaPCWidgetProvider::setPolarPlot(KessaPCPolarPlot *plot)
{
    m_polarPlot = plot;
}

KessaPCLinearPlot *KessaPCWidgetProvider::getLinearPlot() const
{
    return m_linearPlot;
}

KessaPCPolarPlot *KessaPCWidgetProvider::getPolarPlot() const
{
    return m_polarPlot;
}
