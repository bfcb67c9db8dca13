#include "kessabenchplots.h"

#include "kessabardata.h"
#include "kessabenchpolylines.h"
#include "kessabenchreport.h"
#include "kessabenchtimer.h"
#include "kessaclassicplotstyler.h"
#include "kessaplot.h"
#include "kessapolarmarkerhandler.h"
#include "kessapolarplot.h"
#include "kessaseriesbardata.h"
#include "recordingpaintdevice.h"

#include "fnwpointtopolarseriesdataadapter.h"
#include "fnwqwtplothistogram.h"
#include "fnwqwtpolarhistogram.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <qwt_plot_canvas.h>
#include <qwt_polar_canvas.h>
#include <qwt_scale_map.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <numeric>
#include <random>

namespace {

const QSize ImageSize(1600, 900);
const int Curves = 10;
const int kLineThickness = 1;
const double kLinearGoal = 1.2;
const double kPolarActionGoal = 1.5;
const int kPolarSteps = 10;

// The bars of one measurement of a comparison: a runout wave, noise and an
// offset of its own, so that the curves lie apart as they do on screen.
QSharedPointer<KessaBarData> bars(int count, int curve)
{
    std::mt19937 random(unsigned(curve) + 1u);
    std::normal_distribution<double> noise(0.0, 2.0);
    QSharedPointer<KessaBarData> data = QSharedPointer<KessaBarData>::create();
    data->data.reserve(count);
    for (int i = 0; i < count; ++i) {
        KessaBarSample s;
        s.value = int(std::lround(20.0 * std::sin(2.0 * M_PI * i / count + curve) + 6.0 * curve
                                  + noise(random)));
        s.position = unsigned(i);
        data->data.append(s);
    }
    return data;
}

double mean(const KessaBarData &data)
{
    double sum = 0.0;
    for (const KessaBarSample &s : data.data)
        sum += s.value;
    return data.data.isEmpty() ? 0.0 : sum / data.data.size();
}

// Counts the pixels that differ from the top left one: proof that curves were drawn.
int drawnPixels(const QImage &image)
{
    const QRgb background = image.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3)
            n += image.pixel(x, y) != background;
    }
    return n;
}

// KESSA_BENCH_IMAGES=<folder> keeps the images, to look at what was timed.
void keep(const QImage &image, const char *name)
{
    const QString folder = qEnvironmentVariable("KESSA_BENCH_IMAGES");
    if (!folder.isEmpty())
        image.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// The reference of the linear plot: a bar curve of the same data, so that the
// plot scales and lays out as ours does, that draws the outline ours drew,
// mapped beforehand, with one drawPolyline.
class RecordedHistogram : public FNWQwtPlotHistogram
{
public:
    void setOutline(const QPolygonF &outline) { m_outline = outline; }

    void drawSeries(QPainter *painter, const QwtScaleMap &, const QwtScaleMap &, const QRectF &, int,
                    int) const override
    {
        painter->setPen(pen());
        painter->drawPolyline(m_outline);
    }

private:
    QPolygonF m_outline;
};

// The pixels in which two images of one size differ.
int differingPixels(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            n += lineA[x] != lineB[x];
    }
    return n;
}

// A canvas's drawing calls, and beside each pixmap or image call the pixels
// it drew (a symbol's cached pixmap), so that a replay draws them too.
struct CanvasCalls
{
    QList<RecordedPaint> items;
    QList<QPixmap> pixmaps; // one per item, null but for pixmaps and images
};

// The recorder's engine, keeping the pixmaps it is given.
class PixmapKeepingEngine : public RecordingPaintEngine
{
public:
    void drawPixmap(const QRectF &r, const QPixmap &pixmap, const QRectF &source) override
    {
        RecordingPaintEngine::drawPixmap(r, pixmap, source);
        kept.append(pixmap.copy(source.toAlignedRect()));
    }
    void drawImage(const QRectF &r, const QImage &image, const QRectF &source,
                   Qt::ImageConversionFlags flags) override
    {
        RecordingPaintEngine::drawImage(r, image, source, flags);
        kept.append(QPixmap::fromImage(image.copy(source.toAlignedRect())));
    }
    void drawTiledPixmap(const QRectF &r, const QPixmap &pixmap, const QPointF &offset) override
    {
        RecordingPaintEngine::drawTiledPixmap(r, pixmap, offset);
        kept.append(pixmap);
    }

