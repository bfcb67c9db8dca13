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
#include <QDir>
#include <QImage>
#include <QLoggingCategory>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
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

// QwtPainter's pieces: seven points, each starting at the last point of the one before.
constexpr int kPieceStep = 6;

// Whether the cosmetic stroker leaves out the last pixel of a piece whose points
// all lie in one pixel column: where that point is the piece's strict top,
// reached by an upward step of one pixel after an upward step, or of two after
// a downward one.
bool dropsLastPixel(const QPointF *piece, int count)
{
    if (count < 3)
        return false;
    const double last = piece[count - 1].y();
    for (int i = 0; i < count - 1; ++i) {
        if (piece[i].y() <= last)
            return false;
    }
    const double step = piece[count - 2].y() - last;
    const bool upBefore = piece[count - 2].y() < piece[count - 3].y();
    return (step == 1.0 && upBefore) || (step == 2.0 && !upBefore);
}

// The view's points drawn with the least work: those the view shows (found by
// a search, one on either side), mapped and clipped, then drawn either with
// one drawPolyline, or, in Qwt's pixels, rounded and without repeats as Qwt
// maps them on a raster painter and split as Qwt's painter splits a polyline:
// every piece stroked, or each run of pieces in one pixel column filled with
// one fillRect and only the other pieces stroked.
class ViewPolyline : public QwtPlotCurve
{
public:
    enum Drawing { OnePolyline, QwtPieces, FilledColumns };

    ViewPolyline(const QPen &pen, Drawing drawing)
        : m_drawing(drawing)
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
        if (m_drawing == OnePolyline)
            drawOnePolyline(painter, xMap, yMap, canvasRect);
        else
            drawAsQwt(painter, xMap, yMap, canvasRect);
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
        // One buffer for every draw, as the curve keeps its map.
        QPolygonF &polyline = m_buffer;
        polyline.resize(int(last - first));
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
        QPolygonF &polyline = m_buffer;
        polyline.resize(int(last - first));
        QPointF *out = polyline.data();
        int n = 0;
        for (auto p = first; p != last; ++p) {
            const QPointF point(qRound(xMap.transform(p->x())), qRound(yMap.transform(p->y())));
            if (n == 0 || out[n - 1] != point)
                out[n++] = point;
        }
        polyline.resize(n);
        const double width = painter->pen().widthF();
        if (m_drawing == FilledColumns && (width == 0.0 || width == 1.0))
            drawColumns(painter, clippedEnds(polyline, clip));
        else
            QwtPainter::drawPolyline(painter, QwtClipper::clipPolygonF(clip, polyline, false));
    }

    // What Qwt's clipper gives, where only the points before the first one
    // inside and after the last one go through it, the rest lying inside.
    static QPolygonF clippedEnds(const QPolygonF &polyline, const QRectF &clip)
    {
        const auto inside = [&](const QPointF &p) {
            return p.x() > clip.left() && p.x() < clip.right() && p.y() > clip.top() && p.y() < clip.bottom();
        };
        const int n = polyline.size();
        int first = 0;
        while (first < n && !inside(polyline.at(first)))
            ++first;
        int last = n - 1;
        while (last > first && !inside(polyline.at(last)))
            --last;
        for (int i = first + 1; i < last; ++i) {
            if (!inside(polyline.at(i)))
                return QwtClipper::clipPolygonF(clip, polyline, false);
        }
        if (first >= last)
            return QwtClipper::clipPolygonF(clip, polyline, false);
        QPolygonF result = QwtClipper::clipPolygonF(clip, polyline.mid(0, first + 1), false);
        result += polyline.mid(first + 1, last - first - 1);
        result += QwtClipper::clipPolygonF(clip, polyline.mid(last), false);
        return result;
    }

    // Qwt's split polyline: a run of pieces that lie in one pixel column, away
    // from the device's and the clip's edges (where the stroker clips and the
    // clipper repeats points), is one fillRect; every other piece is stroked.
    static void drawColumns(QPainter *painter, const QPolygonF &polyline)
    {
        const QPaintDevice *device = painter->device();
        QRect area(0, 0, device->width(), device->height());
        const QPoint offset(int(painter->deviceTransform().dx()), int(painter->deviceTransform().dy()));
        if (painter->hasClipping())
            area &= painter->clipBoundingRect().toAlignedRect().translated(offset);
        area = area.adjusted(1, 1, -1, -1).translated(-offset);
        const QColor colour = painter->pen().color();
        const QPointF *points = polyline.constData();
        const int n = polyline.size();
        QRect run;
        bool running = false;
        for (int i = 0; i < n; i += kPieceStep) {
            const QPointF *piece = points + i;
            const int count = qMin(kPieceStep + 1, n - i);
            const double x = piece[0].x();
            bool column = count > 1 && x >= area.left() && x <= area.right() && std::floor(x) == x;
            double high = piece[0].y();
            double low = high;
            for (int k = 0; column && k < count; ++k) {
                const double y = piece[k].y();
                column = piece[k].x() == x && y >= area.top() && y <= area.bottom() && std::floor(y) == y
                    && (k == 0 || y != piece[k - 1].y());
                high = qMin(high, y);
                low = qMax(low, y);
            }
            if (!column) {
                if (running)
                    painter->fillRect(run, colour);
                running = false;
                painter->drawPolyline(piece, count);
                continue;
            }
            if (dropsLastPixel(piece, count))
                high += 1.0;
            if (running && run.left() == int(x)) {
                run.setTop(qMin(run.top(), int(high)));
                run.setBottom(qMax(run.bottom(), int(low)));
            } else {
                if (running)
                    painter->fillRect(run, colour);
                run = QRect(QPoint(int(x), int(high)), QPoint(int(x), int(low)));
                running = true;
            }
        }
        if (running)
            painter->fillRect(run, colour);
    }

    QVector<QPointF> m_points;
    const Drawing m_drawing;
    // Resized, not made anew: its capacity stays from one draw to the next.
    mutable QPolygonF m_buffer;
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

