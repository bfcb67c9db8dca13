/*
 * Converts both texts with KessaFileText::toFile; protobuf adds the setter's trailing underscore
 * because operator is a C++ keyword.
 */
#include "kessapbuserdetails.h"

#include "kessafiletext.h"

KessaPBUserDetails::KessaPBUserDetails(const KessaUserDetails &value)
{
    set_company(KessaFileText::toFile(value.company));
    set_operator_(KessaFileText::toFile(value.operatorName));
}