    QList<QPixmap> kept;
};

class PixmapKeepingDevice : public RecordingPaintDevice
{
public:
    using RecordingPaintDevice::RecordingPaintDevice;

    QPaintEngine *paintEngine() const override { return &m_engine; }

    CanvasCalls calls() const
    {
        CanvasCalls calls{m_engine.items, {}};
        int next = 0;
        for (const RecordedPaint &item : qAsConst(calls.items)) {
            const bool drawn = item.kind == RecordedPaint::Pixmap || item.kind == RecordedPaint::Image;
            calls.pixmaps.append(drawn ? m_engine.kept.value(next++) : QPixmap());
        }
        return calls;
    }

private:
    mutable PixmapKeepingEngine m_engine;
};

// What a recorded drawing call costs when made with bare QPainter calls.
void replay(QPainter &painter, const RecordedPaint &item, const QPixmap &pixmap)
{
    painter.setPen(item.pen);
    painter.setBrush(item.brush);
    switch (item.kind) {
    case RecordedPaint::Polyline: painter.drawPolyline(item.points); break;
    case RecordedPaint::Polygon: painter.drawPolygon(item.points); break;
    case RecordedPaint::Lines: painter.drawLines(item.points.constData(), item.points.size() / 2); break;
    case RecordedPaint::Points: painter.drawPoints(item.points); break;
    case RecordedPaint::Rect: painter.drawRect(item.rect); break;
    case RecordedPaint::Ellipse: painter.drawEllipse(item.rect); break;
    case RecordedPaint::Path: painter.drawPath(item.path); break;
    case RecordedPaint::Text:
        painter.setFont(item.font);
        // At its baseline's origin, where the plot drew it.
        painter.drawText(item.points.isEmpty() ? item.rect.bottomLeft() : item.points.first(), item.text);
        break;
    case RecordedPaint::Pixmap:
    case RecordedPaint::Image: painter.drawPixmap(item.rect, pixmap, QRectF(pixmap.rect())); break;
    }
}

// The grid (circles, radial lines, scale texts) as bare QPainter calls, then
// the curves' polylines, all under an image-sized clip as in the plot.
void drawPolarReference(QImage &image, const CanvasCalls &fixed, const QList<Polyline> &polylines,
                        const QColor &background)
{
    image.fill(background);
    QPainter painter(&image);
    painter.setClipRect(image.rect());
    for (int i = 0; i < fixed.items.size(); ++i)
        replay(painter, fixed.items.at(i), fixed.pixmaps.at(i));
    painter.setBrush(Qt::NoBrush);
    for (const Polyline &p : polylines) {
        painter.setPen(p.pen);
        painter.drawPolyline(p.points);
    }
}

// The canvas as the plot draws it (grid, markers, curves), in the canvas's
// own coordinates.
CanvasCalls recordedCanvas(QwtPolarPlot &plot)
{
    QWidget *canvas = plot.canvas();
    PixmapKeepingDevice recorder(canvas->size());
    {
        QPainter painter(&recorder);
        plot.drawCanvas(&painter, QRectF(canvas->contentsRect()));
    }
    return recorder.calls();
}

// The same calls placed where the canvas sits in the plot.
CanvasCalls placed(CanvasCalls calls, const QPoint &offset)
{
    for (RecordedPaint &item : calls.items) {
        item.points.translate(offset);
        item.rect.translate(offset);
    }
    return calls;
}

// Whether a filled ellipse paints every pixel of the store: a solid brush and
// a circle whose inside holds the store's corners with room to spare.
bool coversStore(const RecordedPaint &item, const QSize &store)
{
    if (item.kind != RecordedPaint::Ellipse || item.brush.style() != Qt::SolidPattern
        || !item.brush.isOpaque())
        return false;
    const double inner = 0.5 * qMin(item.rect.width(), item.rect.height()) - 2.0;
    const QPointF pole = item.rect.center();
    for (const QPointF &corner : {QPointF(0, 0), QPointF(store.width(), 0), QPointF(0, store.height()),
                                  QPointF(store.width(), store.height())}) {
        const QPointF d = corner - pole;
        if (!(inner > 0.0) || d.x() * d.x() + d.y() * d.y() > inner * inner)
            return false;
    }
    return true;
}

