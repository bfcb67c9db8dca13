#include "kessapclinearplot.h"

#include "kessalinearplotaxessettings.h"
#include "kessalocaleunits.h"
#include "kessapcplotstyler.h"

#include <fnlocaleunits.h>
#include <kessapcmeasurement.h>
#include <kessaplotmeasurement.h>

#include <qwt_text.h>

namespace {

// A mil is as many micrometres as an inch is millimetres.
constexpr double kMetricPerImperial = 25.4;

// Exactly, not rounded as shown values are: switched back, 0-10 µm is 0-10 again.
void convertLimits(KessaPlot::AxesSettings *settings, double factor)
{
    if (settings->autoscale)
        return;
    settings->minimum *= factor;
    settings->maximum *= factor;
}

} // namespace

KessaPCLinearPlot::KessaPCLinearPlot(FNWPlotStyler *styler, QWidget *parent)
    : KessaPlot(styler, parent)
    , m_axesSettings(new KessaLinearPlotAxesSettings(this, this))
{
    // Connected before any plotted measurement is made, so the limits are converted
    // before the measurements rebuild their curves and apply them.
    connect(KessaLocaleUnits::instance(), &KessaLocaleUnits::systemChanged, this,
            &KessaPCLinearPlot::systemChanged);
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

// Manual limits keep the same part of the profile in view: heights always, a slip
// ring's positions too; bar numbers have no unit. The axes take the converted
// limits here, without a replot, so that nothing reads the old ones back before
// systemSwitched applies them with the new curves. An empty plot applies them itself.
void KessaPCLinearPlot::systemChanged(KessaLocaleUnits::System system)
{
    const double factor = system == KessaLocaleUnits::Metric ? kMetricPerImperial : 1.0 / kMetricPerImperial;
    convertLimits(&yAxisSettings, factor);
    if (m_positionAxis)
        convertLimits(&xAxisSettings, factor);
    if (m_measurements.isEmpty()) {
        applyAxisSettings();
        return;
    }
    const bool autoReplotting = autoReplot();
    setAutoReplot(false);
    if (!yAxisSettings.autoscale)
        setAxisScale(QwtPlot::yLeft, yAxisSettings.minimum, yAxisSettings.maximum);
    if (!xAxisSettings.autoscale)
        setAxisScale(QwtPlot::xBottom, xAxisSettings.minimum, xAxisSettings.maximum);
    updateAxes();
    setAutoReplot(autoReplotting);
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
    m_positionAxis = !measurement->getMeasurement()->hasCommutatorDetails;
    if (!m_positionAxis) {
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
