/*
 * Runs a chain of edge detectors over the same raw data in the order they were added. The first
 * searches the whole profile, and each later one gets the edges found so far as its hint. process
 * and processEnd share run and differ just in which call they pass on; reset clears the detectors
 * but keeps the scales.
 */
#include "cannyedgedetector.h"

#include "edgedetector.h"
#include "kessawidgetslog.h"

CannyEdgeDetector::CannyEdgeDetector() = default;

CannyEdgeDetector::~CannyEdgeDetector() = default;

void CannyEdgeDetector::addScale(int scale, double threshold)
{
    // The scales added before stay as they are.
    if (!EdgeDetector::isUsableScale(scale)) {
        qCDebug(lcKessaWidgets) << "CannyEdgeDetector: scale refused:" << scale;
        return;
    }
    m_scales.push_back(std::unique_ptr<EdgeDetector>(new EdgeDetector(scale, threshold)));
}

bool CannyEdgeDetector::process(QSharedPointer<KessaRawData> rawData)
{
    return run(rawData, false);
}

bool CannyEdgeDetector::processEnd(QSharedPointer<KessaRawData> rawData)
{
    return run(rawData, true);
}

bool CannyEdgeDetector::run(QSharedPointer<KessaRawData> rawData, bool atEnd)
{
    if (m_scales.empty())
        return false;
    EdgeDetector &first = *m_scales.front();
    atEnd ? first.processEnd(rawData, nullptr) : first.process(rawData, nullptr);
    // The first scale's own list carries the result from scale to scale.
    EdgeList *current = first.getEdgeList();
    // Without edges from the first scale the others would have no place to search.
    if (!current->isEmpty()) {
        for (size_t i = 1; i < m_scales.size(); ++i) {
            EdgeDetector &finer = *m_scales[i];
            atEnd ? finer.processEnd(rawData, current) : finer.process(rawData, current);
            *current = *finer.getEdgeList();
        }
    }
    return !current->isEmpty();
}

void CannyEdgeDetector::reset()
{
    for (auto &scale : m_scales)
        scale->reset();
}

EdgeList *CannyEdgeDetector::getEdgeList()
{
    return m_scales.empty() ? nullptr : m_scales.back()->getEdgeList();
}

double CannyEdgeDetector::quality() const
{
    return m_scales.empty() ? 0.0 : m_scales.back()->quality();
}
