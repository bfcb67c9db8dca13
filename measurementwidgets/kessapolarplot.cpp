/*
 * Draws the measurement curves around a zero circle and keeps three things on the same radius
 * offset: the data adapters of the histogram curves, the radius scale engine and the scale draws
 * that label the circles. setRadiusScale() derives the offset from the scale, hands it to all
 * three and replots once. Automatic scaling computes a scale from the items' radius ranges and
 * ends in the same call. The constructors install the engine and the event filter; init() adds the
 * draws and must run before the labels can follow the offset.
 */
#include "kessapolarplot.h"

#include "kessaclassicpolarstyler.h"
#include "kessapolarplotcontextmenueventfilter.h"
#include "kessapolarradiusscaledraw.h"
#include "kessapolarradiusscaleengine.h"
#include "kessapolarroundscaledraw.h"

#include "fnwpointtopolarseriesdataadapter.h"
#include "fnwpolarzoomer.h"
#include "fnwqwtpolarhistogram.h"

#include <QPen>

#include <qwt_polar_grid.h>

#include <cmath>

namespace {
// The zero circle lies this many radius scales from the pole.
const double kOffsetScales = 8.0;
const double kAzimuthOrigin = 1.5707963267948966;  // pi / 2: the top
}

// The classic styler a plot made without one owns; final, so that it is deleted
// through its own type (stylers have no virtual destructor).
class KessaPolarOwnStyler final : public KessaClassicPolarStyler
{
};

// The base is built before m_ownStyler, so getStyler() can already be asked; the cast relies on it
// returning the very styler passed in here.
KessaPolarPlot::KessaPolarPlot(QWidget *parent, double scale)
    : FNWPolarPlot(new KessaPolarOwnStyler, parent)
    , m_ownStyler(static_cast<KessaPolarOwnStyler *>(getStyler()))
{
    setUp(scale);
}

KessaPolarPlot::KessaPolarPlot(FNWPolarStyler *styler, QWidget *parent, double scale)
    : FNWPolarPlot(styler, parent)
    , m_ownStyler(nullptr)
{
    setUp(scale);
}

void KessaPolarPlot::setUp(double scale)
{
    autoScaleFlag = true;
    radiusScale = scale;
    // A scale of 2 puts the zero circle at radius 16.
    radiusScaleEngine =
        new KessaPolarRadiusScaleEngine(50.0, radiusOffsetFromScaleStep(scale), 3, 0.0, 50.0);
    setScaleEngine(QwtPolar::ScaleRadius, radiusScaleEngine);
    setAutoScale(QwtPolar::ScaleRadius);

    contextMenuFilter = new KessaPolarPlotContextMenuEventFilter(this);
    installEventFilter(contextMenuFilter);
}

KessaPolarPlot::~KessaPolarPlot()
{
    removeEventFilter(contextMenuFilter);
    delete contextMenuFilter;
    contextMenuFilter = nullptr;
    // The grid deletes the draws.
    radiusScaleDraws.clear();
    // The base destructor no longer calls the styler.
    delete m_ownStyler;
    m_ownStyler = nullptr;
}

void KessaPolarPlot::init()
{
    // Runs first, so that the origin, draws and pens set below replace whatever the base has set.
    FNWPolarPlot::init();
    setAzimuthOrigin(kAzimuthOrigin);

    struct Axis
    {
        int axisId;
        QwtScaleDraw::Alignment alignment;
    };
    const Axis axes[] = {{QwtPolar::AxisLeft, QwtScaleDraw::BottomScale},
                         {QwtPolar::AxisRight, QwtScaleDraw::BottomScale},
                         {QwtPolar::AxisTop, QwtScaleDraw::LeftScale},
                         {QwtPolar::AxisBottom, QwtScaleDraw::LeftScale}};
    // Holds the draws made so far, and a draw is added only after its own list is set: left gives
    // way to none, right to left, top to both, bottom to all three.
    QList<const KessaPolarRadiusScaleDraw *> earlier;
    for (const Axis &axis : axes) {
        KessaPolarRadiusScaleDraw *draw = new KessaPolarRadiusScaleDraw(getRadiusOffset());
        draw->setAlignment(axis.alignment);
        // Near the pole the axes' labels meet: each keeps clear of those drawn before.
        draw->setGiveWayTo(earlier);
        earlier.append(draw);
        radiusScaleDraws.append(draw);
        grid->setScaleDraw(axis.axisId, draw);
    }
    grid->setAzimuthScaleDraw(new KessaPolarRoundScaleDraw);

    // No spokes; the scale circles keep the styler's pens.
    grid->setMajorGridPen(QwtPolar::ScaleAzimuth, QPen(Qt::NoPen));
    grid->setMinorGridPen(QwtPolar::ScaleAzimuth, QPen(Qt::NoPen));

    setRadiusScale(radiusScale);
    setAzimuthScale(0.0, 100.0);
}

