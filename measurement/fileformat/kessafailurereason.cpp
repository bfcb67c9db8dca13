/*
 * Maps an errno value to a short translated phrase through one switch, where codes with the same
 * meaning for a user share a phrase.
 */
#include "kessafailurereason.h"

#include <cerrno>

// Pass the errno value saved right after the failing call, since later library calls may overwrite
// errno.
QString KessaFailureReason::of(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return tr("no space left on the drive");
    case EROFS:
        return tr("the drive is read-only");
    case EISDIR:
        return tr("a folder of that name is in the way");
    case ENOTDIR:
    case EEXIST:
        return tr("a file is in the way of a folder");
    case EACCES:
    case EPERM:
        return tr("no permission to write there");
    case ENOENT:
        return tr("the folder does not exist");
    case EIO:
        return tr("the drive reported a read or write error");
    case EFBIG:
        return tr("the file is too large for the drive");
    case ENAMETOOLONG:
        return tr("the name is too long for the drive");
    case ENODEV:
    case ENXIO:
    case ESTALE:
    case ENOTCONN:
        return tr("the drive is no longer available");
    case ETXTBSY:
    case EBUSY:
        return tr("the file is in use");
    // A code without a phrase of its own still shows its number, so 0 gives "unexpected error 0".
    default:
        return tr("unexpected error %1").arg(error);
    }
}
