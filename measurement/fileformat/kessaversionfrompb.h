#ifndef KESSAVERSIONFROMPB_H
#define KESSAVERSIONFROMPB_H

#include "kessawidgets_export.h"
#include "kessaversion.h"

namespace Kessa14FileFormat {
class Version;
}

// A version read from its Version message.
class KESSAWIDGETS_EXPORT KessaVersionFromPB : public KessaVersion
{
public:
    explicit KessaVersionFromPB(const Kessa14FileFormat::Version &message);
};

#endif // KESSAVERSIONFROMPB_H
