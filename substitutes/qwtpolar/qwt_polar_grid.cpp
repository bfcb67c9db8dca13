/*
 * Draws the circles, rays and labelled axes of a polar plot. updateScaleDiv() must run first: it
 * stores the divisions whose ticks become grid lines and axis labels, and gives the azimuth scale
 * draw its labels so that marginHint() can measure them. draw() then fits the scale draws to the
 * current maps, pole and radius, paints the grid lines and puts the visible axes on top. Line
 * settings are kept per scale and scale draws per axis, all in one private object that the const
 * drawing methods also update.
 */
#include "qwt_polar_grid.h"

#include "qwt_polar_canvas.h"
#include "qwt_polar_plot.h"

#include <qwt_round_scale_draw.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_map.h>
#include <qwt_transform.h>

#include <QPainter>
#include <QPalette>
#include <QtMath>

#include <cmath>

namespace {

struct GridData
{
    bool isVisible = true;
    bool isMinorVisible = false;
    QPen majorPen;
    QPen minorPen;
    QwtScaleDiv scaleDiv;
};

// The grid owns scaleDraw. Its concrete type depends on the axis id, round for the azimuth and
// linear for the others, and the casts in this class rely on that.
struct AxisData
{
    bool isVisible = false;
    QwtAbstractScaleDraw *scaleDraw = nullptr;
    QPen pen;
    // The palette handed to the scale draw, made again when the pen's colour
    // or the application's palette changes.
    QPalette palette;
    // Together with baseKey this records what the palette was built from; drawAxis() compares both
    // before reusing it.
    QColor paletteColor;
    qint64 baseKey = -1;
};

bool isValidScale(int scaleId)
{
    return scaleId >= 0 && scaleId < QwtPolar::ScaleCount;
}

bool isValidAxis(int axisId)
{
    return axisId >= 0 && axisId < QwtPolar::AxisCount;
}

// Relies on the ids from AxisLeft to AxisBottom being contiguous and leaving out the azimuth axis.
// The accessors cast to QwtScaleDraw on the strength of this test.
bool isRadialAxis(int axisId)
{
    return axisId >= QwtPolar::AxisLeft && axisId <= QwtPolar::AxisBottom;
}

bool sameValue(double a, double b, double range)
{
    // The tolerance grows with the range but has a floor: 3.6e-7 for a range of 360, 1e-9 for a
    // range of 0.5. Computed ticks may miss a bound by a rounding error, so an exact comparison
    // would overlook them.
    return qAbs(a - b) <= 1e-9 * qMax(1.0, qAbs(range));
}

// Ticks of div without the ones at value.
QwtScaleDiv withoutTick(const QwtScaleDiv &div, double value)
{
    QwtScaleDiv result = div;
    for (int type = 0; type < QwtScaleDiv::NTickTypes; ++type) {
        QList<double> ticks = div.ticks(type);
        // Runs backwards, so that removing a tick does not shift the ones still to be checked.
        for (int i = ticks.size() - 1; i >= 0; --i) {
            if (sameValue(ticks.at(i), value, div.range()))
                ticks.removeAt(i);
        }
        result.setTicks(type, ticks);
    }
    return result;
}

// QwtRoundScaleDraw counts degrees clockwise from 12 o'clock; the azimuth
// origin is an angle in radians counter-clockwise from 3 o'clock. The round
// scale draw leaves out the label a full turn away from its start angle, so
// the smaller end of the scale must sit at the start angle.
// Setting a division drops the scale draw's label cache; replots keep the
// division, so the labels are laid out again only when it changes.
void setDivision(QwtAbstractScaleDraw *scaleDraw, const QwtScaleDiv &div)
{
    if (scaleDraw->scaleDiv() != div)
        scaleDraw->setScaleDiv(div);
}

void setAzimuthDivision(QwtRoundScaleDraw *scaleDraw, const QwtScaleDiv &div, double azimuthOrigin)
{
    // An origin of 0 gives 90 (3 o'clock) and pi/2 gives 0 (12 o'clock). For pi the result is -90,
    // as fmod() keeps the sign, and the step below turns it into 270. With start in 0..360 both
    // ends of the angle range stay within -360..360.
    double start = std::fmod(90.0 - qRadiansToDegrees(azimuthOrigin), 360.0);
    if (start < 0.0)
        start += 360.0;

    // A scale from 360 down to 0 is stored as 0..360 and its angles are swapped instead. With
    // start 90, value 0 sits at -270, the same direction as 90, and the values then run clockwise;
    // a rising scale runs from 90 to -270, counter-clockwise.
    if (div.lowerBound() > div.upperBound()) {
        setDivision(scaleDraw, div.inverted());
        scaleDraw->setAngleRange(start - 360.0, start);
    } else {
        setDivision(scaleDraw, div);
        scaleDraw->setAngleRange(start, start - 360.0);
    }
}

// Scale draws set their own pen width on ticks and backbone.
int scaleDrawPenWidth(const QPen &pen)
{
    // Rounds to a whole width: 1.4 becomes 1 and 2.5 becomes 3.
    return qRound(pen.widthF());
}

bool hasTick(const QwtScaleDiv &div, double value)
{
    for (int type = 0; type < QwtScaleDiv::NTickTypes; ++type) {
        const QList<double> ticks = div.ticks(type);
        for (double tick : ticks) {
            if (sameValue(tick, value, div.range()))
                return true;
        }
    }
    return false;
}

// Whether the painter's clip lies inside the circle by more than a pen of
// width penWidth reaches: the azimuth axis, drawn on and outside the circle,
// then leaves every pixel as it is (a zoomed-in plot).
bool clipWithinCircle(const QPainter *painter, const QPointF &pole, double radius, double penWidth)
{
    // Without a clip the painted area is unknown, so the axis has to be drawn.
    if (!painter->hasClipping())
        return false;
    const QRectF clip = painter->clipBoundingRect();
    // Two extra pixels allow for antialiasing and rounding at the edge. Radius 500 with pen width
    // 1 leaves 497.
    const double inner = radius - penWidth - 2.0;
    if (clip.isEmpty() || !(inner > 0.0))
        return false;
    // The corners are the points of a rectangle farthest from the pole, so if all four lie in the
    // circle the whole clip does. A corner offset by (300, 300) has the squared distance 180000,
    // below 497 * 497 = 247009.
    for (const QPointF &corner : { clip.topLeft(), clip.topRight(), clip.bottomLeft(), clip.bottomRight() }) {
        const QPointF d = corner - pole;
        if (d.x() * d.x() + d.y() * d.y() > inner * inner)
            return false;
    }
    return true;
}

} // namespace

