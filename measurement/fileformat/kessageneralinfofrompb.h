#ifndef KESSAGENERALINFOFROMPB_H
#define KESSAGENERALINFOFROMPB_H

#include "kessawidgets_export.h"
#include "kessageneralinfo.h"

namespace Kessa14FileFormat {
class GeneralInfo;
}

// General info read from its GeneralInfo message. Every conversion also sets
// the process-wide calibration, or resets it when the message carries none.
class KESSAWIDGETS_EXPORT KessaGeneralInfoFromPB : public KessaGeneralInfo
{
public:
    explicit KessaGeneralInfoFromPB(const Kessa14FileFormat::GeneralInfo &message);
};

#endif // KESSAGENERALINFOFROMPB_H
