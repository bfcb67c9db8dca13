#ifndef KESSAPBUSERDETAILS_H
#define KESSAPBUSERDETAILS_H

#include "kessawidgets_export.h"
#include "kessa14fileformat.pb.h"
#include "kessauserdetails.h"

// The UserDetails message; both texts always go out.
class KESSAWIDGETS_EXPORT KessaPBUserDetails : public Kessa14FileFormat::UserDetails
{
public:
    explicit KessaPBUserDetails(const KessaUserDetails &value);
};

#endif // KESSAPBUSERDETAILS_H
