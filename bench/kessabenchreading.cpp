/*
 * Times the measurement reader on a folder of synthetic files against two bare protobuf passes
 * over the same paths, then measures how much memory the records take when all are held at once.
 * The timings run in this process, while the memory part starts the same executable again with
 * `hold-all` and the folder. That child answers with one line of four numbers, which the parent
 * picks out by position, so the `printf` in `holdAll` and the indices in `run` must change
 * together. Any failed step makes the case return false, just as a missed goal does.
 */
#include "kessabenchreading.h"

#include "kessa14fileformat.pb.h"
#include "kessabenchreport.h"
#include "kessabenchtimer.h"
#include "kessabarsample.h"
#include "kessafile.h"
#include "kessainfoitem.h"
#include "kessameasurementprotobufreader.h"
#include "kessasyntheticmeasurement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

namespace {

const int ShapeSamples = 100000;
const double kReadingGoal = 1.2;
// Bound on the growth of the peak divided by the bytes of the files: 100 MB of files may raise the
// peak by at most 125 MB.
const double kMemoryGoal = 1.25;
// The bare parse goes into an arena that starts in one reused block, the
// fastest way protobuf parses; a heap message per file would be a slower
// reference than our reader's own arena parse.
const size_t kArenaBlockSize = 8 * 1024 * 1024;

// Keeps one block alive across calls while each call builds and destroys its own arena on top of
// it, so repeated parses reuse the same memory.
class BareArena
{
public:
    BareArena()
        : m_block(new char[kArenaBlockSize])
    {
    }

    // `use` runs while the arena still lives. The message dies with the arena on return, so `use`
    // must not keep references into it. False means either that the bytes did not parse or that
    // `use` returned false.
    template<typename Use>
    bool parse(const QByteArray &data, Use use)
    {
        google::protobuf::ArenaOptions options;
        // The arena only borrows this block. A message that outgrows it gets further blocks, which
        // the arena frees itself, and the borrowed one stays with `m_block`.
        options.initial_block = m_block.get();
        options.initial_block_size = kArenaBlockSize;
        google::protobuf::Arena arena(options);
        auto *message = google::protobuf::Arena::CreateMessage<Kessa14FileFormat::File>(&arena);
        if (!message->ParseFromArray(data.constData(), data.size()))
            return false;
        return use(*message);
    }

private:
    std::unique_ptr<char[]> m_block;
};

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The lists of one file in the model's list types: what the mapping cannot avoid doing.
struct PlainLists
{
    QVector<unsigned int> raw;
    QVector<unsigned int> shape;
    QVector<unsigned int> triggers;
    QVector<int> vtir;
    QList<KessaBarSample> bars;
    QList<KessaInfoItem> errors;
};

// The vector gets its full length first and is then overwritten in place, so it never grows during
// the copy. An empty field gives an empty vector.
template<typename T>
QVector<T> copyArray(const google::protobuf::RepeatedField<T> &from)
{
    QVector<T> to(from.size());
    std::copy(from.begin(), from.end(), to.begin());
    return to;
}

// Copies every value out of the message, so the result stays valid after the arena is gone.
PlainLists copyLists(const Kessa14FileFormat::Measurement &m)
{
    PlainLists lists;
    lists.raw = copyArray(m.rawdata().data());
    lists.shape = copyArray(m.shapedata().data());
    lists.triggers = copyArray(m.triggerdata().timestamps());
    lists.vtir = copyArray(m.vtirdata().data());
    lists.bars.reserve(m.data().data_size());
    for (const Kessa14FileFormat::BarSample &b : m.data().data()) {
        KessaBarSample s;
        s.value = b.value();
        s.position = b.position();
        s.speed = b.speed();
        s.isVirtual = b.isvirtual();
        s.gapDepth = b.gapdepth();
        // Presence is kept beside the value, since a depth of 0 that was stored and a depth that
        // was left out both read as 0. The sample position and length of the info items below
        // follow the same pattern.
        s.hasGapDepth = b.has_gapdepth();
        s.width = b.width();
        s.gapWidth = b.gapwidth();
        lists.bars.append(s);
    }
    lists.errors.reserve(m.errordata().data_size());
    for (const Kessa14FileFormat::InfoItem &e : m.errordata().data()) {
        KessaInfoItem i;
        // The type is carried over by its number, so both enums have to number their types alike.
        i.type = KessaInfoItem::Type(e.type());
        i.position = e.position();
        i.length = e.length();
        i.value = e.value();
        i.hasSamplePosition = e.has_sampleposition();
        i.samplePosition = e.sampleposition();
        i.hasSampleLength = e.has_samplelength();
        i.sampleLength = e.samplelength();
        lists.errors.append(i);
    }
    return lists;
}

// Finds the line of /proc/self/status that starts with the field name and a colon, and converts
// its kilobytes: `VmRSS:   20480 kB` gives 20.0. An unreadable file or an unknown field gives 0.
double residentMegabytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0.0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0.0;
}

} // namespace

