/*
 * Pairs rising with falling edges to get bars, then repairs the list by the most frequent bar and
 * gap width. process resets the results of the run before and calls find; if the sensor has
 * travelled, it goes on to the statistics, drops narrow bars, replaces odd gaps and lets
 * reconstruct insert virtual bars. The order matters: the later steps read the widths that
 * calcHistogramData stores in members, and a dropped bar leaves a hole for reconstruct to fill.
 * truncate is a separate step that process does not run.
 */
#include "bardetector.h"

#include "edgelist.h"
#include "histogram.h"
#include "kessawidgetslog.h"

#include <cmath>
#include <limits>

namespace {
quint64 barEnd(const Bar &bar)
{
    // Summed in 64 bits, because start, width and gap together may exceed an unsigned int.
    return quint64(bar.start) + bar.width + bar.gapWidth;
}

// Rounded up; a large threshold gives the largest limit instead of an overflow.
int widthLimit(double width)
{
    return int(qMin(std::ceil(width), double(std::numeric_limits<int>::max())));
}

unsigned int position(const EdgeList &edges, int index)
{
    // A falling edge is stored as a negative position, so the sign is dropped here.
    return unsigned(qAbs(edges.at(index)));
}
} // namespace

void BarDetector::setWidthThreshold(double threshold)
{
    // A negative fraction would give a negative minimum width and no gap limit.
    if (!std::isfinite(threshold) || threshold < 0) {
        qCDebug(lcKessaWidgets) << "BarDetector: width threshold refused:" << threshold;
        return;
    }
    m_widthThreshold = threshold;
    m_gapThreshold = threshold;
}

void BarDetector::process(const EdgeList &edges, QList<Bar> &bars)
{
    bars.clear();
    m_barWidth = m_gapWidth = kUnset;
    m_minBarWidth = m_maxGapWidth = int(kUnset);
    m_firstEdge = m_lastEdge = kUnset;
    find(edges, bars);
    if (m_sensorHasTravelledDistance) {
        calcHistogramData(bars);
        if (m_barWidth != 0 && m_gapWidth != 0) {
            qualifyBarWidth(bars);
            qualifyGapWidth(bars);
            reconstruct(bars);
        }
    }
    // 0 means no limit. The cut comes last, so virtual bars count towards the limit too.
    if (m_maxBars != 0) {
        while (unsigned(bars.size()) > m_maxBars)
            bars.removeLast();
    }
}

void BarDetector::find(const EdgeList &edges, QList<Bar> &bars)
{
    int index = 0;
    for (int p = edges.findPosEdge(index); p >= 0; p = edges.findPosEdge(index)) {
        index = p + 1;
        const int n = edges.findNegEdge(p + 1);
        if (n <= 0)
            continue;
        Bar bar(position(edges, p), position(edges, n) - position(edges, p));
        const int q = edges.findPosEdge(n + 1);
        // The last bar has no rising edge after it and gets gap 0, which qualifyGapWidth later
        // replaces.
        bar.gapWidth = q >= 0 ? position(edges, q) - position(edges, n) : 0;
        bars.append(bar);
    }
    if (!edges.isEmpty()) {
        m_firstEdge = position(edges, 0);
        m_lastEdge = position(edges, edges.size() - 1);
    }
    removeOverlaps(bars);
}

// A second rising edge before the same falling edge gives overlapping bars: keep the later.
void BarDetector::removeOverlaps(QList<Bar> &bars)
{
    // Edges at +10, +15, -30 and +50 give bars starting at 10 and 15. The first reaches 10 + 20 +
    // 20 = 50, so it goes. The index stays put after a removal, because the next bar has moved
    // into its place.
    for (int i = 0; i + 1 < bars.size();) {
        if (bars.at(i + 1).start < barEnd(bars.at(i)))
            bars.removeAt(i);
        else
            ++i;
    }
}

void BarDetector::calcHistogramData(QList<Bar> &bars)
{
    Histogram widths;
    Histogram gaps;
    for (const Bar &bar : bars) {
        widths.add(int(bar.width));
        gaps.add(int(bar.gapWidth));
    }
    m_barWidth = unsigned(widths.getMax());
    // With a usual bar of 20, a usual gap of 5 and thresholds of 0.5, bars below 10 are dropped
    // and gaps above 7.5, rounded up to 8, are replaced.
    m_minBarWidth = widthLimit(m_barWidth * m_widthThreshold);
    m_gapWidth = unsigned(gaps.getMax());
    m_maxGapWidth = widthLimit(m_gapWidth * m_gapThreshold + m_gapWidth);
}

