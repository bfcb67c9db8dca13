#ifndef KESSAPBSHAPEDATA_H
#define KESSAPBSHAPEDATA_H

#include "kessawidgets_export.h"
#include "kessa14fileformat.pb.h"
#include "kessashapedata.h"

// The ShapeData message of the shape samples.
class KESSAWIDGETS_EXPORT KessaPBShapeData : public Kessa14FileFormat::ShapeData
{
public:
    explicit KessaPBShapeData(const KessaShapeData &value);
};

#endif // KESSAPBSHAPEDATA_H
