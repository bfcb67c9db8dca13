#ifndef KESSABENCHREPORT_H
#define KESSABENCHREPORT_H

#include "kessabenchtimer.h"

#include <QString>

// Prints the benchmark figures in one layout: a heading per case, then one line
// per figure with our time, the reference's and the ratio against a goal.
class KessaBenchReport
{
public:
    static void heading(const QString &text);
    static void figure(const QString &label, const KessaBenchTimer::Figure &figure);
    static void figure(const QString &label, double milliseconds);
    // goal 0 means the ratio is only reported. Returns whether the goal holds;
    // a reference of no time measured nothing, and fails whatever the goal.
    static bool ratio(const QString &label, double ours, double reference, double goal);
    // A time against a limit in milliseconds; returns whether it holds.
    static bool limit(const QString &label, double milliseconds, double goal);
    static void note(const QString &text);
    // Pixels that differ against those either image paints for the curves,
    // against a share of them; returns whether it holds.
    static bool pixels(const QString &label, qint64 differing, qint64 curve, double share);

    // The share of a curve's pixels a wide pen may paint otherwise than Qwt's
    // stroker, where our curve draws its steps between columns as lines.
    static constexpr double kWidePenShare = 0.005;

    static QString megabytes(qint64 bytes);
};

#endif // KESSABENCHREPORT_H
