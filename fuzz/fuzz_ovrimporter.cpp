// Legacy OVR-7100 importer: any text gives a set or null, and an import that
// reports no error converts into measurements whose messages are complete, as
// the legacy set writer would write them.
#include "kessafuzzinput.h"

#include "kessafile.h"
#include "kessameasurementfactory.h"
#include "kessaovrfileimporter.h"
#include "kessaovrmeasurement.h"
#include "kessaovrmeasurementset.h"
#include "kessapbfile.h"

#include <memory>
#include <string>

KESSA_FUZZ_INITIALIZE("legacy importer")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static KessaFuzzInput input;
    input.set(data, size);

    KessaOVRFileImporter importer;
    const std::unique_ptr<KessaOVRMeasurementSet> set(importer.importOVRFile(input.path()));
    if (!set)
        return 0;

    // What the import dialog shows.
    (void)set->toString();
    for (const QString &id : qAsConst(set->DatasetIDs)) {
        if (set->getMeasurementsByDatasetID(id).isEmpty())
            kessaFuzzFail("a dataset without recordings");
    }
    if (!importer.lastError.isEmpty())
        return 0;

    for (const KessaOVRMeasurement *recording : qAsConst(set->Recordings)) {
        if (recording->ActualNumBars < 0)
            kessaFuzzFail("a negative number of bars accepted");
        KessaFile record;
        record.measurement = *KessaMeasurementFactory::buildFromOVR(*recording);
        const KessaPBFile message(record);
        if (!message.IsInitialized())
            kessaFuzzFail("a converted recording's message lacks a required field");
        std::string bytes;
        if (!message.SerializeToString(&bytes))
            kessaFuzzFail("a converted recording does not serialise");
    }
    return 0;
}
