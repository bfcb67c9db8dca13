#ifndef KESSAMEASUREMENTFILENAME_H
#define KESSAMEASUREMENTFILENAME_H

#include <QString>

// The one check of a measurement file name typed by the user: the name must stay
// inside its folder and be a file a data set loads.
class KessaMeasurementFileName
{
public:
    static bool isAcceptable(const QString &name);
    // The name with ".tvr" appended unless it ends in ".kes" or ".tvr".
    static QString withExtension(const QString &name);
};

#endif // KESSAMEASUREMENTFILENAME_H
