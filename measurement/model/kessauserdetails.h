/*
 * Plain record of two texts, both empty until a caller fills them.
 */
#ifndef KESSAUSERDETAILS_H
#define KESSAUSERDETAILS_H

#include "kessawidgets_export.h"

#include <QString>

// Who measured.
class KESSAWIDGETS_EXPORT KessaUserDetails
{
public:
    QString company;
    QString operatorName;
};

#endif // KESSAUSERDETAILS_H