class QwtPolarGrid::PrivateData
{
public:
    GridData gridData[QwtPolar::ScaleCount];
    AxisData axisData[QwtPolar::AxisCount];
    QwtPolarGrid::DisplayFlags displayFlags = QwtPolarGrid::SmartOriginLabel;
    QwtPolarGrid::GridAttributes attributes = QwtPolarGrid::AutoScaling;
};

QwtPolarGrid::QwtPolarGrid()
    : QwtPolarItem(QwtText(QStringLiteral("Grid")))
    , d_data(new PrivateData)
{
    // Every axis gets a scale draw here, hidden ones included, so the setters can use it without a
    // null check. Left and right start out horizontal, the remaining radial axes vertical; only
    // the azimuth and right axes are visible at first.
    for (int axisId = 0; axisId < QwtPolar::AxisCount; ++axisId) {
        AxisData &axis = d_data->axisData[axisId];
        switch (axisId) {
        case QwtPolar::AxisAzimuth:
            axis.scaleDraw = new QwtRoundScaleDraw;
            axis.isVisible = true;
            break;
        case QwtPolar::AxisLeft:
        case QwtPolar::AxisRight: {
            QwtScaleDraw *scaleDraw = new QwtScaleDraw;
            scaleDraw->setAlignment(QwtScaleDraw::BottomScale);
            axis.scaleDraw = scaleDraw;
            axis.isVisible = axisId == QwtPolar::AxisRight;
            break;
        }
        default: {
            QwtScaleDraw *scaleDraw = new QwtScaleDraw;
            scaleDraw->setAlignment(QwtScaleDraw::LeftScale);
            axis.scaleDraw = scaleDraw;
            break;
        }
        }
    }

    // Below the curves, which use 20.
    setZ(10.0);
}

