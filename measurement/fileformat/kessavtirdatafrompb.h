#ifndef KESSAVTIRDATAFROMPB_H
#define KESSAVTIRDATAFROMPB_H

#include "kessawidgets_export.h"
#include "kessavtirdata.h"

namespace Kessa14FileFormat {
class VTIRData;
}

// VTIR values read from their VTIRData message.
class KESSAWIDGETS_EXPORT KessaVTIRDataFromPB : public KessaVTIRData
{
public:
    explicit KessaVTIRDataFromPB(const Kessa14FileFormat::VTIRData &message);
};

#endif // KESSAVTIRDATAFROMPB_H
