// Measurement file reader: any bytes give a record or a null pointer with an
// error text. A record comes exactly from the files that protobuf's own parser
// takes whole, and each of its fields holds what the generated message parsed
// from the same bytes holds in the field the file's table maps to it. Whatever
// the reader accepts, the writer's message for it must be complete, read back,
// and come out the same on a second round.
#include "kessafuzzinput.h"

#include "kessa14fileformat.pb.h"
#include "kessafile.h"
#include "kessafilefactory.h"
#include "kessameasurementprotobufreader.h"
#include "kessapbfile.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using PB = Kessa14FileFormat::File;

// Texts of a file: Latin-1, up to the first zero byte.
QString textOf(const std::string &bytes)
{
    // Given a bare pointer, fromLatin1 stops at the first NUL, so "AB", a NUL and "C" give "AB";
    // passing the size as well would keep all four characters. Every other byte is valid Latin-1:
    // 0xE9 becomes U+00E9.
    return QString::fromLatin1(bytes.c_str());
}

// Doubles compared by their bits: a NaN in the file reads as the same NaN.
bool sameNumber(double a, double b)
{
    // NaN is unequal to itself, so == alone would report a file's NaN as a difference. Any two NaN
    // count as the same here, and so do 0.0 and -0.0.
    return a == b || (std::isnan(a) && std::isnan(b));
}

// One row of the comparison table: the test returns true when record and message agree, and the
// label goes into the failure text. The label is a bare pointer, so it has to outlive the table,
// as a string literal does.
struct Field
{
    const char *name;
    std::function<bool(const KessaFile &, const PB &)> same;
};

// Both expressions are pasted into the lambda as text, so a row must call the record f and the
// message p, and they run when the row is tested, not when the table is built. Rows that need a
// helper pass its result as ours and true as theirs. A comma in an argument must stand inside
// parentheses, or the preprocessor splits the argument there.
#define KESSA_FIELD(name, ours, theirs) \
    Field{name, [](const KessaFile &f, const PB &p) { return (ours) == (theirs); }}
#define KESSA_TEXT(name, ours, theirs) \
    Field{name, [](const KessaFile &f, const PB &p) { return (ours) == textOf(theirs); }}
// For floating-point members: in a KESSA_FIELD row a NaN from the file would fail even when the
// reader had kept it.
#define KESSA_NUMBER(name, ours, theirs) \
    Field{name, [](const KessaFile &f, const PB &p) { return sameNumber(ours, theirs); }}

// An alarm missing from the file needs no case of its own: the message's getter returns the
// default instance, and the record has to hold the same defaults.
bool sameAlarm(const KessaAlarm &ours, const Kessa14FileFormat::Alarm &theirs)
{
    return ours.threshold == theirs.threshold() && ours.enable == theirs.enable()
           && ours.triggered == theirs.triggered();
}

// The two sample fields are compared for presence as well as value. A position stored with its
// default value and one marked absent agree in value but differ in the flag, so the item fails.
bool sameItem(const KessaInfoItem &ours, const Kessa14FileFormat::InfoItem &theirs)
{
    // Both types go through int, so the record's numbering must equal the message's.
    return int(ours.type) == int(theirs.type()) && ours.position == theirs.position()
           && ours.length == theirs.length() && ours.value == theirs.value()
           && ours.hasSamplePosition == theirs.has_sampleposition()
           && ours.samplePosition == theirs.sampleposition() && ours.hasSampleLength == theirs.has_samplelength()
           && ours.sampleLength == theirs.samplelength();
}

// ours needs size() and at(), theirs the size() and Get() of a protobuf repeated field. Order
// counts: 1, 2 against 2, 1 fails at index 0, while two empty lists are equal.
template <typename Ours, typename Theirs>
bool sameValues(const Ours &ours, const Theirs &theirs)
{
    // Must come before the loop, which is bounded by ours alone: with 3 values against 2, Get(2)
    // would read past the end of theirs.
    if (ours.size() != theirs.size())
        return false;
    for (int i = 0; i < ours.size(); ++i) {
        if (ours.at(i) != theirs.Get(i))
            return false;
    }
    return true;
}

// Bars are paired by index. Gap depth is the one member with a presence flag to compare; the
// others go by value alone.
bool sameBars(const KessaBarData &ours, const Kessa14FileFormat::BarData &theirs)
{
    if (ours.data.size() != theirs.data_size())
        return false;
    for (int i = 0; i < theirs.data_size(); ++i) {
        const KessaBarSample &a = ours.data.at(i);
        const Kessa14FileFormat::BarSample &b = theirs.data(i);
        if (a.value != b.value() || a.position != b.position() || a.speed != b.speed()
            || a.isVirtual != b.isvirtual() || a.hasGapDepth != b.has_gapdepth() || a.gapDepth != b.gapdepth()
            || a.width != b.width() || a.gapWidth != b.gapwidth())
            return false;
    }
    return true;
}

