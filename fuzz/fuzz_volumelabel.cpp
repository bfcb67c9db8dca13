// The volume label decoder, which decides which drive is the box: each "\xHH" of
// two hexadecimal digits is the byte HH, every other character stands for
// itself, and the bytes are UTF-8; worked out here on the target's own.
#include "kessafuzzinput.h"

#include "volumeinfo.h"

#include <QByteArray>
#include <QString>

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QString expectedLabel(const QString &name)
{
    const QByteArray raw = name.toUtf8();
    QByteArray bytes;
    int i = 0;
    while (i < raw.size()) {
        if (i + 3 < raw.size() && raw.at(i) == '\\' && raw.at(i + 1) == 'x' && hexValue(raw.at(i + 2)) >= 0
            && hexValue(raw.at(i + 3)) >= 0) {
            bytes.append(char(hexValue(raw.at(i + 2)) * 16 + hexValue(raw.at(i + 3))));
            i += 4;
        } else {
            bytes.append(raw.at(i));
            ++i;
        }
    }
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

} // namespace

KESSA_FUZZ_INITIALIZE("volume label")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A name as Qt hands it on: text, the NUL included.
    const QString name = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    if (VolumeInfo::decodeLabel(name) != expectedLabel(name))
        kessaFuzzFail("the label differs from its escapes decoded");
    return 0;
}
