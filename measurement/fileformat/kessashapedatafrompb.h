#ifndef KESSASHAPEDATAFROMPB_H
#define KESSASHAPEDATAFROMPB_H

#include "kessawidgets_export.h"
#include "kessashapedata.h"

namespace Kessa14FileFormat {
class ShapeData;
}

// Shape samples read from their ShapeData message.
class KESSAWIDGETS_EXPORT KessaShapeDataFromPB : public KessaShapeData
{
public:
    explicit KessaShapeDataFromPB(const Kessa14FileFormat::ShapeData &message);
};

#endif // KESSASHAPEDATAFROMPB_H