// Entries are paired by index and handed to sameItem, so its presence rule holds for the errors
// too.
bool sameErrors(const KessaErrorData &ours, const Kessa14FileFormat::ErrorData &theirs)
{
    if (ours.data.size() != theirs.data_size())
        return false;
    for (int i = 0; i < theirs.data_size(); ++i) {
        if (!sameItem(ours.data.at(i), theirs.data(i)))
            return false;
    }
    return true;
}

// The file's table: each member of the record beside the message field it comes from.
const std::vector<Field> &fields()
{
    // Built on the first call and then reused, so the std::function objects are not made anew for
    // each input. Rows read nested messages without asking for presence: for a file without info
    // the getter gives a default instance, whose values the record must hold too, while a
    // "present" row compares the flag. The rows dereference rawData, shapeData, barData,
    // triggerData, errorData and vtirData, so an accepted record must have all six set, even when
    // the file lacks the block.
    static const std::vector<Field> table{
        KESSA_FIELD("version", f.version, p.version()),
        KESSA_TEXT("company", f.measurement.userDetails.company, p.measurement().userdetails().company()),
        KESSA_TEXT("operator", f.measurement.userDetails.operatorName, p.measurement().userdetails().operator_()),
        KESSA_FIELD("info present", f.measurement.hasGeneralInfo, p.measurement().has_info()),
        KESSA_TEXT("box serial", f.measurement.generalInfo.boxSerial, p.measurement().info().boxserial()),
        KESSA_TEXT("sensor serial", f.measurement.generalInfo.sensorSerial, p.measurement().info().sensorserial()),
        KESSA_FIELD("sensor mileage", f.measurement.generalInfo.sensorMileage, p.measurement().info().sensormileage()),
        KESSA_FIELD("box version present", f.measurement.generalInfo.hasBoxSwVersion,
                    p.measurement().info().has_boxswversion()),
        KESSA_FIELD("box version major", f.measurement.generalInfo.boxSwVersion.major,
                    p.measurement().info().boxswversion().major()),
        KESSA_FIELD("box version minor", f.measurement.generalInfo.boxSwVersion.minor,
                    p.measurement().info().boxswversion().minor()),
        KESSA_FIELD("box version build", f.measurement.generalInfo.boxSwVersion.buildNr,
                    p.measurement().info().boxswversion().buildnr()),
        KESSA_FIELD("roller diameter present", f.measurement.generalInfo.hasSensorRollerDiameter,
                    p.measurement().info().has_sensorrollerdiameter()),
        KESSA_NUMBER("roller diameter", f.measurement.generalInfo.sensorRollerDiameter,
                     p.measurement().info().sensorrollerdiameter()),
        KESSA_FIELD("calibration present", f.measurement.generalInfo.hasSensorCalibrationData,
                    p.measurement().info().has_sensorcalibrationdata()),
        Field{"calibration",
              [](const KessaFile &f, const PB &p) {
                  const auto &info = p.measurement().info();
                  const KessaLinearCalibrationData &ours = f.measurement.generalInfo.sensorCalibrationData;
                  // Absent calibration passes at once, since the row before has compared the flag.
                  // When present, ax and b must both match, with NaN equal to NaN.
                  return !info.has_sensorcalibrationdata()
                         || (sameNumber(ours.ax, info.sensorcalibrationdata().ax())
                             && sameNumber(ours.b, info.sensorcalibrationdata().b()));
              }},
        KESSA_TEXT("machine name", f.measurement.machineDetails.name, p.measurement().machinedetails().name()),
        KESSA_TEXT("manufacturer", f.measurement.machineDetails.manufacturer,
                   p.measurement().machinedetails().manufacturer()),
        KESSA_TEXT("model", f.measurement.machineDetails.model, p.measurement().machinedetails().model()),
        // A negative or NaN nominal diameter is the machine's "no diameter".
        KESSA_FIELD("diameter present", f.measurement.machineDetails.hasDiameter,
                    p.measurement().machinedetails().has_diameter() && p.measurement().machinedetails().diameter() >= 0.0),
        KESSA_NUMBER("diameter", f.measurement.machineDetails.diameter,
                     p.measurement().machinedetails().diameter() >= 0.0 ? p.measurement().machinedetails().diameter() : 0.0),
        KESSA_NUMBER("measured diameter", f.measurement.machineDetails.measuredDiameter,
                     p.measurement().machinedetails().measureddiameter()),
        KESSA_FIELD("filter present", f.measurement.machineDetails.hasFilterEnabled,
                    p.measurement().machinedetails().has_filterenabled()),
        KESSA_FIELD("filter", f.measurement.machineDetails.filterEnabled,
                    p.measurement().machinedetails().filterenabled()),
        KESSA_FIELD("commutator present", f.measurement.hasCommutatorDetails, p.measurement().has_commdetails()),
        KESSA_FIELD("bars present", f.measurement.commutatorDetails.hasNrBars, p.measurement().commdetails().has_nrbars()),
        KESSA_FIELD("bars", f.measurement.commutatorDetails.nrBars, p.measurement().commdetails().nrbars()),
        KESSA_FIELD("bar width present", f.measurement.commutatorDetails.hasBarWidth,
                    p.measurement().commdetails().has_barwidth()),
        KESSA_NUMBER("bar width", f.measurement.commutatorDetails.barWidth, p.measurement().commdetails().barwidth()),
        KESSA_FIELD("commutator TIR alarm",
                    sameAlarm(f.measurement.commutatorDetails.tirAlarm, p.measurement().commdetails().tiralarm()), true),
        KESSA_FIELD("MBTB alarm",
                    sameAlarm(f.measurement.commutatorDetails.mbtbAlarm, p.measurement().commdetails().mbtbalarm()),
                    true),
        KESSA_FIELD("measured bars", f.measurement.commutatorDetails.measuredNrBars,
                    p.measurement().commdetails().measurednrbars()),
        KESSA_NUMBER("measured bar width", f.measurement.commutatorDetails.measuredBarWidth,
                     p.measurement().commdetails().measuredbarwidth()),
        KESSA_FIELD("commutator TIR item",
                    sameItem(f.measurement.commutatorDetails.tirItem, p.measurement().commdetails().tiritem()), true),
        KESSA_FIELD("MBTB item",
                    sameItem(f.measurement.commutatorDetails.mbtbItem, p.measurement().commdetails().mbtbitem()), true),
        KESSA_FIELD("unfiltered TIR present", f.measurement.commutatorDetails.hasUnfilteredTir,
                    p.measurement().commdetails().has_unfilteredtir()),
        KESSA_FIELD("unfiltered TIR", f.measurement.commutatorDetails.unfilteredTir,
                    p.measurement().commdetails().unfilteredtir()),
        KESSA_FIELD("filtered TIR present", f.measurement.commutatorDetails.hasFilteredTir,
                    p.measurement().commdetails().has_filteredtir()),
        KESSA_FIELD("filtered TIR", f.measurement.commutatorDetails.filteredTir,
                    p.measurement().commdetails().filteredtir()),
        KESSA_FIELD("VTIR enabled", f.measurement.commutatorDetails.vtirEnabled,
                    p.measurement().commdetails().vtirenabled()),
        KESSA_FIELD("VTIR span", f.measurement.commutatorDetails.vtirSpan, p.measurement().commdetails().vtirspan()),
        KESSA_FIELD("VTIR item",
                    sameItem(f.measurement.commutatorDetails.vtirItem, p.measurement().commdetails().vtiritem()), true),
        KESSA_FIELD("slip ring present", f.measurement.hasSlipRingDetails, p.measurement().has_slipringdetails()),
        KESSA_FIELD("slip ring TIR alarm",
                    sameAlarm(f.measurement.slipRingDetails.tirAlarm, p.measurement().slipringdetails().tiralarm()),
                    true),
        KESSA_FIELD("low point alarm",
                    sameAlarm(f.measurement.slipRingDetails.lowPointAlarm,
                              p.measurement().slipringdetails().lowpointalarm()),
                    true),
        KESSA_FIELD("slip ring TIR item",
                    sameItem(f.measurement.slipRingDetails.tirItem, p.measurement().slipringdetails().tiritem()), true),
        KESSA_FIELD("low point item",
                    sameItem(f.measurement.slipRingDetails.lowPointItem, p.measurement().slipringdetails().lowpointitem()),
                    true),
        KESSA_FIELD("measured segments", f.measurement.slipRingDetails.measuredNrSegments,
                    p.measurement().slipringdetails().measurednrsegments()),
        KESSA_FIELD("speed alarm", sameAlarm(f.measurement.maxSpeedAlarm, p.measurement().maxspeedalarm()), true),
        KESSA_FIELD("start offset", f.measurement.startOffset, p.measurement().startoffset()),
        KESSA_FIELD("sensor settled", f.measurement.sensorSettled, p.measurement().sensorsettled()),
        KESSA_FIELD("raw frequency", f.measurement.rawData->sampleFreq, p.measurement().rawdata().samplefreq()),
        KESSA_FIELD("raw samples per trigger", f.measurement.rawData->nrSamplesPerTrigger,
                    p.measurement().rawdata().nrsamplespertrigger()),
        KESSA_FIELD("raw samples", sameValues(f.measurement.rawData->data, p.measurement().rawdata().data()), true),
        KESSA_FIELD("shape frequency", f.measurement.shapeData->sampleFreq, p.measurement().shapedata().samplefreq()),
        KESSA_FIELD("shape samples per trigger", f.measurement.shapeData->nrSamplesPerTrigger,
                    p.measurement().shapedata().nrsamplespertrigger()),
        KESSA_FIELD("shape samples", sameValues(f.measurement.shapeData->data, p.measurement().shapedata().data()),
                    true),
        KESSA_FIELD("bars", sameBars(*f.measurement.barData, p.measurement().data()), true),
        KESSA_FIELD("triggers",
                    sameValues(f.measurement.triggerData->timestamps, p.measurement().triggerdata().timestamps()),
                    true),
        KESSA_FIELD("errors", sameErrors(*f.measurement.errorData, p.measurement().errordata()), true),
        KESSA_FIELD("VTIR values", sameValues(f.measurement.vtirData->data, p.measurement().vtirdata().data()), true),
        KESSA_TEXT("remark", f.measurement.remark, p.measurement().remark()),
        KESSA_FIELD("speed present", f.measurement.hasMaxSpeed, p.measurement().has_maxspeed()),
        KESSA_FIELD("speed", f.measurement.maxSpeed, p.measurement().maxspeed()),
    };
    return table;
}

