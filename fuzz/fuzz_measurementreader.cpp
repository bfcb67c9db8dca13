// Measurement file reader: any bytes give a record or a null pointer with an
// error text. Whatever the reader accepts, the writer's message for it must be
// complete, read back, and come out the same on a second round.
#include "kessafuzzinput.h"

#include "kessa14fileformat.pb.h"
#include "kessafile.h"
#include "kessafilefactory.h"
#include "kessameasurementprotobufreader.h"
#include "kessapbfile.h"

#include <string>

namespace {

std::string serialised(const KessaFile &record)
{
    const KessaPBFile message(record);
    if (!message.IsInitialized())
        kessaFuzzFail("the writer's message lacks a required field");
    std::string bytes;
    if (!message.SerializeToString(&bytes))
        kessaFuzzFail("the writer's message does not serialise");
    return bytes;
}

} // namespace

KESSA_FUZZ_INITIALIZE("measurement reader")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static KessaFuzzInput input;
    input.set(data, size);

    KessaMeasurementProtoBufReader reader(input.path());
    const QSharedPointer<KessaFile> record = reader.readMeasurementFile();
    if (!record) {
        if (reader.getLastError().isEmpty())
            kessaFuzzFail("null record without an error text");
        return 0;
    }

    const std::string first = serialised(*record);
    Kessa14FileFormat::File message;
    if (!message.ParseFromString(first))
        kessaFuzzFail("the written record does not parse");
    const QSharedPointer<KessaFile> again = KessaFileFactory::buildFromProtoBuf(message);
    if (serialised(*again) != first)
        kessaFuzzFail("a second round trip changed the record");
    return 0;
}