// The least a double-buffered canvas does for a replot: the canvas calls
// replayed with a bare painter into a pixmap of the canvas's size (a disc
// that covers it all a fill), then the pixmap copied where the canvas sits.
// The plot's canvas keeps such a store (QwtPolarCanvas::BackingStore), so
// that a repaint without a replot draws nothing again.
void drawPolarStoreReference(QImage &image, QPixmap &store, const QPoint &canvasPos,
                             const CanvasCalls &calls, const QColor &background)
{
    int first = 0;
    if (!calls.items.isEmpty() && coversStore(calls.items.first(), store.size())) {
        store.fill(calls.items.first().brush.color());
        first = 1;
    } else {
        store.fill(background);
    }
    {
        QPainter painter(&store);
        painter.setClipRect(store.rect());
        for (int i = first; i < calls.items.size(); ++i)
            replay(painter, calls.items.at(i), calls.pixmaps.at(i));
    }
    QPainter painter(&image);
    QRegion around(image.rect());
    around -= QRect(canvasPos, store.size());
    for (const QRect &r : around)
        painter.fillRect(r, background);
    painter.drawPixmap(canvasPos, store);
}

// What a user does on the radial chart: ten steps of one kind, each a replot
// and a render, against the same drawing calls of each step replayed.
struct PolarAction
{
    QString name;
    std::function<void(int)> step;
    // Puts the plot back where the first step starts, untimed in effect.
    std::function<void()> rewind;
};

} // namespace

