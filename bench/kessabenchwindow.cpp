#include "kessabenchwindow.h"

#include "kessabenchreport.h"
#include "kessasyntheticmeasurement.h"

#include <fnlocaleunits.h>
#include <kessalocaleunits.h>
#include <kessamachinetreemodel.h>
#include <kessamachinetreeselectionmodel.h>
#include <kessamainframe.h>
#include <kessamainwindow.h>
#include <kessameasurementprotobufwriter.h>
#include <kessapcactionprovider.h>
#include <kessapcdataprovider.h>
#include <kessapclinearplot.h>
#include <kessapcpolarplot.h>
#include <kessapcsettingkeys.h>
#include <kessapcwidgetprovider.h>
#include <kessaplotbar.h>
#include <kessaplotmeasurementdata.h>
#include <kessaplotmeasurement.h>
#include <kessaselectedmeasurementsstore.h>
#include <temporarysettings.h>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_point_polar.h>
#include <qwt_polar_canvas.h>
#include <qwt_polar_curve.h>
#include <qwt_scale_map.h>
#include <qwt_text.h>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QProcess>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <tuple>
#include <vector>

#include <malloc.h>
#include <time.h>

namespace {

constexpr int kHoverMoves = 50;
constexpr int kDrags = 10;
constexpr int kDragMoves = 5;
constexpr int kRotations = 10;
// A zoom drag flatter than the zoomer's margin (50 px) zooms the x range alone.
constexpr int kZoomHeight = 100;
// A step ends once no event came for this long.
constexpr int kIdleMs = 50;
constexpr int kBars = 24;
// A window's start-up work that is no step of the user's: the settings check
// after 0.5 s, the first update and box check after 1 s and their answers.
constexpr int kStartUpMs = 1500;
const QSize kWindowSize(1600, 900);

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// What one step cost: until the window was idle, the GUI thread's CPU in that
// time, and the longest the window did not look at its input.
struct Step
{
    double wall = 0.0;
    double cpu = 0.0;
    double stall = 0.0;
};

// Runs steps and waits for the window to be idle after each: the event queue
// empty and no timer firing within kIdleMs. The busy stretches of the event
// loop (from its waking to its next wait) are the stalls.
class StepClock : public QObject
{
public:
    StepClock()
    {
        m_clock.start();
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] {
            if (m_awakeAt < 0.0)
                m_awakeAt = now();
        });
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (m_awakeAt >= 0.0)
                m_stall = qMax(m_stall, now() - m_awakeAt);
            m_awakeAt = -1.0;
            m_blockedAt = now();
        });
        m_guard.setSingleShot(true);
        qApp->installEventFilter(this);
    }

    ~StepClock() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &m_guard && event->type() != QEvent::None && !housekeeping(watched))
            ++m_events;
        return false;
    }

    Step run(const std::function<void()> &act)
    {
        Step step;
        const double cpu = threadCpuMs();
        const double start = now();
        m_stall = 0.0;
        act();
        QCoreApplication::processEvents();
        // The act and the work it queued, in one go: the first stall.
        double end = now();
        m_stall = qMax(m_stall, end - start);
        for (;;) {
            const quint64 before = m_events;
            QEventLoop loop;
            connect(&m_guard, &QTimer::timeout, &loop, &QEventLoop::quit);
            m_blockedAt = now();
            m_guard.start(kIdleMs);
            loop.exec();
            if (m_events == before)
                break;
            end = m_blockedAt;
        }
        step.wall = end - start;
        step.cpu = threadCpuMs() - cpu;
        step.stall = m_stall;
        return step;
    }

private:
    double now() const { return double(m_clock.nsecsElapsed()) / 1e6; }

    // Qt's own housekeeping, on clocks of its own whatever the user does: the
    // pixmap cache's flush timer, and the network configuration's poll every
    // 10 s that the version check's network access starts. Counted, they
    // would end whichever step of either window happens to wait then up to
    // 50 ms later.
    static bool housekeeping(const QObject *receiver)
    {
        const char *name = receiver->metaObject()->className();
        return qstrcmp(name, "QPMCache") == 0 || qstrcmp(name, "QNetworkConfigurationManager") == 0;
    }

    QElapsedTimer m_clock;
    QTimer m_guard;
    quint64 m_events = 0;
    double m_awakeAt = -1.0;
    double m_blockedAt = 0.0;
    double m_stall = 0.0;
};

// The figures of one side's sequence.
struct Sequence
{
    double total = 0.0;
    double cpu = 0.0;
    double hover = 0.0;     // the longest stall of a hover move
    double drag = 0.0;      // the longest stall of an event of a zoom or pan drag
    double event = 0.0;     // the longest stall of any mouse event
    double wholeDrag = 0.0; // the longest drag: the stalls of its press, moves and release
    double rotation = 0.0;  // the longest rotation
    double unitSwitch = 0.0;
    double tabs = 0.0;      // the longer of the two tabs shown
    double stall = 0.0;
    // The wall time of each kind of step, all of its steps together.
    double hovers = 0.0;
    double zooms = 0.0;
    double pans = 0.0;
    double rotations = 0.0;
    double tabsShown = 0.0;
};

