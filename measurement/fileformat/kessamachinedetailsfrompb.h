#ifndef KESSAMACHINEDETAILSFROMPB_H
#define KESSAMACHINEDETAILSFROMPB_H

#include "kessawidgets_export.h"
#include "kessamachinedetails.h"

namespace Kessa14FileFormat {
class MachineDetails;
}

// Machine details read from their MachineDetails message, through the setters.
class KESSAWIDGETS_EXPORT KessaMachineDetailsFromPB : public KessaMachineDetails
{
public:
    explicit KessaMachineDetailsFromPB(const Kessa14FileFormat::MachineDetails &message);
};

#endif // KESSAMACHINEDETAILSFROMPB_H