QwtPolarGrid::~QwtPolarGrid()
{
    for (AxisData &axis : d_data->axisData)
        delete axis.scaleDraw;
    delete d_data;
}

int QwtPolarGrid::rtti() const
{
    return Rtti_PolarGrid;
}

void QwtPolarGrid::setDisplayFlag(DisplayFlag flag, bool on)
{
    if (testDisplayFlag(flag) != on) {
        d_data->displayFlags.setFlag(flag, on);
        itemChanged();
    }
}

bool QwtPolarGrid::testDisplayFlag(DisplayFlag flag) const
{
    return d_data->displayFlags.testFlag(flag);
}

void QwtPolarGrid::setGridAttribute(GridAttribute attribute, bool on)
{
    if (testGridAttribute(attribute) != on) {
        d_data->attributes.setFlag(attribute, on);
        itemChanged();
    }
}

bool QwtPolarGrid::testGridAttribute(GridAttribute attribute) const
{
    return d_data->attributes.testFlag(attribute);
}

void QwtPolarGrid::setPen(const QPen &pen)
{
    for (GridData &grid : d_data->gridData) {
        grid.majorPen = pen;
        grid.minorPen = pen;
    }
    for (AxisData &axis : d_data->axisData) {
        axis.pen = pen;
        // The scale draw keeps a pen width of its own, so it has to follow the axis pen here as
        // well as in setAxisPen() and in the scale draw setters.
        axis.scaleDraw->setPenWidth(scaleDrawPenWidth(pen));
    }
    itemChanged();
}

void QwtPolarGrid::showGrid(int scaleId, bool show)
{
    if (isValidScale(scaleId) && d_data->gridData[scaleId].isVisible != show) {
        d_data->gridData[scaleId].isVisible = show;
        itemChanged();
    }
}

bool QwtPolarGrid::isGridVisible(int scaleId) const
{
    return isValidScale(scaleId) && d_data->gridData[scaleId].isVisible;
}

void QwtPolarGrid::showMinorGrid(int scaleId, bool show)
{
    if (isValidScale(scaleId) && d_data->gridData[scaleId].isMinorVisible != show) {
        d_data->gridData[scaleId].isMinorVisible = show;
        itemChanged();
    }
}

bool QwtPolarGrid::isMinorGridVisible(int scaleId) const
{
    return isValidScale(scaleId) && d_data->gridData[scaleId].isMinorVisible;
}

void QwtPolarGrid::setMajorGridPen(const QPen &pen)
{
    for (GridData &grid : d_data->gridData)
        grid.majorPen = pen;
    itemChanged();
}

void QwtPolarGrid::setMajorGridPen(int scaleId, const QPen &pen)
{
    if (isValidScale(scaleId)) {
        d_data->gridData[scaleId].majorPen = pen;
        itemChanged();
    }
}

QPen QwtPolarGrid::majorGridPen(int scaleId) const
{
    return isValidScale(scaleId) ? d_data->gridData[scaleId].majorPen : QPen();
}

void QwtPolarGrid::setMinorGridPen(const QPen &pen)
{
    for (GridData &grid : d_data->gridData)
        grid.minorPen = pen;
    itemChanged();
}

void QwtPolarGrid::setMinorGridPen(int scaleId, const QPen &pen)
{
    if (isValidScale(scaleId)) {
        d_data->gridData[scaleId].minorPen = pen;
        itemChanged();
    }
}

QPen QwtPolarGrid::minorGridPen(int scaleId) const
{
    return isValidScale(scaleId) ? d_data->gridData[scaleId].minorPen : QPen();
}