// What a side's canvases showed after each kind of step: the chart's, and the
// radial chart's once its tab is shown.
struct Shown
{
    QString step;
    QImage chart;
    QImage radial;
};

// One window and what its rotations and unit switch do.
struct Side
{
    std::unique_ptr<KessaMainWindow> window;
    std::function<void(bool clockwise)> prepareRotation; // untimed
    std::function<void(bool clockwise)> rotate;
    std::function<void()> switchUnits;
};

QTabWidget *tabsOf(KessaMainWindow *window)
{
    return window->mainFrame()->getTabWidget();
}

void showTab(KessaMainWindow *window, const QString &title)
{
    QTabWidget *tabs = tabsOf(window);
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == title)
            tabs->setCurrentIndex(i);
    }
}

bool writeMeasurements(const QString &folder, int count, int samples)
{
    QDir(folder).removeRecursively();
    KessaMeasurementProtoBufWriter writer;
    writer.m_createPath = true;
    for (int i = 0; i < count; ++i) {
        writer.m_filepath = QDir(folder).filePath(QStringLiteral("w%1.tvr").arg(i));
        if (!writer.writeMeasurement(KessaSyntheticMeasurement::shapeCommutator(kBars, samples, 31u + unsigned(i))))
            return false;
    }
    return true;
}

std::unique_ptr<KessaMainWindow> shownWindow()
{
    auto window = std::make_unique<KessaMainWindow>();
    window->resize(kWindowSize);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        std::fprintf(stderr, "the window was not exposed\n");
    showTab(window.get(), QStringLiteral("Info"));
    return window;
}

