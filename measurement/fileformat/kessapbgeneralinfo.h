#ifndef KESSAPBGENERALINFO_H
#define KESSAPBGENERALINFO_H

#include "kessawidgets_export.h"
#include "kessa14fileformat.pb.h"
#include "kessageneralinfo.h"

// The GeneralInfo message. Version and roller diameter always go out; the
// calibration only when it is marked present.
class KESSAWIDGETS_EXPORT KessaPBGeneralInfo : public Kessa14FileFormat::GeneralInfo
{
public:
    explicit KessaPBGeneralInfo(const KessaGeneralInfo &value);
};

#endif // KESSAPBGENERALINFO_H