bool KessaBenchPlots::linear(int rounds)
{
    const int count = 100000;
    KessaClassicPlotStyler styler;
    KessaPlot plot(&styler, nullptr);
    plot.resize(ImageSize);
    plot.init();
    KessaClassicPlotStyler plainStyler;
    KessaPlot plain(&plainStyler, nullptr);
    plain.resize(ImageSize);
    plain.init();
    KessaClassicPlotStyler referenceStyler;
    KessaPlot referencePlot(&referenceStyler, nullptr);
    referencePlot.resize(ImageSize);
    referencePlot.init();

    QList<FNWQwtPlotHistogram *> barCurves;
    QList<RecordedHistogram *> referenceCurves;
    for (int c = 0; c < Curves; ++c) {
        const QSharedPointer<KessaBarData> data = bars(count, c);
        auto *curve = new FNWQwtPlotHistogram;
        curve->setStyle(static_cast<QwtPlotCurve::CurveStyle>(QwtPlotCurve::UserCurve));
        curve->setData(new KessaSeriesBarData(data, true));
        plot.addCurve(curve);
        // The program's pen: the user's line thickness (1 or more) in the
        // measurement's colour, as the plotted measurement sets it.
        curve->setPen(QPen(QBrush(curve->pen().color(), Qt::SolidPattern), kLineThickness, Qt::SolidLine,
                           Qt::SquareCap, Qt::BevelJoin));
        barCurves.append(curve);

        auto *copy = new RecordedHistogram;
        copy->setStyle(curve->style());
        copy->setData(new KessaSeriesBarData(data, true));
        referencePlot.addCurve(copy);
        copy->setPen(curve->pen());
        referenceCurves.append(copy);

        auto *line = new QwtPlotCurve;
        line->setStyle(QwtPlotCurve::Lines);
        line->setPaintAttribute(QwtPlotCurve::FilterPoints, true);
        line->setData(new KessaSeriesBarData(data, true));
        plain.addCurve(line);
    }
    for (KessaPlot *p : {&plot, &plain, &referencePlot}) {
        p->applyAxisSettings();
        p->show();
    }
    QApplication::processEvents();

    QImage image(ImageSize, QImage::Format_ARGB32_Premultiplied);
    const KessaBenchTimer::Job ours = [&]() {
        plot.replot();
        plot.render(&image);
    };
    ours();

    // The polygons exactly as the bar curves draw them, placed where the canvas sits.
    QList<Polyline> polylines;
    QWidget *canvas = plot.canvas();
    const QRectF canvasRect = QRectF(canvas->contentsRect());
    const QwtScaleMap xMap = plot.canvasMap(QwtPlot::xBottom);
    const QwtScaleMap yMap = plot.canvasMap(QwtPlot::yLeft);
    int points = 0;
    for (int c = 0; c < barCurves.size(); ++c) {
        FNWQwtPlotHistogram *curve = barCurves.at(c);
        polylines.append(recorded(canvas, curve->pen(), [&](QPainter *painter) {
            curve->draw(painter, xMap, yMap, canvasRect);
        }));
        points += polylines.last().points.size();
        referenceCurves.at(c)->setOutline(polylines.last().points.translated(-canvas->pos()));
    }
    const QColor background = image.pixelColor(0, 0);
    // The least work that paints our pixels: the same plot, its curves' outlines
    // mapped beforehand and drawn with one drawPolyline each.
    const KessaBenchTimer::Job reference = [&]() {
        referencePlot.replot();
        referencePlot.render(&image);
    };
    const KessaBenchTimer::Job plainCurves = [&]() {
        plain.replot();
        plain.render(&image);
    };
    const KessaBenchTimer::Job polylinesAlone = [&]() { drawReference(image, polylines, background); };
    const KessaBenchTimer::Job clippedPolylines = [&]() { drawReference(image, polylines, background, true); };

    const QList<KessaBenchTimer::Figure> t =
        KessaBenchTimer(rounds).run({ours, reference, plainCurves, clippedPolylines, polylinesAlone});

    // Our image against the reference's, and what the reference's curves paint
    // over the same plot without them.
    ours();
    const QImage oursImage = image.copy();
    keep(oursImage, "plot-ours");
    reference();
    const QImage referenceImage = image.copy();
    keep(referenceImage, "plot-reference");
    const int differing = differingPixels(oursImage, referenceImage);
    for (RecordedHistogram *copy : qAsConst(referenceCurves))
        copy->setVisible(false);
    reference();
    const int curvePixels = differingPixels(referenceImage, image);
    for (RecordedHistogram *copy : qAsConst(referenceCurves))
        copy->setVisible(true);
    plainCurves();
    keep(image, "plot-plain");

    KessaBenchReport::heading(QStringLiteral("4. Linear measurement plot: replot of %1 bar curves of %2 bars "
                                             "into a %3 x %4 image (%5 polygon points)")
                                  .arg(Curves).arg(count).arg(ImageSize.width()).arg(ImageSize.height())
                                  .arg(points));
    KessaBenchReport::figure(QStringLiteral("ours: KessaPlot replot with FNWQwtPlotHistogram"), t.at(0));
    KessaBenchReport::figure(QStringLiteral("reference: the same plot, one drawPolyline a curve"), t.at(1));
    KessaBenchReport::figure(QStringLiteral("for reference: 10 plain curves, point filtering"), t.at(2));
    KessaBenchReport::figure(QStringLiteral("for reference: the polylines alone, image-sized clip"), t.at(3));
    KessaBenchReport::figure(QStringLiteral("for reference: the polylines alone, no clip"), t.at(4));
    KessaBenchReport::note(QStringLiteral("image: %1 pixels differ from the reference's; the reference's curves "
                                          "paint %2 pixels")
                               .arg(differing).arg(curvePixels));
    const bool met = KessaBenchReport::ratio(QStringLiteral("4 ours / reference"), t.at(0).median,
                                             t.at(1).median, kLinearGoal);
    KessaBenchReport::ratio(QStringLiteral("4 plain filtered curves / reference"), t.at(2).median, t.at(1).median,
                            0.0);
    KessaBenchReport::ratio(QStringLiteral("4 ours / clipped polylines alone"), t.at(0).median, t.at(3).median,
                            0.0);
    if (curvePixels == 0) {
        std::fprintf(stderr, "the reference's curves painted nothing\n");
        return false;
    }
    if (differing != 0) {
        std::fprintf(stderr, "our image and the reference's differ in %d pixels\n", differing);
        return false;
    }
    return met;
}

