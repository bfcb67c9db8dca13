#include "kessabenchplots.h"

#include "kessabardata.h"
#include "kessabenchpolylines.h"
#include "kessabenchreport.h"
#include "kessabenchtimer.h"
#include "kessaclassicplotstyler.h"
#include "kessaplot.h"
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
#include <random>

namespace {

const QSize ImageSize(1600, 900);
const int Curves = 10;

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

    const QList<double> t = KessaBenchTimer(rounds).run({ours, reference, plainCurves, clippedReference});
    drawReference(image, polylines, background);
    const int referencePixels = drawnPixels(image);
    keep(image, "plot-reference");

    KessaBenchReport::heading(QStringLiteral("4. Linear measurement plot: replot of %1 bar curves of %2 bars "
                                             "into a %3 x %4 image (%5 polygon points)")
                                  .arg(Curves).arg(count).arg(ImageSize.width()).arg(ImageSize.height())
                                  .arg(points));
    KessaBenchReport::figure(QStringLiteral("ours: KessaPlot replot with FNWQwtPlotHistogram"), t.at(0));
    KessaBenchReport::figure(QStringLiteral("reference: one drawPolyline per curve"), t.at(1));
    KessaBenchReport::figure(QStringLiteral("for reference: 10 plain curves, point filtering"), t.at(2));
    KessaBenchReport::figure(QStringLiteral("for reference: the polylines with an image-sized clip"), t.at(3));
    const bool met = KessaBenchReport::ratio(QStringLiteral("4 ours / reference"), t.at(0), t.at(1), 1.5);
    KessaBenchReport::ratio(QStringLiteral("4 plain filtered curves / reference"), t.at(2), t.at(1), 0.0);
    KessaBenchReport::ratio(QStringLiteral("4 ours / clipped polylines"), t.at(0), t.at(3), 0.0);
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
    static const Qt::GlobalColor colours[] = {Qt::red,     Qt::blue,     Qt::darkGreen, Qt::black,
                                              Qt::magenta, Qt::darkCyan, Qt::darkRed,   Qt::darkBlue,
                                              Qt::darkYellow, Qt::gray};
    for (int c = 0; c < Curves; ++c) {
        const QSharedPointer<KessaBarData> data = bars(count, c);
        auto *curve = new FNWQwtPolarHistogram;
        curve->setStyle(static_cast<QwtPolarCurve::CurveStyle>(100));
        curve->setPen(QPen(colours[c], 1.0));
        auto *adapter = new FNWPointToPolarSeriesDataAdapter(new KessaSeriesBarData(data, false),
                                                             plot.getRadiusOffset());
        adapter->setZeroLevel(mean(*data));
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
    const KessaBenchTimer::Job reference = [&]() { drawReference(image, polylines, background); };
    // What the plot costs around its curves: grid, labels, backgrounds.
    const KessaBenchTimer::Job withoutCurves = [&]() {
        for (FNWQwtPolarHistogram *curve : qAsConst(barCurves))
            curve->setVisible(false);
        plot.replot();
        plot.render(&image);
        for (FNWQwtPolarHistogram *curve : qAsConst(barCurves))
            curve->setVisible(true);
    };

    const KessaBenchTimer::Job clippedReference = [&]() {
        drawReference(image, polylines, background, true);
    };

    const QList<double> t = KessaBenchTimer(rounds).run({ours, reference, withoutCurves, clippedReference});
    drawReference(image, polylines, background);
    const int referencePixels = drawnPixels(image);
    keep(image, "polar-reference");

    KessaBenchReport::heading(QStringLiteral("5. Polar measurement plot: replot of %1 polar bar curves of %2 bars "
                                             "into a %3 x %4 image (%5 polygon points)")
                                  .arg(Curves).arg(count).arg(ImageSize.width()).arg(ImageSize.height())
                                  .arg(points));
    KessaBenchReport::figure(QStringLiteral("ours: KessaPolarPlot replot with FNWQwtPolarHistogram"), t.at(0));
    KessaBenchReport::figure(QStringLiteral("reference: one drawPolyline per curve"), t.at(1));
    KessaBenchReport::figure(QStringLiteral("for reference: the same replot, curves hidden"), t.at(2));
    KessaBenchReport::figure(QStringLiteral("for reference: the polylines with an image-sized clip"), t.at(3));
    const bool met = KessaBenchReport::ratio(QStringLiteral("5 ours / reference"), t.at(0), t.at(1), 1.5);
    KessaBenchReport::ratio(QStringLiteral("5 the curves' own part / reference"), t.at(0) - t.at(2), t.at(1), 0.0);
    KessaBenchReport::ratio(QStringLiteral("5 ours / clipped polylines"), t.at(0), t.at(3), 0.0);
    if (oursPixels == 0 || referencePixels == 0) {
        std::fprintf(stderr, "an image stayed empty\n");
        return false;
    }
    return met;
}
