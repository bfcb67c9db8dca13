// CSV raw-sample loader with a small fixed number of samples per trigger: its
// output grows with that number times the trigger marks, never past the input.
#include "kessafuzzinput.h"

#include "kessacsvmeasurement.h"
#include "kessameasurement.h"
#include "kessameasurementfactory.h"


namespace {

const int SamplesPerTrigger = 3;

} // namespace

KESSA_FUZZ_INITIALIZE("CSV loader")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static KessaFuzzInput input;
    input.set(data, size);

    KessaCSVMeasurement csv(SamplesPerTrigger);
    if (!csv.loadFile(input.path())) {
        if (!csv.getData().isEmpty())
            kessaFuzzFail("a rejected file left samples behind");
        return 0;
    }
    const QList<int> samples = csv.getData();
    if (samples.size() % SamplesPerTrigger != 0)
        kessaFuzzFail("a trigger period without its full number of samples");
    for (int value : samples) {
        if (value < 0)
            kessaFuzzFail("a negative sample value");
    }
    const QSharedPointer<KessaMeasurement> measurement = KessaMeasurementFactory::buildFromCSV(csv);
    if (measurement->getRawData()->data.size() != samples.size())
        kessaFuzzFail("the measurement lost samples");
    return 0;
}
