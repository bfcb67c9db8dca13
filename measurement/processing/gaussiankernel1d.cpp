/*
 * Fills the kernel table once, in the constructor; sigma 2 with extent 3 gives 13 entries around
 * center 6.
 */
#include "gaussiankernel1d.h"

#include <cmath>

namespace {
const double kSqrtTwoPi = 2.5066282746310002;
}

GaussianKernel1D::GaussianKernel1D(int sigma, int extent)
    : m_size(2 * extent * sigma + 1)
    , m_center(extent * sigma)
    , m_slope(qMax(m_size, 0))
    , m_data(qMax(m_size, 0))
{
    const double variance = double(sigma) * sigma;
    // A negative size leaves both tables empty and skips this loop.
    for (int i = 0; i < m_size; ++i) {
        const double d = i - m_center;
        m_slope[i] = -d / variance;
        m_data[i] = m_slope[i] * std::exp(-(d * d) / (2.0 * variance)) / (sigma * kSqrtTwoPi);
    }
}
