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
#include <functional>
#include <cstdio>
#include <limits>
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

int differingPixels(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    }
    return n;
}

// What a recorded drawing call costs when made with bare QPainter calls.
void replay(QPainter &painter, const RecordedPaint &item)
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
    case RecordedPaint::Image: break;
    }
}

// The grid (circles, radial lines, scale texts) as bare QPainter calls, then
// the curves' polylines, all under an image-sized clip as in the plot.
void drawPolarReference(QImage &image, const QList<RecordedPaint> &fixed, const QList<Polyline> &polylines,
                        const QColor &background)
{
    image.fill(background);
    QPainter painter(&image);
    painter.setClipRect(image.rect());
    for (const RecordedPaint &item : fixed)
        replay(painter, item);
    painter.setBrush(Qt::NoBrush);
    for (const Polyline &p : polylines) {
        painter.setPen(p.pen);
        painter.drawPolyline(p.points);
    }
}

// The canvas as the plot draws it (grid, markers, curves), in the canvas's
// own coordinates.
QList<RecordedPaint> recordedCanvas(QwtPolarPlot &plot)
{
    QWidget *canvas = plot.canvas();
    RecordingPaintDevice recorder(canvas->size());
    {
        QPainter painter(&recorder);
        plot.drawCanvas(&painter, QRectF(canvas->contentsRect()));
    }
    return recorder.items();
}

