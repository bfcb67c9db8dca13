#include "kessabenchwriting.h"

#include "kessabenchreport.h"
#include "kessabenchtimer.h"
#include "kessafile.h"
#include "kessameasurementprotobufwriter.h"
#include "kessapbfile.h"
#include "kessasyntheticmeasurement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const int ShapeSamples = 100000;

// The writer's file steps by hand, with one buffer and one write call, and the
// temporary file made as QSaveFile makes it on Linux: unnamed (O_TMPFILE), given
// a temporary name once written and synced, then renamed over the target.
bool writeByHand(const QByteArray &target, const google::protobuf::Message &message,
                 std::vector<char> &buffer, bool sync)
{
    const size_t size = message.ByteSizeLong();
    buffer.resize(size);
    if (!message.SerializeToArray(buffer.data(), int(size)))
        return false;
    const int slash = target.lastIndexOf('/');
    const int fd = open(slash < 0 ? "." : target.left(slash).constData(),
                        O_RDWR | O_CLOEXEC | O_TMPFILE, 0600);
    if (fd < 0)
        return false;
    fchmod(fd, 0644);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, buffer.data() + done, size - done);
        if (n <= 0) {
            close(fd);
            return false;
        }
        done += size_t(n);
    }
    if (sync && fdatasync(fd) != 0) {
        close(fd);
        return false;
    }
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    const QByteArray temporary = target + ".tmp";
    if (linkat(AT_FDCWD, self.constData(), AT_FDCWD, temporary.constData(), AT_SYMLINK_FOLLOW) != 0) {
        close(fd);
        return false;
    }
    close(fd);
    return rename(temporary.constData(), target.constData()) == 0;
}

} // namespace

bool KessaBenchWriting::run(const QString &workFolder, int files, int rounds)
{
    const QString folder = QDir(workFolder).filePath(QStringLiteral("writing"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);

    QList<KessaMeasurement> measurements;
    std::vector<std::unique_ptr<KessaPBFile>> messages;
    QList<QString> paths;
    QList<QByteArray> referencePaths;
    for (int i = 0; i < files; ++i) {
        measurements.append(KessaSyntheticMeasurement::mixed(i, ShapeSamples));
        KessaFile record;
        record.measurement = measurements.last();
        messages.emplace_back(new KessaPBFile(record));
        paths.append(QDir(folder).filePath(QStringLiteral("m%1.tvr").arg(i, 4, 10, QLatin1Char('0'))));
        referencePaths.append(
            QFile::encodeName(QDir(folder).filePath(QStringLiteral("r%1.tvr").arg(i, 4, 10, QLatin1Char('0')))));
    }

    bool failed = false;
    const KessaBenchTimer::Job ours = [&]() {
        for (int i = 0; i < files; ++i) {
            // The application makes a fresh writer for every save.
            KessaMeasurementProtoBufWriter writer;
            writer.m_createPath = true;
            writer.m_filepath = paths.at(i);
            if (!writer.writeMeasurement(measurements.at(i)))
                failed = true;
        }
    };
    std::vector<char> buffer;
    const auto byHand = [&](bool sync) {
        return [&, sync]() {
            for (int i = 0; i < files; ++i) {
                if (!writeByHand(referencePaths.at(i), *messages[size_t(i)], buffer, sync))
                    failed = true;
            }
        };
    };

    // The part of ours that no file step does: the model mapped into the message.
    const KessaBenchTimer::Job mapping = [&]() {
        for (int i = 0; i < files; ++i) {
            KessaFile record;
            record.measurement = measurements.at(i);
            const KessaPBFile message(record);
            if (!message.has_measurement())
                failed = true;
        }
    };

    // The variant without the sync leaves its files for the kernel to write;
    // they are written before the next variant starts, not during it.
    const QList<KessaBenchTimer::Figure> t
        = KessaBenchTimer(rounds).run({ours, byHand(true), byHand(false), mapping}, []() { ::sync(); });
    if (failed) {
        std::fprintf(stderr, "a file did not write\n");
        return false;
    }
    qint64 bytes = 0;
    for (const QString &path : qAsConst(paths))
        bytes += QFileInfo(path).size();

    KessaBenchReport::heading(QStringLiteral("2. Writing %1 measurement files (%2)")
                                  .arg(files).arg(KessaBenchReport::megabytes(bytes)));
    KessaBenchReport::figure(QStringLiteral("ours: KessaMeasurementProtoBufWriter"), t.at(0));
    KessaBenchReport::figure(QStringLiteral("reference: temporary file, one write, fdatasync, rename"), t.at(1));
    KessaBenchReport::figure(QStringLiteral("the reference without the fdatasync"), t.at(2));
    KessaBenchReport::figure(QStringLiteral("part of ours: mapping the measurements into messages"), t.at(3));
    // The disk's sync times wander from round to round; each of our rounds is
    // judged against the reference's round that ran just after it.
    KessaBenchReport::ratio(QStringLiteral("2 ours / reference, the medians"), t.at(0).median, t.at(1).median, 0.0);
    const bool met = KessaBenchReport::ratio(QStringLiteral("2 ours / reference, median of the rounds' ratios"),
                                             KessaBenchTimer::pairedRatio(t.at(0), t.at(1)), 1.0, 1.1);
    const double syncShare = t.at(1).median > 0.0 ? (t.at(1).median - t.at(2).median) / t.at(1).median : 0.0;
    KessaBenchReport::note(QStringLiteral("the sync's share of the reference: %1 % (%2 ms of %3 ms); "
                                          "without it ours would take about %4 ms")
                               .arg(100.0 * syncShare, 0, 'f', 1)
                               .arg(t.at(1).median - t.at(2).median, 0, 'f', 1)
                               .arg(t.at(1).median, 0, 'f', 1)
                               .arg(t.at(0).median - (t.at(1).median - t.at(2).median), 0, 'f', 1));
    QDir(folder).removeRecursively();
    return met;
}