QSharedPointer<KessaPCMeasurement> shapeCommutator(int samples)
{
    return QSharedPointer<KessaPCMeasurement>::create(
        KessaSyntheticMeasurement::shapeCommutator(ShapeBars, samples, 11u));
}

// A plot that counts its replots: the zoomer, the panner, the tracker and a
// rotation all replot through the virtual replot().
class CountingPlot : public KessaPlot
{
public:
    using KessaPlot::KessaPlot;

    void replot() override
    {
        ++replots;
        KessaPlot::replot();
    }

    int replots = 0;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }

    int paints = 0;
};

// A mouse event as the window system delivers it to the canvas, and the
// paints it asks for: their time is what a user waits.
double mouse(QWidget *canvas, QEvent::Type type, const QPoint &at, Qt::MouseButton button,
             Qt::MouseButtons buttons)
{
    return KessaBenchTimer::milliseconds([&]() {
        QMouseEvent event(type, QPointF(at), QPointF(canvas->mapTo(canvas->window(), at)),
                          QPointF(canvas->mapToGlobal(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
        QApplication::processEvents();
    });
}

// A step's canvas kept packed, to be compared once every side ran.
QByteArray packed(const QImage &image)
{
    return qCompress(
        QByteArray::fromRawData(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes())), 1);
}

// The pixels in which two kept canvases differ (all of them where their
// sizes do), and those either paints in the curve's colour.
struct StepPixels
{
    qint64 differing = 0;
    qint64 curve = 0;
};

StepPixels stepPixels(const QByteArray &ours, const QByteArray &other, QRgb curveColour)
{
    const QByteArray a = qUncompress(ours);
    const QByteArray b = qUncompress(other);
    const int n = int(qMin(a.size(), b.size()) / int(sizeof(QRgb)));
    const auto *pa = reinterpret_cast<const QRgb *>(a.constData());
    const auto *pb = reinterpret_cast<const QRgb *>(b.constData());
    StepPixels p;
    p.differing = a.size() == b.size() ? 0 : qMax(a.size(), b.size()) / int(sizeof(QRgb));
    for (int k = 0; k < n; ++k) {
        p.differing += pa[k] != pb[k];
        p.curve += pa[k] == curveColour || pb[k] == curveColour;
    }
    return p;
}

// The share of the curve's pixels a pen may paint otherwise than Qwt's:
// none, except for a wide pen's steps between columns.
double allowedShare(double width)
{
    return width >= 2.0 ? KessaBenchReport::kWidePenShare : 0.0;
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
    for (int samples : {ShapeSamples, 10 * ShapeSamples}) {
        met &= shapeSequence(samples, rounds);
        // The pen of full pixels, the classic stylers' 0.30 drawn whole, and
        // the settings' thickness 3 (and 10 where Qwt's curve of it takes
        // less than minutes), their one-column runs filled.
        for (double thickness : {1.0, 0.3, 3.0, 10.0}) {
            if (thickness < 10.0 || samples == ShapeSamples)
                met &= shapeMouse(samples, thickness, rounds);
        }
    }
    return met;
}

bool KessaBenchData::shapeSequence(int samples, int rounds)
{
    // Sides of the comparison: ours is the plotted measurement; the references
    // draw the view's points as one polyline, or in Qwt's pixels, every piece
    // stroked or its one-column runs filled; plain is Qwt's own curve.
    enum Side { Ours, OnePolyline, QwtView, Columns, Plain, Sides };
    const int viewCount = Plain - OnePolyline;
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

    ViewPolyline *views[] = {new ViewPolyline(pen, ViewPolyline::OnePolyline),
                             new ViewPolyline(pen, ViewPolyline::QwtPieces),
                             new ViewPolyline(pen, ViewPolyline::FilledColumns)};
    for (int v = 0; v < viewCount; ++v) {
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
                stepImages->append(packed(image));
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
    // Which sides paint our pixels: the steps whose image differs from ours,
    // and the pixels that differ over those either paints for the curve.
    QList<QByteArray> steps[Sides];
    int differing[Sides] = {};
    StepPixels pixels[Sides];
    for (int side = 0; side < Sides; ++side) {
        stepImages = &steps[side];
        sequence(side);
        for (int i = 0; i < steps[side].size(); ++i) {
            const StepPixels p = stepPixels(steps[Ours].value(i), steps[side].at(i), pen.color().rgb());
            differing[side] += p.differing != 0;
            pixels[side].differing += p.differing;
            pixels[side].curve += p.curve;
        }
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
                                          "stroked %2, filled columns %3, plain curve %4 (of %5)")
                               .arg(differing[OnePolyline]).arg(differing[QwtView]).arg(differing[Columns])
                               .arg(differing[Plain]).arg(stepCount));
    bool met = true;
    for (int k = 0; k <= kShapeKinds; ++k) {
        const KessaBenchTimer::Figure ours = figure(times[Ours][k]);
        const KessaBenchTimer::Figure polyline = figure(times[OnePolyline][k]);
        const KessaBenchTimer::Figure qwtView = figure(times[QwtView][k]);
        const KessaBenchTimer::Figure columns = figure(times[Columns][k]);
        const KessaBenchTimer::Figure plainFigure = figure(times[Plain][k]);
        KessaBenchReport::figure(QStringLiteral("%1, ours: the plotted measurement").arg(kinds.at(k)), ours);
        KessaBenchReport::figure(QStringLiteral("%1, for reference: the view's points, one drawPolyline")
                                     .arg(kinds.at(k)),
                                 polyline);
        KessaBenchReport::figure(QStringLiteral("%1, reference: Qwt's pixels, columns filled").arg(kinds.at(k)),
                                 columns);
        KessaBenchReport::figure(QStringLiteral("%1, for reference: Qwt's pixels, pieces stroked").arg(kinds.at(k)),
                                 qwtView);
        KessaBenchReport::figure(QStringLiteral("%1, for reference: a plain curve").arg(kinds.at(k)), plainFigure);
        // The pens the column filling draws are judged against the view drawn
        // in Qwt's pixels with the least work, its one-column runs filled, the
        // others against Qwt's curve only, more loosely over the whole. The
        // one drawPolyline paints other pixels (the steps above), so it is
        // printed only, as is every piece stroked.
        const bool filled = pen.widthF() == 0.0 || pen.widthF() == 1.0;
        const double plainGoal = filled ? 0.5 : (k == kShapeKinds ? 0.7 : 1.0);
        const QString label = QStringLiteral("6c %1 %2").arg(points).arg(kinds.at(k));
        met &= KessaBenchReport::ratio(label + QStringLiteral(": ours / columns filled"), ours.median,
                                       columns.median, filled ? 1.0 : 0.0);
        KessaBenchReport::ratio(label + QStringLiteral(": ours / pieces stroked"), ours.median, qwtView.median, 0.0);
        KessaBenchReport::ratio(label + QStringLiteral(": ours / one polyline"), ours.median, polyline.median, 0.0);
        met &= KessaBenchReport::ratio(label + QStringLiteral(": ours / plain curve"), ours.median,
                                       plainFigure.median, plainGoal);
    }
    if (oursPixels == 0) {
        std::fprintf(stderr, "an image stayed empty\n");
        return false;
    }
    bool near = true;
    for (int side : {QwtView, Columns, Plain}) {
        const char *const names[Sides] = {"", "one drawPolyline", "Qwt's pixels stroked", "filled columns", "plain curve"};
        near &= KessaBenchReport::pixels(QStringLiteral("6c %1 pen %2: pixels that differ from %3")
                                             .arg(points).arg(pen.widthF()).arg(QLatin1String(names[side])),
                                         pixels[side].differing, pixels[side].curve, allowedShare(pen.widthF()));
    }
    if (!near) {
        std::fprintf(stderr, "ours and Qwt's pixels differ\n");
        return false;
    }
    return met;
}

bool KessaBenchData::shapeMouse(int samples, double thickness, int rounds)
{
    enum Side { Ours, Plain, Sides };
    // Steps of the sequence, in its order.
    enum Kind { Hover, ZoomDrag, PanDrag, Rotation, Flip, Kinds };
    const int hovers = 10;
    const int dragMoves = 5;
    const int flips = 5;
    KessaPCPlotStyler stylers[Sides];
    std::unique_ptr<CountingPlot> plots[Sides];
    PaintCounter paints[Sides];
    for (int s = 0; s < Sides; ++s) {
        plots[s] = std::make_unique<CountingPlot>(&stylers[s], nullptr);
        plots[s]->resize(ImageSize);
        plots[s]->init();
    }
    auto plotted = QSharedPointer<KessaPlotMeasurement>::create(shapeCommutator(samples));
    plotted->setPlotMode(KessaPlotMeasurement::ShapeMode);
    plotted->addToPlot(plots[Ours].get(), true);
    // After the styler, which gives every curve it adds the settings' width.
    plotted->setLineThickness(thickness);
    auto *ourCurve = static_cast<FNWQwtPlotHistogram *>(plots[Ours]->getCurves().first());
    const auto pointsOf = [](const QwtPlotCurve *curve) {
        QVector<QPointF> points(int(curve->dataSize()));
        for (int i = 0; i < points.size(); ++i)
            points[i] = curve->sample(size_t(i));
        return points;
    };
    // The points after each rotation and each flip, read from our curve
    // beforehand, so that the plain curve shows the same.
    QList<QVector<QPointF>> shown{pointsOf(ourCurve)};
    for (int r = 0; r < kShapeRotations; ++r) {
        plotted->rotate(1);
        shown.append(pointsOf(ourCurve));
    }
    for (int f = 0; f < flips; ++f) {
        plotted->flip();
        shown.append(pointsOf(ourCurve));
    }
    plotted->setFlipped(false);
    plotted->setRotationOffset(0);
    const QPen pen = ourCurve->pen();
    auto *plain = new QwtPlotCurve;
    plain->setStyle(QwtPlotCurve::Lines);
    plain->setSamples(shown.first());
    plots[Plain]->addCurve(plain);
    plain->setPen(pen);
    // The tracker's text as the shape curve's plot shows it.
    plots[Plain]->setTrackerDecimalPlacesX(2);
    for (int s = 0; s < Sides; ++s) {
        plots[s]->applyAxisSettings();
        plots[s]->show();
        plots[s]->canvas()->installEventFilter(&paints[s]);
    }
    QApplication::processEvents();
    const QRectF whole(plots[Ours]->axisInterval(QwtPlot::xBottom).minValue(),
                       plots[Ours]->axisInterval(QwtPlot::yLeft).minValue(),
                       plots[Ours]->axisInterval(QwtPlot::xBottom).width(),
                       plots[Ours]->axisInterval(QwtPlot::yLeft).width());

    // One side's sequence: times per kind, the longest mouse event and drag,
    // replots and canvas paints per action, and where asked each step's canvas.
    struct Run
    {
        double kinds[Kinds] = {};
        double longestEvent = 0.0;
        double longestDrag = 0.0;
        int replots[3] = {};
        int paints[3] = {};
    };
    QList<QByteArray> *stepImages = nullptr;
    const auto sequence = [&](int side) {
        CountingPlot *plot = plots[side].get();
        QWidget *canvas = plot->canvas();
        const int w = canvas->width();
        const int h = canvas->height();
        // Back to the start, untimed, the mouse outside the canvas.
        {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(canvas, &leave);
        }
        if (side == Ours) {
            plotted->setFlipped(false);
            plotted->setRotationOffset(0);
        } else {
            plain->setSamples(shown.first());
            plot->curveSamplesChanged(plain);
        }
        plot->zoomer->zoom(0);
        plot->zoomer->setZoomBase(whole);
        plot->replot();
        {
            QEnterEvent enter(QPointF(0, h / 2), QPointF(canvas->mapTo(canvas->window(), QPoint(0, h / 2))),
                              QPointF(canvas->mapToGlobal(QPoint(0, h / 2))));
            QApplication::sendEvent(canvas, &enter);
        }
        QApplication::processEvents();

        Run run;
        const auto counted = [&](int action, const std::function<void()> &steps) {
            const int replots = plot->replots;
            const int painted = paints[side].paints;
            steps();
            run.replots[action] += plot->replots - replots;
            run.paints[action] += paints[side].paints - painted;
        };
        const auto keep = [&]() {
            if (!stepImages)
                return;
            QApplication::processEvents();
            const QPixmap *store = static_cast<QwtPlotCanvas *>(canvas)->backingStore();
            const QImage image = (store ? store->toImage() : canvas->grab().toImage())
                                     .convertToFormat(QImage::Format_RGB32);
            stepImages->append(packed(image));
        };
        const auto event = [&](int kind, QEvent::Type type, const QPoint &at, Qt::MouseButton button,
                               Qt::MouseButtons buttons) {
            const double t = mouse(canvas, type, at, button, buttons);
            run.kinds[kind] += t;
            run.longestEvent = qMax(run.longestEvent, t);
            return t;
        };
        const auto drag = [&](int kind, Qt::MouseButton button, const QPoint &from, const QPoint &to) {
            double t = event(kind, QEvent::MouseButtonPress, from, button, button);
            for (int m = 1; m <= dragMoves; ++m)
                t += event(kind, QEvent::MouseMove, from + (to - from) * m / dragMoves, Qt::NoButton, button);
            t += event(kind, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
            run.longestDrag = qMax(run.longestDrag, t);
            keep();
        };

        const int y = h / 2;
        counted(0, [&]() {
            for (int i = 1; i <= hovers; ++i) {
                event(Hover, QEvent::MouseMove, QPoint(w * i / (hovers + 1), y), Qt::NoButton, Qt::NoButton);
                keep();
            }
        });
        // A flat drag zooms the x range alone: 0.8 of the view about its centre.
        counted(1, [&]() {
            for (int i = 0; i < kShapeZooms; ++i)
                drag(ZoomDrag, Qt::LeftButton, QPoint(w / 10, y), QPoint(w * 9 / 10, y));
        });
        // A quarter of the view to the right.
        counted(2, [&]() {
            for (int i = 0; i < kShapePans; ++i)
                drag(PanDrag, Qt::RightButton, QPoint(w * 3 / 4, y), QPoint(w / 2, y));
        });
        for (int r = 1; r <= kShapeRotations + flips; ++r) {
            const int kind = r <= kShapeRotations ? Rotation : Flip;
            run.kinds[kind] += KessaBenchTimer::milliseconds([&]() {
                if (side == Ours) {
                    if (kind == Rotation)
                        plotted->rotate(1);
                    else
                        plotted->flip();
                } else {
                    plain->setSamples(shown.at(r));
                    plot->curveSamplesChanged(plain);
                    plot->replot();
                }
                QApplication::processEvents();
            });
            keep();
        }
        return run;
    };

    // Rounds in turns, as KessaBenchTimer runs them; one untimed turn first.
    QList<double> times[Sides][Kinds + 1];
    QList<double> longestEvent[Sides];
    QList<double> longestDrag[Sides];
    Run last[Sides];
    for (int round = -1; round < rounds; ++round) {
        for (int side = 0; side < Sides; ++side) {
            last[side] = sequence(side);
            if (round < 0)
                continue;
            double sum = 0.0;
            for (int k = 0; k < Kinds; ++k) {
                times[side][k].append(last[side].kinds[k]);
                sum += last[side].kinds[k];
            }
            times[side][Kinds].append(sum);
            longestEvent[side].append(last[side].longestEvent);
            longestDrag[side].append(last[side].longestDrag);
        }
    }
    // Each step's canvas on both sides: the plain curve paints our pixels.
    QList<QByteArray> steps[Sides];
    for (int side = 0; side < Sides; ++side) {
        stepImages = &steps[side];
        sequence(side);
    }
    stepImages = nullptr;
    // The steps whose canvas differs, and the pixels that differ over those
    // either side paints in the curve's colour, over all steps.
    int differing = 0;
    qint64 differingPixels = 0;
    qint64 curvePixels = 0;
    const QRgb curveColour = pen.color().rgb();
    for (int i = 0; i < steps[Ours].size() && i < steps[Plain].size(); ++i) {
        const StepPixels p = stepPixels(steps[Ours].at(i), steps[Plain].at(i), curveColour);
        differing += p.differing != 0;
        differingPixels += p.differing;
        curvePixels += p.curve;
    }
    const size_t points = ourCurve->dataSize();
    plotted->removeFromPlot(plots[Ours].get());

    KessaBenchReport::heading(QStringLiteral("6e. Shape mode moved with the mouse: %1 samples (%2 points), pen %3; "
                                             "%4 hover moves, %5 left-drag zooms and %6 right-drag pans (press, %7 "
                                             "moves, release) as mouse events to the canvas, %8 rotations, %9 flips; "
                                             "against a plain curve of the same points on the same plot")
                                  .arg(samples).arg(points).arg(thickness).arg(hovers).arg(kShapeZooms)
                                  .arg(kShapePans).arg(dragMoves).arg(kShapeRotations).arg(flips));
    const QStringList kinds{QStringLiteral("hover"), QStringLiteral("zoom drags"), QStringLiteral("pan drags"),
                            QStringLiteral("rotations"), QStringLiteral("flips"), QStringLiteral("whole sequence")};
    const auto figure = [](const QList<double> &t) {
        return KessaBenchTimer::Figure{KessaBenchTimer::median(t), *std::min_element(t.begin(), t.end()),
                                       *std::max_element(t.begin(), t.end()), t};
    };
    // The settings' thicknesses are filled column by column and must beat
    // Qwt's curve by half over the whole; a pen thinner than a pixel, drawn
    // whole, must not be slower at any kind.
    const bool filled = thickness == 0.0 || thickness >= 1.0;
    const bool large = samples > 10 * ShapeSamples / 2;
    const QString label = QStringLiteral("6e %1 pen %2").arg(points).arg(thickness);
    bool met = true;
    for (int k = 0; k <= Kinds; ++k) {
        const KessaBenchTimer::Figure ours = figure(times[Ours][k]);
        const KessaBenchTimer::Figure plainFigure = figure(times[Plain][k]);
        KessaBenchReport::figure(QStringLiteral("%1, ours").arg(kinds.at(k)), ours);
        KessaBenchReport::figure(QStringLiteral("%1, plain curve").arg(kinds.at(k)), plainFigure);
        const double goal = filled ? (k == Kinds ? 0.5 : 0.0) : 1.0;
        met &= KessaBenchReport::ratio(QStringLiteral("%1 %2: ours / plain").arg(label, kinds.at(k)), ours.median,
                                       plainFigure.median, goal);
    }
    const char *const actions[] = {"hover move", "zoom drag", "pan drag"};
    const int per[] = {hovers, kShapeZooms, kShapePans};
    for (int a = 0; a < 3; ++a)
        KessaBenchReport::note(QStringLiteral("per %1: replots ours %2, plain %3; canvas paints ours %4, plain %5")
                                   .arg(QLatin1String(actions[a]))
                                   .arg(double(last[Ours].replots[a]) / per[a], 0, 'f', 1)
                                   .arg(double(last[Plain].replots[a]) / per[a], 0, 'f', 1)
                                   .arg(double(last[Ours].paints[a]) / per[a], 0, 'f', 1)
                                   .arg(double(last[Plain].paints[a]) / per[a], 0, 'f', 1));
    for (int side = 0; side < Sides; ++side) {
        const QString who = side == Ours ? QStringLiteral("ours") : QStringLiteral("plain curve");
        KessaBenchReport::figure(QStringLiteral("longest mouse event, %1").arg(who), figure(longestEvent[side]));
        KessaBenchReport::figure(QStringLiteral("longest drag, %1").arg(who), figure(longestDrag[side]));
    }
    // What a user feels at a million points: a frame's time per event.
    if (filled && large) {
        met &= KessaBenchReport::limit(label + QStringLiteral(": longest mouse event"),
                                       KessaBenchTimer::median(longestEvent[Ours]), 16.0);
        met &= KessaBenchReport::limit(label + QStringLiteral(": longest drag"),
                                       KessaBenchTimer::median(longestDrag[Ours]), 50.0);
    }
    KessaBenchReport::note(QStringLiteral("steps whose canvas differs from the plain curve's: %1 of %2; pixels "
                                          "that differ: %3 of %4 painted for the curve (%5 %)")
                               .arg(differing).arg(steps[Ours].size()).arg(differingPixels).arg(curvePixels)
                               .arg(curvePixels > 0 ? 100.0 * double(differingPixels) / double(curvePixels) : 0.0,
                                    0, 'f', 3));
    if (steps[Ours].isEmpty() || steps[Ours].size() != steps[Plain].size()) {
        std::fprintf(stderr, "a canvas was not kept\n");
        return false;
    }
    // A pen thinner than a pixel paints blends of its colour only.
    if (curvePixels == 0 && (thickness == 0.0 || thickness >= 1.0)) {
        std::fprintf(stderr, "a canvas showed no curve\n");
        return false;
    }
    if (!KessaBenchReport::pixels(label + QStringLiteral(": pixels that differ from the plain curve's"), differingPixels,
                                  curvePixels, allowedShare(thickness))) {
        std::fprintf(stderr, "ours and the plain curve's canvas differ\n");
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
