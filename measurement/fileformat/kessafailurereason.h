#ifndef KESSAFAILUREREASON_H
#define KESSAFAILUREREASON_H

#include "kessawidgets_export.h"

#include <QCoreApplication>
#include <QString>

// Why a file operation failed, in the program's own words and language: the
// system's text for an error code is in the system's words, and often in the
// system's language too.
class KESSAWIDGETS_EXPORT KessaFailureReason
{
    Q_DECLARE_TR_FUNCTIONS(KessaFailureReason)

public:
    // The reason for an errno value.
    static QString of(int error);
};

#endif // KESSAFAILUREREASON_H
