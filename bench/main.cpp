// kessa-bench [all|reading|writing|legacy|plot|polar|butterworth|edges|data|folder|shape|report|startup|window ...]: runs the named benchmark cases
// (all of them by default) and prints our figure, the reference's and their
// ratio for each. Exits with 1 when a goal is missed.
//
// Environment: KESSA_BENCH_DIR, the folder for the generated inputs (a
// temporary folder by default); KESSA_BENCH_ROUNDS, timed rounds per case.
#include "kessabenchchain.h"
#include "kessabenchdata.h"
#include "kessabenchfolder.h"
#include "kessabenchlegacy.h"
#include "kessabenchplotmemory.h"
#include "kessabenchplots.h"
#include "kessabenchprinting.h"
#include "kessabenchreading.h"
#include "kessabenchstartup.h"
#include "kessabenchwindow.h"
#include "kessabenchwriting.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The importer narrates every recording at debug level.
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// An unset or non-numeric variable leaves ok false, and zero or a negative number fails the second
// test, so both give the case's own default. A valid value replaces every default alike: 3 cuts
// polar from 200 rounds to 3.
int rounds(int fallback)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("KESSA_BENCH_ROUNDS", &ok);
    return ok && n > 0 ? n : fallback;
}

} // namespace

int main(int argc, char **argv)
{
    // Handled before the platform is set and with a QCoreApplication, so this mode runs without
    // any GUI. With any other number of arguments the name reaches the case loop and ends as an
    // unknown case.
    if (argc == 3 && qstrcmp(argv[1], "hold-all") == 0) {
        QCoreApplication app(argc, argv);
        return KessaBenchReading::holdAll(QString::fromLocal8Bit(argv[2]));
    }

    // Must precede the QApplication, whose constructor picks the platform plugin from it. It
    // overwrites a value set by the caller.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    // Skips the program name and the mode word, so side() receives only what follows them.
    if (argc > 1 && qstrcmp(argv[1], "window-side") == 0)
        return KessaBenchWindow::side(app.arguments().mid(2));

    QStringList cases = app.arguments().mid(1);
    // One "all" anywhere replaces the whole list, other names included. shape and plotmemory are
    // not part of it and run only when named.
    if (cases.isEmpty() || cases.contains(QStringLiteral("all")))
        cases = QStringList{"reading", "writing", "legacy", "plot", "polar", "butterworth", "edges", "data", "folder", "report", "startup", "window"};

    // Declared at this level so that the folder outlives every case; its destructor removes it
    // when main returns. A folder from KESSA_BENCH_DIR is not removed here.
    QTemporaryDir temporary;
    QString work = qEnvironmentVariable("KESSA_BENCH_DIR");
    if (work.isEmpty())
        work = temporary.path();

    bool met = true;
    // &= evaluates its right side even when met is already false, so a missed goal does not stop
    // the later cases, and one miss keeps the result false to the end.
    for (const QString &name : qAsConst(cases)) {
        if (name == QLatin1String("reading"))
            met &= KessaBenchReading::run(work, 1000, rounds(5));
        else if (name == QLatin1String("writing"))
            met &= KessaBenchWriting::run(work, 1000, rounds(9));
        else if (name == QLatin1String("legacy"))
            met &= KessaBenchLegacy::run(work, 50LL * 1024 * 1024, rounds(3));
        else if (name == QLatin1String("plot"))
            met &= KessaBenchPlots::linear(rounds(5));
        else if (name == QLatin1String("polar"))
            met &= KessaBenchPlots::polar(rounds(200));
        else if (name == QLatin1String("butterworth"))
            met &= KessaBenchChain::butterworth(work, 10000000, rounds(5));
        else if (name == QLatin1String("edges"))
            met &= KessaBenchChain::edges(work, 10000000, rounds(5));
        else if (name == QLatin1String("data"))
            met &= KessaBenchData::run(work, 1000, rounds(5));
        else if (name == QLatin1String("folder"))
            met &= KessaBenchFolder::run(work, 5000, rounds(5));
        else if (name == QLatin1String("shape"))
            met &= KessaBenchData::shape(rounds(5));
        else if (name == QLatin1String("report"))
            met &= KessaBenchPrinting::run(work, 10, 400, rounds(3));
        else if (name == QLatin1String("startup"))
            met &= KessaBenchStartup::run(work, rounds(7));
        else if (name == QLatin1String("window"))
            met &= KessaBenchWindow::run(work, rounds(2));
        else if (name == QLatin1String("plotmemory"))
            met &= KessaBenchPlotMemory::run(work);
        else {
            // Names are checked only when reached: "reading foo" runs reading first, then stops
            // here without a verdict. Exit code 2 keeps a mistyped name apart from a missed goal.
            std::fprintf(stderr, "unknown case: %s\n", qPrintable(name));
            return 2;
        }
    }
    std::printf("\n%s\n", met ? "All goals met." : "Some goals MISSED.");
    return met ? 0 : 1;
}
