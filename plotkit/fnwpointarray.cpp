#include "fnwpointarray.h"

#include <atomic>

// Out of line, so that the type is one across the libraries and a curve can
// cast its series to it.
FNWPointArray::~FNWPointArray() = default;

const QPointF *FNWPointArray::pointRange(int from, int) const
{
    return points() + from;
}

double FNWPointArray::pointX(int i) const
{
    return points()[i].x();
}

bool FNWPointArray::ascendsInX() const
{
    return false;
}

bool FNWPointArray::codedPoints(int, int, FNWCodedPoints &) const
{
    return false;
}

quint64 FNWPointArray::newStamp()
{
    static std::atomic<quint64> last{0};
    return ++last;
}
