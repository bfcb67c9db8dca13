/*
 * Opens the path first and checks the type on the resulting descriptor, so the file tested is the
 * very one QFile then reads, even if the path changes in between.
 */
#include "kessaregularfile.h"

#include "kessanativefilename.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

KessaRegularFile::Refusal KessaRegularFile::open(QFile &file, const QString &path)
{
    const int fd = ::open(KessaNativeFileName::encode(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Refusal::CannotOpen;
    struct stat status;
    const bool known = ::fstat(fd, &status) == 0;
    if (!known || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return known ? Refusal::NotRegular : Refusal::CannotOpen;
    }
    // QFile takes over the descriptor only when this succeeds; until then each failing path has to
    // close it.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Refusal::CannotOpen;
    }
    return Refusal::None;
}
