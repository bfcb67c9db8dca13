#ifndef KESSAPBFILE_H
#define KESSAPBFILE_H

#include "kessawidgets_export.h"
#include "kessa14fileformat.pb.h"
#include "kessafile.h"

// The complete File message of one measurement file.
class KESSAWIDGETS_EXPORT KessaPBFile : public Kessa14FileFormat::File
{
public:
    explicit KessaPBFile(const KessaFile &value);
};

#endif // KESSAPBFILE_H
