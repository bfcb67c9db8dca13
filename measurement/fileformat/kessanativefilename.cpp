/*
 * Converts file names between the file system's bytes and QString, and offers link, folder and
 * path-making calls built on that conversion. decode tries Qt's own decoding first and falls back
 * to a walk over the bytes that escapes what is no UTF-8; encode turns such escapes back into
 * bytes. The system calls get the encoded bytes, so they reach names that Qt's decoding alone
 * would lose.
 */
#include "kessanativefilename.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A byte b of no UTF-8 sequence stands as kEscapeBase + b (only b >= 0x80 can be one).
const ushort kEscapeBase = 0xDC00;
const ushort kFirstEscape = 0xDC80;
const ushort kLastEscape = 0xDCFF;

// The length of the UTF-8 sequence starting at from, or 0 where none does.
int sequenceLength(const QByteArray &bytes, int from)
{
    const uchar lead = uchar(bytes.at(from));
    int length = 0;
    if (lead < 0x80)
        length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    // Bytes 0x80 to 0xC1 and 0xF5 to 0xFF start no sequence, and one cut off by the end of the
    // name counts as none.
    if (length == 0 || from + length > bytes.size())
        return 0;
    // Overlong forms and surrogates come back from the decoder as U+FFFD.
    const QByteArray sequence = bytes.mid(from, length);
    return QString::fromUtf8(sequence).toUtf8() == sequence ? length : 0;
}

bool isEscape(const QString &name, int at)
{
    const ushort c = name.at(at).unicode();
    // A low surrogate after a high one is half of an ordinary character: U+1F480 is D83D DC80, and
    // its second half must not be taken for an escaped byte 0x80.
    return c >= kFirstEscape && c <= kLastEscape && (at == 0 || !name.at(at - 1).isHighSurrogate());
}

} // namespace

QString KessaNativeFileName::decode(const QByteArray &name)
{
    const QString decoded = QFile::decodeName(name);
    // Qt's decoding is kept only if it encodes back to the same bytes, which a name with a
    // replaced byte does not.
    if (QFile::encodeName(decoded) == name)
        return decoded;
    QString escaped;
    for (int at = 0; at < name.size();) {
        const int length = sequenceLength(name, at);
        if (length > 0) {
            escaped += QString::fromUtf8(name.constData() + at, length);
            at += length;
        } else {
            // Just one byte is consumed, so the walk resumes at the next one: 0xE9 becomes 0xDC00
            // + 0xE9 = 0xDCE9.
            escaped += QChar(ushort(kEscapeBase + uchar(name.at(at++))));
        }
    }
    return escaped;
}

QByteArray KessaNativeFileName::encode(const QString &name)
{
    QByteArray encoded;
    int run = 0;
    for (int at = 0; at < name.size(); ++at) {
        if (!isEscape(name, at))
            continue;
        encoded += QFile::encodeName(name.mid(run, at - run));
        encoded += char(name.at(at).unicode() - kEscapeBase);
        run = at + 1;
    }
    // An escape sets run to at least 1, so 0 means that none was found.
    if (run == 0)
        return QFile::encodeName(name);
    return encoded + QFile::encodeName(name.mid(run));
}

QString KessaNativeFileName::linkTarget(const QString &path)
{
    char target[PATH_MAX];
    const ssize_t length = ::readlink(encode(path).constData(), target, sizeof(target));
    // readlink adds no terminating zero, so the length bounds the bytes; its -1 on failure gives
    // the empty string.
    return length > 0 ? decode(QByteArray(target, int(length))) : QString();
}

bool KessaNativeFileName::isFolder(const QString &path)
{
    struct stat status;
    return ::stat(encode(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool KessaNativeFileName::makePath(const QString &folder)
{
    if (isFolder(folder))
        return true;
    const QByteArray path = encode(folder);
    int slash = 0;
    do {
        // Searching from slash + 1 skips a leading slash: /a/b gives /a, then the whole path once
        // no slash is left.
        slash = path.indexOf('/', slash + 1);
        const QByteArray part = slash < 0 ? path : path.left(slash);
        struct stat status;
        // EEXIST is no failure: another process may make the folder between the two calls.
        if (::stat(part.constData(), &status) != 0 && ::mkdir(part.constData(), 0777) != 0 && errno != EEXIST)
            return false;
    } while (slash >= 0);
    return isFolder(folder);
}
