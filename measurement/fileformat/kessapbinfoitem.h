#ifndef KESSAPBINFOITEM_H
#define KESSAPBINFOITEM_H

#include "kessawidgets_export.h"
#include "kessa14fileformat.pb.h"
#include "kessainfoitem.h"

// The InfoItem message of an item; the reserved integer is not carried.
class KESSAWIDGETS_EXPORT KessaPBInfoItem : public Kessa14FileFormat::InfoItem
{
public:
    explicit KessaPBInfoItem(const KessaInfoItem &value);
};

#endif // KESSAPBINFOITEM_H
