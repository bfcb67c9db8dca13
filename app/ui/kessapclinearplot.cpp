#include "kessapclinearplot.h"

#include "kessalinearplotaxessettings.h"
#include "kessalocaleunits.h"
#include "kessapcplotstyler.h"

#include <fnlocaleunits.h>
#include <kessapcmeasurement.h>
#include <kessaplotmeasurement.h>

#include <qwt_text.h>

KessaPCLinearPlot::KessaPCLinearPlot(FNWPlotStyler *styler, QWidget *parent)
    : KessaPlot(styler, parent)
    , m_axesSettings(new KessaLinearPlotAxesSettings(this, this))
{
    connect(KessaLocaleUnits::instance(), &KessaLocaleUnits::systemSwitched, this,
            &KessaPCLinearPlot::systemSwitched);
}

// Measurements still shown lose their curve here, so none keeps a pointer to a
// plot that is gone.
KessaPCLinearPlot::~KessaPCLinearPlot()
{
    for (const QSharedPointer<KessaPlotMeasurement> &measurement : qAsConst(m_measurements))
        measurement->removeFromPlot(this);
    m_measurements.clear();
}

void KessaPCLinearPlot::addMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    measurement->addToPlot(this, true);
    if (m_measurements.isEmpty()) {
        updateYAxisTitle();
        updateXAxisTitle(measurement);
    }
    m_measurements.append(measurement);
    connect(measurement.data(), &KessaPlotMeasurement::sigMeasurementChanged, this,
            &KessaPCLinearPlot::measurementChanged);
}

// The titles stay as they are, also on the empty plot.
void KessaPCLinearPlot::removeMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    measurement->removeFromPlot(this);
    m_measurements.removeOne(measurement);
    disconnect(measurement.data(), &KessaPlotMeasurement::sigMeasurementChanged, this,
               &KessaPCLinearPlot::measurementChanged);
}

// Follows the unit system: the measurements re-convert and then signal.
void KessaPCLinearPlot::measurementChanged(int)
{
    if (m_measurements.isEmpty())
        return;
    updateYAxisTitle();
    updateXAxisTitle(m_measurements.first());
}

// Every curve follows the new system: the axes scale to them in one replot.
void KessaPCLinearPlot::systemSwitched()
{
    if (!m_measurements.isEmpty())
        applyAxisSettings();
}

void KessaPCLinearPlot::showAxesSettings()
{
    if (isVisible())
        m_axesSettings->show();
}

KessaLinearPlotAxesSettings *KessaPCLinearPlot::getAxesSettingsWidget()
{
    return m_axesSettings;
}

void KessaPCLinearPlot::setGraphLineThickness(int graphLineThickness)
{
    auto *pcStyler = dynamic_cast<KessaPCPlotStyler *>(styler);
    if (!pcStyler)
        return;
    pcStyler->setLineWidth(graphLineThickness);
    restyle();
}

void KessaPCLinearPlot::updateYAxisTitle()
{
    setTitle(QwtPlot::yLeft,
             KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Height)->getOutputUnitsString());
}

void KessaPCLinearPlot::updateXAxisTitle(const QSharedPointer<KessaPlotMeasurement> &measurement)
{
    if (measurement->getMeasurement()->hasCommutatorDetails) {
        setTitle(QwtPlot::xBottom, tr("Bars"));
        return;
    }
    setTitle(QwtPlot::xBottom,
             KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Position)->getOutputUnitsString());
}

void KessaPCLinearPlot::setTitle(int axis, const QString &text)
{
    QwtText title;
    title.setFont(axisFont(axis));
    title.setText(text);
    setAxisTitle(axis, title);
}
