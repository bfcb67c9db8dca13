/*
 * Times the Butterworth filter and the edge detector against a Python process that does the same
 * work, and checks that both sides agree. A synthetic profile is written to the work folder, the
 * process is started on it, and KessaBenchTimer runs our job and the request to Python. Python
 * answers over its pipe with milliseconds and leaves its results in files, which are compared with
 * ours once the timer is done. A bench passes only when the speed ratio is accepted and the
 * results agree.
 */
#include "kessabenchchain.h"

#include "edgedetector.h"
#include "edgelist.h"
#include "kessabenchreport.h"
#include "kessabenchtimer.h"
#include "kessabutterworthfilter.h"
#include "kessarawdata.h"
#include "kessasyntheticprofile.h"

#include <QFile>
#include <QProcess>
#include <QVector>
#include <QtEndian>

#include <cmath>
#include <memory>

namespace {

const char *const kPython = "/usr/bin/python3";
const unsigned int kSeed = 23;

// The scipy side, kept running so that each turn times only its library calls.
class Reference
{
public:
    // Standard error is forwarded so that Python's messages reach the console while standard
    // output carries only answers. Success means the process launched; a script that stops later
    // shows up as an empty answer from ask().
    bool start(const QString &samplesPath)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QString::fromLatin1(kPython),
                        {QStringLiteral(KESSA_BENCH_SOURCE_DIR "/kessabenchchain.py"), samplesPath});
        return m_process.waitForStarted();
    }

    ~Reference()
    {
        m_process.write("quit\n");
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }

    // The reported milliseconds; empty when the reference failed.
    QList<double> ask(const QString &command)
    {
        m_process.write(command.toLocal8Bit() + '\n');
        // waitForReadyRead may return with part of a line, hence the loop. It gives up when the
        // process has ended or has sent nothing for ten minutes.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(600000))
                return {};
        }
        QList<double> values;
        for (const QByteArray &word : m_process.readLine().trimmed().split(' '))
            values << word.toDouble();
        return values;
    }

private:
    QProcess m_process;
};

// Copies the file's raw bytes, so T must match the element type written and the host's byte order.
// A file that cannot be opened gives an empty array, which the callers compare by length with our
// own results.
template <typename T>
QVector<T> readArray(const QString &path)
{
    QFile file(path);
    QVector<T> values;
    if (!file.open(QIODevice::ReadOnly))
        return values;
    const QByteArray bytes = file.readAll();
    values.resize(bytes.size() / int(sizeof(T)));
    memcpy(values.data(), bytes.constData(), size_t(values.size()) * sizeof(T));
    return values;
}

// Each count is stored as four little-endian bytes whatever the host's order. An empty path tells
// of failure; the file is closed on return, before Python opens it.
QString writeSamples(const QString &work, const KessaRawData &raw)
{
    QByteArray bytes(raw.data.size() * 4, '\0');
    for (int i = 0; i < raw.data.size(); ++i)
        qToLittleEndian<quint32>(raw.data[i], reinterpret_cast<uchar *>(bytes.data()) + 4 * i);
    const QString path = work + QStringLiteral("/chain-samples.bin");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// The median of the reference's own figures, the first (untimed) turn left out.
double referenceMedian(QList<double> reported)
{
    if (reported.size() > 1)
        reported.removeFirst();
    return KessaBenchTimer::median(reported);
}

// A count may be off by one only where the .near file flags it: ours 1200 against 1199 passes with
// the flag and fails without, while 1201 against 1199 fails either way.
bool sameCounts(const KessaRawData &ours, const QString &referencePath)
{
    const QVector<qint64> reference = readArray<qint64>(referencePath);
    const QVector<quint8> near = readArray<quint8>(referencePath + QStringLiteral(".near"));
    if (reference.size() != ours.data.size() || near.size() != reference.size()) {
        KessaBenchReport::note(QStringLiteral("results differ in length"));
        return false;
    }
    int differing = 0;
    int nearWhole = 0;
    for (int i = 0; i < reference.size(); ++i) {
        const qint64 difference = qint64(ours.data[i]) - reference.at(i);
        if (difference == 0)
            continue;
        if (qAbs(difference) == 1 && near.at(i))
            ++nearWhole;
        else
            ++differing;
    }
    KessaBenchReport::note(QStringLiteral("results: %1 counts differ, %2 by one at a whole number")
                               .arg(differing).arg(nearWhole));
    return differing == 0;
}

bool butterworthFlags(Reference &reference, const QString &work, QSharedPointer<KessaRawData> raw,
                      unsigned int flags, int rounds)
{
    KessaButterworthFilter filter;
    filter.setFilterEnabled(flags);
    QSharedPointer<KessaRawData> out(new KessaRawData);
    // Both flag settings share this result file, so each call must compare before it returns,
    // ahead of the next one overwriting it.
    const QString resultPath = work + QStringLiteral("/chain-butterworth.bin");
    const QString command = QStringLiteral("butterworth %1 %2").arg(flags).arg(resultPath);
    QList<double> reported;
    bool failed = false;
    const KessaBenchTimer::Job ours = [&]() { filter.filter(raw, out); };
    const KessaBenchTimer::Job scipy = [&]() {
        const QList<double> answer = reference.ask(command);
        // The flag sticks once set, and value(0) gives 0 for an empty answer; such figures are
        // thrown away after the run.
        failed = failed || answer.isEmpty();
        reported << answer.value(0);
    };
    const QList<KessaBenchTimer::Figure> t = KessaBenchTimer(rounds).run({ours, scipy});
    if (failed) {
        KessaBenchReport::note(QStringLiteral("the scipy reference failed"));
        return false;
    }
    // Python's own milliseconds are used instead of t.at(1), which also holds the pipe's round
    // trip.
    const double scipyMs = referenceMedian(reported);
    const QString name = QStringLiteral("flags %1").arg(flags);
    KessaBenchReport::figure(name + QStringLiteral(": ours"), t.at(0));
    KessaBenchReport::figure(name + QStringLiteral(": scipy lfilter"), scipyMs);
    const bool equal = sameCounts(*out, resultPath);
    // The ratio stands first so that it is reported even when the results differ.
    return KessaBenchReport::ratio(name + QStringLiteral(" ours / scipy"), t.at(0).median, scipyMs, 1.0) && equal;
}

// Divides by the largest reference value, not element by element, so that values near zero don't
// inflate the result: 0.001 off with a largest value of 200 gives 5e-6. Only the common length is
// compared, so the caller must check the sizes; an all-zero reference gives the absolute
// difference.
double largestRelativeDifference(const QVector<double> &ours, const QVector<double> &reference)
{
    double largest = 0.0;
    double scale = 0.0;
    for (double value : reference)
        scale = qMax(scale, std::abs(value));
    for (int i = 0; i < ours.size() && i < reference.size(); ++i)
        largest = qMax(largest, std::abs(ours.at(i) - reference.at(i)));
    return scale > 0.0 ? largest / scale : largest;
}

bool sameEdges(const EdgeDetector &detector, const QString &resultPath)
{
    const QVector<qint32> reference = readArray<qint32>(resultPath);
    const QVector<double> convolution = readArray<double>(resultPath + QStringLiteral(".conv"));
    const QList<int> &ours = detector.getEdgeList()->edges();
    const double difference = largestRelativeDifference(detector.convolution(), convolution);
    KessaBenchReport::note(QStringLiteral("convolution: %1 and %2 values, largest difference %3 of the largest value")
                               .arg(detector.convolution().size()).arg(convolution.size()).arg(difference));
    bool equal = ours.size() == reference.size();
    for (int i = 0; equal && i < ours.size(); ++i)
        equal = ours.at(i) == reference.at(i);
    KessaBenchReport::note(QStringLiteral("edges: %1 ours, %2 reference, lists %3")
                               .arg(ours.size()).arg(reference.size()).arg(equal ? "equal" : "DIFFER"));
    // Edges must match exactly, while the convolution may stray by up to 1e-9 of its largest
    // value.
    return equal && convolution.size() == detector.convolution().size() && difference <= 1e-9;
}

} // namespace

