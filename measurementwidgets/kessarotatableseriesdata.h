#ifndef KESSAROTATABLESERIESDATA_H
#define KESSAROTATABLESERIESDATA_H

#include <qwt_series_data.h>

// Curve data that can be rotated by a number of samples and read in either direction.
template <typename T>
class KessaRotatableSeriesData : public QwtSeriesData<T>
{
public:
    virtual void setDataOffset(int offset) = 0;
    virtual int getDataOffset() = 0;
    virtual void setDataDirection(int direction) = 0;
    virtual int getDataDirection() = 0;
    virtual void reset() = 0;
};

#endif // KESSAROTATABLESERIESDATA_H