void QwtPolarGrid::showAxis(int axisId, bool show)
{
    if (isValidAxis(axisId) && d_data->axisData[axisId].isVisible != show) {
        d_data->axisData[axisId].isVisible = show;
        itemChanged();
    }
}

bool QwtPolarGrid::isAxisVisible(int axisId) const
{
    return isValidAxis(axisId) && d_data->axisData[axisId].isVisible;
}

void QwtPolarGrid::setAxisPen(int axisId, const QPen &pen)
{
    if (isValidAxis(axisId)) {
        AxisData &axis = d_data->axisData[axisId];
        axis.pen = pen;
        axis.scaleDraw->setPenWidth(scaleDrawPenWidth(pen));
        itemChanged();
    }
}

QPen QwtPolarGrid::axisPen(int axisId) const
{
    return isValidAxis(axisId) ? d_data->axisData[axisId].pen : QPen();
}

void QwtPolarGrid::setScaleDraw(int axisId, QwtScaleDraw *scaleDraw)
{
    // Ignoring nullptr keeps the rule that every axis has a scale draw.
    if (!isRadialAxis(axisId) || scaleDraw == nullptr)
        return;

    AxisData &axis = d_data->axisData[axisId];
    // The grid takes ownership. Passing the current object again must not delete it. Position,
    // length and division are not set here, as updateScaleDraws() sets them before a visible axis
    // is drawn.
    if (axis.scaleDraw != scaleDraw) {
        delete axis.scaleDraw;
        axis.scaleDraw = scaleDraw;
        axis.scaleDraw->setPenWidth(scaleDrawPenWidth(axis.pen));
        itemChanged();
    }
}

const QwtScaleDraw *QwtPolarGrid::scaleDraw(int axisId) const
{
    return isRadialAxis(axisId) ? static_cast<const QwtScaleDraw *>(d_data->axisData[axisId].scaleDraw)
                                : nullptr;
}

QwtScaleDraw *QwtPolarGrid::scaleDraw(int axisId)
{
    return isRadialAxis(axisId) ? static_cast<QwtScaleDraw *>(d_data->axisData[axisId].scaleDraw)
                                : nullptr;
}

void QwtPolarGrid::setAzimuthScaleDraw(QwtRoundScaleDraw *scaleDraw)
{
    if (scaleDraw == nullptr)
        return;

    AxisData &axis = d_data->axisData[QwtPolar::AxisAzimuth];
    if (axis.scaleDraw != scaleDraw) {
        delete axis.scaleDraw;
        axis.scaleDraw = scaleDraw;
        axis.scaleDraw->setPenWidth(scaleDrawPenWidth(axis.pen));
        // Unlike a radial axis, the azimuth axis needs its division at once, because marginHint()
        // may measure the labels before the next draw. Without a plot the origin counts as 0.
        const QwtPolarPlot *plt = plot();
        setAzimuthDivision(scaleDraw, d_data->gridData[QwtPolar::Azimuth].scaleDiv,
                           plt ? plt->azimuthOrigin() : 0.0);
        itemChanged();
    }
}

const QwtRoundScaleDraw *QwtPolarGrid::azimuthScaleDraw() const
{
    return static_cast<const QwtRoundScaleDraw *>(d_data->axisData[QwtPolar::AxisAzimuth].scaleDraw);
}

QwtRoundScaleDraw *QwtPolarGrid::azimuthScaleDraw()
{
    return static_cast<QwtRoundScaleDraw *>(d_data->axisData[QwtPolar::AxisAzimuth].scaleDraw);
}

const QwtScaleDiv &QwtPolarGrid::azimuthScaleDiv() const
{
    return d_data->gridData[QwtPolar::Azimuth].scaleDiv;
}

const QwtScaleDiv &QwtPolarGrid::radialScaleDiv() const
{
    return d_data->gridData[QwtPolar::Radius].scaleDiv;
}

