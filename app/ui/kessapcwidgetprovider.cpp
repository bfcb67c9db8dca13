#include "kessapcwidgetprovider.h"

#include "data/kessapcactionprovider.h"
#include "kessapclinearplot.h"
#include "kessapcpolarplot.h"

#include <QAction>
#include <QDialog>

KessaPCWidgetProvider::KessaPCWidgetProvider(KessaPCDataProvider *dataProvider,
                                             KessaPCActionProvider *actionProvider)
    : m_dataProvider(dataProvider)
    , m_actionProvider(actionProvider)
{
}

KessaPCWidgetProvider::KessaPCWidgetProvider() = default;

KessaPCWidgetProvider::~KessaPCWidgetProvider() = default;

QDialog *KessaPCWidgetProvider::createSettingsDialog(QWidget *parent)
{
    Q_UNUSED(parent)
    return nullptr;
}

KessaPCPlotStyler *KessaPCWidgetProvider::createPlotStyler()
{
    m_plotStylers.emplace_back();
    m_plotStylers.back().styler.setLineWidth(m_graphLineThickness);
    return &m_plotStylers.back().styler;
}

KessaPCPolarStyler *KessaPCWidgetProvider::createPolarStyler()
{
    m_polarStylers.emplace_back();
    m_polarStylers.back().styler.setLineWidth(m_graphLineThickness);
    return &m_polarStylers.back().styler;
}

KessaPCLinearPlot *KessaPCWidgetProvider::createLinearPlot()
{
    auto *plot = new KessaPCLinearPlot(createPlotStyler(), nullptr);
    plot->init();
    connect(this, &KessaPCWidgetProvider::graphLineThicknessChanged, plot,
            &KessaPCLinearPlot::setGraphLineThickness);
    if (m_actionProvider) {
        // Crossed on purpose: the previous-point action picks the next point.
        connect(m_actionProvider->getPreviousDataPointAction(), &QAction::triggered, plot,
                &KessaPlot::pickNextPointForActiveMarker);
        connect(m_actionProvider->getNextDataPointAction(), &QAction::triggered, plot,
                &KessaPlot::pickPrevPointForActiveMarker);
        connect(m_actionProvider->getSetAxisAction(), &QAction::triggered, plot,
                &KessaPCLinearPlot::showAxesSettings);
    }
    return plot;
}

KessaPCPolarPlot *KessaPCWidgetProvider::createPolarPlot()
{
    auto *plot = new KessaPCPolarPlot(createPolarStyler(), nullptr);
    plot->init();
    connect(this, &KessaPCWidgetProvider::graphLineThicknessChanged, plot,
            &KessaPCPolarPlot::setGraphLineThickness);
    if (m_actionProvider) {
        connect(m_actionProvider->getSetAxisAction(), &QAction::triggered, plot,
                &KessaPCPolarPlot::showAxesSettings);
    }
    return plot;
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

int KessaPCWidgetProvider::getGraphLineThickness() const
{
    return m_graphLineThickness;
}

void KessaPCWidgetProvider::setGraphLineThickness(int thickness)
{
    m_graphLineThickness = thickness;
    emit graphLineThicknessChanged(thickness);
}
