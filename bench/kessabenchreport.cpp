/*
 * Formats benchmark results as aligned lines on standard output and flushes after each, so a line
 * appears as soon as its figure is known, even through a pipe. The functions that take a goal also
 * return whether it holds, which lets a case print and judge in one call.
 */
#include "kessabenchreport.h"

#include <cstdio>

void KessaBenchReport::heading(const QString &text)
{
    std::printf("\n%s\n", qPrintable(text));
    std::fflush(stdout);
}

void KessaBenchReport::figure(const QString &label, double milliseconds)
{
    std::printf("    %-52s %10.1f ms\n", qPrintable(label), milliseconds);
    std::fflush(stdout);
}

void KessaBenchReport::figure(const QString &label, const KessaBenchTimer::Figure &figure)
{
    // The range in percent of the median: 90 to 120 ms around a median of 100 ms gives 30 %. A
    // median of 0 gives 0 instead of a division by zero.
    const double spread = figure.median > 0.0 ? 100.0 * (figure.slowest - figure.fastest) / figure.median : 0.0;
    std::printf("    %-52s %10.1f ms  (%.1f .. %.1f, spread %.0f %%)\n", qPrintable(label), figure.median,
                figure.fastest, figure.slowest, spread);
    std::fflush(stdout);
}

bool KessaBenchReport::ratio(const QString &label, double ours, double reference, double goal)
{
    const double value = reference > 0.0 ? ours / reference : 0.0;
    const bool met = reference > 0.0 && (goal <= 0.0 || value <= goal);
    QString verdict;
    if (reference <= 0.0)
        verdict = QStringLiteral("FAILED: the reference took no time");
    else if (goal > 0.0)
        verdict = QStringLiteral("goal <= %1  %2").arg(goal, 0, 'f', 2).arg(met ? "met" : "MISSED");
    else
        verdict = QStringLiteral("(reported)");
    // The word `ratio` with its space and the 46 columns add up to the 52 of the other lines,
    // which keeps the numbers aligned.
    std::printf("    ratio %-46s %10.2f    %s\n", qPrintable(label), value, qPrintable(verdict));
    std::fflush(stdout);
    return met;
}

bool KessaBenchReport::limit(const QString &label, double milliseconds, double goal)
{
    const bool met = milliseconds <= goal;
    std::printf("    %-52s %10.1f ms  goal <= %.0f ms  %s\n", qPrintable(label), milliseconds, goal,
                met ? "met" : "MISSED");
    std::fflush(stdout);
    return met;
}

bool KessaBenchReport::pixels(const QString &label, qint64 differing, qint64 curve, double share)
{
    // No difference passes even when no curve was painted. Otherwise a share of 0.005 of 10000
    // pixels lets 40 pass and fails 60.
    const bool met = differing == 0 || double(differing) <= share * double(curve);
    std::printf("    %-52s %lld of %lld (%.3f %%)  goal <= %.1f %%  %s\n", qPrintable(label), differing, curve,
                curve > 0 ? 100.0 * double(differing) / double(curve) : 0.0, 100.0 * share, met ? "met" : "MISSED");
    std::fflush(stdout);
    return met;
}

void KessaBenchReport::note(const QString &text)
{
    std::printf("    %s\n", qPrintable(text));
    std::fflush(stdout);
}

// Counts in units of 1024 * 1024 bytes, so 1572864 bytes become "1.5 MB".
QString KessaBenchReport::megabytes(qint64 bytes)
{
    return QStringLiteral("%1 MB").arg(double(bytes) / (1024.0 * 1024.0), 0, 'f', 1);
}
