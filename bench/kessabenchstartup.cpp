/*
 * Measures how long the program takes from process start to its first frame, compared with a bare
 * window that shows the same menus at the same size. Each start is a fresh process that reports
 * its clock readings, window size and menu lines on standard output, which `start` parses into one
 * record. `run` first makes an untimed pair of starts, hands the program's menus to the bare one
 * through a file and checks that both agree, and only then times them in alternation. Any failed
 * start ends the case with false.
 */
#include "kessabenchstartup.h"

#include "kessabenchreport.h"
#include "kessabenchtimer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

const double kStartUpGoal = 3.0;

// With `ok` false only `error` is of use; the times then keep their zeros.
struct Start
{
    bool ok = false;
    double frameMs = 0.0; // process start to the end of the first frame
    double pauseMs = 0.0;
    QByteArray size;
    QByteArray menus;
    QByteArray error;
};

// The steady clock in nanoseconds. The times the children print are compared with it directly, so
// they have to come from the same clock in the same unit.
qint64 now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One fresh process of program, started from a settings-free home and the
// program's folder (where it finds its translations, as scripts/run starts it).
Start start(const QString &program, const QStringList &arguments, const QString &home)
{
    // Starts from the inherited environment and overrides only what follows, so other variables
    // still reach the child.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    // No display is needed, and no window system takes part in the timing.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(QCoreApplication::applicationDirPath());

    Start result;
    // Read before the process is created, so creating and loading it count as start-up.
    const qint64 started = now();
    child.start(program, arguments);
    // A child still running after two minutes counts as failed, as does a crash or a nonzero exit
    // code. Only the last 2000 bytes of its error output are kept.
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        result.error = child.readAllStandardError().right(2000);
        return result;
    }
    qint64 frame = 0;
    qint64 pauseBegin = 0;
    qint64 pauseEnd = 0;
    // The first word decides what a line means: `frame` has one time, `pause` a begin and an end,
    // `size` the window's dimensions. Any other line that is not empty is taken as a menu line, so
    // stray output would end up among the menus.
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.value(0) == "frame")
            frame = words.value(1).toLongLong();
        else if (words.value(0) == "pause") {
            pauseBegin = words.value(1).toLongLong();
            pauseEnd = words.value(2).toLongLong();
        } else if (words.value(0) == "size")
            result.size = line.mid(5);
        else if (!line.isEmpty())
            result.menus += line + '\n';
    }
    // A missing or unreadable frame line leaves 0 here and is caught as well, since a frame can't
    // precede the start.
    if (frame <= started) {
        result.error = "no first frame reported";
        return result;
    }
    result.ok = true;
    // Nanoseconds to milliseconds: a frame 250000000 ns after the start gives 250.0. Without a
    // pause line the pause is 0.
    result.frameMs = double(frame - started) / 1e6;
    result.pauseMs = pauseEnd > pauseBegin ? double(pauseEnd - pauseBegin) / 1e6 : 0.0;
    return result;
}

// Needs at least one value, because the smallest and largest are dereferenced unchecked. `run`
// ensures this by doing one round or more.
KessaBenchTimer::Figure figureOf(const QList<double> &values)
{
    return KessaBenchTimer::Figure{KessaBenchTimer::median(values), *std::min_element(values.begin(), values.end()),
                                   *std::max_element(values.begin(), values.end()), values};
}

} // namespace

bool KessaBenchStartup::run(const QString &workFolder, int rounds)
{
    const QString bin = QCoreApplication::applicationDirPath();
    const QString program = bin + QStringLiteral("/kessa-bench-startup-program");
    const QString bare = bin + QStringLiteral("/kessa-bench-startup-bare");
    const QString home = QDir(workFolder).filePath(QStringLiteral("startup-home"));
    const QString menus = QDir(workFolder).filePath(QStringLiteral("startup-menus.txt"));
    QDir(home).removeRecursively();
    QDir().mkpath(home);

    KessaBenchReport::heading(QStringLiteral("Start-up of the program to the main window's first frame, the start-up "
                                             "pause left out (fresh processes, alternating)"));

    // An untimed start of each first: the bare program takes its menus from the
    // program's, and both find their libraries in the page cache.
    const Start first = start(program, {}, home);
    QFile menuFile(menus);
    // The order matters: the menu file is opened and emptied only after the first start succeeded
    // and gave menus.
    if (!first.ok || first.menus.isEmpty() || !menuFile.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || menuFile.write(first.menus) != first.menus.size()) {
        std::fprintf(stderr, "the program's start-up failed: %s\n", first.error.constData());
        return false;
    }
    // Closing writes out the buffered text before the bare program opens the file.
    menuFile.close();
    const Start firstBare = start(bare, {menus}, home);
    // Different menus or another window size would make the two starts unequal work, so the
    // comparison stops here.
    if (!firstBare.ok || firstBare.menus != first.menus || firstBare.size != first.size) {
        std::fprintf(stderr, "the bare program's start-up failed or differs: %s (size %s, program's %s)\n",
                     firstBare.error.constData(), firstBare.size.constData(), first.size.constData());
        return false;
    }

    QList<double> ours;
    QList<double> pauses;
    QList<double> whole;
    QList<double> reference;
    // Each round starts both programs one after the other, so a slow drift of the machine affects
    // both sides.
    for (int round = 0; round < qMax(1, rounds); ++round) {
        const Start a = start(program, {}, home);
        const Start b = start(bare, {menus}, home);
        if (!a.ok || !b.ok) {
            std::fprintf(stderr, "a start-up failed: %s%s\n", a.error.constData(), b.error.constData());
            return false;
        }
        // The pause is taken off within its own round, before any median: a frame at 900 ms with a
        // pause of 600 ms counts as 300 ms.
        ours.append(a.frameMs - a.pauseMs);
        pauses.append(a.pauseMs);
        whole.append(a.frameMs);
        reference.append(b.frameMs);
    }
    const KessaBenchTimer::Figure oursFigure = figureOf(ours);
    const KessaBenchTimer::Figure referenceFigure = figureOf(reference);
    KessaBenchReport::note(QStringLiteral("window %1 px, %2 menu lines")
                               .arg(QString::fromLatin1(first.size).replace(QLatin1Char(' '), QLatin1Char('x')))
                               .arg(first.menus.count('\n')));
    KessaBenchReport::figure(QStringLiteral("ours: the program, the pause left out"), oursFigure);
    KessaBenchReport::figure(QStringLiteral("apart: the start-up pause"), figureOf(pauses));
    KessaBenchReport::figure(QStringLiteral("ours with the pause"), figureOf(whole));
    KessaBenchReport::figure(QStringLiteral("reference: bare QMainWindow, same size and menus"), referenceFigure);
    QDir(home).removeRecursively();
    QFile::remove(menus);
    // Compares the medians, so a single slow start has little weight: 250 ms against 100 ms gives
    // 2.50 and meets the goal of 3.
    return KessaBenchReport::ratio(QStringLiteral("start-up ours / bare window"), oursFigure.median,
                                   referenceFigure.median, kStartUpGoal);
}
