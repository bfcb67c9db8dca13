#ifndef GAUSSIANKERNEL1D_H
#define GAUSSIANKERNEL1D_H

#include "kessawidgets_export.h"

#include <QVector>

// First derivative of a Gaussian, sampled over +-extent sigmas.
class KESSAWIDGETS_EXPORT GaussianKernel1D
{
public:
    GaussianKernel1D(int sigma, int extent);

    int size() const { return m_size; }
    int center() const { return m_center; }
    const double *data() const { return m_data.constData(); }

private:
    int m_size;
    int m_center;
    QVector<double> m_slope; // -(i - center) / sigma^2
    QVector<double> m_data;
};

#endif // GAUSSIANKERNEL1D_H
