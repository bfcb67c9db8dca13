#ifndef FNERROR_H
#define FNERROR_H

#include "qdfenwacore_export.h"

#include <QDateTime>
#include <QString>

// A plain error record; what its texts and time mean is up to its users.
class QD_FENWACORE_EXPORT Error
{
public:
    Error();

    QString code;
    QString text;
    QDateTime time;
};

#endif // FNERROR_H