bool KessaBenchPlots::polar(int rounds)
{
    const int count = 400;
    KessaPolarPlot plot(nullptr, 10.0);
    plot.resize(ImageSize);
    plot.init();
    plot.setAzimuthScale(0, count);

    QList<FNWQwtPolarHistogram *> barCurves;
    QList<FNWPointToPolarSeriesDataAdapter *> adapters;
    QList<QSharedPointer<KessaBarData>> barData;
    static const Qt::GlobalColor colours[] = {Qt::red,     Qt::blue,     Qt::darkGreen, Qt::black,
                                              Qt::magenta, Qt::darkCyan, Qt::darkRed,   Qt::darkBlue,
                                              Qt::darkYellow, Qt::gray};
    for (int c = 0; c < Curves; ++c) {
        const QSharedPointer<KessaBarData> data = bars(count, c);
        barData.append(data);
        auto *curve = new FNWQwtPolarHistogram;
        curve->setStyle(static_cast<QwtPolarCurve::CurveStyle>(100));
        curve->setPen(QPen(colours[c], 1.0));
        auto *adapter = new FNWPointToPolarSeriesDataAdapter(new KessaSeriesBarData(data, false),
                                                             plot.getRadiusOffset());
        adapter->setZeroLevel(mean(*data));
        adapters.append(adapter);
        curve->setData(adapter);
        plot.addCurve(curve);
        barCurves.append(curve);
    }
    plot.show();
    QApplication::processEvents();

    QImage image(ImageSize, QImage::Format_ARGB32_Premultiplied);
    const KessaBenchTimer::Job ours = [&]() {
        plot.replot();
        plot.render(&image);
    };
    ours();
    const int oursPixels = drawnPixels(image);
    keep(image, "polar-ours");

    QList<Polyline> polylines;
    QWidget *canvas = plot.canvas();
    const QRectF canvasRect = QRectF(canvas->contentsRect());
    const QRectF rect = plot.plotRect(canvasRect);
    const double radius = 0.5 * rect.width();
    const QwtScaleMap azimuthMap = plot.scaleMap(QwtPolar::Azimuth, radius);
    const QwtScaleMap radialMap = plot.scaleMap(QwtPolar::Radius, radius);
    int points = 0;
    for (FNWQwtPolarHistogram *curve : qAsConst(barCurves)) {
        polylines.append(recorded(canvas, curve->pen(), [&](QPainter *painter) {
            curve->draw(painter, azimuthMap, radialMap, rect.center(), radius, canvasRect);
        }));
        points += polylines.last().points.size();
    }
    const QColor background = image.pixelColor(0, 0);

    // The grid and markers as the canvas draws them with the curves hidden,
    // placed where the canvas sits; recorded once the user's steps have set
    // their markers.
    CanvasCalls fixed;
    // The whole canvas's calls in the order it makes them: the markers lie over the curves.
    CanvasCalls whole;
    const KessaBenchTimer::Job reference = [&]() { drawPolarReference(image, whole, {}, background); };
    // What the plot costs around its curves: grid, labels, backgrounds.
    const KessaBenchTimer::Job withoutCurves = [&]() {
        for (FNWQwtPolarHistogram *curve : qAsConst(barCurves))
            curve->setVisible(false);
        plot.replot();
        plot.render(&image);
        for (FNWQwtPolarHistogram *curve : qAsConst(barCurves))
            curve->setVisible(true);
    };
    const KessaBenchTimer::Job fixedReference = [&]() { drawPolarReference(image, fixed, {}, background); };
    const KessaBenchTimer::Job curvesReference = [&]() { drawReference(image, polylines, background, true); };
    // The curves that do not reach farthest: an edit there leaves the radial
    // scale, which follows the farthest one, and with it the grid.
    double farthest = -std::numeric_limits<double>::infinity();
    for (const FNWPointToPolarSeriesDataAdapter *adapter : qAsConst(adapters))
        farthest = qMax(farthest, adapter->boundingRect().bottom());
    QList<int> movable;
    for (int c = 0; c < adapters.size(); ++c) {
        if (adapters.at(c)->boundingRect().bottom() < farthest)
            movable.append(c);
    }

    // The user's sequences. Markers are set by a click as the marker handler
    // does it; an edit changes one bar of a curve that does not set the radial
    // scale; a zoom step zooms in by 0.8 round a point off the pole.
    KessaPolarMarkerHandler markers(&plot);
    const auto editedBar = [&](int k) -> int & {
        return barData.at(movable.at(k % movable.size()))->data[(37 * k) % count].value;
    };
    const QList<PolarAction> actions = {
        {QStringLiteral("marker moves"),
         [&](int k) { markers.selectedLeft(QwtPointPolar(2.0 * M_PI * (k + 0.5) / kPolarSteps, 60.0)); },
         [&]() {}},
        {QStringLiteral("value edits"),
         [&](int k) {
             editedBar(k) += 3;
             plot.replot();
         },
         [&]() {
             for (int k = 0; k < kPolarSteps; ++k)
                 editedBar(k) -= 3;
         }},
        {QStringLiteral("zoom steps"),
         [&](int k) {
             plot.zoom(QwtPointPolar(0.3, 40.0), std::pow(0.8, k + 1));
             plot.replot();
         },
         [&]() { plot.zoom(QwtPointPolar(0.0, 0.0), 1.0); }},
    };
    // The store of the reference: the canvas's size and, over an opaque
    // background, the canvas store's format.
    QPixmap store = QPixmap::fromImage(QImage(canvas->size(), QImage::Format_RGB32), Qt::NoOpaqueDetection);
    const QPoint canvasPos = canvas->pos();
    QList<KessaBenchTimer::Job> sequenceJobs;
    // Each action's steps as the canvas drew them.
    QList<QList<CanvasCalls>> actionSteps;
    for (const PolarAction &action : actions) {
        QList<CanvasCalls> steps;
        QList<CanvasCalls> placedSteps;
        for (int k = 0; k < kPolarSteps; ++k) {
            action.step(k);
            steps.append(recordedCanvas(plot));
            placedSteps.append(placed(steps.last(), canvasPos));
        }
        actionSteps.append(steps);
        action.rewind();
        plot.replot();
        sequenceJobs.append([&plot, &image, action]() {
            for (int k = 0; k < kPolarSteps; ++k) {
                action.step(k);
                plot.render(&image);
            }
            action.rewind();
        });
        sequenceJobs.append([&image, &store, canvasPos, steps, background]() {
            for (const CanvasCalls &step : steps)
                drawPolarStoreReference(image, store, canvasPos, step, background);
        });
        sequenceJobs.append([&image, placedSteps, background]() {
            for (const CanvasCalls &step : placedSteps)
                drawPolarReference(image, step, {}, background);
        });
    }
    plot.replot();
    for (FNWQwtPolarHistogram *curve : qAsConst(barCurves))
        curve->setVisible(false);
    fixed = placed(recordedCanvas(plot), canvasPos);
    for (FNWQwtPolarHistogram *curve : qAsConst(barCurves))
        curve->setVisible(true);
    whole = placed(recordedCanvas(plot), canvasPos);

    QList<KessaBenchTimer::Job> jobs = {ours, reference, withoutCurves, fixedReference, curvesReference};
    jobs += sequenceJobs;
    const QList<KessaBenchTimer::Figure> t = KessaBenchTimer(rounds).run(jobs);

    // The replot's image against the reference's, and what the reference's
    // curves paint over its grid.
    ours();
    const QImage oursImage = image.copy();
    reference();
    const QImage referenceImage = image.copy();
    keep(referenceImage, "polar-reference");
    const int differing = differingPixels(oursImage, referenceImage);
    drawPolarReference(image, fixed, {}, background);
    const int curvePixels = differingPixels(referenceImage, image);

    // Every step's image of ours against the same step's reference; a step
    // whose reference paints nothing but the background fails as well.
    QList<int> stepsDiffering;
    QList<int> pixelsDiffering;
    int blankSteps = 0;
    for (int a = 0; a < actions.size(); ++a) {
        stepsDiffering.append(0);
        pixelsDiffering.append(0);
        for (int k = 0; k < kPolarSteps; ++k) {
            actions.at(a).step(k);
            plot.render(&image);
            const QImage step = image.copy();
            drawPolarStoreReference(image, store, canvasPos, actionSteps.at(a).at(k), background);
            const int n = differingPixels(step, image);
            stepsDiffering[a] += n != 0;
            pixelsDiffering[a] += n;
            blankSteps += drawnPixels(image) == 0;
            if (k == kPolarSteps - 1) {
                keep(step, qPrintable(QStringLiteral("polar-ours-%1").arg(a)));
                keep(image, qPrintable(QStringLiteral("polar-reference-%1").arg(a)));
            }
        }
        actions.at(a).rewind();
        plot.replot();
    }

    KessaBenchReport::heading(QStringLiteral("5. Polar measurement plot: replot of %1 polar bar curves of %2 bars "
                                             "into a %3 x %4 image (%5 polygon points, %6 calls of the grid and markers)")
                                  .arg(Curves).arg(count).arg(ImageSize.width()).arg(ImageSize.height())
                                  .arg(points).arg(fixed.items.size()));
    KessaBenchReport::figure(QStringLiteral("ours: KessaPolarPlot replot with FNWQwtPolarHistogram"), t.at(0));
    KessaBenchReport::figure(QStringLiteral("reference: the canvas's calls, bare QPainter, clipped"), t.at(1));
    KessaBenchReport::figure(QStringLiteral("fixed part, ours: the same replot, curves hidden"), t.at(2));
    KessaBenchReport::figure(QStringLiteral("fixed part, reference: grid and markers alone"), t.at(3));
    KessaBenchReport::figure(QStringLiteral("curves' part, reference: the clipped polylines"), t.at(4));
    KessaBenchReport::note(QStringLiteral("curves' part, ours (replot less curves hidden): %1 ms")
                               .arg(t.at(0).median - t.at(2).median, 0, 'f', 1));
    KessaBenchReport::note(QStringLiteral("image: %1 pixels differ from the reference's; the reference's curves "
                                          "paint %2 pixels")
                               .arg(differing).arg(curvePixels));
    KessaBenchReport::ratio(QStringLiteral("5 ours / reference"), t.at(0).median, t.at(1).median, 0.0);
    KessaBenchReport::ratio(QStringLiteral("5 fixed part: ours / reference"), t.at(2).median, t.at(3).median, 0.0);
    KessaBenchReport::ratio(QStringLiteral("5 curves' part: ours / reference"), t.at(0).median - t.at(2).median,
                            t.at(4).median, 0.0);

    KessaBenchReport::heading(QStringLiteral("5b. Polar user sequence: %1 steps of each kind on the same plot, each "
                                             "step a replot and a render, against the same step's canvas calls "
                                             "(grid, markers, curves) replayed with a bare painter into a store "
                                             "of the canvas's size and copied, as a double-buffered canvas "
                                             "draws; for reference, replayed straight into the image")
                                  .arg(kPolarSteps));
    bool actionsMet = true;
    double oursTotal = 0.0;
    double referenceTotal = 0.0;
    for (int a = 0; a < actions.size(); ++a) {
        const KessaBenchTimer::Figure &o = t.at(5 + 3 * a);
        const KessaBenchTimer::Figure &r = t.at(6 + 3 * a);
        const KessaBenchTimer::Figure &bare = t.at(7 + 3 * a);
        KessaBenchReport::figure(QStringLiteral("ours, %1").arg(actions.at(a).name), o);
        KessaBenchReport::figure(QStringLiteral("reference, %1").arg(actions.at(a).name), r);
        KessaBenchReport::figure(QStringLiteral("for reference, %1 without the store").arg(actions.at(a).name),
                                 bare);
        KessaBenchReport::note(QStringLiteral("%1: %2 ms a step; images: %3 of %4 steps differ from the "
                                              "reference's, in %5 pixels")
                                   .arg(actions.at(a).name)
                                   .arg(o.median / kPolarSteps, 0, 'f', 2)
                                   .arg(stepsDiffering.at(a))
                                   .arg(kPolarSteps)
                                   .arg(pixelsDiffering.at(a)));
        actionsMet = KessaBenchReport::ratio(QStringLiteral("5b %1: ours / reference").arg(actions.at(a).name),
                                             o.median, r.median, kPolarActionGoal)
            && actionsMet;
        KessaBenchReport::ratio(QStringLiteral("5b %1: ours / replay without the store").arg(actions.at(a).name),
                                o.median, bare.median, 0.0);
        oursTotal += o.median;
        referenceTotal += r.median;
    }
    KessaBenchReport::ratio(QStringLiteral("5b whole sequence: ours / reference"), oursTotal, referenceTotal, 0.0);
    if (oursPixels == 0 || curvePixels == 0 || blankSteps != 0) {
        std::fprintf(stderr, "an image stayed empty\n");
        return false;
    }
    const int pixels = differing + std::accumulate(pixelsDiffering.cbegin(), pixelsDiffering.cend(), 0);
    if (pixels != 0) {
        std::fprintf(stderr, "our images and the reference's differ in %d pixels\n", pixels);
        return false;
    }
    return actionsMet;
}
