#ifndef KESSAUSERDETAILSFROMPB_H
#define KESSAUSERDETAILSFROMPB_H

#include "kessawidgets_export.h"
#include "kessauserdetails.h"

namespace Kessa14FileFormat {
class UserDetails;
}

// User details read from their UserDetails message.
class KESSAWIDGETS_EXPORT KessaUserDetailsFromPB : public KessaUserDetails
{
public:
    explicit KessaUserDetailsFromPB(const Kessa14FileFormat::UserDetails &message);
};

#endif // KESSAUSERDETAILSFROMPB_H
