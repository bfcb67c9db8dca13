/*
 * Hands measurements to their own polar curve code and looks after the radius scale. init() picks
 * a fixed scale for the current unit system, and a later switch converts whatever scale is then in
 * use.
 */
#include "kessapcpolarplot.h"

#include "kessapcpolarstyler.h"
#include "kessapolarplotaxessettings.h"

#include <fnlocaleunits.h>
#include <kessaplotmeasurement.h>

namespace {

// Only fills the base constructor's argument; init() replaces it with the scale of the unit
// system.
const double kInitialRadiusScale = 50.0;
const double kMetricRadiusScale = 50.0;   // micrometres
const double kImperialRadiusScale = 2.0;  // mils

} // namespace

KessaPCPolarPlot::KessaPCPolarPlot(FNWPolarStyler *styler, QWidget *parent)
    : KessaPolarPlot(styler, parent, kInitialRadiusScale)
    , m_axesSettings(nullptr)
{
    setUp();
}

KessaPCPolarPlot::KessaPCPolarPlot(QWidget *parent)
    : KessaPolarPlot(parent, kInitialRadiusScale)
    , m_axesSettings(nullptr)
{
    setUp();
}

KessaPCPolarPlot::~KessaPCPolarPlot() = default;

// Shared by both constructors, so the axis dialog and the unit connection exist whichever styler
// is used.
void KessaPCPolarPlot::setUp()
{
    m_axesSettings = new KessaPolarPlotAxesSettings(this, this);
    connect(KessaLocaleUnits::instance(), &KessaLocaleUnits::systemSwitched, this,
            &KessaPCPolarPlot::systemChanged);
}

void KessaPCPolarPlot::init()
{
    // The base class goes first, so the scale set below is the one that stays.
    KessaPolarPlot::init();
    switch (KessaLocaleUnits::instance()->unitSystem()) {
    case KessaLocaleUnits::Metric:
        setRadiusScale(kMetricRadiusScale);
        break;
    case KessaLocaleUnits::Imperial:
        setRadiusScale(kImperialRadiusScale);
        break;
    }
}

void KessaPCPolarPlot::addMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    measurement->addToPolarPlot(this);
}

void KessaPCPolarPlot::removeMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    measurement->removeFromPolarPlot(this);
}

void KessaPCPolarPlot::showAxesSettings()
{
    // A hidden plot ignores the request, so its dialog does not open over another view.
    if (isVisible())
        m_axesSettings->show();
}

// The unit system stores the new system before it signals: the argument adds nothing.
// The curves follow the system already; the scale converted and scaled to them
// again makes one replot.
void KessaPCPolarPlot::systemChanged(KessaLocaleUnits::System)
{
    FNLocaleUnits converter(nullptr);
    // The input unit is that of the system just left. Switching to imperial turns a scale of 50 µm
    // into about 1.97 mils, not the 2 mils init() would set; a scale the user chose is converted
    // in the same way.
    switch (KessaLocaleUnits::instance()->unitSystem()) {
    case KessaLocaleUnits::Imperial:
        converter.setInputUnits(FNLocaleUnits::UNITS_UM);
        converter.setInputPrecision(FNLocaleUnits::UNITS_UM, 2);
        converter.setOutputUnits(FNLocaleUnits::UNITS_MILS);
        converter.setOutputPrecision(FNLocaleUnits::UNITS_MILS, 2);
        break;
    case KessaLocaleUnits::Metric:
        converter.setInputUnits(FNLocaleUnits::UNITS_MILS);
        converter.setInputPrecision(FNLocaleUnits::UNITS_MILS, 2);
        converter.setOutputUnits(FNLocaleUnits::UNITS_UM);
        converter.setOutputPrecision(FNLocaleUnits::UNITS_UM, 0);
        break;
    default:
        // An unknown system leaves the scale untouched.
        return;
    }
    radiusScale = converter.convertInValue(getRadiusScale());
    updateScale();
}

// The polar styler only keeps the width; the curves' pens come from the plot list.
void KessaPCPolarPlot::setGraphLineThickness(int graphLineThickness)
{
    // With any other styler the cast gives null and the width is ignored.
    if (auto *pcStyler = dynamic_cast<KessaPCPolarStyler *>(getStyler()))
        pcStyler->setLineWidth(graphLineThickness);
}
