/*
 * Converts both texts with KessaFileText rather than assigning the message's strings directly.
 */
#include "kessauserdetailsfrompb.h"

#include "kessafiletext.h"
#include "kessa14fileformat.pb.h"

KessaUserDetailsFromPB::KessaUserDetailsFromPB(const Kessa14FileFormat::UserDetails &message)
{
    company = KessaFileText::fromFile(message.company());
    // The accessor ends in an underscore because operator is a C++ keyword.
    operatorName = KessaFileText::fromFile(message.operator_());
}
