#ifndef KESSABENCHTIMER_H
#define KESSABENCHTIMER_H

#include <QList>

#include <functional>

// Times several variants of one job in turns (ours, reference, ours, ...), so
// that a slow moment of the machine hits every variant alike, and keeps the
// median of each.
class KessaBenchTimer
{
public:
    using Job = std::function<void()>;

    // One job's rounds in milliseconds: the median and the range around it,
    // so that a noisy run shows as one.
    struct Figure
    {
        double median = 0.0;
        double fastest = 0.0;
        double slowest = 0.0;
        // Every round's time, in the order they ran.
        QList<double> rounds;
    };

    explicit KessaBenchTimer(int rounds);

    // The figures in the order of the jobs. KESSA_BENCH_JOB=n in the
    // environment runs only job n, for a profiler. settle, when given, runs
    // untimed after every job: a job that leaves work behind (dirty pages
    // the kernel writes later) then does not pass it on to the next one.
    QList<Figure> run(QList<Job> jobs, const Job &settle = Job()) const;

    static double milliseconds(const Job &job);
    static double median(QList<double> values);
    // The median of ours' round i against reference's round i: rounds next to
    // each other share the machine's state (a disk's slow spell), so their
    // ratios scatter less than the ratio of the two medians.
    static double pairedRatio(const Figure &ours, const Figure &reference);

private:
    int m_rounds;
};

#endif // KESSABENCHTIMER_H