void QwtPolarGrid::updateScaleDiv(const QwtScaleDiv &azimuthScaleDiv,
                                  const QwtScaleDiv &radialScaleDiv,
                                  const QwtInterval &radialPlotInterval)
{
    // The azimuth scale closes the circle: both its ends lie on one angle, so
    // ticks at both would draw the same spoke and label twice. The smaller end keeps its tick.
    QwtScaleDiv azimuthDiv = azimuthScaleDiv;
    // A scale may run downwards, so the bounds are sorted before the smaller one is looked up.
    const QwtInterval azimuthInterval = azimuthDiv.interval().normalized();
    // With ticks every 45 from 0 to 360, the tick at 0 stays and the one at 360 goes. If there is
    // no tick at the smaller end, the one at the larger end is kept, since nothing doubles it.
    if (!azimuthDiv.isEmpty() && hasTick(azimuthDiv, azimuthInterval.minValue()))
        azimuthDiv = withoutTick(azimuthDiv, azimuthInterval.maxValue());

    QwtScaleDiv radialDiv = radialScaleDiv;
    const QwtPolarPlot *plt = plot();
    // Zoomed in, the ticks of the full scale can be too sparse: with 0..100 in steps of 20, a view
    // of 41..55 would show no circle. The visible interval is therefore divided anew, but only
    // while the radius scale is autoscaled.
    if (testGridAttribute(AutoScaling) && plt && plt->zoomFactor() < 1.0
        && radialPlotInterval.isValid() && plt->hasAutoScale(QwtPolar::Radius)) {
        const QwtScaleEngine *engine = plt->scaleEngine(QwtPolar::Radius);
        // The step size 0.0 lets the engine choose the step from the allowed numbers of ticks.
        const QwtScaleDiv visibleDiv = engine->divideScale(
            radialPlotInterval.minValue(), radialPlotInterval.maxValue(),
            plt->scaleMaxMajor(QwtPolar::Radius), plt->scaleMaxMinor(QwtPolar::Radius), 0.0);
        // Only the ticks come from the visible interval. The bounds stay those of the full scale,
        // because the radial axes are stretched over the whole radius and would otherwise put
        // their ticks in the wrong places.
        radialDiv = QwtScaleDiv(radialScaleDiv.lowerBound(), radialScaleDiv.upperBound(),
                                visibleDiv.ticks(QwtScaleDiv::MinorTick),
                                visibleDiv.ticks(QwtScaleDiv::MediumTick),
                                visibleDiv.ticks(QwtScaleDiv::MajorTick));
    }

    d_data->gridData[QwtPolar::Azimuth].scaleDiv = azimuthDiv;
    d_data->gridData[QwtPolar::Radius].scaleDiv = radialDiv;

    // The margin hint measures the azimuth labels: keep them current.
    setAzimuthDivision(azimuthScaleDraw(), azimuthDiv, plt ? plt->azimuthOrigin() : 0.0);
}

// The space the azimuth ticks and labels need outside the circle, rounded up to whole pixels, or 0
// while that axis is hidden. It depends on the canvas font and on the division last set by
// updateScaleDiv().
int QwtPolarGrid::marginHint() const
{
    const AxisData &axis = d_data->axisData[QwtPolar::AxisAzimuth];
    if (!axis.isVisible)
        return 0;

    const QwtPolarPlot *plt = plot();
    const QFont font = plt && plt->canvas() ? plt->canvas()->font() : QFont();
    return qCeil(axis.scaleDraw->extent(font));
}

