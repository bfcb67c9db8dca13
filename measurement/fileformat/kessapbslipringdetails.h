/*
 * Declares a message type that is complete once constructed from a slip ring record, ready to be
 * handed to the measurement message.
 */
#ifndef KESSAPBSLIPRINGDETAILS_H
#define KESSAPBSLIPRINGDETAILS_H

#include "kessawidgets_export.h"
#include "kessa14fileformat.pb.h"
#include "kessaslipringdetails.h"

// The SlipRingDetails message.
class KESSAWIDGETS_EXPORT KessaPBSlipRingDetails : public Kessa14FileFormat::SlipRingDetails
{
public:
    explicit KessaPBSlipRingDetails(const KessaSlipRingDetails &value);
};

#endif // KESSAPBSLIPRINGDETAILS_H
