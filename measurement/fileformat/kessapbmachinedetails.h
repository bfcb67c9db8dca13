#ifndef KESSAPBMACHINEDETAILS_H
#define KESSAPBMACHINEDETAILS_H

#include "kessawidgets_export.h"
#include "kessa14fileformat.pb.h"
#include "kessamachinedetails.h"

// The MachineDetails message; an empty manufacturer or model is left out.
class KESSAWIDGETS_EXPORT KessaPBMachineDetails : public Kessa14FileFormat::MachineDetails
{
public:
    explicit KessaPBMachineDetails(const KessaMachineDetails &value);
};

#endif // KESSAPBMACHINEDETAILS_H