// Our window: the folder's measurements plotted through the program's actions, in shape mode.
Side ours(const QString &folder, int count)
{
    Side side;
    side.window = shownWindow();
    KessaMainWindow *window = side.window.get();
    window->openMeasurementsDataset({folder});
    KessaPCDataProvider *data = window->dataProvider();
    KessaMachineTreeModel *tree = data->getMachineTreeModel();
    const QModelIndex set = tree->index(0, 0);
    for (int row = 0; row < tree->rowCount(set); ++row)
        data->getMachineTreeSelectionModel()->select(tree->index(row, 0, set), QItemSelectionModel::Select);
    KessaPCActionProvider *actions = window->actionProvider();
    actions->getPlotMeasurementAction()->trigger();
    actions->getShapeModeAction()->trigger();
    if (data->getSelectedMeasurementsStore()->getMeasurements().size() != count)
        std::fprintf(stderr, "the window plotted %d of %d measurements\n",
                     int(data->getSelectedMeasurementsStore()->getMeasurements().size()), count);
    // The rotations turn every plotted measurement.
    QItemSelectionModel *plotList = data->getPlotListSelectionModel();
    plotList->select(QItemSelection(plotList->model()->index(0, 0), plotList->model()->index(count - 1, 0)),
                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCoreApplication::processEvents();
    side.prepareRotation = [](bool) {};
    side.rotate = [actions](bool clockwise) {
        (clockwise ? actions->getRotateClockwiseAction() : actions->getRotateCounterClockwiseAction())->trigger();
    };
    side.switchUnits = [actions] { actions->getImperialAction()->trigger(); };
    return side;
}

// A reference curve of the chart: its points, and the heights as read.
struct LinearCurve
{
    QwtPlotCurve *curve;
    QVector<QPointF> points;
    QVector<double> heights;

    // As the chart shows them: from the first bar's highest.
    void placeHeights(const QVector<double> &shown)
    {
        const double zero = *std::max_element(shown.cbegin(), shown.cbegin() + shown.size() / kBars);
        for (int i = 0; i < points.size(); ++i)
            points[i].setY(shown.at(i) - zero);
    }
};

// A reference curve of the radial chart: its points, and the heights as read.
struct PolarCurve
{
    QwtPolarCurve *curve = nullptr;
    QVector<QwtPointPolar> points;
    QVector<double> heights;
    // The chart draws each height beyond the mean of its bars' heights, each
    // bar's converted on its own: the heights as read are these plus zero.
    double zero = 0.0;
    QVector<double> bars;

    // The mean of the bars' heights in the unit of units.
    double zeroIn(const FNLocaleUnits *units) const
    {
        double sum = 0.0;
        for (double bar : bars)
            sum += units->convertInValue(bar);
        return sum / bars.size();
    }
};

// Values turned by one bar: clockwise the last bar's come first.
void turn(QVector<double> &values, bool clockwise)
{
    const int bar = values.size() / kBars;
    std::rotate(values.begin(), clockwise ? values.end() - bar : values.begin() + bar, values.end());
}

// The same points on plain Qwt curves in a window of its own: Qwt's defaults
// (ClipPolygons and FilterPoints, no antialiasing), the Lines style, our pens.
Side reference(KessaMainWindow *model)
{
    Side side;
    side.window = shownWindow();
    KessaPCLinearPlot *chart = side.window->widgetProvider()->getLinearPlot();
    KessaPCPolarPlot *radial = side.window->widgetProvider()->getPolarPlot();
    KessaPCLinearPlot *ourChart = model->widgetProvider()->getLinearPlot();
    KessaPCPolarPlot *ourRadial = model->widgetProvider()->getPolarPlot();

    // The chart shows each height from its first bar's highest (in the unit
    // shown, so after the conversion): the heights are kept as read, in µm.
    auto linear = std::make_shared<QList<LinearCurve>>();
    const QList<QSharedPointer<KessaPlotMeasurement>> measurements =
        model->dataProvider()->getSelectedMeasurementsStore()->getMeasurements();
    const QList<QwtPlotCurve *> ourCurves = ourChart->getCurves();
    for (int c = 0; c < ourCurves.size(); ++c) {
        const QwtPlotCurve *our = ourCurves.at(c);
        const double zero = measurements.at(c)->getPlotData()->getRawOffsetValue();
        LinearCurve shown{new QwtPlotCurve, QVector<QPointF>(int(our->dataSize())), QVector<double>(int(our->dataSize()))};
        for (int i = 0; i < shown.points.size(); ++i) {
            shown.points[i] = our->sample(i);
            shown.heights[i] = shown.points.at(i).y() + zero;
        }
        shown.curve->setStyle(QwtPlotCurve::Lines);
        chart->addCurve(shown.curve);
        shown.curve->setPen(our->pen());
        shown.curve->setSamples(shown.points);
        linear->append(shown);
    }
    // Titled as ours, so that both canvases get the same size; the titles
    // follow the plotted measurements, which the reference has none of.
    for (int axis : {QwtPlot::yLeft, QwtPlot::xBottom})
        chart->setAxisTitle(axis, ourChart->axisTitle(axis));
    chart->applyAxisSettings();
    // The radial chart shows the heights as read, beyond its radius offset (not
    // rounded to the unit's places, as the chart's are).
    auto polar = std::make_shared<QList<PolarCurve>>();
    const QList<QwtPolarCurve *> ourPolarCurves = ourRadial->getCurves();
    for (int c = 0; c < ourPolarCurves.size(); ++c) {
        const QwtPolarCurve *our = ourPolarCurves.at(c);
        PolarCurve shown;
        shown.curve = new QwtPolarCurve;
        shown.points.resize(int(our->dataSize()));
        shown.heights.resize(int(our->dataSize()));
        const KessaPlotMeasurementData *data = measurements.at(c)->getPlotData();
        shown.zero = data->getMeanBarValue();
        for (int p = 0; p < data->getBarCount(); ++p)
            shown.bars.append(KessaPlotBar(data, p).getDisplayValue());
        for (int i = 0; i < shown.points.size(); ++i) {
            shown.points[i] = our->sample(i);
            shown.heights[i] = shown.points.at(i).radius() - ourRadial->getRadiusOffset();
        }
        shown.curve->setStyle(QwtPolarCurve::Lines);
        radial->addCurve(shown.curve);
        shown.curve->setPen(our->pen());
        shown.curve->setSamples(shown.points);
        polar->append(shown);
    }
    radial->setAzimuthScale(0.0, kBars);
    radial->setRadiusScale(ourRadial->getRadiusScale());
    // The unit system is one for the whole program: ours switching it would
    // have this window's plots rescale their plain curves within our step.
    // This window's switch is its own below.
    for (QObject *root : std::initializer_list<QObject *>{side.window.get(), chart, radial}) {
        QObject::disconnect(KessaLocaleUnits::instance(), nullptr, root, nullptr);
        for (QObject *listener : root->findChildren<QObject *>())
            QObject::disconnect(KessaLocaleUnits::instance(), nullptr, listener, nullptr);
    }

    // The points rotated by one bar's samples as the program's turns do (the
    // last bar's samples come first clockwise), made before the timed step.
    side.prepareRotation = [linear, polar](bool clockwise) {
        for (auto &curve : *linear) {
            turn(curve.heights, clockwise);
            curve.placeHeights(curve.heights);
        }
        for (auto &curve : *polar) {
            QVector<QwtPointPolar> &p = curve.points;
            QVector<double> r(p.size());
            for (int i = 0; i < p.size(); ++i)
                r[i] = p.at(i).radius();
            turn(r, clockwise);
            for (int i = 0; i < p.size(); ++i)
                p[i].setRadius(r.at(i));
            turn(curve.heights, clockwise);
        }
    };
    side.rotate = [linear, polar, chart, radial](bool) {
        for (auto &curve : *linear)
            curve.curve->setSamples(curve.points);
        chart->replot();
        for (auto &curve : *polar)
            curve.curve->setSamples(curve.points);
        radial->replot();
    };
    // The program's converter on every point, then the points set and one
    // replot of each chart, which then show what ours show: the chart titles its
    // heights in the new unit and scales to all of the converted curves again,
    // the radial chart finds its scale step for the converted heights and adds
    // the new step's radius offset to them.
    side.switchUnits = [linear, polar, chart, radial] {
        const FNLocaleUnits *height =
            KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Height, KessaLocaleUnits::Imperial);
        for (auto &curve : *linear) {
            QVector<double> converted(curve.heights.size());
            std::transform(curve.heights.cbegin(), curve.heights.cend(), converted.begin(),
                           [height](double h) { return height->convertInValue(h); });
            curve.placeHeights(converted);
            curve.curve->setSamples(curve.points);
        }
        QwtText title = chart->axisTitle(QwtPlot::yLeft);
        title.setText(height->getOutputUnitsString());
        chart->setAxisTitle(QwtPlot::yLeft, title);
        chart->applyAxisSettings();
        for (auto &curve : *polar) {
            const double zero = curve.zeroIn(height);
            for (int i = 0; i < curve.points.size(); ++i)
                curve.points[i].setRadius(height->convertInValue(curve.heights.at(i) + curve.zero) - zero);
            curve.curve->setSamples(curve.points);
        }
        radial->setRadiusScale(radial->getAutoScaledScaleStep());
        const double offset = radial->getRadiusOffset();
        for (auto &curve : *polar) {
            for (QwtPointPolar &point : curve.points)
                point.setRadius(point.radius() + offset);
            curve.curve->setSamples(curve.points);
        }
        radial->replot();
    };
    return side;
}

