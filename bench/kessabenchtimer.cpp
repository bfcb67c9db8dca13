/*
 * Warms every job up once, then times the jobs round by round on a monotonic clock and condenses
 * each job's times into a median and range. The times stay in round order, so that pairedRatio can
 * match two figures round by round and take the median of the quotients.
 */
#include "kessabenchtimer.h"

#include <algorithm>
#include <chrono>

KessaBenchTimer::KessaBenchTimer(int rounds)
    : m_rounds(qMax(1, rounds))
{
}

QList<KessaBenchTimer::Figure> KessaBenchTimer::run(QList<Job> jobs, const Job &settle) const
{
    // For a profiler: KESSA_BENCH_JOB=n runs only the n-th variant (0 is ours).
    bool only = false;
    const int chosen = qEnvironmentVariableIntValue("KESSA_BENCH_JOB", &only);
    if (only) {
        // The other jobs become empty instead of being removed, so the figures keep their
        // positions; an n outside the list empties them all.
        for (int i = 0; i < jobs.size(); ++i) {
            if (i != chosen)
                jobs[i] = []() {};
        }
    }

    // One untimed turn first: page cache, allocator and lazy initialisation.
    for (const Job &job : qAsConst(jobs)) {
        job();
        if (settle)
            settle();
    }

    QList<QList<double>> times;
    for (int i = 0; i < jobs.size(); ++i)
        times.append(QList<double>());
    for (int round = 0; round < m_rounds; ++round) {
        for (int i = 0; i < jobs.size(); ++i) {
            times[i].append(milliseconds(jobs.at(i)));
            if (settle)
                settle();
        }
    }
    QList<Figure> figures;
    // At least one round always runs, so no list is empty when its extremes are dereferenced.
    for (const QList<double> &t : qAsConst(times))
        figures.append(
            Figure{median(t), *std::min_element(t.begin(), t.end()), *std::max_element(t.begin(), t.end()), t});
    return figures;
}

double KessaBenchTimer::milliseconds(const Job &job)
{
    const auto start = std::chrono::steady_clock::now();
    job();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Sorts its own copy, so the caller's round order survives. An even count averages the middle two:
// 1, 2, 4, 9 gives 3.
double KessaBenchTimer::median(QList<double> values)
{
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 == 1 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2.0;
}

double KessaBenchTimer::pairedRatio(const Figure &ours, const Figure &reference)
{
    QList<double> ratios;
    for (int i = 0; i < qMin(ours.rounds.size(), reference.rounds.size()); ++i) {
        // One reference round without measurable time makes the whole result 0.0 rather than
        // dividing by zero.
        if (reference.rounds.at(i) <= 0.0)
            return 0.0;
        ratios.append(ours.rounds.at(i) / reference.rounds.at(i));
    }
    // Ours 10, 30, 12 against 20, 20, 20 gives 0.5, 1.5, 0.6, hence 0.6.
    return median(ratios);
}
