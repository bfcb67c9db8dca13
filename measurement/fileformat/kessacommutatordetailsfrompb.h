/*
 * Declares commutator details whose constructor does the whole conversion from the message.
 */
#ifndef KESSACOMMUTATORDETAILSFROMPB_H
#define KESSACOMMUTATORDETAILSFROMPB_H

#include "kessawidgets_export.h"
#include "kessacommutatordetails.h"

namespace Kessa14FileFormat {
// Naming the class is enough for a reference parameter, so this header needs no generated protobuf
// header.
class CommutatorDetails;
}

// Commutator details read from their CommutatorDetails message.
class KESSAWIDGETS_EXPORT KessaCommutatorDetailsFromPB : public KessaCommutatorDetails
{
public:
    explicit KessaCommutatorDetailsFromPB(const Kessa14FileFormat::CommutatorDetails &message);
};

#endif // KESSACOMMUTATORDETAILSFROMPB_H
