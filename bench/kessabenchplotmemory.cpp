/*
 * Measures how many heap bytes each plotted sample costs, by running the program a second time as
 * a child that opens, plots and handles generated measurements in the main window. The parent
 * writes the files, starts its own executable with an environment variable naming their folder,
 * and reads one line of figures from the child's standard output. That variable decides which role
 * run() takes. The child reads its heap at three points, and the parent divides the growth between
 * the last two by the samples plotted and compares it with the goal.
 */
#include "kessabenchplotmemory.h"

#include "kessabenchreport.h"
#include "kessasyntheticmeasurement.h"

#include <kessalocaleunits.h>
#include <kessamachinetreemodel.h>
#include <kessamachinetreeselectionmodel.h>
#include <kessamainframe.h>
#include <kessamainwindow.h>
#include <kessameasurementprotobufwriter.h>
#include <kessapcactionprovider.h>
#include <kessapcdataprovider.h>
#include <kessapclinearplot.h>
#include <kessapcsettingkeys.h>
#include <kessapcwidgetprovider.h>
#include <kessaplotmeasurement.h>
#include <kessaplotmeasurementdata.h>
#include <kessaselectedmeasurementsstore.h>
#include <temporarysettings.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

#include <malloc.h>
#include <sys/resource.h>

namespace {

constexpr int kMeasurements = 10;
constexpr int kSamples = 1000000;
constexpr int kBars = 24;
constexpr double kGoalBytesPerSample = 30.0;
const QSize kWindowSize(1600, 900);
// Set in the child process that holds the plotted measurements.
const char *const kHoldVariable = "KESSA_BENCH_PLOTMEMORY_HOLD";
// Marks the line of figures, so that the parent finds it among whatever else the child prints.
const QByteArray kFiguresPrefix = "plotmemory-figures:";

// Bytes the allocator has handed out and not got back, over all arenas.
double heapBytes()
{
    // The allocator counts blocks it maps directly from the system apart from those in its arenas.
    // Large sample arrays usually land in such blocks, so both counts are needed.
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

// Until the window has done what the last step queued: events handled and
// no timer firing for a while.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(100);
    }
}

void showTab(KessaMainWindow *window, const QString &title)
{
    // Tabs are found by their visible text. A title that matches none leaves the current tab in
    // place and still waits.
    QTabWidget *tabs = window->mainFrame()->getTabWidget();
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == title)
            tabs->setCurrentIndex(i);
    }
    settle();
}

// A press, five moves and a release over the chart's canvas.
void drag(KessaMainWindow *window, Qt::MouseButton button, QPointF from, QPointF to)
{
    QWidget *canvas = window->widgetProvider()->getLinearPlot()->canvas();
    // The margin of 60 pixels keeps the gesture off the canvas's edges. Points are given as
    // fractions of what remains: on a canvas 1000 wide the area is 880 wide, so 0.2 lands at 60 +
    // 176 = 236, which is then mapped to window coordinates because the events go to the window's
    // handle.
    const QRect area = canvas->rect().adjusted(60, 60, -60, -60);
    const auto at = [&](QPointF f) {
        return canvas->mapTo(window, QPoint(area.left() + int(f.x() * area.width()), area.top() + int(f.y() * area.height())));
    };
    QWindow *handle = window->windowHandle();
    QTest::mousePress(handle, button, Qt::NoModifier, at(from));
    // The moves go in fifths and the last one reaches the release point: from 0.2 to 0.8 they pass
    // 0.32, 0.44, 0.56, 0.68 and 0.8.
    for (int m = 1; m <= 5; ++m)
        QTest::mouseMove(handle, at(from + (to - from) * (m / 5.0)));
    QTest::mouseRelease(handle, button, Qt::NoModifier, at(to));
    settle();
}