void BarDetector::qualifyBarWidth(QList<Bar> &bars)
{
    // Runs backwards so that a removal does not shift the bars still to be checked.
    for (int i = bars.size() - 1; i >= 0; --i) {
        if (qint64(bars.at(i).width) < m_minBarWidth)
            bars.removeAt(i);
    }
}

void BarDetector::qualifyGapWidth(QList<Bar> &bars)
{
    if (m_gapWidth == 0 || m_gapWidth == kUnset)
        return;
    for (Bar &bar : bars) {
        // Shortening an overlong gap makes the bar end earlier; the stretch up to the next bar
        // then shows as a hole to fillHoles.
        if (bar.gapWidth == 0 || qint64(bar.gapWidth) > m_maxGapWidth)
            bar.gapWidth = m_gapWidth;
    }
}

void BarDetector::insertBar(QMutableListIterator<Bar> &it, unsigned int start, unsigned int length,
                            unsigned int lastGap)
{
    // Before a process found a pitch there is nothing to insert.
    if (!barWidthKnown())
        return;
    const quint64 pitch = quint64(m_gapWidth) + m_barWidth;
    // With bar 20 and gap 5, a stretch of 70 from 100 takes bars at 100 and 125. The remaining 20
    // less a last gap of 5 leaves 15, enough for a shorter bar at 150 if the minimum is 10. The
    // known bar width keeps the pitch above 0, without which the loop would not end.
    while (pitch <= length) {
        Bar bar(start, m_barWidth);
        bar.gapWidth = m_gapWidth;
        bar.isVirtual = true;
        it.insert(bar);
        start += unsigned(pitch);
        length -= unsigned(pitch);
    }
    const qint64 rest = qint64(length) - qint64(lastGap);
    if (rest >= m_minBarWidth) {
        Bar bar(start, unsigned(rest));
        bar.gapWidth = lastGap;
        bar.isVirtual = true;
        it.insert(bar);
    }
}

// Without a bar width every bar would count as a double bar and come back virtual.
void BarDetector::reconstruct(QList<Bar> &bars)
{
    if (!barWidthKnown())
        return;
    splitDoubleBars(bars);
    fillHoles(bars);
    fillTail(bars);
}

void BarDetector::splitDoubleBars(QList<Bar> &bars)
{
    // For bar 20, gap 5 and margin 1 the limit is 5 + 2 * 19 = 43. Two bars merged across their
    // gap measure 45 and are split into two virtual ones. The iterator stands behind inserted
    // bars, so they are not visited again.
    const qint64 limit = qint64(m_gapWidth) + 2 * (qint64(m_barWidth) - qint64(m_widthMargin));
    QMutableListIterator<Bar> it(bars);
    while (it.hasNext()) {
        const Bar bar = it.next();
        if (qint64(bar.width) >= limit) {
            it.remove();
            insertBar(it, bar.start, bar.gapWidth + bar.width, bar.gapWidth);
        }
    }
}

void BarDetector::fillHoles(QList<Bar> &bars)
{
    QMutableListIterator<Bar> it(bars);
    if (!it.hasNext())
        return;
    Bar previous = it.next();
    while (it.hasNext()) {
        const quint64 end = barEnd(previous);
        const unsigned int nextStart = it.peekNext().start;
        if (nextStart > end)
            insertBar(it, unsigned(end), unsigned(nextStart - end), m_gapWidth);
        previous = it.next();
    }
}

// The last filled bar is followed by a bar width, not the gap width.
void BarDetector::fillTail(QList<Bar> &bars)
{
    if (bars.isEmpty() || m_lastEdge == kUnset)
        return;
    const quint64 end = barEnd(bars.last());
    // Also keeps the unsigned difference below from wrapping around.
    if (end >= m_lastEdge)
        return;
    QMutableListIterator<Bar> it(bars);
    it.toBack();
    insertBar(it, unsigned(end), unsigned(m_lastEdge - end), m_barWidth);
}

bool BarDetector::barWidthKnown() const
{
    // int(kUnset) is -1, so a negative minimum width means that the statistics have not run.
    return m_barWidth != 0 && m_barWidth != kUnset && m_minBarWidth >= 0;
}

void BarDetector::truncate(QList<Bar> &bars)
{
    if (m_maxDistance == 0 || bars.size() < 2)
        return;
    const quint64 limit = quint64(bars.first().start) + m_maxDistance;
    // The first bar stays whatever the distance. With a first start of 100 and a distance of 1000,
    // bars starting at 1100 or later go.
    while (bars.size() > 1 && bars.last().start >= limit)
        bars.removeLast();
}