// Both the record read from the input and the one rebuilt from its bytes go through here, so each
// writer message meets the same two checks.
std::string serialised(const KessaFile &record)
{
    const KessaPBFile message(record);
    // Asked separately because SerializeToString tests for required fields only in debug builds of
    // protobuf; a release build would write the incomplete message.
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

    PB parsed;
    // False covers broken bytes and also a missing required field. Part of the message may be
    // filled by then, so parsed serves as the reference only when whole is true.
    const bool whole = parsed.ParseFromArray(data, int(size));

    KessaMeasurementProtoBufReader reader(input.path());
    const QSharedPointer<KessaFile> record = reader.readMeasurementFile();
    // Reader and protobuf have to agree: a record and whole, or no record and not whole. One mixed
    // case is tested in this branch, the other right after it.
    if (!record) {
        if (reader.getLastError().isEmpty())
            kessaFuzzFail("null record without an error text");
        if (whole)
            kessaFuzzFail("a file that protobuf parses whole refused");
        return 0;
    }
    if (!whole)
        kessaFuzzFail("a file that protobuf refuses read");
    for (const Field &field : fields()) {
        // The joined text is a temporary that lives to the end of the statement, so constData() is
        // valid during the call.
        if (!field.same(*record, parsed))
            kessaFuzzFail(QByteArray("a field differs from the file's: ").append(field.name).constData());
    }

    // The reference for the second round, which goes from these bytes to a message, to a record
    // and to bytes again. The input itself cannot serve, since protobuf allows several encodings
    // of one message, for example with the fields in another order.
    const std::string first = serialised(*record);
    Kessa14FileFormat::File message;
    if (!message.ParseFromString(first))
        kessaFuzzFail("the written record does not parse");
    // What the views show as unknown is still written back as the file held it.
    const Kessa14FileFormat::MachineDetails &held = parsed.measurement().machinedetails();
    const Kessa14FileFormat::MachineDetails &written = message.measurement().machinedetails();
    // The record marks a negative or NaN diameter as absent, yet the value must survive: with -1
    // in the file, the written message must have the field and hold -1, neither dropping it nor
    // writing 0.
    if (written.has_diameter() != held.has_diameter() || !sameNumber(written.diameter(), held.diameter()))
        kessaFuzzFail("the written nominal diameter differs from the file's");
    const QSharedPointer<KessaFile> again = KessaFileFactory::buildFromProtoBuf(message);
    // Bytes can be compared because both come from the same writer, and this covers fields without
    // a row in the table too. What the first record had already lost is missing from both sides;
    // finding that is the table's job.
    if (serialised(*again) != first)
        kessaFuzzFail("a second round trip changed the record");
    return 0;
}
