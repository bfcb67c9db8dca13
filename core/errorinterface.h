#ifndef ERRORINTERFACE_H
#define ERRORINTERFACE_H

#include "qdfenwacore_export.h"

// Base of objects that report errors, and the source of error codes that stay
// unique across runs of the program, counted in "error.ini" beside the executable.
class QD_FENWACORE_EXPORT ErrorInterface
{
public:
    ErrorInterface();
    virtual ~ErrorInterface();

    // The code of the error the object reports last.
    virtual int lastErrorCode() const = 0;

    // Not locked: meant for one caller at a time.
    static int getUniqueErrorCode();
};

#endif // ERRORINTERFACE_H
