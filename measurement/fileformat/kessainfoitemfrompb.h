#ifndef KESSAINFOITEMFROMPB_H
#define KESSAINFOITEMFROMPB_H

#include "kessawidgets_export.h"
#include "kessainfoitem.h"

namespace Kessa14FileFormat {
class InfoItem;
}

// An item read from its InfoItem message; the reserved integer reads as 0.
class KESSAWIDGETS_EXPORT KessaInfoItemFromPB : public KessaInfoItem
{
public:
    explicit KessaInfoItemFromPB(const Kessa14FileFormat::InfoItem &message);
};

#endif // KESSAINFOITEMFROMPB_H
