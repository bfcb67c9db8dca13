#ifndef KESSAPBDATETIME_H
#define KESSAPBDATETIME_H

#include "kessawidgets_export.h"
#include "kessa14fileformat.pb.h"

#include <QString>

// The DateTime message of an already formatted date text.
class KESSAWIDGETS_EXPORT KessaPBDateTime : public Kessa14FileFormat::DateTime
{
public:
    explicit KessaPBDateTime(const QString &text);
};

#endif // KESSAPBDATETIME_H