// A canvas as the window shows it, from its own paint (the canvas's backing
// store), without the overlays above it: the tracker's cross and label, the
// zoomer's band and the panner belong to the program's pickers, not its curves,
// and the reference window's pickers sit over other samples' labels.
QImage canvasImage(QWidget *canvas)
{
    QImage image(canvas->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    canvas->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// A chart's points, as its curves hold them when plotted.
using ChartPoints = QVector<QVector<QPointF>>;

ChartPoints chartPoints(KessaMainWindow *window)
{
    ChartPoints points;
    for (const QwtPlotCurve *curve : window->widgetProvider()->getLinearPlot()->getCurves()) {
        QVector<QPointF> samples(int(curve->dataSize()));
        for (int i = 0; i < samples.size(); ++i)
            samples[i] = curve->sample(i);
        points.append(samples);
    }
    return points;
}

// The zoom drags, chosen from the points on the views of the window driven
// first; the other window gets the same.
struct Zooms
{
    ChartPoints points;
    std::vector<QRect> drags;
};

// A zoom as a user's: the middle of the view across, and down from the highest
// to the lowest of the points in that stretch, with a margin, so that every
// view holds curves. In canvas pixels of the chart's current scales.
QRect zoomOnto(const QwtPlot *chart, const ChartPoints &points, const QRect &area)
{
    const QRect canvas = chart->canvas()->rect();
    const int left = area.left() + area.width() / 5;
    const int right = area.right() - area.width() / 5;
    const QwtScaleMap xMap = chart->canvasMap(QwtPlot::xBottom);
    const QwtScaleMap yMap = chart->canvasMap(QwtPlot::yLeft);
    const double from = qMin(xMap.invTransform(left), xMap.invTransform(right));
    const double to = qMax(xMap.invTransform(left), xMap.invTransform(right));
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const QVector<QPointF> &curve : points) {
        for (const QPointF &p : curve) {
            if (p.x() >= from && p.x() <= to) {
                low = qMin(low, p.y());
                high = qMax(high, p.y());
            }
        }
    }
    if (low > high)
        return QRect(QPoint(left, area.top()), QPoint(right, area.bottom()));
    const double top = qMin(yMap.transform(low), yMap.transform(high));
    const double bottom = qMax(yMap.transform(low), yMap.transform(high));
    const int height = qMin(canvas.height(), qMax(kZoomHeight, int(1.2 * (bottom - top))));
    const int y = qBound(canvas.top(), int((top + bottom - height) / 2), canvas.bottom() + 1 - height);
    return QRect(left, y, right - left + 1, height);
}

// The user's sequence: the chart shown, hover moves, zoom and pan drags,
// rotations, a unit switch, the radial chart shown. After each kind of step,
// untimed, the canvases shown are kept in shown.
Sequence drive(Side &side, StepClock &clock, Zooms *zooms, std::vector<Shown> *shown)
{
    Sequence s;
    KessaMainWindow *window = side.window.get();
    QWindow *handle = window->windowHandle();
    KessaPCLinearPlot *chart = window->widgetProvider()->getLinearPlot();
    QWidget *canvas = chart->canvas();
    QWidget *radialCanvas = window->widgetProvider()->getPolarPlot()->canvas();
    const auto keep = [&](const char *step) {
        Shown images{QLatin1String(step), QImage(), QImage()};
        if (canvas->isVisible())
            images.chart = canvasImage(canvas);
        if (radialCanvas->isVisible())
            images.radial = canvasImage(radialCanvas);
        shown->push_back(images);
        // Rendering hands hidden widgets their pending resizes, whose queued
        // work (the hidden Values table's column fit) is not the next step's.
        clock.run([] {});
    };
    const auto add = [&](const Step &step) {
        s.total += step.wall;
        s.cpu += step.cpu;
        s.stall = qMax(s.stall, step.stall);
        return step;
    };
    s.tabs = add(clock.run([&] { showTab(window, QStringLiteral("Chart")); })).wall;
    s.tabsShown += s.tabs;
    keep("chart shown");
    const QRect area = canvas->rect().adjusted(60, 60, -60, -60);
    // A point of the canvas given in fractions of the area.
    const auto at = [&](double fx, double fy) {
        return QPoint(area.left() + int(fx * area.width()), area.top() + int(fy * area.height()));
    };
    const auto mouse = [&](const std::function<void()> &act) {
        const Step step = add(clock.run(act));
        s.event = qMax(s.event, step.stall);
        return step;
    };
    for (int i = 0; i < kHoverMoves; ++i) {
        const QPoint to = canvas->mapTo(window, at(0.05 + 0.9 * i / kHoverMoves, 0.5 + 0.3 * ((i % 7) - 3) / 7.0));
        const Step step = mouse([&] { QTest::mouseMove(handle, to); });
        s.hover = qMax(s.hover, step.stall);
        s.hovers += step.wall;
    }
    keep("hover");
    // From and to in canvas pixels; returns the drag's wall time.
    const auto drag = [&](Qt::MouseButton button, QPoint from, QPoint to) {
        from = canvas->mapTo(window, from);
        to = canvas->mapTo(window, to);
        Step step = mouse([&] { QTest::mousePress(handle, button, Qt::NoModifier, from); });
        s.drag = qMax(s.drag, step.stall);
        double whole = step.stall;
        double wall = step.wall;
        for (int m = 1; m <= kDragMoves; ++m) {
            const QPoint through = from + (to - from) * m / kDragMoves;
            step = mouse([&] { QTest::mouseMove(handle, through); });
            s.drag = qMax(s.drag, step.stall);
            whole += step.stall;
            wall += step.wall;
        }
        step = mouse([&] { QTest::mouseRelease(handle, button, Qt::NoModifier, to); });
        s.drag = qMax(s.drag, step.stall);
        s.wholeDrag = qMax(s.wholeDrag, whole + step.stall);
        return wall + step.wall;
    };
    for (int i = 0; i < kDrags; ++i) {
        if (zooms->drags.size() == size_t(i))
            zooms->drags.push_back(zoomOnto(chart, zooms->points, area));
        const QRect onto = zooms->drags.at(size_t(i));
        s.zooms += drag(Qt::LeftButton, onto.topLeft(), onto.bottomRight());
        if (i == 0)
            keep("first zoom");
    }
    keep("zoom");
    // Back and forth, so that the view stays on the curves.
    for (int i = 0; i < kDrags; ++i) {
        s.pans += drag(Qt::RightButton, at(i % 2 ? 0.3 : 0.6, i % 2 ? 0.5 : 0.4), at(i % 2 ? 0.6 : 0.3, i % 2 ? 0.4 : 0.5));
        if (i == 0)
            keep("first pan");
    }
    keep("pan");
    // Back and forth as well: a turn moves other heights into the zoomed view.
    for (int i = 0; i < kRotations; ++i) {
        const bool clockwise = i % 2 == 0;
        side.prepareRotation(clockwise);
        const double wall = add(clock.run([&] { side.rotate(clockwise); })).wall;
        s.rotation = qMax(s.rotation, wall);
        s.rotations += wall;
        if (i == 0)
            keep("first rotation");
    }
    keep("rotation");
    s.unitSwitch = add(clock.run(side.switchUnits)).wall;
    keep("unit switch");
    const double radial = add(clock.run([&] { showTab(window, QStringLiteral("Radial")); })).wall;
    s.tabs = qMax(s.tabs, radial);
    s.tabsShown += radial;
    keep("radial shown");
    return s;
}

void print(const char *side, const Sequence &s)
{
    std::printf("  %-10s whole %9.1f ms (CPU %9.1f)  hover %6.1f  drag %6.1f  rotation %6.1f  unit switch %7.1f  tab %6.1f  stall %7.1f\n",
                side, s.total, s.cpu, s.hover, s.drag, s.rotation, s.unitSwitch, s.tabs, s.stall);
    std::printf("  %-10s longest mouse event %6.1f ms  longest drag %6.1f ms\n", "", s.event, s.wholeDrag);
    std::printf("  %-10s all hovers %7.1f  zooms %7.1f  pans %7.1f  rotations %7.1f  unit switch %7.1f  tabs %7.1f ms\n",
                "", s.hovers, s.zooms, s.pans, s.rotations, s.unitSwitch, s.tabsShown);
}

// The pixels in which two canvases differ, and the pixels either paints in a
// curve's colour (the curves are drawn without antialiasing, in their pens'
// colours only).
struct Difference
{
    qint64 differing = 0;
    qint64 curve = 0;
};

Difference difference(const QImage &ours, const QImage &plain, const QVector<QRgb> &curveColours)
{
    Difference d;
    if (ours.size() != plain.size()) {
        d.differing = qMax(qint64(ours.width()) * ours.height(), qint64(plain.width()) * plain.height());
        return d;
    }
    for (int y = 0; y < ours.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(ours.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(plain.constScanLine(y));
        for (int x = 0; x < ours.width(); ++x) {
            d.differing += a[x] != b[x];
            d.curve += curveColours.contains(a[x]) || curveColours.contains(b[x]);
        }
    }
    return d;
}

template<typename Curves>
QVector<QRgb> colours(const Curves &curves)
{
    QVector<QRgb> result;
    for (const auto *curve : curves)
        result.append(curve->pen().color().rgb());
    return result;
}

// Compares what both windows showed after each kind of step; a canvas that
// differs is saved beside its reference's into the temporary folder. A step
// that shows no canvas, or canvases without a curve, checks nothing and fails.
// A chart's wide pens may differ in chartShare of its curves' pixels; the
// radial chart's curves paint Qwt's pixels at every pen.
bool compareShown(const std::vector<Shown> &ours, const std::vector<Shown> &plain, const QVector<QRgb> &chartColours,
                  const QVector<QRgb> &radialColours, const QString &name, double chartShare)
{
    bool met = ours.size() == plain.size();
    QStringList lines;
    for (size_t i = 0; i < qMin(ours.size(), plain.size()); ++i) {
        const auto compare = [&](const char *canvas, const QImage &a, const QImage &b, const QVector<QRgb> &curve,
                                 double share) {
            if (a.isNull() && b.isNull())
                return false;
            const Difference d = difference(a, b, curve);
            QString line = QStringLiteral("%1 %2: %3 of %4").arg(ours[i].step, QLatin1String(canvas)).arg(d.differing).arg(d.curve);
            if (share > 0.0 && d.curve > 0)
                line += QStringLiteral(" (%1 %)").arg(100.0 * double(d.differing) / double(d.curve), 0, 'f', 3);
            lines += line;
            if (d.curve == 0) {
                met = false;
                std::fprintf(stderr, "neither window's %s canvas after %s shows a curve\n", canvas, qPrintable(ours[i].step));
            }
            if (double(d.differing) <= share * double(d.curve))
                return true;
            met = false;
            const QString stem = QDir(QDir::tempPath()).filePath(
                QStringLiteral("kessa-window-%1-%2-%3").arg(name, ours[i].step, QLatin1String(canvas)).replace(QLatin1Char(' '), QLatin1Char('-')));
            a.save(stem + QStringLiteral("-ours.png"));
            b.save(stem + QStringLiteral("-reference.png"));
            if (a.size() == b.size()) {
                // Ours where they differ, white elsewhere.
                QImage marked(a.size(), QImage::Format_RGB32);
                marked.fill(Qt::white);
                for (int y = 0; y < a.height(); ++y) {
                    for (int x = 0; x < a.width(); ++x) {
                        if (a.pixel(x, y) != b.pixel(x, y))
                            marked.setPixel(x, y, a.pixel(x, y));
                    }
                }
                marked.save(stem + QStringLiteral("-differing.png"));
            }
            std::fprintf(stderr, "the window's %s canvas after %s differs from the reference's in %lld pixels: %s-ours.png\n",
                         canvas, qPrintable(ours[i].step), d.differing, qPrintable(stem));
            return true;
        };
        const bool chart = compare("chart", ours[i].chart, plain[i].chart, chartColours, chartShare);
        if (!compare("radial", ours[i].radial, plain[i].radial, radialColours, 0.0) && !chart) {
            met = false;
            std::fprintf(stderr, "neither window showed a canvas after %s\n", qPrintable(ours[i].step));
        }
    }
    KessaBenchReport::note(QStringLiteral("12f canvases against the reference's, pixels that differ of those the curves paint "
                                          "(chart at most %1 %, radial none): %2 (%3)")
                               .arg(100.0 * chartShare, 0, 'f', 1)
                               .arg(lines.join(QStringLiteral(", ")), met ? QStringLiteral("met") : QStringLiteral("MISSED")));
    return met;
}

// A side's figures as the file between the processes holds them, in this order.
QVector<double *> fieldsOf(Sequence &s)
{
    return {&s.total, &s.cpu, &s.hover, &s.drag, &s.event, &s.wholeDrag, &s.rotation, &s.unitSwitch, &s.tabs,
            &s.stall, &s.hovers, &s.zooms, &s.pans, &s.rotations, &s.tabsShown};
}

QString colourList(const QVector<QRgb> &colours)
{
    QStringList names;
    for (QRgb c : colours)
        names += QString::number(c, 16);
    return names.join(QLatin1Char(' '));
}

QVector<QRgb> coloursOf(const QString &list)
{
    QVector<QRgb> colours;
    for (const QString &name : list.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        colours.append(QRgb(name.toUInt(nullptr, 16)));
    return colours;
}

bool writeLines(const QString &path, const QStringList &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    file.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
    return file.flush();
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Zoom drags as lines of x, y, width and height.
QStringList dragLines(const std::vector<QRect> &drags)
{
    QStringList lines;
    for (const QRect &r : drags)
        lines += QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    return lines;
}

std::vector<QRect> dragsOf(const QStringList &lines)
{
    std::vector<QRect> drags;
    for (const QString &line : lines) {
        const QStringList v = line.split(QLatin1Char(' '));
        if (v.size() == 4)
            drags.emplace_back(v.at(0).toInt(), v.at(1).toInt(), v.at(2).toInt(), v.at(3).toInt());
    }
    return drags;
}

// What one side's process leaves in its folder: its figures, the canvases it
// showed, and for ours the zoom drags and the curves' colours.
struct SideResult
{
    bool ok = false;
    Sequence figures;
    std::vector<Shown> shown;
    std::vector<QRect> drags;
    QVector<QRgb> chartColours;
    QVector<QRgb> radialColours;
};

SideResult readSide(const QString &folder)
{
    SideResult r;
    const QStringList figures = readLines(QDir(folder).filePath(QStringLiteral("figures")));
    const QVector<double *> fields = fieldsOf(r.figures);
    if (figures.size() != fields.size())
        return r;
    for (int i = 0; i < fields.size(); ++i)
        *fields[i] = figures.at(i).toDouble();
    for (const QString &step : readLines(QDir(folder).filePath(QStringLiteral("steps")))) {
        const QString stem = QDir(folder).filePath(QString::number(r.shown.size()));
        Shown images{step, QImage(), QImage()};
        images.chart.load(stem + QStringLiteral("-chart.png"));
        images.radial.load(stem + QStringLiteral("-radial.png"));
        r.shown.push_back(images);
    }
    r.drags = dragsOf(readLines(QDir(folder).filePath(QStringLiteral("zooms"))));
    const QStringList colours = readLines(QDir(folder).filePath(QStringLiteral("colours")));
    r.chartColours = coloursOf(colours.value(0));
    r.radialColours = coloursOf(colours.value(1));
    r.ok = true;
    return r;
}

// One side driven in a process of its own, so that neither inherits the heap
// and caches that the other's drive left warm: the window driven second would
// get recycled memory for its canvases where the first faults in fresh pages.
// Both windows are made in each, and the other waits while one is driven.
SideResult runSide(bool ourSide, const QString &folder, int count, int thickness, const QString &results,
                   const std::vector<QRect> &drags)
{
    QDir(results).removeRecursively();
    QDir().mkpath(results);
    if (!ourSide && !writeLines(QDir(results).filePath(QStringLiteral("zooms")), dragLines(drags)))
        return {};
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("window-side"), ourSide ? QStringLiteral("ours") : QStringLiteral("reference"), folder,
                 QString::number(count), QString::number(thickness), results});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "the window's %s side did not run through\n", ourSide ? "own" : "reference");
        return {};
    }
    return readSide(results);
}

