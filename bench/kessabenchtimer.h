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
    };

    explicit KessaBenchTimer(int rounds);

    // The figures in the order of the jobs. KESSA_BENCH_JOB=n in the
    // environment runs only job n, for a profiler. settle, when given, runs
    // untimed after every job: a job that leaves work behind (dirty pages
    // the kernel writes later) then does not pass it on to the next one.
    QList<Figure> run(QList<Job> jobs, const Job &settle = Job()) const;

    static double milliseconds(const Job &job);
    static double median(QList<double> values);

private:
    int m_rounds;
};

#endif // KESSABENCHTIMER_H
