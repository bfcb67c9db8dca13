/*
 * Declares a conversion that is done wholly by its constructor. The message class is only forward
 * declared, so including this does not pull in the generated protobuf header.
 */
#ifndef KESSASLIPRINGDETAILSFROMPB_H
#define KESSASLIPRINGDETAILSFROMPB_H

#include "kessawidgets_export.h"
#include "kessaslipringdetails.h"

namespace Kessa14FileFormat {
class SlipRingDetails;
}

// Slip-ring details read from their SlipRingDetails message.
class KESSAWIDGETS_EXPORT KessaSlipRingDetailsFromPB : public KessaSlipRingDetails
{
public:
    explicit KessaSlipRingDetailsFromPB(const Kessa14FileFormat::SlipRingDetails &message);
};

#endif // KESSASLIPRINGDETAILSFROMPB_H