bool KessaBenchChain::butterworth(const QString &work, int samples, int rounds)
{
    KessaBenchReport::heading(QStringLiteral("butterworth: filter of %1 samples, flags 1 and 3").arg(samples));
    const QSharedPointer<KessaRawData> raw = KessaSyntheticProfile::commutator(samples, kSeed);
    const QString samplesPath = writeSamples(work, *raw);
    Reference reference;
    if (samplesPath.isEmpty() || !reference.start(samplesPath)) {
        KessaBenchReport::note(QStringLiteral("cannot start the scipy reference"));
        return false;
    }
    bool met = butterworthFlags(reference, work, raw, KessaButterworthFilter::Filter1Hz, rounds);
    // &= evaluates the second setting even when the first failed, so both are reported.
    met &= butterworthFlags(reference, work, raw, KessaButterworthFilter::Filter1Hz | KessaButterworthFilter::Filter2Hz,
                            rounds);
    return met;
}

bool KessaBenchChain::edges(const QString &work, int samples, int rounds)
{
    const int scale = 4;
    const double threshold = 0.3;
    KessaBenchReport::heading(QStringLiteral("edges: one detector (scale %1, threshold %2) over %3 samples")
                                  .arg(scale).arg(threshold).arg(samples));
    const QSharedPointer<KessaRawData> raw = KessaSyntheticProfile::commutator(samples, kSeed);
    const QString samplesPath = writeSamples(work, *raw);
    Reference reference;
    if (samplesPath.isEmpty() || !reference.start(samplesPath)) {
        KessaBenchReport::note(QStringLiteral("cannot start the scipy reference"));
        return false;
    }
    // Scale and threshold must be those sent in the command below, or the two sides search for
    // different edges.
    EdgeDetector detector(scale, threshold);
    const QString resultPath = work + QStringLiteral("/chain-edges.bin");
    const QString command = QStringLiteral("edges %1 %2 %3").arg(scale).arg(threshold).arg(resultPath);
    QList<double> total;
    QList<double> convolution;
    bool failed = false;
    const KessaBenchTimer::Job ours = [&]() {
        // One detector serves every turn, so each starts with a reset, whose cost counts in our
        // time.
        detector.reset();
        detector.processEnd(raw, nullptr);
    };
    const KessaBenchTimer::Job scipy = [&]() {
        const QList<double> answer = reference.ask(command);
        // Two figures are expected, the total and the convolution's part of it; a shorter answer
        // counts as failure.
        failed = failed || answer.size() < 2;
        total << answer.value(0);
        convolution << answer.value(1);
    };
    const QList<KessaBenchTimer::Figure> t = KessaBenchTimer(rounds).run({ours, scipy});
    if (failed) {
        KessaBenchReport::note(QStringLiteral("the scipy reference failed"));
        return false;
    }
    const double scipyMs = referenceMedian(total);
    KessaBenchReport::figure(QStringLiteral("ours: convolution and search"), t.at(0));
    KessaBenchReport::figure(QStringLiteral("scipy convolve + numpy search"), scipyMs);
    KessaBenchReport::figure(QStringLiteral("  of which scipy convolve"), referenceMedian(convolution));
    const bool equal = sameEdges(detector, resultPath);
    return KessaBenchReport::ratio(QStringLiteral("ours / scipy"), t.at(0).median, scipyMs, 1.0) && equal;
}
