#include "kessabenchdata.h"

#include "kessabenchpolylines.h"
#include "kessabenchreport.h"
#include "kessabenchtimer.h"
#include "kessasyntheticmeasurement.h"

#include "kessabardata.h"
#include "kessaclassicplotstyler.h"
#include "kessapcplotstyler.h"
#include "kessadataset.h"
#include "kessafile.h"
#include "kessameasurementprotobufreader.h"
#include "kessapcmeasurement.h"
#include "kessaplot.h"
#include "kessaplotmeasurement.h"
#include "kessashapedata.h"

#include "fnwplotzoomeradvanced.h"
#include "fnwqwtplothistogram.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QLoggingCategory>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include <qwt_clipper.h>
#include <qwt_painter.h>
#include <qwt_plot_canvas.h>
#include <qwt_scale_map.h>

namespace {

const int ShapeSamples = 100000;
const int ShapeBars = 24;
const QSize ImageSize(1600, 900);
const int kLineThickness = 1;
const int kShapeZooms = 20;
const int kShapePans = 20;
const int kShapeRotations = 10;
const int kShapeKinds = 3;

// The view's points drawn with the least work: those the view shows (found by
// a search, one on either side), mapped and clipped, then drawn either with
// one drawPolyline, or, in Qwt's pixels, rounded and without repeats as Qwt
// maps them on a raster painter and split as Qwt's painter splits a polyline.
class ViewPolyline : public QwtPlotCurve
{
public:
    ViewPolyline(const QPen &pen, bool qwtPixels)
        : m_qwtPixels(qwtPixels)
    {
        setPen(pen);
    }

    void setPoints(const QVector<QPointF> &points)
    {
        m_points = points;
        setSamples(points); // for the plot's auto-scale and legend alike
    }

protected:
    void drawSeries(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                    const QRectF &canvasRect, int, int) const override
    {
        painter->setPen(pen());
        if (m_qwtPixels)
            drawAsQwt(painter, xMap, yMap, canvasRect);
        else
            drawOnePolyline(painter, xMap, yMap, canvasRect);
    }

private:
    // The points from one before the interval's first to one after its last.
    std::pair<QVector<QPointF>::const_iterator, QVector<QPointF>::const_iterator> range(double a, double b) const
    {
        const auto byX = [](const QPointF &p, double x) { return p.x() < x; };
        auto first = std::lower_bound(m_points.cbegin(), m_points.cend(), qMin(a, b), byX);
        auto last = std::lower_bound(first, m_points.cend(), qMax(a, b), byX);
        if (first != m_points.cbegin())
            --first;
        if (last != m_points.cend())
            ++last;
        return {first, last};
    }

    void drawOnePolyline(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                         const QRectF &canvasRect) const
    {
        const auto [first, last] = range(xMap.invTransform(canvasRect.left()), xMap.invTransform(canvasRect.right()));
        QPolygonF polyline(int(last - first));
        QPointF *out = polyline.data();
        for (auto p = first; p != last; ++p)
            *out++ = QPointF(xMap.transform(p->x()), yMap.transform(p->y()));
        painter->drawPolyline(QwtClipper::clipPolygonF(canvasRect.adjusted(-1, -1, 1, 1), polyline, false));
    }

    void drawAsQwt(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                   const QRectF &canvasRect) const
    {
        // The clip of QwtPlotCurve::drawLines; a point within half a pixel
        // beyond it may round onto its edge.
        const qreal pw = qMax(qreal(1.0), painter->pen().widthF());
        const QRectF clip = canvasRect.adjusted(-pw, -pw, pw, pw);
        const auto [first, last] = range(xMap.invTransform(clip.left() - 1.0), xMap.invTransform(clip.right() + 1.0));
        QPolygonF polyline(int(last - first));
        QPointF *out = polyline.data();
        int n = 0;
        for (auto p = first; p != last; ++p) {
            const QPointF point(qRound(xMap.transform(p->x())), qRound(yMap.transform(p->y())));
            if (n == 0 || out[n - 1] != point)
                out[n++] = point;
        }
        polyline.resize(n);
        QwtPainter::drawPolyline(painter, QwtClipper::clipPolygonF(clip, polyline, false));
    }