bool KessaBenchReading::run(const QString &workFolder, int files, int rounds)
{
    const QString folder = QDir(workFolder).filePath(QStringLiteral("reading"));
    // The child reads every *.tvr file it finds in this folder, so leftovers of an earlier run
    // would add to its memory but not to `bytes`.
    QDir(folder).removeRecursively();
    const QStringList paths = KessaSyntheticMeasurement::writeFolder(folder, files, ShapeSamples);
    if (paths.size() != files) {
        std::fprintf(stderr, "writing the input files failed\n");
        return false;
    }
    qint64 bytes = 0;
    for (const QString &path : paths)
        bytes += QFileInfo(path).size();

    KessaBenchReport::heading(
        QStringLiteral("1. Reading %1 measurement files (%2; commutators of 24 to 400 bars and "
                       "slip rings, half of them with %3 shape samples)")
            .arg(files).arg(KessaBenchReport::megabytes(bytes)).arg(ShapeSamples));

    // Shared by all three jobs and looked at once after the timing, so one unreadable file in any
    // round discards all the figures.
    bool failed = false;
    const KessaBenchTimer::Job ours = [&]() {
        // One reader serves all files of a pass; its initial path is replaced before the first
        // read. The job does not keep the returned records.
        KessaMeasurementProtoBufReader reader(QStringLiteral("placeholder"));
        for (const QString &path : paths) {
            reader.setFilepath(path);
            if (!reader.readMeasurementFile())
                failed = true;
        }
    };
    // Both reference jobs capture this by reference, so it has to outlive the timer's run.
    BareArena arena;
    const KessaBenchTimer::Job parseOnly = [&]() {
        for (const QString &path : paths) {
            if (!arena.parse(readBytes(path), [](const Kessa14FileFormat::File &) { return true; }))
                failed = true;
        }
    };
    const KessaBenchTimer::Job parseAndCopy = [&]() {
        for (const QString &path : paths) {
            const bool copied = arena.parse(readBytes(path), [](const Kessa14FileFormat::File &message) {
                // Testing the copied bars makes the outcome depend on the copy. It also means that
                // a file without bars counts as failed. The lists are destroyed inside the timed
                // pass.
                return !copyLists(message.measurement()).bars.isEmpty();
            });
            if (!copied)
                failed = true;
        }
    };

    // The figures come back in the order of the jobs, which the indices 0, 1 and 2 below rely on.
    const QList<KessaBenchTimer::Figure> t = KessaBenchTimer(rounds).run({ours, parseOnly, parseAndCopy});
    if (failed) {
        std::fprintf(stderr, "a file did not read\n");
        return false;
    }
    KessaBenchReport::figure(QStringLiteral("ours: KessaMeasurementProtoBufReader"), t.at(0));
    KessaBenchReport::figure(QStringLiteral("reference (a): reading the bytes, File::ParseFromArray into an arena"), t.at(1));
    KessaBenchReport::figure(QStringLiteral("for reference (b): (a) plus copying the lists"), t.at(2));
    bool met = KessaBenchReport::ratio(QStringLiteral("1a ours / read and parse"), t.at(0).median, t.at(1).median,
                                       kReadingGoal);
    KessaBenchReport::ratio(QStringLiteral("1b ours / read, parse and copy"), t.at(0).median, t.at(2).median, 0.0);

    // Peak memory in a fresh process, holding every record as a data set does.
    QProcess child;
    // The peak of a process never falls again, so measured here it would include whatever the
    // timed jobs had used.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("hold-all"), folder});
    // The wait has no time limit. The folder must stay in place until it ends, because the child
    // reads from it.
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        std::fprintf(stderr, "the memory run failed: %s\n", child.readAllStandardError().constData());
        return false;
    }
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    const double before = figures.value(0).toDouble();
    const double peak = figures.value(1).toDouble();
    const double read = double(bytes) / (1024.0 * 1024.0);
    KessaBenchReport::note(QStringLiteral("peak memory (max RSS) holding all %1 records: %2 MB "
                                          "(%3 MB before reading, %4 MB of files read)")
                               .arg(files)
                               .arg(peak, 0, 'f', 1)
                               .arg(before, 0, 'f', 1)
                               .arg(read, 0, 'f', 1));
    // The child's size before reading is subtracted first: 20 MB before, a peak of 130 MB and 100
    // MB of files give 1.10. With `&=` this line is printed even if the first goal was missed.
    met &= KessaBenchReport::ratio(QStringLiteral("1c memory held / bytes read"), peak - before, read, kMemoryGoal);
    // The file keeps a shape sample in 3 bytes (tag and a 2-byte varint), the
    // model in 4; a bar in about 27 bytes, the model's list in a 32-byte cell
    // of a bar block and an 8-byte pointer.
    const double arrays = figures.value(2).toDouble();
    const qint64 bars = figures.value(3).toLongLong();
    KessaBenchReport::note(QStringLiteral("of it the model's sample arrays: %1 MB (%2 of the bytes), its %3 bars: "
                                          "%4 MB (%5 of the bytes)")
                               .arg(arrays, 0, 'f', 1)
                               .arg(arrays / read, 0, 'f', 2)
                               .arg(bars)
                               .arg(double(bars) * 40.0 / (1024.0 * 1024.0), 0, 'f', 1)
                               .arg(double(bars) * 40.0 / (1024.0 * 1024.0) / read, 0, 'f', 2));
    QDir(folder).removeRecursively();
    return met;
}

