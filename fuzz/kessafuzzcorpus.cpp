// Writes the seed corpora of the fuzz targets:
//   kessa-fuzz-corpus <output folder> [<legacy fixture folder>]
// measurementreader/ gets small files of our own writer, ovrimporter/ generated
// legacy folders and the fixtures, csvloader/ generated raw-sample text,
// releasefile/ release-file lines and versionreply/ version service replies.
#include "kessafile.h"
#include "kessameasurementfactory.h"
#include "kessameasurementprotobufwriter.h"
#include "kessaovrfileimporter.h"
#include "kessaovrmeasurement.h"
#include "kessaovrmeasurementset.h"
#include "kessasyntheticcsv.h"
#include "kessasyntheticmeasurement.h"
#include "kessasyntheticovr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <google/protobuf/stubs/logging.h>

#include <cstdio>
#include <memory>

namespace {

// An existing file is replaced whole. A short write counts as a failure just as a failed open
// does, so a seed cut off by a full disk does not pass unnoticed.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool writeMeasurement(const QString &path, const KessaMeasurement &measurement)
{
    KessaMeasurementProtoBufWriter writer(path);
    return writer.writeMeasurement(measurement);
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace

// Returns 2 for a missing argument and 1 when a folder or file could not be written. Otherwise it
// returns 0, also when some fixtures could not be converted.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder> [<legacy fixture folder>]\n", argv[0]);
        return 2;
    }
    qInstallMessageHandler(quiet);
    // Latin-1 texts are valid in our files; the runtime would warn about each.
    google::protobuf::SetLogHandler(nullptr);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString reader = out.filePath(QStringLiteral("measurementreader"));
    const QString ovr = out.filePath(QStringLiteral("ovrimporter"));
    const QString csv = out.filePath(QStringLiteral("csvloader"));
    const QString release = out.filePath(QStringLiteral("releasefile"));
    const QString reply = out.filePath(QStringLiteral("versionreply"));
    // mkpath also succeeds for a folder that is already there, so a second run into the same
    // output folder works and overwrites its files by name.
    for (const QString &folder : {reader, ovr, csv, release, reply}) {
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
            return 1;
        }
    }

    // Gathers the result of every write. The &= does not short-circuit, so one failed write does
    // not stop the later ones, and the exit code still reports it at the end.
    bool ok = true;
    // Measurement files: small, so that the fuzzer mutates structure, not bulk.
    ok &= writeMeasurement(reader + "/default.tvr", KessaMeasurement());
    ok &= writeMeasurement(reader + "/commutator24.tvr", KessaSyntheticMeasurement::commutator(24, 0, 1));
    ok &= writeMeasurement(reader + "/commutator40shape.tvr",
                           KessaSyntheticMeasurement::commutator(40, 400, 2));
    ok &= writeMeasurement(reader + "/slipring.tvr", KessaSyntheticMeasurement::slipRing(60, 0, 3));
    // Starts from a plain slip ring and adds raw samples by hand: 128 values, which is two
    // triggers of 64. They climb from 2000 to 2016 and start again at 2000 every 17 samples (i =
    // 16 gives 2016, i = 17 gives 2000).
    KessaMeasurement raw = KessaSyntheticMeasurement::slipRing(30, 120, 4);
    raw.rawData->sampleFreq = 20000;
    raw.rawData->nrSamplesPerTrigger = 64;
    for (int i = 0; i < 128; ++i)
        raw.rawData->data.append(2000u + unsigned(i % 17));
    // The two escaped bytes are Latin-1 and become U+00E9 and U+00FC, so this seed carries text
    // outside ASCII.
    raw.generalInfo.boxSerial = QString::fromLatin1("Kessa-\xe9\xfc");
    ok &= writeMeasurement(reader + "/slipringraw.tvr", raw);

    // Legacy folders of both kinds, and their conversions as measurement files.
    ok &= writeBytes(ovr + "/highres.ovr", KessaSyntheticOvr::file(3, 300, true, 1));
    ok &= writeBytes(ovr + "/peak.ovr", KessaSyntheticOvr::file(3, 0, false, 2));
    ok &= writeBytes(ovr + "/peakmil.ovr", KessaSyntheticOvr::file(2, 0, false, 3));
    if (argc > 2) {
        const QDir fixtures(QString::fromLocal8Bit(argv[2]));
        const QFileInfoList files = fixtures.entryInfoList({QStringLiteral("*.ovr")}, QDir::Files);
        for (const QFileInfo &info : files) {
            // QFile::copy refuses to overwrite, so without this removal a second run into the same
            // folder would fail here.
            QFile::remove(ovr + "/" + info.fileName());
            ok &= QFile::copy(info.absoluteFilePath(), ovr + "/" + info.fileName());
            KessaOVRFileImporter importer;
            const std::unique_ptr<KessaOVRMeasurementSet> set(
                importer.importOVRFile(info.absoluteFilePath()));
            // A fixture that the importer rejects or complains about stays as a legacy seed, since
            // it was copied above, but gives no measurement file. It does not count as a failure.
            if (!set || !importer.lastError.isEmpty())
                continue;
            for (int i = 0; i < set->Recordings.size(); ++i) {
                // One file for each recording, numbered from 0: a fixture "a.ovr" with two
                // recordings gives "a-0.tvr" and "a-1.tvr".
                const QString path = QStringLiteral("%1/%2-%3.tvr").arg(reader, info.baseName()).arg(i);
                // The shared pointer that the factory returns is a temporary. It lives to the end
                // of this statement, so the reference passed on stays valid during the write.
                ok &= writeMeasurement(path, *KessaMeasurementFactory::buildFromOVR(*set->Recordings.at(i)));
            }
        }
    }

    ok &= writeBytes(csv + "/periods.csv", KessaSyntheticCsv::text(4, 10, 1));
    ok &= writeBytes(csv + "/short.csv", KessaSyntheticCsv::text(3, 2, 2));
    ok &= writeBytes(csv + "/long.csv", KessaSyntheticCsv::text(2, 40, 3));

    ok &= writeBytes(release + "/oneline", "Kessa14 Box release 2.3.1\n");
    // The length is given because the text holds a NUL: 17 characters, the NUL and 4 more make 22.
    // Without it the array would end at the NUL and "rest" would be lost.
    ok &= writeBytes(release + "/nul", QByteArray("Kessa release 1.0\0rest", 22));
    ok &= writeBytes(release + "/noversion", "Kessa14 release");
    // Just past the most the reader reads, so runs start at both sides of that bound.
    ok &= writeBytes(release + "/oversize", "Kessa14 release 2\n" + QByteArray(4080, ' '));
    ok &= writeBytes(reply + "/current", R"({"status": "current"})");
    ok &= writeBytes(reply + "/deprecated",
                     R"({"status": "deprecated", "upgradeLink": "https://example.org/get?v=2", "more": [1, 2.5e3]})");
    // The inner "status" comes first and is null. The version reply target expects "c", as it
    // takes the members of the top level object only.
    ok &= writeBytes(reply + "/nested", R"({"a": {"status": null, "b": [true, false, {}]}, "status": "c"})");
    // Valid JSON whose top level is no object: the version reply target expects both status and
    // link to be null here.
    ok &= writeBytes(reply + "/array", R"([{"status": "x"}])");

    if (!ok) {
        std::fprintf(stderr, "writing the corpus failed\n");
        return 1;
    }
    return 0;
}