void KessaPolarPlot::setRadiusScale(double scale)
{
    radiusScale = scale;
    const double offset = radiusOffsetFromScaleStep(scale);

    // A copy of the list, which Qt shares until one side changes, keeps the loop valid whatever
    // happens to curves meanwhile.
    const QList<QwtPolarCurve *> listed = curves;
    for (QwtPolarCurve *curve : listed) {
        if (!curve)
            continue;
        // Other kinds of curve, and bars whose data is no such adapter, are passed over and keep
        // their data as it is.
        FNWQwtPolarHistogram *bars = dynamic_cast<FNWQwtPolarHistogram *>(curve);
        if (!bars)
            continue;
        FNWPointToPolarSeriesDataAdapter *adapter =
            dynamic_cast<FNWPointToPolarSeriesDataAdapter *>(bars->data());
        if (adapter)
            adapter->setRadiusOffset(offset);
    }

    placeRadiusOffset(offset);
    radiusScaleEngine->setScaleLineStep(scale);
    replot();
}

double KessaPolarPlot::getRadiusScale() const
{
    return radiusScale;
}

double KessaPolarPlot::getRadiusOffset() const
{
    return radiusOffsetFromScaleStep(radiusScale);
}

double KessaPolarPlot::radiusOffsetFromScaleStep(double scaleStep) const
{
    return kOffsetScales * scaleStep;
}

void KessaPolarPlot::setRadiusOffset(double radiusOffset)
{
    // Moves only the circles and their labels. The curves' adapters and radiusScale stay, so
    // getRadiusOffset() still returns 8 times the scale.
    placeRadiusOffset(radiusOffset);
    replot();
}

void KessaPolarPlot::placeRadiusOffset(double radiusOffset)
{
    // Engine and draws need the same value: the draws subtract it from a circle's radius to get
    // the label. With offset 16, the circle at 18 reads 2.
    radiusScaleEngine->setRadiusOffset(radiusOffset);
    for (KessaPolarRadiusScaleDraw *draw : qAsConst(radiusScaleDraws))
        draw->setRadiusOffset(radiusOffset);
    // The labels move with the offset: the grid is drawn again.
    getGrid()->itemChanged();
}

void KessaPolarPlot::setAutoScaleScaleStep(bool autoScale)
{
    // Only stored; the next updateScale() or autoScaleScaleStep() acts on it.
    autoScaleFlag = autoScale;
}

bool KessaPolarPlot::getAutoScaleScaleStep() const
{
    return autoScaleFlag;
}

QwtInterval KessaPolarPlot::unitedRadiusInterval() const
{
    // Invalid from the start, and still so at the end if no item has a radius range.
    QwtInterval united(0.0, -1.0);
    const QwtPolarItemList &items = itemList();
    for (const QwtPolarItem *item : items) {
        const QwtInterval interval = item->boundingInterval(QwtPolar::ScaleRadius);
        if (interval.isValid())
            united = united.isValid() ? (united | interval) : interval;
    }
    return united;
}

double KessaPolarPlot::getAutoScaledScaleStep() const
{
    const QwtInterval united = unitedRadiusInterval();
    // A width of 10 gives x = 60 and a scale of 6. Without a valid range the width is -1 and the
    // result -0.6, which autoScaleScaleStep() turns down.
    const double width = united.maxValue() - united.minValue();
    // The scale in tenths that makes one step 60 % of the width.
    const double x = width * 1.2 * 0.5 * 10;
    const double r = std::floor(x + 0.5);
    if (x > r)
        return std::ceil(x) / 10;
    return std::floor(x) / 10;
}

void KessaPolarPlot::autoScaleScaleStep()
{
    if (!autoScaleFlag)
        return;
    // With nothing plotted, or only flat curves, there is no width to derive a scale
    // from: keep the previous one rather than a scale of 0 or below.
    const double step = getAutoScaledScaleStep();
    if (!unitedRadiusInterval().isValid() || step <= 0.0) {
        // Called even though the scale stays the same, so that curves added since get the offset
        // and the plot is redrawn.
        setRadiusScale(radiusScale);
        return;
    }
    setRadiusScale(step);
}

void KessaPolarPlot::updateScale()
{
    if (autoScaleFlag)
        autoScaleScaleStep();
    else
        setRadiusScale(radiusScale);
}

void KessaPolarPlot::setAzimuthScale(double first, double second)
{
    placeAzimuthScale(first, second);
    replot();
}

void KessaPolarPlot::placeAzimuthScale(double first, double second)
{
    // The bounds go in swapped because Qwt's angles grow counterclockwise. For 0 and 100 the scale
    // runs from 100 down to 0 in steps of 25, a quarter turn each.
    setScale(QwtPolar::ScaleAzimuth, second, first, (second - first) * 0.25);
}

void KessaPolarPlot::setNumberOfScaleLines(int numberOfLines)
{
    radiusScaleEngine->setNumScaleLines(numberOfLines);
    replot();
}

int KessaPolarPlot::getNumberOfScaleLines() const
{
    return radiusScaleEngine->getNumScaleLines();
}

void KessaPolarPlot::setScaleLinesStep(int step)
{
    // Changes the spacing of the circles only, not radiusScale or the offset, and the next
    // setRadiusScale() overwrites it. It does not replot, unlike setNumberOfScaleLines().
    radiusScaleEngine->setScaleLineStep(static_cast<double>(step));
}

void KessaPolarPlot::setScaleLinesMargins(int lower, int upper)
{
    radiusScaleEngine->setMargins(lower, upper);
}

void KessaPolarPlot::resetZoom()
{
    getZoomer()->resetZoom();
}