// In the child: the data set opened, then plotted in shape mode and moved
// through every view that draws or lists the samples. Prints the heap before
// the data set, with it, and plotted, the samples plotted and the peak RSS.
int hold(const QString &folder)
{
    QLoggingCategory::setFilterRules(QStringLiteral("kessa.pc.debug=false"));
    QApplication::setCursorFlashTime(0);
    TemporarySettings settings;
    kessaWriteSetting(kGraphLineThicknessKey, 1);
    // Starts in metric, so that the imperial action further down really changes the units.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
    KessaMainWindow window;
    window.resize(kWindowSize);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // The empty heap is read with the window up and settled, so that its own cost drops out of
    // both later differences.
    showTab(&window, QStringLiteral("Info"));
    const double empty = heapBytes();

    window.openMeasurementsDataset({folder});
    settle();
    const double model = heapBytes();

    KessaPCDataProvider *data = window.dataProvider();
    KessaMachineTreeModel *tree = data->getMachineTreeModel();
    // The first top-level row is the opened data set; the rows below it are selected one by one,
    // each adding to the selection, before the plot action is triggered.
    const QModelIndex set = tree->index(0, 0);
    for (int row = 0; row < tree->rowCount(set); ++row)
        data->getMachineTreeSelectionModel()->select(tree->index(row, 0, set), QItemSelectionModel::Select);
    KessaPCActionProvider *actions = window.actionProvider();
    actions->getPlotMeasurementAction()->trigger();
    actions->getShapeModeAction()->trigger();
    QItemSelectionModel *plotList = data->getPlotListSelectionModel();
    const int plottedCount = plotList->model()->rowCount();
    // Selects the whole plot list, first row to last, since the samples are counted from the
    // selected measurements.
    plotList->select(QItemSelection(plotList->model()->index(0, 0), plotList->model()->index(plottedCount - 1, 0)),
                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    settle();
    qint64 samples = 0;
    for (const auto &plotted : data->getSelectedMeasurementsStore()->getMeasurements())
        samples += plotted->getPlotData()->getRawSampleCount();

    showTab(&window, QStringLiteral("Chart"));
    drag(&window, Qt::LeftButton, {0.2, 0.2}, {0.8, 0.8});
    drag(&window, Qt::RightButton, {0.6, 0.4}, {0.3, 0.5});
    actions->getRotateClockwiseAction()->trigger();
    settle();
    actions->getFlipDataAction()->trigger();
    settle();
    showTab(&window, QStringLiteral("Radial"));
    actions->getImperialAction()->trigger();
    settle();
    showTab(&window, QStringLiteral("Values"));
    showTab(&window, QStringLiteral("Chart"));
    // Read after all the views, so whatever they built and still hold counts towards the plotted
    // samples.
    const double plotted = heapBytes();

    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    // The order is a contract with run(), which reads the fields by position: empty, model,
    // plotted, samples, peak. Linux gives the peak RSS in kilobytes, hence the division by 1024
    // for megabytes.
    std::printf("%s %.0f %.0f %.0f %lld %.1f\n", kFiguresPrefix.constData(), empty, model, plotted, samples,
                double(usage.ru_maxrss) / 1024.0);
    std::fflush(stdout);
    // Ends with the window still up: a heap profiler run on this process then
    // reports everything the plotted window held as never freed, by where it
    // was allocated.
    std::exit(0);
}


bool writeMeasurements(const QString &folder)
{
    // Clears what an earlier run may have left, as the child opens the whole folder.
    QDir(folder).removeRecursively();
    KessaMeasurementProtoBufWriter writer;
    writer.m_createPath = true;
    for (int i = 0; i < kMeasurements; ++i) {
        writer.m_filepath = QDir(folder).filePath(QStringLiteral("m%1.tvr").arg(i));
        if (!writer.writeMeasurement(KessaSyntheticMeasurement::shapeCommutator(kBars, kSamples, 71u + unsigned(i))))
            return false;
    }
    return true;
}

} // namespace

bool KessaBenchPlotMemory::run(const QString &workFolder)
{
    // In the child the variable holds the folder. A successful hold() ends the process itself, so
    // the code below runs in the parent alone.
    if (qEnvironmentVariableIsSet(kHoldVariable))
        return hold(qEnvironmentVariable(kHoldVariable)) == 0;  // returns only when it failed

    const QString folder = QDir(workFolder).filePath(QStringLiteral("plotmemory"));
    if (!writeMeasurements(folder)) {
        std::fprintf(stderr, "writing the plotted measurements failed\n");
        return false;
    }
    qint64 bytes = 0;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files))
        bytes += file.size();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kHoldVariable), folder);
    child.setProcessEnvironment(environment);
    // Errors of the child go straight to this process's standard error, while its standard output
    // stays readable here.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("plotmemory")});
    // Waits without a time limit; a crash or a nonzero exit code fails the case.
    const bool finished = child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    QList<QByteArray> figures;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith(kFiguresPrefix))
            figures = line.mid(kFiguresPrefix.size()).trimmed().split(' ');
    }
    // The files go before the result is judged, so a failed child leaves none behind. Their sizes
    // were summed earlier for the heading.
    QDir(folder).removeRecursively();
    if (!finished || figures.size() != 5) {
        std::fprintf(stderr, "the plotted memory run failed\n");
        return false;
    }
    const double empty = figures.at(0).toDouble();
    const double model = figures.at(1).toDouble();
    const double plotted = figures.at(2).toDouble();
    // At least 9,900,000 of the 10,000,000 samples must have been plotted. This keeps a window
    // that drew little from passing with a small heap, and keeps the divisions below from dividing
    // by zero.
    const qint64 samples = figures.at(3).toLongLong();
    // Only the samples between a gap's end and the next bar are not plotted.
    if (samples < qint64(kMeasurements) * kSamples * 99 / 100) {
        std::fprintf(stderr, "the window plotted %lld of %lld samples\n", samples, qint64(kMeasurements) * kSamples);
        return false;
    }

    KessaBenchReport::heading(QStringLiteral("13. Memory of %1 plotted measurements of %2 shape samples (%3 plotted, %4 "
                                             "of files), shown in every view, zoomed, panned, rotated, flipped, switched "
                                             "to imperial")
                                  .arg(kMeasurements).arg(kSamples).arg(samples).arg(KessaBenchReport::megabytes(bytes)));
    const double mb = 1024.0 * 1024.0;
    KessaBenchReport::note(QStringLiteral("heap of the window: %1 MB empty, %2 MB with the data set open, %3 MB plotted; "
                                          "peak RSS %4 MB")
                               .arg(empty / mb, 0, 'f', 1).arg(model / mb, 0, 'f', 1).arg(plotted / mb, 0, 'f', 1)
                               .arg(figures.at(4).toDouble(), 0, 'f', 1));
    KessaBenchReport::note(QStringLiteral("the data set's own: %1 bytes a sample").arg((model - empty) / samples, 0, 'f', 1));
    // The heap with the data set open is subtracted, so the measurements themselves do not count.
    // Growth of 250,000,000 bytes over 10,000,000 samples gives 25.0, which meets the goal of 30;
    // exactly 30 still does.
    const double perSample = (plotted - model) / samples;
    const bool met = perSample <= kGoalBytesPerSample;
    std::printf("    %-52s %10.1f    goal <= %.0f  %s\n", "bytes a plotted sample beyond the data set's own", perSample,
                kGoalBytesPerSample, met ? "met" : "MISSED");
    std::fflush(stdout);
    return met;
}
