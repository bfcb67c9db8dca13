#ifndef KESSAREGULARFILE_H
#define KESSAREGULARFILE_H

#include "kessawidgets_export.h"

#include <QString>

class QFile;

// Opens a file to read, by its name's own bytes and without waiting: a plain open()
// of a FIFO or a device put in a file's place waits until someone writes to it, and
// holds the thread that reads (the listing's, or the window's) with it. Only a
// regular file is opened; a link counts as the file it leads to.
class KESSAWIDGETS_EXPORT KessaRegularFile
{
public:
    enum class Refusal {
        None,
        CannotOpen, // missing, not permitted, ...
        NotRegular  // a FIFO, device, socket or folder
    };

    // On None the file is open for reading and owns the descriptor.
    static Refusal open(QFile &file, const QString &path);
};

#endif // KESSAREGULARFILE_H