void QwtPolarGrid::draw(QPainter *painter, const QwtScaleMap &azimuthMap,
                        const QwtScaleMap &radialMap, const QPointF &pole, double radius,
                        const QRectF &) const
{
    // Must come before any axis is painted: the scale draws keep the geometry of the previous
    // call, which a zoom, pan or resize makes obsolete.
    updateScaleDraws(azimuthMap, radialMap, pole, radius);

    painter->save();
    painter->setBrush(Qt::NoBrush);

    const GridData &radial = d_data->gridData[QwtPolar::Radius];
    if (radial.isVisible) {
        // Minor lines go first, so that major lines cover them where they cross.
        if (radial.isMinorVisible) {
            painter->setPen(radial.minorPen);
            drawCircles(painter, pole, radialMap, radial.scaleDiv.ticks(QwtScaleDiv::MinorTick));
            drawCircles(painter, pole, radialMap, radial.scaleDiv.ticks(QwtScaleDiv::MediumTick));
        }
        painter->setPen(radial.majorPen);
        drawCircles(painter, pole, radialMap, radial.scaleDiv.ticks(QwtScaleDiv::MajorTick));
    }

    const GridData &azimuth = d_data->gridData[QwtPolar::Azimuth];
    if (azimuth.isVisible) {
        if (azimuth.isMinorVisible) {
            painter->setPen(azimuth.minorPen);
            drawRays(painter, pole, radius, azimuthMap, azimuth.scaleDiv.ticks(QwtScaleDiv::MinorTick));
            drawRays(painter, pole, radius, azimuthMap, azimuth.scaleDiv.ticks(QwtScaleDiv::MediumTick));
        }
        painter->setPen(azimuth.majorPen);
        drawRays(painter, pole, radius, azimuthMap, azimuth.scaleDiv.ticks(QwtScaleDiv::MajorTick));
    }

    painter->restore();

    const AxisData &azimuthAxis = d_data->axisData[QwtPolar::AxisAzimuth];
    // The scale draw's width can be changed from outside through azimuthScaleDraw(), so the wider
    // of the two decides.
    const double azimuthPenWidth = qMax(azimuthAxis.pen.widthF(), double(azimuthAxis.scaleDraw->penWidth()));
    // A pen of width 0 still paints a line one pixel wide, hence the minimum of 1.
    const bool azimuthHidden = clipWithinCircle(painter, pole, radius, qMax(1.0, azimuthPenWidth));
    for (int axisId = 0; axisId < QwtPolar::AxisCount; ++axisId) {
        if (d_data->axisData[axisId].isVisible && !(axisId == QwtPolar::AxisAzimuth && azimuthHidden))
            drawAxis(painter, axisId);
    }
}

void QwtPolarGrid::drawCircles(QPainter *painter, const QPointF &pole,
                               const QwtScaleMap &radialMap, const QList<double> &values) const
{
    if (painter->pen().style() == Qt::NoPen)
        return;

    // Ticks may come in any order; each one is a circle of its own.
    for (double value : values) {
        const double r = radialMap.transform(value);
        // A tick at the centre of the scale maps to radius 0 and one beyond it to a negative
        // radius; neither has a circle.
        if (r <= 0.0)
            continue;
        // Pole (200, 200) and r = 50 give the rectangle at (150, 150) with sides of 100.
        painter->drawEllipse(QRectF(pole.x() - r, pole.y() - r, 2.0 * r, 2.0 * r));
    }
}

void QwtPolarGrid::drawRays(QPainter *painter, const QPointF &pole, double radius,
                            const QwtScaleMap &azimuthMap, const QList<double> &values) const
{
    if (painter->pen().style() == Qt::NoPen)
        return;

    // Rays run from the pole to the full radius, even where a zoomed-in plot shows only a part of
    // them.
    for (double value : values)
        painter->drawLine(QLineF(pole, qwtPolar2Pos(pole, radius, azimuthMap.transform(value))));
}

void QwtPolarGrid::drawAxis(QPainter *painter, int axisId) const
{
    AxisData &axis = d_data->axisData[axisId];

    // The scale draw takes its colours from the palette, its pen width from
    // setPenWidth() and the rest of the pen from the painter.
    const QPalette base;
    // The key of a default palette changes with the application's palette. Rebuilding only then,
    // or when the pen has a new colour, spares the work on ordinary repaints and hands the scale
    // draw the same palette again.
    if (axis.baseKey != base.cacheKey() || axis.paletteColor != axis.pen.color()) {
        axis.palette = base;
        axis.palette.setColor(QPalette::WindowText, axis.pen.color());
        axis.palette.setColor(QPalette::Text, axis.pen.color());
        axis.paletteColor = axis.pen.color();
        axis.baseKey = base.cacheKey();
    }

    painter->save();
    painter->setPen(axis.pen);
    axis.scaleDraw->draw(painter, axis.palette);
    painter->restore();
}

