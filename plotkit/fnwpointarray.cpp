#include "fnwpointarray.h"

#include <atomic>

// Out of line, so that the type is one across the libraries and a curve can
// cast its series to it.
FNWPointArray::~FNWPointArray() = default;

quint64 FNWPointArray::newStamp()
{
    static std::atomic<quint64> last{0};
    return ++last;
}