// Its return value becomes the exit code the parent checks: 0 when every file gave a record, 1
// otherwise.
int KessaBenchReading::holdAll(const QString &folder)
{
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.tvr")}, QDir::Files, QDir::Name);
    // Taken after listing the names but before the reader and the first record exist, so their
    // memory counts as growth.
    const double before = residentMegabytes("VmRSS");
    QList<QSharedPointer<KessaFile>> records;
    KessaMeasurementProtoBufReader reader(QStringLiteral("placeholder"));
    for (const QString &name : names) {
        reader.setFilepath(QDir(folder).filePath(name));
        const QSharedPointer<KessaFile> record = reader.readMeasurementFile();
        if (!record)
            return 1;
        // Keeping the pointer is what makes the peak cover all records together rather than the
        // largest one.
        records.append(record);
    }
    struct rusage usage = {};
    // Has to follow the loop while `records` is still filled. Linux gives `ru_maxrss` in
    // kilobytes, hence the single division by 1024 below.
    getrusage(RUSAGE_SELF, &usage);
    // What the model's own types hold at the least: the sample arrays at 4
    // bytes a sample, and the bars, each a heap node of the bar list.
    qint64 arrays = 0;
    qint64 bars = 0;
    for (const QSharedPointer<KessaFile> &record : qAsConst(records)) {
        const KessaMeasurement &m = record->measurement;
        // The `qint64` factor comes first so that the byte count is computed in 64 bits.
        arrays += qint64(sizeof(unsigned int))
            * (m.shapeData->data.size() + m.rawData->data.size() + m.triggerData->timestamps.size())
            + qint64(sizeof(int)) * m.vtirData->data.size();
        bars += m.barData->data.size();
    }
    // The parent splits this line at single spaces, so nothing else may go to standard output
    // before it.
    std::printf("%.1f %.1f %.1f %lld\n", before, double(usage.ru_maxrss) / 1024.0, double(arrays) / (1024.0 * 1024.0),
                bars);
    return records.size() == names.size() ? 0 : 1;
}
