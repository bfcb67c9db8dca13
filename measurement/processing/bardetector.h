#ifndef BARDETECTOR_H
#define BARDETECTOR_H

#include "bar.h"
#include "kessawidgets_export.h"

#include <QList>

class EdgeList;

// Turns a commutator profile's edges into bars. The most frequent bar and gap
// widths give the pitch: narrow bars are dropped, odd gaps normalised, double
// bars split and missing stretches filled with virtual bars of the pitch.
class KESSAWIDGETS_EXPORT BarDetector
{
public:
    BarDetector() = default;

    // Sets the width threshold and the gap threshold to the same fraction; a
    // negative or non-finite one is refused.
    void setWidthThreshold(double threshold);
    void setWidthMargin(unsigned int margin) { m_widthMargin = margin; }
    void setMaxBars(unsigned int bars) { m_maxBars = bars; }
    void setMaxDistance(unsigned int distance) { m_maxDistance = distance; }
    void setSensorHasTravelledDistance(bool travelled) { m_sensorHasTravelledDistance = travelled; }

    // The standard widths of the last process (kUnset when the statistics did not run).
    unsigned int getBarWidth() const { return m_barWidth; }
    unsigned int getGapWidth() const { return m_gapWidth; }

    void process(const EdgeList &edges, QList<Bar> &bars);

    void find(const EdgeList &edges, QList<Bar> &bars);
    void calcHistogramData(QList<Bar> &bars);
    void qualifyBarWidth(QList<Bar> &bars);
    void qualifyGapWidth(QList<Bar> &bars);
    void reconstruct(QList<Bar> &bars);
    void insertBar(QMutableListIterator<Bar> &it, unsigned int start, unsigned int length,
                   unsigned int lastGap);
    void truncate(QList<Bar> &bars);

    static const unsigned int kUnset = 0xFFFFFFFFu;

private:
    bool barWidthKnown() const;
    void removeOverlaps(QList<Bar> &bars);
    void splitDoubleBars(QList<Bar> &bars);
    void fillHoles(QList<Bar> &bars);
    void fillTail(QList<Bar> &bars);

    double m_widthThreshold = 0.5;
    double m_gapThreshold = 0.5;
    unsigned int m_widthMargin = 1;
    unsigned int m_maxBars = 0;
    unsigned int m_maxDistance = 0;
    unsigned int m_barWidth = 0;
    // Read by the steps before any process ran: the values process starts from.
    int m_minBarWidth = int(kUnset);
    unsigned int m_gapWidth = 0;
    int m_maxGapWidth = int(kUnset);
    unsigned int m_firstEdge = kUnset;
    unsigned int m_lastEdge = kUnset;
    bool m_sensorHasTravelledDistance = true;
};

#endif // BARDETECTOR_H
