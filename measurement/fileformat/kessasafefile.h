#ifndef KESSASAFEFILE_H
#define KESSASAFEFILE_H

#include "kessawidgets_export.h"

#include <QByteArray>
#include <QString>

// Replaces a file's contents safely: the bytes go to a temporary file in the
// target's folder and replace the target only once they are all on disk, so a
// failed or interrupted save leaves the old file as it was. The temporary name
// has a fixed length whatever the target's, so every name the file system
// takes can be saved again and again. Savers of measurement files and copies
// to and from the box share it.
class KESSAWIDGETS_EXPORT KessaSafeFile
{
public:
    enum class Result {
        Saved,
        CreateFailed, // nothing written: no temporary file, or the target may not be replaced
        WriteFailed   // written in part at most; the target is as it was
    };

    enum class Links {
        Follow, // a link at the path: the file it leads to gets the bytes
        Replace // a link (or a FIFO) at the path is replaced itself, its target untouched
    };

    // On failure errorString, when given, gets the reason, translated.
    static Result replace(const QString &path, const QByteArray &bytes, QString *errorString = nullptr,
                          Links links = Links::Follow);
};

#endif // KESSASAFEFILE_H
