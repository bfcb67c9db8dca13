#ifndef FNUSERRECORD_H
#define FNUSERRECORD_H

#include <QString>

// One row of the user table.
struct FNUserRecord
{
    quint32 uid = 0;
    QString name;
    QString description;
    QString password;
    QString salt1;
    QString salt2;
};

#endif // FNUSERRECORD_H
