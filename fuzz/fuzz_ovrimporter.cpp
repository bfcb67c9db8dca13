// Legacy OVR-7100 importer: any text gives a set or null, and an import that
// reports no error converts into measurements whose messages are complete, as
// the legacy set writer would write them. Where the target's own reading of the
// text is sure of the answer, the import agrees with it: the recordings and their
// grouping into datasets, the alarm thresholds and the bar values in micrometres
// (the unit conversion and the floor written here, in exact arithmetic), and the
// bar values of the files the import's writer writes.
#include "kessafuzzinput.h"

#include "kessafile.h"
#include "kessameasurementfactory.h"
#include "kessameasurementprotobufreader.h"
#include "kessaovrfileimporter.h"
#include "kessaovrmeasurement.h"
#include "kessaovrmeasurementset.h"
#include "kessaovrmeasurementwriter.h"
#include "kessapbfile.h"

#include <QDir>
#include <QRegularExpression>
#include <QTextCodec>

#include <memory>
#include <string>

namespace {

const QString kMagic = QStringLiteral("OVR-7100 Datafolder.  Edit with Trazer OVR only");
// Larger files are read, but not worked out here.
const int kMostRecordings = 20;

using Exact = __int128;

// What the target knows of a value: sure that it reads as this, sure that it
// does not read, or not sure (a form that the reader's number parser may or may
// not take, such as "5." or " 5").
enum class Sureness { Good, Bad, Unsure };

struct Decimal
{
    Sureness sureness = Sureness::Unsure;
    Exact mantissa = 0; // the value is mantissa / 10^fraction
    int fraction = 0;
};

Decimal decimalOf(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^([+-]?)([0-9]+)(?:[.,]([0-9]+))?$"));
    static const QRegularExpression mayBeNumber(QStringLiteral("^[0-9+\\-.,eEinfaINFA \\t]+$"));
    Decimal d;
    const QRegularExpressionMatch match = plain.match(text);
    if (match.hasMatch() && match.capturedLength(2) + match.capturedLength(3) <= 15) {
        const QString digits = match.captured(2) + match.captured(3);
        for (const QChar c : digits)
            d.mantissa = d.mantissa * 10 + (c.unicode() - '0');
        if (match.captured(1) == QLatin1String("-"))
            d.mantissa = -d.mantissa;
        d.fraction = match.capturedLength(3);
        d.sureness = Sureness::Good;
    } else if (!mayBeNumber.match(text).hasMatch()) {
        // The number parser drops white space of every kind around a number.
        bool spaces = false;
        for (const QChar c : text)
            spaces = spaces || c.isSpace();
        if (!spaces)
            d.sureness = Sureness::Bad;
    }
    return d;
}

Exact power10(int n)
{
    Exact p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

Exact floorDiv(Exact n, Exact d)
{
    Exact q = n / d;
    if ((n % d != 0) && ((n < 0) != (d < 0)))
        --q;
    return q;
}

// A value in micrometres: the number times 25.4 for mils, then the next integer
// at or below it. The reader computes in doubles and snaps to a millionth first:
// within 1e-5 of an integer, the integer on the other side counts too.
struct Micrometres
{
    Sureness sureness = Sureness::Unsure;
    Exact floor = 0;
    bool nextAllowed = false;
    bool previousAllowed = false;
};

Micrometres micrometresOf(const QString &text, bool mils)
{
    Micrometres m;
    const Decimal d = decimalOf(text);
    m.sureness = d.sureness;
    if (d.sureness != Sureness::Good)
        return m;
    const Exact numerator = mils ? d.mantissa * 254 : d.mantissa;
    const Exact denominator = power10(d.fraction + (mils ? 1 : 0));
    m.floor = floorDiv(numerator, denominator);
    // (floor + 1) - value <= 1e-5, as 10^5 ((floor + 1) denominator - numerator) <= denominator.
    m.nextAllowed = ((m.floor + 1) * denominator - numerator) * 100000 <= denominator;
    m.previousAllowed = (numerator - m.floor * denominator) * 100000 <= denominator;
    const Exact limit = Exact(1) << 31;
    if (m.floor < -limit || m.floor + 1 >= limit)
        m.sureness = (m.floor < -limit - 2 || m.floor > limit + 2) ? Sureness::Bad : Sureness::Unsure;
    return m;
}

bool agrees(const Micrometres &expected, int actual)
{
    return Exact(actual) == expected.floor || (expected.nextAllowed && Exact(actual) == expected.floor + 1)
           || (expected.previousAllowed && Exact(actual) == expected.floor - 1);
}

// An integer field as the reader reads it; only plain forms are sure.
Sureness integerSureness(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    static const QRegularExpression digitsAndSigns(QStringLiteral("^[0-9+\\-]*$"));
    if (plain.match(text).hasMatch())
        return Sureness::Good;
    if (digitsAndSigns.match(text).hasMatch() && text.size() <= 9)
        return Sureness::Bad;
    return Sureness::Unsure;
}

struct Recording
{
    bool highRes = false;
    bool commutator = false;
    QString datasetId;
    bool mils = false; // the unit its values are read in
    Micrometres tirAlarm;
    Micrometres btbAlarm;
    int count = 0;
    QList<Micrometres> values;
};

// The target's reading of a file: sure of a good import, or of nothing.
struct Expected
{
    bool sure = false;
    bool magic = false;
    QList<Recording> recordings;
};

QString valueOf(const QString &line, bool *colon)
{
    const int at = line.indexOf(QLatin1Char(':'));
    *colon = at > 0;
    return at > 0 ? line.mid(at + 1) : QString();
}

Expected expectedOf(const QByteArray &bytes)
{
    Expected e;
    QByteArray text = bytes;
    text.replace('\r', QByteArray());
    QStringList lines = QTextCodec::codecForName("Windows-1252")->toUnicode(text).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    e.magic = !lines.isEmpty() && lines.first() == kMagic;
    if (!e.magic || lines.size() < 5)
        return e;
    bool colon = false;
    const QString items = valueOf(lines.at(4), &colon);
    if (integerSureness(items) != Sureness::Good || items.toInt() < 1 || items.toInt() > kMostRecordings)
        return e;
    const int n = items.toInt();
    if (lines.size() < 5 + 32 * n)
        return e;
    static const QList<int> integers{4, 5, 6, 16, 21, 22, 23, 26, 29, 31};
    bool mils = false;
    for (int r = 0; r < n; ++r) {
        Recording rec;
        QString tir;
        QString btb;
        for (int pos = 0; pos < 32; ++pos) {
            const QString value = valueOf(lines.at(5 + 32 * r + pos), &colon);
            if (!colon)
                return e;
            if (integers.contains(pos) && integerSureness(value) != Sureness::Good)
                return e;
            if (pos == 0)
                rec.highRes = value != QLatin1String("N");
            else if (pos == 3)
                rec.datasetId = value;
            else if (pos == 7)
                rec.commutator = value.contains(QLatin1String("Commutator"));
            else if (pos == 8) {
                // Hand-edited files write the unit in capitals or with blanks around it.
                const QString unit = value.trimmed().toLower();
                if (unit == QLatin1String("mil"))
                    mils = true;
                else if (unit == QLatin1String("um"))
                    mils = false;
                else if (!unit.isEmpty())
                    return e; // refused, by name
            } else if (pos == 18)
                tir = value;
            else if (pos == 19)
                btb = value;
            else if (pos == 29 && value.toInt() < 0)
                return e;
            else if (pos == 31)
                rec.count = value.toInt();
        }
        rec.mils = mils;
        rec.tirAlarm = micrometresOf(tir, mils);
        rec.btbAlarm = micrometresOf(btb, mils);
        if (rec.tirAlarm.sureness != Sureness::Good || rec.btbAlarm.sureness != Sureness::Good)
            return e;
        e.recordings.append(rec);
    }
    // Bar values only, and commutators only: slip rings are re-spaced.
    if (e.recordings.last().highRes)
        return e;
    int at = 5 + 32 * n;
    for (Recording &rec : e.recordings) {
        if (!rec.commutator || rec.count > 10000)
            return e;
        ++at; // the block's first line, skipped
        for (int k = 0; k < rec.count; ++k, ++at) {
            if (at >= lines.size())
                return e;
            const Micrometres value = micrometresOf(lines.at(at), rec.mils);
            if (value.sureness != Sureness::Good)
                return e;
            rec.values.append(value);
        }
        if (at > lines.size())
            return e;
    }
    e.sure = true;
    return e;
}

void checkAgainst(const Expected &expected, const KessaOVRMeasurementSet &set)
{
    if (set.Recordings.size() != expected.recordings.size())
        kessaFuzzFail("another number of recordings");
    QStringList ids;
    for (const Recording &rec : expected.recordings) {
        if (!ids.contains(rec.datasetId))
            ids.append(rec.datasetId);
    }
    if (set.DatasetIDs != ids)
        kessaFuzzFail("other datasets, or in another order");
    for (const QString &id : qAsConst(ids)) {
        QList<const KessaOVRMeasurement *> members;
        for (int i = 0; i < expected.recordings.size(); ++i) {
            if (expected.recordings.at(i).datasetId == id)
                members.append(set.Recordings.at(i));
        }
        const QList<KessaOVRMeasurement *> grouped = set.getMeasurementsByDatasetID(id);
        if (grouped.size() != members.size() || !std::equal(grouped.begin(), grouped.end(), members.begin()))
            kessaFuzzFail("a dataset groups other recordings");
    }
    for (int i = 0; i < expected.recordings.size(); ++i) {
        const Recording &rec = expected.recordings.at(i);
        const KessaOVRMeasurement &actual = *set.Recordings.at(i);
        if (actual.DatasetID != rec.datasetId)
            kessaFuzzFail("another dataset id");
        if (!agrees(rec.tirAlarm, actual.TIRAlarm) || !agrees(rec.btbAlarm, actual.MaxBTBAlarm))
            kessaFuzzFail("an alarm threshold is not the file's in micrometres");
        if (actual.PeakSamples.size() != rec.values.size())
            kessaFuzzFail("another number of bar values");
        for (int k = 0; k < rec.values.size(); ++k) {
            if (actual.PeakSamples.at(k)->x != k || !agrees(rec.values.at(k), actual.PeakSamples.at(k)->y))
                kessaFuzzFail("a bar value is not the file's in micrometres");
        }
    }
}

// The import's write step: one file per recording, its bars those of the recording.
void checkWritten(const Expected &expected, KessaOVRMeasurementSet &set)
{
    const QString folder = QDir(kessaFuzzFolder()).filePath(QStringLiteral("import"));
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder))
        kessaFuzzFail("no folder for the import");
    KessaOVRMeasurementWriter writer;
    QStringList written;
    if (!writer.writeOVRMeasurements(&set, folder, nullptr, &written))
        return; // a name the file system does not take; the writer said why
    if (written.size() != set.Recordings.size())
        kessaFuzzFail("another number of files written");
    for (int i = 0; i < written.size(); ++i) {
        // Not QDir::filePath: a name that begins with ":" would be one of Qt's resources.
        KessaMeasurementProtoBufReader reader(folder + QLatin1Char('/') + written.at(i));
        const QSharedPointer<KessaFile> file = reader.readMeasurementFile();
        if (!file)
            kessaFuzzFail(qPrintable(QStringLiteral("the written %1 does not read: %2").arg(written.at(i), reader.getLastError())));
        if (!expected.sure)
            continue;
        const QList<KessaBarSample> &bars = file->measurement.getBarData()->data;
        const QList<Micrometres> &values = expected.recordings.at(i).values;
        if (bars.size() != values.size())
            kessaFuzzFail("a written file holds another number of bars");
        for (int k = 0; k < values.size(); ++k) {
            if (!agrees(values.at(k), bars.at(k).value))
                kessaFuzzFail("a written bar is not the file's value in micrometres");
        }
    }
}

} // namespace

KESSA_FUZZ_INITIALIZE("legacy importer")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static KessaFuzzInput input;
    input.set(data, size);
    const Expected expected = expectedOf(QByteArray(reinterpret_cast<const char *>(data), int(size)));

    KessaOVRFileImporter importer;
    const std::unique_ptr<KessaOVRMeasurementSet> set(importer.importOVRFile(input.path()));
    if (!expected.magic && set)
        kessaFuzzFail("a file without the magic line gave a set");
    if (expected.sure && (!set || !importer.lastError.isEmpty()))
        kessaFuzzFail("a good file refused");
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
    if (expected.sure)
        checkAgainst(expected, *set);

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
    if (!set->Recordings.isEmpty())
        checkWritten(expected, *set);
    return 0;
}