void QwtPolarGrid::updateScaleDraws(const QwtScaleMap &azimuthMap, const QwtScaleMap &radialMap,
                                    const QPointF &pole, double radius) const
{
    const QwtScaleDiv &radialDiv = d_data->gridData[QwtPolar::Radius].scaleDiv;
    // The radial axes meet at the pole, where their labels would overlap. With SmartOriginLabel
    // the first visible axis in id order keeps the tick at the lower bound and the later ones lose
    // it.
    bool originLabelled = false;

    for (int axisId = QwtPolar::AxisLeft; axisId <= QwtPolar::AxisBottom; ++axisId) {
        AxisData &axis = d_data->axisData[axisId];
        // A hidden axis is skipped before it can claim the origin label, and its scale draw keeps
        // its old geometry.
        if (!axis.isVisible)
            continue;

        QwtScaleDraw *scaleDraw = static_cast<QwtScaleDraw *>(axis.scaleDraw);

        QwtScaleDiv div = radialDiv;
        if (testDisplayFlag(SmartOriginLabel)) {
            if (originLabelled)
                div = withoutTick(div, div.lowerBound());
            originLabelled = true;
        }

        // Keep the caller's alignment where it fits the axis' direction.
        const bool horizontal = axisId == QwtPolar::AxisLeft || axisId == QwtPolar::AxisRight;
        if (horizontal && scaleDraw->orientation() != Qt::Horizontal)
            scaleDraw->setAlignment(QwtScaleDraw::BottomScale);
        else if (!horizontal && scaleDraw->orientation() != Qt::Vertical)
            scaleDraw->setAlignment(QwtScaleDraw::LeftScale);

        const QwtTransform *transformation = radialMap.transformation();
        // The scale draw takes ownership of the transformation, so it gets a copy and the map
        // keeps its own. A nullptr means a linear scale.
        scaleDraw->setTransformation(transformation ? transformation->copy() : nullptr);
        scaleDraw->setLength(radius);

        // A horizontal scale draw grows to the right, a vertical one upwards:
        // the left and bottom axes run against that and take the division inverted.
        switch (axisId) {
        case QwtPolar::AxisLeft:
            // With pole (200, 200), radius 150 and a scale of 0..10, the axis starts at x = 50
            // with value 10 and ends at the pole with 0.
            scaleDraw->move(pole.x() - radius, pole.y());
            setDivision(scaleDraw, div.inverted());
            break;
        case QwtPolar::AxisRight:
            scaleDraw->move(pole);
            setDivision(scaleDraw, div);
            break;
        case QwtPolar::AxisTop:
            // A vertical scale draw is placed by its upper end. In the same example it reaches
            // from y = 50 (value 10) down to the pole (value 0).
            scaleDraw->move(pole.x(), pole.y() - radius);
            setDivision(scaleDraw, div);
            break;
        default:
            // The upper end is the pole here, so the inverted division puts 0 at the pole and 10
            // at y = 350.
            scaleDraw->move(pole);
            setDivision(scaleDraw, div.inverted());
            break;
        }
    }

    QwtRoundScaleDraw *azimuthDraw =
        static_cast<QwtRoundScaleDraw *>(d_data->axisData[QwtPolar::AxisAzimuth].scaleDraw);
    const QwtTransform *transformation = azimuthMap.transformation();
    azimuthDraw->setTransformation(transformation ? transformation->copy() : nullptr);
    // The start of the map's paint interval is the azimuth origin in radians. updateScaleDiv()
    // takes it from the plot instead, and while both agree the label layout is kept.
    setAzimuthDivision(azimuthDraw, d_data->gridData[QwtPolar::Azimuth].scaleDiv, azimuthMap.p1());
    azimuthDraw->setRadius(radius);
    azimuthDraw->moveCenter(pole);
}
