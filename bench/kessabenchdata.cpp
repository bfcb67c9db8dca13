#include "kessabenchdata.h"

#include "kessabenchpolylines.h"
#include "kessabenchreport.h"
#include "kessabenchtimer.h"
#include "kessasyntheticmeasurement.h"

#include "kessabardata.h"
#include "kessaclassicplotstyler.h"
#include "kessadataset.h"
#include "kessafile.h"
#include "kessameasurementprotobufreader.h"
#include "kessapcmeasurement.h"
#include "kessaplot.h"
#include "kessaplotmeasurement.h"
#include "kessashapedata.h"

#include "fnwqwtplothistogram.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLoggingCategory>

#include <cstdio>

#include <qwt_plot_canvas.h>
#include <qwt_scale_map.h>

namespace {

const int ShapeSamples = 100000;
const int ShapeBars = 24;
const QSize ImageSize(1600, 900);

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
QSharedPointer<KessaPCMeasurement> shapeCommutator()
{
    auto m = QSharedPointer<KessaPCMeasurement>::create(
        KessaSyntheticMeasurement::commutator(ShapeBars, ShapeSamples, 11u));
    auto &bars = m->getBarData()->data;
    const int pitch = ShapeSamples / bars.size();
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
    return shapeReplot(rounds) && loaded;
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

bool KessaBenchData::shapeReplot(int rounds)
{
    KessaClassicPlotStyler styler;
    KessaPlot plot(&styler, nullptr);
    plot.resize(ImageSize);
    plot.init();
    auto plotted = QSharedPointer<KessaPlotMeasurement>::create(shapeCommutator());
    plotted->setPlotMode(KessaPlotMeasurement::ShapeMode);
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

    KessaBenchReport::heading(QStringLiteral("6c. Shape-mode replot of a %1-bar commutator with %2 samples "
                                             "(%3 points) into a %4 x %5 image")
                                  .arg(ShapeBars).arg(ShapeSamples).arg(points)
                                  .arg(ImageSize.width()).arg(ImageSize.height()));
    KessaBenchReport::figure(QStringLiteral("ours: KessaPlot replot of the plotted measurement"), t.at(0));
    KessaBenchReport::figure(QStringLiteral("reference: one drawPolyline of the same points"), t.at(1));
    KessaBenchReport::figure(QStringLiteral("for reference: a plain curve over the same point array"), t.at(2));
    KessaBenchReport::figure(QStringLiteral("ours: the replot after each move of the x scale"), t.at(3));
    bool met = KessaBenchReport::ratio(QStringLiteral("6c ours / polylines"), t.at(0).median, t.at(1).median, 1.0);
    met &= KessaBenchReport::ratio(QStringLiteral("6c moved scale: ours / polylines"), t.at(3).median, t.at(1).median, 1.0);
    KessaBenchReport::ratio(QStringLiteral("6c plain curve / polylines"), t.at(2).median, t.at(1).median, 0.0);
    return met;
}
