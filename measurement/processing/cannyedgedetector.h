#ifndef CANNYEDGEDETECTOR_H
#define CANNYEDGEDETECTOR_H

#include "kessawidgets_export.h"

#include <QSharedPointer>

#include <memory>
#include <vector>

class EdgeDetector;
class EdgeList;
class KessaRawData;

// Edge detection from coarse to fine: each finer scale searches only near the
// edges of the one before.
class KESSAWIDGETS_EXPORT CannyEdgeDetector
{
public:
    CannyEdgeDetector();
    ~CannyEdgeDetector();
    CannyEdgeDetector(const CannyEdgeDetector &) = delete;
    CannyEdgeDetector &operator=(const CannyEdgeDetector &) = delete;

    // Add the coarsest scale first; a scale below 1 is refused.
    void addScale(int scale, double threshold);
    // True when edges were found.
    bool process(QSharedPointer<KessaRawData> rawData);
    bool processEnd(QSharedPointer<KessaRawData> rawData);
    void reset();

    // Those of the last scale added; null and 0 without scales.
    EdgeList *getEdgeList();
    double quality() const;

private:
    bool run(QSharedPointer<KessaRawData> rawData, bool atEnd);

    std::vector<std::unique_ptr<EdgeDetector>> m_scales;
};

#endif // CANNYEDGEDETECTOR_H