bool configuration(const QString &folder, int count, int samples, int thickness, int rounds)
{
    // Rounds of ours and the reference in turn, each side's least whole
    // sequence compared: what the other benchmarks beside it do to the
    // machine lands on either side's rounds alike.
    const QString results = folder + QStringLiteral("-results");
    std::vector<SideResult> oursRounds;
    std::vector<SideResult> plainRounds;
    for (int r = 0; r < rounds; ++r) {
        oursRounds.push_back(runSide(true, folder, count, thickness, results + QStringLiteral("-ours"), {}));
        if (!oursRounds.back().ok)
            break;
        // The reference zooms as ours did in its first round.
        plainRounds.push_back(runSide(false, folder, count, thickness, results + QStringLiteral("-reference"),
                                      oursRounds.front().drags));
        if (!plainRounds.back().ok)
            break;
    }
    QDir(results + QStringLiteral("-ours")).removeRecursively();
    QDir(results + QStringLiteral("-reference")).removeRecursively();
    if (plainRounds.size() != size_t(rounds) || !plainRounds.back().ok)
        return false;
    const auto least = [](const std::vector<SideResult> &sides) {
        return std::min_element(sides.cbegin(), sides.cend(), [](const SideResult &a, const SideResult &b) {
            return a.figures.total < b.figures.total;
        });
    };
    const SideResult &oursSide = *least(oursRounds);
    const SideResult &plainSide = *least(plainRounds);
    Sequence oursFigures = oursSide.figures;
    const Sequence &plainFigures = plainSide.figures;
    // A limit holds in every round.
    for (const SideResult &round : oursRounds) {
        oursFigures.event = qMax(oursFigures.event, round.figures.event);
        oursFigures.wholeDrag = qMax(oursFigures.wholeDrag, round.figures.wholeDrag);
        oursFigures.rotation = qMax(oursFigures.rotation, round.figures.rotation);
        oursFigures.unitSwitch = qMax(oursFigures.unitSwitch, round.figures.unitSwitch);
    }

    KessaBenchReport::heading(QStringLiteral("12. Window: %1 x %2 shape samples, line thickness %3")
                                  .arg(count).arg(samples).arg(thickness));
    print("ours", oursFigures);
    print("reference", plainFigures);
    bool met = KessaBenchReport::ratio(QStringLiteral("12a whole sequence / plain Qwt curves"), oursFigures.total,
                                       plainFigures.total, 0.5);
    if (count == 3 && samples >= 1000000) {
        met &= KessaBenchReport::limit(QStringLiteral("12b longest mouse event"), oursFigures.event, 16.0);
        met &= KessaBenchReport::limit(QStringLiteral("12c longest drag"), oursFigures.wholeDrag, 50.0);
        met &= KessaBenchReport::limit(QStringLiteral("12d longest rotation"), oursFigures.rotation, 50.0);
        met &= KessaBenchReport::limit(QStringLiteral("12e unit switch"), oursFigures.unitSwitch, 100.0);
    }
    QStringList totals;
    for (int r = 0; r < rounds; ++r)
        totals += QStringLiteral("%1 / %2").arg(oursRounds[size_t(r)].figures.total, 0, 'f', 1)
                      .arg(plainRounds[size_t(r)].figures.total, 0, 'f', 1);
    KessaBenchReport::note(QStringLiteral("12  whole sequence of each round, ours / reference: %1 ms; the limits are every round's")
                               .arg(totals.join(QStringLiteral(", "))));
    // Every round shows what its counterpart of the other side shows.
    for (int r = 0; r < rounds; ++r) {
        met &= compareShown(oursRounds[size_t(r)].shown, plainRounds[size_t(r)].shown, oursSide.chartColours,
                            oursSide.radialColours, QStringLiteral("%1x%2-t%3-r%4").arg(count).arg(samples).arg(thickness).arg(r + 1),
                            thickness > 1 ? KessaBenchReport::kWidePenShare : 0.0);
    }
    return met;
}

