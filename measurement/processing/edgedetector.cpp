/*
 * Finds edges as peaks in the raw samples after convolution with a kernel. Work is incremental:
 * m_position counts the samples already convolved, so process can be called again while the same
 * profile grows, processEnd finishes it, and reset must come before another profile. Each call
 * convolves what is new, scales the sums by the extremes seen so far and tests for peaks. Rising
 * edges enter the list as positive indices and falling ones as negative. With a hint, the search
 * covers just the surroundings of the given edges.
 */
#include "edgedetector.h"

#include "kessarawdata.h"
#include "kessawidgetslog.h"

#include <QtGlobal>

namespace {
// The kernel covers +-3 sigmas.
const int kKernelExtent = 3;
// The two start values sit at the wrong ends of the int range on purpose, so that the first sum in
// between replaces both.
const double kMaximumStart = -2147483648.0;
const double kMinimumStart = 2147483647.0;
const int kMaximumScale = 100000;

// No strength in the window i - sigma .. i + sigma is greater, and v[i] reaches the threshold.
bool isPeak(const QVector<double> &strengths, int i, int sigma, double threshold)
{
    const double value = strengths.at(i);
    // Written as a negation so that NaN is rejected too, as it arises from 0 / 0 when an extreme
    // is 0.
    if (!(value >= threshold))
        return false;
    for (int j = i - sigma; j <= i + sigma; ++j) {
        if (strengths.at(j) > value)
            return false;
    }
    return true;
}
} // namespace

// Search state that lasts between calls; the strengths are the convolution values divided by the
// matching normaliser.
class EdgeDetector::PrivateData
{
public:
    PrivateData(int s, double t) : scale(s), threshold(t) {}

    void clear()
    {
        normalised = 0;
        searchPosition = 0;
        risingNormaliser = kMaximumStart;
        risingStrengths.clear();
        fallingNormaliser = kMinimumStart;
        fallingStrengths.clear();
        edges.clear();
    }

    int scale;
    double threshold;
    // Number of convolution values that already have strengths.
    int normalised = 0;
    // Length of the convolution at the last search; 0 makes the next search start from the
    // beginning.
    int searchPosition = 0;
    double risingNormaliser = kMaximumStart;
    QVector<double> risingStrengths;
    double fallingNormaliser = kMinimumStart;
    QVector<double> fallingStrengths;
    EdgeList edges;
};

// A refused scale gets no kernel and no search window: such a detector finds nothing.
EdgeDetector::EdgeDetector(int scale, double threshold)
    : d(new PrivateData(scale, threshold))
    , m_kernel(isUsableScale(scale) ? scale : 1, kKernelExtent)
    , m_minimum(kMinimumStart)
    , m_maximum(kMaximumStart)
{
    if (!isUsableScale(scale))
        qCDebug(lcKessaWidgets) << "EdgeDetector: scale refused:" << scale;
}

bool EdgeDetector::isUsableScale(int scale)
{
    return scale >= 1 && scale <= kMaximumScale;
}

EdgeDetector::~EdgeDetector() = default;

void EdgeDetector::process(QSharedPointer<KessaRawData> rawData, const EdgeList *hint)
{
    if (!isUsableScale(d->scale))
        return;
    const auto &samples = rawData->data;
    // Waits until a full kernel length of new samples has gathered; fewer stay for a later call.
    if (samples.size() - m_position >= m_kernel.size())
        convolve(samples, false);
    search(hint);
}

void EdgeDetector::processEnd(QSharedPointer<KessaRawData> rawData, const EdgeList *hint)
{
    if (!isUsableScale(d->scale))
        return;
    const auto &samples = rawData->data;
    // A profile shorter than the kernel cannot be convolved: it has no edges.
    const bool tooShort = m_position == 0 && samples.size() < m_kernel.size();
    if (!tooShort && m_position < samples.size())
        convolve(samples, true);
    search(hint);
}

void EdgeDetector::reset()
{
    d->clear();
    m_position = 0;
    m_convolution.clear();
    m_minimum = kMinimumStart;
    m_maximum = kMaximumStart;
}

int EdgeDetector::getScale() const
{
    return d->scale;
}

double EdgeDetector::getThreshold() const
{
    return d->threshold;
}

EdgeList *EdgeDetector::getEdgeList()
{
    return &d->edges;
}

const EdgeList *EdgeDetector::getEdgeList() const
{
    return &d->edges;
}

double EdgeDetector::quality() const
{
    const int rising = d->edges.countPosEdges();
    const int falling = d->edges.countNegEdges();
    if (rising == 0 && falling == 0)
        return 0.0;
    // The smaller count over the larger: 9 rising and 10 falling edges give 0.9, equal counts 1.0.
    // The larger cannot be 0 here.
    return rising <= falling ? double(rising) / falling : double(falling) / rising;
}