    QVector<QPointF> m_points;
    const bool m_qwtPixels;
};

// The same listing a data set makes, sorted by QDir itself.
QFileInfoList listAlike(const QString &folder)
{
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.kes"), QStringLiteral("*.tvr")});
    dir.setFilter(QDir::Files | QDir::Readable | QDir::Writable | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Time | QDir::IgnoreCase);
    return dir.entryInfoList();
}

// Bars spread evenly over all samples, as a box recording of a 24-bar commutator.
QSharedPointer<KessaPCMeasurement> shapeCommutator(int samples)
{
    auto m = QSharedPointer<KessaPCMeasurement>::create(
        KessaSyntheticMeasurement::commutator(ShapeBars, samples, 11u));
    auto &bars = m->getBarData()->data;
    const int pitch = samples / bars.size();
    for (int i = 0; i < bars.size(); ++i) {
        bars[i].position = unsigned(i * pitch);
        bars[i].width = unsigned(pitch - 60);
        bars[i].gapWidth = 50;
    }
    return m;
}

} // namespace

bool KessaBenchData::run(const QString &workFolder, int files, int rounds)
{
    // The data set narrates every file at debug level; the bench prints no debug output.
    QLoggingCategory::setFilterRules(QStringLiteral("kessa.pc.debug=false"));
    const QString folder = QDir(workFolder).filePath(QStringLiteral("dataset"));
    QDir(folder).removeRecursively();
    const QStringList paths = KessaSyntheticMeasurement::writeFolder(folder, files, ShapeSamples);
    if (paths.size() != files) {
        std::fprintf(stderr, "writing the inputs failed\n");
        return false;
    }
    const bool loaded = loading(folder, paths, rounds);
    const bool replotted = shapeReplot(rounds);
    return shape(rounds) && replotted && loaded;
}

bool KessaBenchData::loading(const QString &folder, const QStringList &paths, int rounds)
{
    int loadedCount = 0;
    const KessaBenchTimer::Job ours = [&]() {
        KessaDataSet set(folder);
        loadedCount = set.getMeasurementCount();
    };
    const KessaBenchTimer::Job reader = [&]() {
        KessaMeasurementProtoBufReader r(QStringLiteral("placeholder"));
        QList<QSharedPointer<KessaFile>> held;
        for (const QString &path : paths) {
            r.setFilepath(path);
            held.append(r.readMeasurementFile());
        }
    };
    KessaDataSet set(folder);
    int listed = 0;
    const KessaBenchTimer::Job reload = [&]() { set.reload(); };
    const KessaBenchTimer::Job listing = [&]() { listed = listAlike(folder).size(); };
    const QList<KessaBenchTimer::Figure> t = KessaBenchTimer(rounds).run({ours, reader, reload, listing});

    KessaBenchReport::heading(QStringLiteral("6. Data set: %1 files of the reading case").arg(paths.size()));
    KessaBenchReport::figure(QStringLiteral("ours: KessaDataSet loading the folder"), t.at(0));
    KessaBenchReport::figure(QStringLiteral("reference: the reader in a loop, keeping every file"), t.at(1));
    KessaBenchReport::figure(QStringLiteral("ours: reload of the unchanged folder"), t.at(2));
    KessaBenchReport::figure(QStringLiteral("reference: listing the folder alike, sorted by QDir"), t.at(3));
    const bool loadMet = KessaBenchReport::ratio(QStringLiteral("6a data set / reader loop"), t.at(0).median, t.at(1).median, 1.1);
    const bool reloadMet = KessaBenchReport::ratio(QStringLiteral("6b reload / listing"), t.at(2).median, t.at(3).median, 2.0);
    if (loadedCount != paths.size() || listed != paths.size()) {
        std::fprintf(stderr, "the data set missed files\n");
        return false;
    }
    return loadMet && reloadMet;
}

bool KessaBenchData::shape(int rounds)
{
    bool met = true;
    for (int samples : {ShapeSamples, 10 * ShapeSamples})
        met &= shapeSequence(samples, rounds);
    return met;
}

