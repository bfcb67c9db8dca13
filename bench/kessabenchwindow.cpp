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
#include <kessaplotmeasurement.h>
#include <kessaselectedmeasurementsstore.h>
#include <temporarysettings.h>

#include <qwt_plot_curve.h>
#include <qwt_point_polar.h>
#include <qwt_polar_curve.h>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <memory>

#include <time.h>

namespace {

constexpr int kHoverMoves = 50;
constexpr int kDrags = 10;
constexpr int kDragMoves = 5;
constexpr int kRotations = 10;
// A step ends once no event came for this long.
constexpr int kIdleMs = 50;
constexpr int kBars = 24;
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
        if (watched != &m_guard && event->type() != QEvent::None)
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
};

// One window and what its rotations and unit switch do.
struct Side
{
    std::unique_ptr<KessaMainWindow> window;
    std::function<void()> prepareRotation;  // untimed
    std::function<void()> rotate;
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
    side.prepareRotation = [] {};
    side.rotate = [actions] { actions->getRotateClockwiseAction()->trigger(); };
    side.switchUnits = [actions] { actions->getImperialAction()->trigger(); };
    return side;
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

    auto linear = std::make_shared<QList<QPair<QwtPlotCurve *, QVector<QPointF>>>>();
    for (QwtPlotCurve *our : ourChart->getCurves()) {
        QVector<QPointF> points(int(our->dataSize()));
        for (int i = 0; i < points.size(); ++i)
            points[i] = our->sample(i);
        auto *curve = new QwtPlotCurve;
        curve->setStyle(QwtPlotCurve::Lines);
        chart->addCurve(curve);
        curve->setPen(our->pen());
        curve->setSamples(points);
        linear->append({curve, points});
    }
    chart->applyAxisSettings();
    auto polar = std::make_shared<QList<QPair<QwtPolarCurve *, QVector<QwtPointPolar>>>>();
    for (QwtPolarCurve *our : ourRadial->getCurves()) {
        QVector<QwtPointPolar> points(int(our->dataSize()));
        for (int i = 0; i < points.size(); ++i)
            points[i] = our->sample(i);
        auto *curve = new QwtPolarCurve;
        curve->setStyle(QwtPolarCurve::Lines);
        radial->addCurve(curve);
        curve->setPen(our->pen());
        curve->setSamples(points);
        polar->append({curve, points});
    }
    radial->setAzimuthScale(0.0, kBars);
    radial->setRadiusScale(ourRadial->getRadiusScale());

    // The points rotated by one bar's samples, made before the timed step.
    side.prepareRotation = [linear, polar] {
        for (auto &curve : *linear) {
            QVector<QPointF> &p = curve.second;
            const int shift = p.size() / kBars;
            QVector<double> y(p.size());
            for (int i = 0; i < p.size(); ++i)
                y[i] = p.at((i + shift) % p.size()).y();
            for (int i = 0; i < p.size(); ++i)
                p[i].setY(y.at(i));
        }
        for (auto &curve : *polar) {
            QVector<QwtPointPolar> &p = curve.second;
            const int shift = p.size() / kBars;
            QVector<double> r(p.size());
            for (int i = 0; i < p.size(); ++i)
                r[i] = p.at((i + shift) % p.size()).radius();
            for (int i = 0; i < p.size(); ++i)
                p[i].setRadius(r.at(i));
        }
    };
    side.rotate = [linear, polar, chart, radial] {
        for (auto &curve : *linear)
            curve.first->setSamples(curve.second);
        chart->replot();
        for (auto &curve : *polar)
            curve.first->setSamples(curve.second);
        radial->replot();
    };
    // The program's converter on every point, then the points set and one replot.
    side.switchUnits = [linear, polar, chart, radial] {
        const FNLocaleUnits *height =
            KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Height, KessaLocaleUnits::Imperial);
        for (auto &curve : *linear) {
            for (QPointF &point : curve.second)
                point.setY(height->convertInValue(point.y()));
            curve.first->setSamples(curve.second);
        }
        chart->replot();
        for (auto &curve : *polar) {
            for (QwtPointPolar &point : curve.second)
                point.setRadius(height->convertInValue(point.radius()));
            curve.first->setSamples(curve.second);
        }
        radial->replot();
    };
    return side;
}

