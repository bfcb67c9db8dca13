#ifndef KESSAPBVTIRDATA_H
#define KESSAPBVTIRDATA_H

#include "kessawidgets_export.h"
#include "kessa14fileformat.pb.h"
#include "kessavtirdata.h"

// The VTIRData message of the VTIR values.
class KESSAWIDGETS_EXPORT KessaPBVtirData : public Kessa14FileFormat::VTIRData
{
public:
    explicit KessaPBVtirData(const KessaVTIRData &value);
};

#endif // KESSAPBVTIRDATA_H