bool KessaBenchData::shapeSequence(int samples, int rounds)
{
    // Sides of the comparison: ours is the plotted measurement; the references
    // draw the view's points as one polyline, or in Qwt's pixels with the least
    // work; plain is Qwt's own curve.
    enum Side { Ours, OnePolyline, QwtView, Plain, Sides };
    // The program's styler: the pen of the settings' line thickness.
    KessaPCPlotStyler stylers[Sides];
    std::unique_ptr<KessaPlot> plots[Sides];
    for (int s = 0; s < Sides; ++s) {
        plots[s] = std::make_unique<KessaPlot>(&stylers[s], nullptr);
        plots[s]->resize(ImageSize);
        plots[s]->init();
    }
    auto plotted = QSharedPointer<KessaPlotMeasurement>::create(shapeCommutator(samples));
    plotted->setPlotMode(KessaPlotMeasurement::ShapeMode);
    // The program's pen at the default line thickness of the settings.
    plotted->setLineThickness(kLineThickness);
    plotted->addToPlot(plots[Ours].get(), true);
    const auto ourCurve = [&]() { return static_cast<FNWQwtPlotHistogram *>(plots[Ours]->getCurves().first()); };
    const auto pointsOf = [](const QwtPlotCurve *curve) {
        QVector<QPointF> points(int(curve->dataSize()));
        for (int i = 0; i < points.size(); ++i)
            points[i] = curve->sample(size_t(i));
        return points;
    };

    // The points after each rotation, read from our curve beforehand, so that
    // the other sides show the same.
    QList<QVector<QPointF>> rotated{pointsOf(ourCurve())};
    for (int r = 1; r <= kShapeRotations; ++r) {
        plotted->rotate(1);
        rotated.append(pointsOf(ourCurve()));
    }
    plotted->setRotationOffset(0);
    const QPen pen = ourCurve()->pen();

    ViewPolyline *views[] = {new ViewPolyline(pen, false), new ViewPolyline(pen, true)};
    for (int v = 0; v < 2; ++v) {
        views[v]->setPoints(rotated.first());
        plots[OnePolyline + v]->addCurve(views[v]);
    }
    auto *plain = new QwtPlotCurve;
    plain->setStyle(QwtPlotCurve::Lines);
    plain->setPen(pen);
    plain->setSamples(rotated.first());
    plots[Plain]->addCurve(plain);
    for (auto &plot : plots) {
        plot->applyAxisSettings();
        plot->show();
    }
    QApplication::processEvents();
    const QRectF whole(plots[Ours]->axisInterval(QwtPlot::xBottom).minValue(),
                       plots[Ours]->axisInterval(QwtPlot::yLeft).minValue(),
                       plots[Ours]->axisInterval(QwtPlot::xBottom).width(),
                       plots[Ours]->axisInterval(QwtPlot::yLeft).width());

    // The user's sequence: zooms in about the centre, pans to the right by a
    // quarter of the width, rotations by one bar; each step one action, one
    // replot and one render. Returns each kind's milliseconds.
    QImage image(ImageSize, QImage::Format_ARGB32_Premultiplied);
    // Where set, each step's image is kept as a checksum of its pixels.
    QList<QByteArray> *stepImages = nullptr;
    const auto sequence = [&](int side) {
        KessaPlot *plot = plots[side].get();
        // Back to the start, untimed.
        if (side == Ours && plotted->getRotationOffset() != 0)
            plotted->setRotationOffset(0);
        for (ViewPolyline *view : views)
            view->setPoints(rotated.first());
        plain->setSamples(rotated.first());
        plot->zoomer->zoom(0);
        plot->zoomer->setZoomBase(whole);
        plot->replot();
        plot->render(&image);

        double kinds[kShapeKinds] = {};
        QRectF view = whole;
        const auto step = [&](int kind, const std::function<void()> &action) {
            kinds[kind] += KessaBenchTimer::milliseconds([&]() {
                action();
                plot->render(&image);
            });
            if (stepImages)
                stepImages->append(QCryptographicHash::hash(
                    QByteArray::fromRawData(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes())),
                    QCryptographicHash::Md5));
        };
        for (int i = 0; i < kShapeZooms; ++i) {
            const QPointF centre = view.center();
            view.setWidth(view.width() * 0.8);
            view.moveCenter(centre);
            step(0, [&]() { plot->zoomer->zoom(view); });
        }
        for (int i = 0; i < kShapePans; ++i) {
            view.translate(view.width() / 4.0, 0.0);
            step(1, [&]() { plot->zoomer->zoom(view); });
        }
        for (int r = 1; r <= kShapeRotations; ++r) {
            step(2, [&]() {
                if (side == Ours) {
                    plotted->rotate(1);
                } else {
                    if (side == Plain)
                        plain->setSamples(rotated.at(r));
                    else
                        views[side - OnePolyline]->setPoints(rotated.at(r));
                    plot->replot();
                }
            });
        }
        return QList<double>{kinds[0], kinds[1], kinds[2], kinds[0] + kinds[1] + kinds[2]};
    };

    // Rounds in turns, as KessaBenchTimer runs them; one untimed turn first.
    QList<double> times[Sides][kShapeKinds + 1];
    for (int round = -1; round < rounds; ++round) {
        for (int side = 0; side < Sides; ++side) {
            const QList<double> kinds = sequence(side);
            for (int k = 0; round >= 0 && k <= kShapeKinds; ++k)
                times[side][k].append(kinds.at(k));
        }
    }
    // Which sides paint our pixels: the steps whose image differs from ours.
    QList<QByteArray> steps[Sides];
    int differing[Sides] = {};
    for (int side = 0; side < Sides; ++side) {
        stepImages = &steps[side];
        sequence(side);
        for (int i = 0; i < steps[side].size(); ++i)
            differing[side] += steps[side].at(i) != steps[Ours].value(i);
    }
    stepImages = nullptr;
    // Proof that the curve was drawn: pixels of its colour in our last image.
    sequence(Ours);
    int oursPixels = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            oursPixels += image.pixelColor(x, y) == pen.color();
    }
    KessaBenchReport::note(QStringLiteral("pen width %1").arg(pen.widthF()));
    const size_t points = ourCurve()->dataSize();
    plotted->removeFromPlot(plots[Ours].get());

    KessaBenchReport::heading(QStringLiteral("6c. Shape mode as the user moves it: %1-bar commutator, %2 samples "
                                             "(%3 points), %4 zooms in (x0.8), %5 pans (a quarter), %6 rotations "
                                             "(one bar), each one replot and render into %7 x %8")
                                  .arg(ShapeBars).arg(samples).arg(points).arg(kShapeZooms).arg(kShapePans)
                                  .arg(kShapeRotations).arg(ImageSize.width()).arg(ImageSize.height()));
    const QStringList kinds{QStringLiteral("zooms"), QStringLiteral("pans"), QStringLiteral("rotations"),
                            QStringLiteral("whole sequence")};
    const auto figure = [](const QList<double> &t) {
        return KessaBenchTimer::Figure{KessaBenchTimer::median(t), *std::min_element(t.begin(), t.end()),
                                       *std::max_element(t.begin(), t.end()), t};
    };
    const int stepCount = kShapeZooms + kShapePans + kShapeRotations;
    KessaBenchReport::note(QStringLiteral("steps whose image differs from ours: one drawPolyline %1, Qwt's pixels "
                                          "%2, plain curve %3 (of %4)")
                               .arg(differing[OnePolyline]).arg(differing[QwtView]).arg(differing[Plain])
                               .arg(stepCount));
    bool met = true;
    for (int k = 0; k <= kShapeKinds; ++k) {
        const KessaBenchTimer::Figure ours = figure(times[Ours][k]);
        const KessaBenchTimer::Figure polyline = figure(times[OnePolyline][k]);
        const KessaBenchTimer::Figure qwtView = figure(times[QwtView][k]);
        const KessaBenchTimer::Figure plainFigure = figure(times[Plain][k]);
        KessaBenchReport::figure(QStringLiteral("%1, ours: the plotted measurement").arg(kinds.at(k)), ours);
        KessaBenchReport::figure(QStringLiteral("%1, for reference: the view's points, one drawPolyline")
                                     .arg(kinds.at(k)),
                                 polyline);
        KessaBenchReport::figure(QStringLiteral("%1, reference: the view's points in Qwt's pixels").arg(kinds.at(k)),
                                 qwtView);
        KessaBenchReport::figure(QStringLiteral("%1, for reference: a plain curve").arg(kinds.at(k)), plainFigure);
        // The pens the column filling draws are judged against the view drawn
        // in Qwt's pixels with the least work, the others against Qwt's curve
        // only, more loosely over the whole. The one drawPolyline paints other
        // pixels (the steps above), so it is printed only.
        const bool filled = pen.widthF() == 0.0 || pen.widthF() == 1.0;
        const double plainGoal = filled ? 0.5 : (k == kShapeKinds ? 0.7 : 1.0);
        const QString label = QStringLiteral("6c %1 %2").arg(points).arg(kinds.at(k));
        met &= KessaBenchReport::ratio(label + QStringLiteral(": ours / Qwt's pixels"), ours.median, qwtView.median,
                                       filled ? 1.0 : 0.0);
        KessaBenchReport::ratio(label + QStringLiteral(": ours / one polyline"), ours.median, polyline.median, 0.0);
        met &= KessaBenchReport::ratio(label + QStringLiteral(": ours / plain curve"), ours.median,
                                       plainFigure.median, plainGoal);
    }
    if (oursPixels == 0) {
        std::fprintf(stderr, "an image stayed empty\n");
        return false;
    }
    if (differing[QwtView] != 0 || differing[Plain] != 0) {
        std::fprintf(stderr, "ours and Qwt's pixels differ\n");
        return false;
    }
    return met;
}

