#ifndef KESSAERRORDATA_H
#define KESSAERRORDATA_H

#include "kessawidgets_export.h"

#include "kessainfoitem.h"

#include <QList>

// The errors found during a recording, in order.
class KESSAWIDGETS_EXPORT KessaErrorData
{
public:
    bool operator==(const KessaErrorData &other) const { return data == other.data; }
    bool operator!=(const KessaErrorData &other) const { return !(*this == other); }

    QList<KessaInfoItem> data;
};

#endif // KESSAERRORDATA_H
