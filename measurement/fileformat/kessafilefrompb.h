#ifndef KESSAFILEFROMPB_H
#define KESSAFILEFROMPB_H

#include "kessawidgets_export.h"
#include "kessafile.h"

namespace Kessa14FileFormat {
class File;
}

// A file record read from its File message. The record's measurement takes
// over the data objects of the converted one.
class KESSAWIDGETS_EXPORT KessaFileFromPB : public KessaFile
{
public:
    explicit KessaFileFromPB(const Kessa14FileFormat::File &message);
};

#endif // KESSAFILEFROMPB_H