// The user's sequence: the chart shown, hover moves, zoom and pan drags,
// rotations, a unit switch, the radial chart shown.
Sequence drive(Side &side, StepClock &clock)
{
    Sequence s;
    KessaMainWindow *window = side.window.get();
    QWindow *handle = window->windowHandle();
    const auto add = [&](const Step &step) {
        s.total += step.wall;
        s.cpu += step.cpu;
        s.stall = qMax(s.stall, step.stall);
        return step;
    };
    s.tabs = add(clock.run([&] { showTab(window, QStringLiteral("Chart")); })).wall;
    QWidget *canvas = window->widgetProvider()->getLinearPlot()->canvas();
    const QRect area = canvas->rect().adjusted(60, 60, -60, -60);
    const auto at = [&](double fx, double fy) {
        return canvas->mapTo(window, QPoint(area.left() + int(fx * area.width()), area.top() + int(fy * area.height())));
    };
    const auto mouse = [&](const std::function<void()> &act) {
        const Step step = add(clock.run(act));
        s.event = qMax(s.event, step.stall);
        return step;
    };
    for (int i = 0; i < kHoverMoves; ++i) {
        const QPoint to = at(0.05 + 0.9 * i / kHoverMoves, 0.5 + 0.3 * ((i % 7) - 3) / 7.0);
        s.hover = qMax(s.hover, mouse([&] { QTest::mouseMove(handle, to); }).stall);
    }
    const auto drag = [&](Qt::MouseButton button, double fromX, double toX, double fromY, double toY) {
        Step step = mouse([&] { QTest::mousePress(handle, button, Qt::NoModifier, at(fromX, fromY)); });
        s.drag = qMax(s.drag, step.stall);
        double whole = step.stall;
        for (int m = 1; m <= kDragMoves; ++m) {
            const double f = double(m) / kDragMoves;
            const QPoint to = at(fromX + (toX - fromX) * f, fromY + (toY - fromY) * f);
            step = mouse([&] { QTest::mouseMove(handle, to); });
            s.drag = qMax(s.drag, step.stall);
            whole += step.stall;
        }
        step = mouse([&] { QTest::mouseRelease(handle, button, Qt::NoModifier, at(toX, toY)); });
        s.drag = qMax(s.drag, step.stall);
        s.wholeDrag = qMax(s.wholeDrag, whole + step.stall);
    };
    for (int i = 0; i < kDrags; ++i)
        drag(Qt::LeftButton, 0.2, 0.8, 0.2, 0.8);
    for (int i = 0; i < kDrags; ++i)
        drag(Qt::RightButton, i % 2 ? 0.3 : 0.6, i % 2 ? 0.6 : 0.3, 0.4, 0.5);
    for (int i = 0; i < kRotations; ++i) {
        side.prepareRotation();
        s.rotation = qMax(s.rotation, add(clock.run(side.rotate)).wall);
    }
    s.unitSwitch = add(clock.run(side.switchUnits)).wall;
    s.tabs = qMax(s.tabs, add(clock.run([&] { showTab(window, QStringLiteral("Radial")); })).wall);
    return s;
}

void print(const char *side, const Sequence &s)
{
    std::printf("  %-10s whole %9.1f ms (CPU %9.1f)  hover %6.1f  drag %6.1f  rotation %6.1f  unit switch %7.1f  tab %6.1f  stall %7.1f\n",
                side, s.total, s.cpu, s.hover, s.drag, s.rotation, s.unitSwitch, s.tabs, s.stall);
    std::printf("  %-10s longest mouse event %6.1f ms  longest drag %6.1f ms\n", "", s.event, s.wholeDrag);
}

bool configuration(const QString &folder, int count, int samples, int thickness)
{
    TemporarySettings settings;
    kessaWriteSetting(kGraphLineThicknessKey, thickness);
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
    StepClock clock;
    Side our = ours(folder, count);
    Side plain = reference(our.window.get());
    // Both windows are shown; each side is driven while the other waits.
    const Sequence oursFigures = drive(our, clock);
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
    const Sequence plainFigures = drive(plain, clock);
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);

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
    return met;
}

} // namespace

bool KessaBenchWindow::run(const QString &workFolder)
{
    QLoggingCategory::setFilterRules(QStringLiteral("kessa.pc.debug=false"));
    // A blinking text cursor is a timer that never lets a step end.
    QApplication::setCursorFlashTime(0);
    bool met = true;
    // KESSA_BENCH_WINDOW=3x1000000,1x100000/3 runs only those configurations.
    const QStringList only = qEnvironmentVariable("KESSA_BENCH_WINDOW").split(QLatin1Char(','), Qt::SkipEmptyParts);
    const auto wanted = [&](int count, int samples, int thickness) {
        const QString size = QStringLiteral("%1x%2").arg(count).arg(samples);
        return only.isEmpty() || only.contains(size) || only.contains(size + QStringLiteral("/%1").arg(thickness));
    };
    for (int samples : {100000, 1000000}) {
        for (int count : {1, 3}) {
            if (!wanted(count, samples, 1) && !wanted(count, samples, 3))
                continue;
            const QString folder = QDir(workFolder).filePath(QStringLiteral("window-%1-%2").arg(count).arg(samples));
            if (!writeMeasurements(folder, count, samples)) {
                std::fprintf(stderr, "writing the window's inputs failed\n");
                return false;
            }
            for (int thickness : {1, 3}) {
                if (wanted(count, samples, thickness))
                    met &= configuration(folder, count, samples, thickness);
            }
            QDir(folder).removeRecursively();
        }
    }
    return met;
}