// y(p) = sum of x[clamp(p - j)] * k[j]; clamping only where p - j leaves the samples.
template <typename List>
double EdgeDetector::sumAt(const List &samples, int p) const
{
    const int size = m_kernel.size();
    const int last = samples.size() - 1;
    const double *kernel = m_kernel.data();
    double sum = 0.0;
    // Inside the samples no index needs clamping, which spares the bounds check for the bulk of a
    // long profile.
    if (p >= size - 1 && p <= last) {
        for (int j = 0; j < size; ++j)
            sum += double(samples.at(p - j)) * kernel[j];
    } else {
        for (int j = 0; j < size; ++j)
            sum += double(samples.at(qBound(0, p - j, last))) * kernel[j];
    }
    return sum;
}

template <typename List>
void EdgeDetector::convolve(const List &samples, bool atEnd)
{
    const int n = samples.size();
    const int firstKept = m_kernel.center() - 1;
    // At the end the last sample is repeated to make up for the values skipped at the start. With
    // a center of 4 and 100 samples in one call, p runs from 0 to 102 and is kept from 3, which
    // gives 100 values.
    const int endValues = atEnd ? m_kernel.center() - 1 : 0;
    m_convolution.reserve(n + endValues);
    for (int p = m_position; p < n + endValues; ++p) {
        const double sum = sumAt(samples, p);
        m_minimum = qMin(m_minimum, sum);
        m_maximum = qMax(m_maximum, sum);
        // The sums before the center lie in the switch-on ramp: they only set the extremes.
        if (p >= firstKept)
            m_convolution.append(sum);
    }
    m_position = n;
}

void EdgeDetector::search(const EdgeList *hint)
{
    const int sigma = d->scale;
    const int n = m_convolution.size();
    // A peak test reads sigma values on both sides, so the search waits for more than 2 * sigma
    // new ones.
    if (n - d->normalised <= 2 * sigma)
        return;
    // Must come before the new strengths are added, so that old and new ones share the same
    // extremes.
    renormalise();
    for (int i = d->normalised; i < n; ++i) {
        // Dividing by the own extreme makes both directions positive: with extremes 200 and -200,
        // a value of 150 has rising strength 0.75 and -150 falling strength 0.75. One threshold
        // then serves both.
        d->risingStrengths.append(m_convolution.at(i) / d->risingNormaliser);
        d->fallingStrengths.append(m_convolution.at(i) / d->fallingNormaliser);
    }
    d->normalised = n;
    if (!hint) {
        // The last sigma values could not be tested before for want of right neighbours. With
        // sigma 2 and 50 values, indices 2 to 47 were tested, so the next search resumes at 48.
        const int from = d->searchPosition == 0 ? sigma : d->searchPosition - sigma;
        for (int i = from; i <= n - sigma - 1; ++i)
            testIndex(i);
    } else {
        d->edges.clear();
        for (int h : hint->edges()) {
            // A hint of -40 with sigma 3 tests indices 37 to 43; the limits keep the peak window
            // inside the strengths.
            const int from = qMax(qAbs(h) - sigma, sigma);
            const int to = qMin(qAbs(h) + 1 + sigma, n - sigma);
            for (int i = from; i < to; ++i)
                testIndex(i);
        }
    }
    d->searchPosition = n;
}

// A new extreme rescales the stored strengths, and the list is found again.
void EdgeDetector::renormalise()
{
    bool changed = false;
    if (m_maximum != d->risingNormaliser) {
        // A strength of 0.75 under a maximum of 200 becomes 0.5 when the maximum rises to 300.
        // Edges that passed the threshold may now fail it.
        for (double &strength : d->risingStrengths)
            strength = strength * d->risingNormaliser / m_maximum;
        d->risingNormaliser = m_maximum;
        changed = true;
    }
    if (m_minimum != d->fallingNormaliser) {
        for (double &strength : d->fallingStrengths)
            strength = strength * d->fallingNormaliser / m_minimum;
        d->fallingNormaliser = m_minimum;
        changed = true;
    }
    if (changed) {
        d->edges.clear();
        d->searchPosition = 0;
    }
}

void EdgeDetector::testIndex(int i)
{
    const int sigma = d->scale;
    // The callers start at sigma or later, so i is at least 1 and the sign that marks a falling
    // edge is not lost.
    if (isPeak(d->risingStrengths, i, sigma, d->threshold))
        d->edges.append(i);
    if (isPeak(d->fallingStrengths, i, sigma, d->threshold))
        d->edges.append(-i);
}
