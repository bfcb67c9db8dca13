#ifndef FNGROUPRECORD_H
#define FNGROUPRECORD_H

#include <QString>

// One row of the group table, with the stored PIN code decoded.
struct FNGroupRecord
{
    quint32 gid = 0;
    QString name;
    QString description;
    quint32 pincode = 0;
    bool loginRequired = true;
};

#endif // FNGROUPRECORD_H