// KESSA_BENCH_WINDOW="3x100000x1 1x100000x3" runs only the configurations named
// (measurements x samples x thickness); all of them by default.
std::vector<std::tuple<int, int, int>> configurations()
{
    std::vector<std::tuple<int, int, int>> all;
    for (int samples : {100000, 1000000}) {
        for (int count : {1, 3}) {
            for (int thickness : {1, 3})
                all.emplace_back(count, samples, thickness);
        }
    }
    const QStringList named = qEnvironmentVariable("KESSA_BENCH_WINDOW").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (named.isEmpty())
        return all;
    std::vector<std::tuple<int, int, int>> chosen;
    for (const auto &c : all) {
        if (named.contains(QStringLiteral("%1x%2x%3").arg(std::get<0>(c)).arg(std::get<1>(c)).arg(std::get<2>(c))))
            chosen.push_back(c);
    }
    return chosen;
}

} // namespace

int KessaBenchWindow::side(const QStringList &arguments)
{
    if (arguments.size() != 5)
        return 2;
    const bool ourSide = arguments.at(0) == QLatin1String("ours");
    const QString folder = arguments.at(1);
    const int count = arguments.at(2).toInt();
    const int thickness = arguments.at(3).toInt();
    const QDir results(arguments.at(4));
    QLoggingCategory::setFilterRules(QStringLiteral("kessa.pc.debug=false"));
    // A blinking text cursor is a timer that never lets a step end.
    QApplication::setCursorFlashTime(0);
    // Freed memory stays with the process, as in a program that has run a
    // while: the allocator's own thresholds start low and rise with the first
    // large blocks freed, and until a process has freed one as large as a
    // replot's temporary polygons it hands them back to the kernel and faults
    // them in again at every replot. Which side that hits would depend on what
    // its process happened to free first.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);

    TemporarySettings settings;
    kessaWriteSetting(kGraphLineThicknessKey, thickness);
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
    StepClock clock;
    Side our = ours(folder, count);
    Side plain = reference(our.window.get());
    // Both windows done with their start-up before either is driven.
    QTest::qWait(kStartUpMs);
    clock.run([] {});
    // The reference zooms as ours did.
    Zooms zooms{ourSide ? chartPoints(our.window.get()) : ChartPoints(), {}};
    if (!ourSide) {
        zooms.drags = dragsOf(readLines(results.filePath(QStringLiteral("zooms"))));
        if (zooms.drags.size() != size_t(kDrags))
            return 1;
    }
    std::vector<Shown> shown;
    Sequence figures = drive(ourSide ? our : plain, clock, &zooms, &shown);
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);

    QStringList numbers;
    for (const double *field : fieldsOf(figures))
        numbers += QString::number(*field, 'g', 17);
    QStringList steps;
    for (size_t i = 0; i < shown.size(); ++i) {
        steps += shown[i].step;
        const QString stem = results.filePath(QString::number(i));
        if ((!shown[i].chart.isNull() && !shown[i].chart.save(stem + QStringLiteral("-chart.png")))
            || (!shown[i].radial.isNull() && !shown[i].radial.save(stem + QStringLiteral("-radial.png"))))
            return 1;
    }
    KessaMainWindow *window = our.window.get();
    const QStringList colours{colourList(::colours(window->widgetProvider()->getLinearPlot()->getCurves())),
                              colourList(::colours(window->widgetProvider()->getPolarPlot()->getCurves()))};
    const bool written = writeLines(results.filePath(QStringLiteral("steps")), steps)
        && (!ourSide
            || (writeLines(results.filePath(QStringLiteral("zooms")), dragLines(zooms.drags))
                && writeLines(results.filePath(QStringLiteral("colours")), colours)))
        // Last: a side whose figures are there wrote everything.
        && writeLines(results.filePath(QStringLiteral("figures")), numbers);
    return written ? 0 : 1;
}

bool KessaBenchWindow::run(const QString &workFolder, int rounds)
{
    QLoggingCategory::setFilterRules(QStringLiteral("kessa.pc.debug=false"));
    bool met = true;
    // The inputs of the configurations before, which wrote them (none yet).
    QString written;
    for (const auto &c : configurations()) {
        const int count = std::get<0>(c);
        const int samples = std::get<1>(c);
        const QString folder = QDir(workFolder).filePath(QStringLiteral("window-%1-%2").arg(count).arg(samples));
        if (folder != written) {
            // Never QDir(QString()): that is the working folder.
            if (!written.isEmpty())
                QDir(written).removeRecursively();
            written = folder;
            if (!writeMeasurements(folder, count, samples)) {
                std::fprintf(stderr, "writing the window's inputs failed\n");
                return false;
            }
        }
        met &= configuration(folder, count, samples, std::get<2>(c), rounds);
    }
    if (!written.isEmpty())
        QDir(written).removeRecursively();
    return met;
}