// The same calls placed where the canvas sits in the plot.
QList<RecordedPaint> placed(QList<RecordedPaint> items, const QPoint &offset)
{
    for (RecordedPaint &item : items) {
        item.points.translate(offset);
        item.rect.translate(offset);
    }
    return items;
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
                             const QList<RecordedPaint> &calls, const QColor &background)
{
    int first = 0;
    if (!calls.isEmpty() && coversStore(calls.first(), store.size())) {
        store.fill(calls.first().brush.color());
        first = 1;
    } else {
        store.fill(background);
    }
    {
        QPainter painter(&store);
        painter.setClipRect(store.rect());
        for (int i = first; i < calls.size(); ++i)
            replay(painter, calls.at(i));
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

    QList<FNWQwtPlotHistogram *> barCurves;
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

        auto *line = new QwtPlotCurve;
        line->setStyle(QwtPlotCurve::Lines);
        line->setPaintAttribute(QwtPlotCurve::FilterPoints, true);
        line->setData(new KessaSeriesBarData(data, true));
        plain.addCurve(line);
    }
    plot.applyAxisSettings();
    plain.applyAxisSettings();
    plot.show();
    plain.show();
    QApplication::processEvents();

    QImage image(ImageSize, QImage::Format_ARGB32_Premultiplied);
    const KessaBenchTimer::Job ours = [&]() {
        plot.replot();
        plot.render(&image);
    };
    ours();
    const int oursPixels = drawnPixels(image);
    keep(image, "plot-ours");

    // The polygons exactly as the bar curves draw them, placed where the canvas sits.
    QList<Polyline> polylines;
    QWidget *canvas = plot.canvas();
    const QRectF canvasRect = QRectF(canvas->contentsRect());
    const QwtScaleMap xMap = plot.canvasMap(QwtPlot::xBottom);
    const QwtScaleMap yMap = plot.canvasMap(QwtPlot::yLeft);
    int points = 0;
    for (FNWQwtPlotHistogram *curve : qAsConst(barCurves)) {
        polylines.append(recorded(canvas, curve->pen(), [&](QPainter *painter) {
            curve->draw(painter, xMap, yMap, canvasRect);
        }));
        points += polylines.last().points.size();
    }
    const QColor background = image.pixelColor(0, 0);
    const KessaBenchTimer::Job reference = [&]() { drawReference(image, polylines, background); };
    const KessaBenchTimer::Job plainCurves = [&]() {
        plain.replot();
        plain.render(&image);
    };
    plainCurves();
    keep(image, "plot-plain");
    const KessaBenchTimer::Job clippedReference = [&]() {
        drawReference(image, polylines, background, true);
    };

    const QList<KessaBenchTimer::Figure> t = KessaBenchTimer(rounds).run({ours, reference, plainCurves, clippedReference});
    drawReference(image, polylines, background, true);
    const int referencePixels = drawnPixels(image);
    keep(image, "plot-reference");

    KessaBenchReport::heading(QStringLiteral("4. Linear measurement plot: replot of %1 bar curves of %2 bars "
                                             "into a %3 x %4 image (%5 polygon points)")
                                  .arg(Curves).arg(count).arg(ImageSize.width()).arg(ImageSize.height())
                                  .arg(points));
    KessaBenchReport::figure(QStringLiteral("ours: KessaPlot replot with FNWQwtPlotHistogram"), t.at(0));
    KessaBenchReport::figure(QStringLiteral("reference: the polylines, image-sized clip, same pens"), t.at(3));
    KessaBenchReport::figure(QStringLiteral("for reference: the polylines without a clip"), t.at(1));
    KessaBenchReport::figure(QStringLiteral("for reference: 10 plain curves, point filtering"), t.at(2));
    const bool met = KessaBenchReport::ratio(QStringLiteral("4 ours / clipped polylines"), t.at(0).median,
                                             t.at(3).median, kLinearGoal);
    KessaBenchReport::ratio(QStringLiteral("4 ours / unclipped polylines"), t.at(0).median, t.at(1).median, 0.0);
    KessaBenchReport::ratio(QStringLiteral("4 plain filtered curves / clipped"), t.at(2).median, t.at(3).median, 0.0);
    if (oursPixels == 0 || referencePixels == 0) {
        std::fprintf(stderr, "an image stayed empty\n");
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

    // The grid as the canvas draws it with the curves hidden, placed where the canvas sits.
    QList<RecordedPaint> fixed;
    {
        for (FNWQwtPolarHistogram *curve : qAsConst(barCurves))
            curve->setVisible(false);
        RecordingPaintDevice recorder(canvas->size());
        {
            QPainter painter(&recorder);
            plot.drawCanvas(&painter, canvasRect);
        }
        for (FNWQwtPolarHistogram *curve : qAsConst(barCurves))
            curve->setVisible(true);
        fixed = placed(recorder.items(), canvas->pos());
    }
    const KessaBenchTimer::Job reference = [&]() { drawPolarReference(image, fixed, polylines, background); };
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
    for (const PolarAction &action : actions) {
        QList<QList<RecordedPaint>> steps;
        QList<QList<RecordedPaint>> placedSteps;
        for (int k = 0; k < kPolarSteps; ++k) {
            action.step(k);
            steps.append(recordedCanvas(plot));
            placedSteps.append(placed(steps.last(), canvasPos));
        }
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
            for (const QList<RecordedPaint> &step : steps)
                drawPolarStoreReference(image, store, canvasPos, step, background);
        });
        sequenceJobs.append([&image, placedSteps, background]() {
            for (const QList<RecordedPaint> &step : placedSteps)
                drawPolarReference(image, step, {}, background);
        });
    }
    plot.replot();

    QList<KessaBenchTimer::Job> jobs = {ours, reference, withoutCurves, fixedReference, curvesReference};
    jobs += sequenceJobs;
    const QList<KessaBenchTimer::Figure> t = KessaBenchTimer(rounds).run(jobs);
    drawPolarReference(image, fixed, polylines, background);
    const int referencePixels = drawnPixels(image);
    keep(image, "polar-reference");

    KessaBenchReport::heading(QStringLiteral("5. Polar measurement plot: replot of %1 polar bar curves of %2 bars "
                                             "into a %3 x %4 image (%5 polygon points, %6 grid calls)")
                                  .arg(Curves).arg(count).arg(ImageSize.width()).arg(ImageSize.height())
                                  .arg(points).arg(fixed.size()));
    KessaBenchReport::figure(QStringLiteral("ours: KessaPolarPlot replot with FNWQwtPolarHistogram"), t.at(0));
    KessaBenchReport::figure(QStringLiteral("reference: grid and polylines, bare QPainter, clipped"), t.at(1));
    KessaBenchReport::figure(QStringLiteral("fixed part, ours: the same replot, curves hidden"), t.at(2));
    KessaBenchReport::figure(QStringLiteral("fixed part, reference: the grid alone"), t.at(3));
    KessaBenchReport::figure(QStringLiteral("curves' part, reference: the clipped polylines"), t.at(4));
    KessaBenchReport::note(QStringLiteral("curves' part, ours (replot less curves hidden): %1 ms")
                               .arg(t.at(0).median - t.at(2).median, 0, 'f', 1));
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
        // The last step's image on both sides: the reference paints what the plot paints.
        sequenceJobs.at(3 * a)();
        const QImage last = image;
        sequenceJobs.at(3 * a + 1)();
        const int differing = differingPixels(last, image);
        KessaBenchReport::figure(QStringLiteral("ours, %1").arg(actions.at(a).name), o);
        KessaBenchReport::figure(QStringLiteral("reference, %1").arg(actions.at(a).name), r);
        KessaBenchReport::figure(QStringLiteral("for reference, %1 without the store").arg(actions.at(a).name),
                                 bare);
        KessaBenchReport::note(QStringLiteral("%1: %2 ms a step; the last step's image: %3 pixels differ")
                                   .arg(actions.at(a).name)
                                   .arg(o.median / kPolarSteps, 0, 'f', 2)
                                   .arg(differing));
        actionsMet = KessaBenchReport::ratio(QStringLiteral("5b %1: ours / reference").arg(actions.at(a).name),
                                             o.median, r.median, kPolarActionGoal)
            && actionsMet;
        KessaBenchReport::ratio(QStringLiteral("5b %1: ours / replay without the store").arg(actions.at(a).name),
                                o.median, bare.median, 0.0);
        oursTotal += o.median;
        referenceTotal += r.median;
    }
    KessaBenchReport::ratio(QStringLiteral("5b whole sequence: ours / reference"), oursTotal, referenceTotal, 0.0);
    if (oursPixels == 0 || referencePixels == 0) {
        std::fprintf(stderr, "an image stayed empty\n");
        return false;
    }
    return actionsMet;
}