bool KessaBenchData::shapeReplot(int rounds)
{
    KessaClassicPlotStyler styler;
    KessaPlot plot(&styler, nullptr);
    plot.resize(ImageSize);
    plot.init();
    auto plotted = QSharedPointer<KessaPlotMeasurement>::create(shapeCommutator(ShapeSamples));
    plotted->setPlotMode(KessaPlotMeasurement::ShapeMode);
    plotted->setLineThickness(kLineThickness);
    plotted->addToPlot(&plot, true);
    plot.show();
    QApplication::processEvents();

    QImage image(ImageSize, QImage::Format_ARGB32_Premultiplied);
    const KessaBenchTimer::Job ours = [&]() {
        plot.replot();
        plot.render(&image);
    };
    ours();
    auto *curve = static_cast<FNWQwtPlotHistogram *>(plot.getCurves().first());
    QWidget *canvas = plot.canvas();
    const QRectF canvasRect = QRectF(canvas->contentsRect());
    const QwtScaleMap xMap = plot.canvasMap(QwtPlot::xBottom);
    const QwtScaleMap yMap = plot.canvasMap(QwtPlot::yLeft);
    const QList<Polyline> polylines{recorded(canvas, curve->pen(), [&](QPainter *painter) {
        curve->draw(painter, xMap, yMap, canvasRect);
    })};
    const QColor background = image.pixelColor(0, 0);
    const KessaBenchTimer::Job reference = [&]() { drawReference(image, polylines, background, true); };

    // A zoom or pan: the x scale moves by a hair every round, so the curve maps
    // its points anew each time instead of drawing the polyline it kept.
    const QwtInterval x = plot.axisInterval(QwtPlot::xBottom);
    const double hair = x.width() * 1e-9;
    int moves = 0;
    const KessaBenchTimer::Job moved = [&]() {
        const double shift = (++moves % 2) * hair;
        plot.setAxisScale(QwtPlot::xBottom, x.minValue() + shift, x.maxValue() + shift);
        plot.replot();
        plot.render(&image);
    };

    // The same points through a plain curve over a point array: what Qwt's
    // replot costs without our series.
    KessaClassicPlotStyler plainStyler;
    KessaPlot plain(&plainStyler, nullptr);
    plain.resize(ImageSize);
    plain.init();
    QVector<QPointF> samples;
    for (size_t i = 0; i < curve->dataSize(); ++i)
        samples.append(curve->sample(i));
    auto *line = new QwtPlotCurve;
    line->setStyle(QwtPlotCurve::Lines);
    line->setSamples(samples);
    plain.addCurve(line);
    plain.applyAxisSettings();
    plain.show();
    QApplication::processEvents();
    const KessaBenchTimer::Job plainCurve = [&]() {
        plain.replot();
        plain.render(&image);
    };
    const QList<KessaBenchTimer::Figure> t = KessaBenchTimer(rounds).run({ours, reference, plainCurve, moved});
    const size_t points = curve->dataSize();
    plotted->removeFromPlot(&plot);

    KessaBenchReport::heading(QStringLiteral("6d. Shape-mode replot of a %1-bar commutator with %2 samples "
                                             "(%3 points) into a %4 x %5 image")
                                  .arg(ShapeBars).arg(ShapeSamples).arg(points)
                                  .arg(ImageSize.width()).arg(ImageSize.height()));
    KessaBenchReport::figure(QStringLiteral("ours: KessaPlot replot of the plotted measurement"), t.at(0));
    KessaBenchReport::figure(QStringLiteral("reference: one drawPolyline of the same points"), t.at(1));
    KessaBenchReport::figure(QStringLiteral("for reference: a plain curve over the same point array"), t.at(2));
    KessaBenchReport::figure(QStringLiteral("ours: the replot after each move of the x scale"), t.at(3));
    // Printed only: no user waits for a view that did not move.
    KessaBenchReport::ratio(QStringLiteral("6d unchanged view: ours / polylines"), t.at(0).median, t.at(1).median, 0.0);
    KessaBenchReport::ratio(QStringLiteral("6d moved by a billionth: ours / polylines"), t.at(3).median,
                            t.at(1).median, 0.0);
    KessaBenchReport::ratio(QStringLiteral("6d plain curve / polylines"), t.at(2).median, t.at(1).median, 0.0);
    return true;
}
