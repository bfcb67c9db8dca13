#ifndef EDGEDETECTOR_H
#define EDGEDETECTOR_H

#include "edgelist.h"
#include "gaussiankernel1d.h"
#include "kessawidgets_export.h"

#include <QSharedPointer>
#include <QVector>

#include <memory>

class KessaRawData;

// Edges at one scale: the profile convolved with a derivative of Gaussian, a
// rising (falling) edge where the derivative peaks at a threshold of the
// largest (most negative) one seen. Fed incrementally with the growing profile.
class KESSAWIDGETS_EXPORT EdgeDetector
{
public:
    // A scale that is not usable is refused: the detector then finds no edges.
    EdgeDetector(int scale, double threshold);
    ~EdgeDetector();
    EdgeDetector(const EdgeDetector &) = delete;
    EdgeDetector &operator=(const EdgeDetector &) = delete;

    // hint null: search the new part; otherwise only near the hint's edges.
    void process(QSharedPointer<KessaRawData> rawData, const EdgeList *hint);
    // The last call on a profile: also convolves the rest and the end values.
    void processEnd(QSharedPointer<KessaRawData> rawData, const EdgeList *hint);
    void reset();

    // From 1 up to a scale whose kernel (six scales wide) is still a few
    // megabytes; a larger one would not fit in memory or overflow its size.
    static bool isUsableScale(int scale);

    int getScale() const;
    double getThreshold() const;
    EdgeList *getEdgeList();
    const EdgeList *getEdgeList() const;
    // The smaller of the rising and falling edge counts over the larger; 0 without edges.
    double quality() const;

    const QVector<double> &convolution() const { return m_convolution; }

private:
    class PrivateData;

    template <typename List> void convolve(const List &samples, bool atEnd);
    template <typename List> double sumAt(const List &samples, int p) const;
    void search(const EdgeList *hint);
    void renormalise();
    void testIndex(int i);

    std::unique_ptr<PrivateData> d;
    GaussianKernel1D m_kernel;
    int m_position = 0;
    QVector<double> m_convolution;
    double m_minimum;
    double m_maximum;
};

#endif // EDGEDETECTOR_H
