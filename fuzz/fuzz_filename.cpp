// File names as the file system lists them: any name of bytes (no "/", no NUL)
// decodes into a text that encodes to the same bytes again, so its file is opened
// and written under its own name; a name of valid UTF-8 decodes as QFile decodes it.
#include "kessafuzzinput.h"

#include "kessanativefilename.h"

#include <QFile>

KESSA_FUZZ_INITIALIZE("file name")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray name(reinterpret_cast<const char *>(data), int(size));
    name.replace('\0', 'x').replace('/', 'x');
    const QString decoded = KessaNativeFileName::decode(name);
    if (KessaNativeFileName::encode(decoded) != name)
        kessaFuzzFail("the decoded name encodes to other bytes");
    if (QFile::encodeName(QFile::decodeName(name)) == name && decoded != QFile::decodeName(name))
        kessaFuzzFail("a name QFile keeps decodes otherwise");
    return 0;
}
