/*
 * Times the import of one generated OVR file against a plain read that splits the same lines. The
 * file is written first, both jobs then go to the timer together, and the two medians are reported
 * with a limit of 2.0, whose verdict is returned. The jobs hand their results back through
 * captured locals: the counts of the last import, and a failure flag that stays set once raised
 * and makes the case fail.
 */
#include "kessabenchlegacy.h"

#include "kessabenchreport.h"
#include "kessabenchtimer.h"
#include "kessaovrfileimporter.h"
#include "kessaovrmeasurement.h"
#include "kessaovrmeasurementset.h"
#include "kessasyntheticovr.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <memory>

bool KessaBenchLegacy::run(const QString &workFolder, qint64 bytes, int rounds)
{
    QDir().mkpath(workFolder);
    const QString path = QDir(workFolder).filePath(QStringLiteral("depot.ovr"));
    const QByteArray text = KessaSyntheticOvr::fileOfSize(bytes, 1);
    {
        // The braces close the file, which flushes its buffer, before a job opens it by path. A
        // short write counts as a failure too.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
            std::fprintf(stderr, "writing the legacy file failed\n");
            return false;
        }
    }

    int recordings = 0;
    qint64 samples = 0;
    bool failed = false;
    const KessaBenchTimer::Job ours = [&]() {
        KessaOVRFileImporter importer;
        const std::unique_ptr<KessaOVRMeasurementSet> set(importer.importOVRFile(path));
        if (!set || !importer.lastError.isEmpty()) {
            failed = true;
            return;
        }
        recordings = set->Recordings.size();
        // The job can run many times, so the sum starts anew; otherwise it would add up over the
        // rounds.
        samples = 0;
        for (const KessaOVRMeasurement *r : qAsConst(set->Recordings))
            samples += r->BarSamples.Samples.size();
    };
    qint64 pieces = 0;
    const KessaBenchTimer::Job reference = [&]() {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            failed = true;
            return;
        }
        QTextStream stream(&file);
        stream.setCodec("Windows-1252");
        // Magic line, four header lines and 32 key lines per recording split
        // on the colon; every data line on the blank.
        qint64 keyLines = 5;
        qint64 line = 0;
        qint64 count = 0;
        QString text;
        while (stream.readLineInto(&text)) {
            if (line < keyLines) {
                const QStringList parts = text.split(QLatin1Char(':'));
                // The fifth line carries the number of recordings after its colon and moves the
                // limit: with 3 it becomes 5 + 32 * 3 = 101, so index 101 is the first line split
                // on blanks. Without a number there, 0 is added and the limit stays 5.
                if (line == 4)
                    keyLines += 32 * parts.value(1).toLongLong();
                count += parts.size();
            } else {
                count += text.split(QLatin1Char(' ')).size();
            }
            ++line;
        }
        pieces = count;
    };

    const QList<KessaBenchTimer::Figure> t = KessaBenchTimer(rounds).run({ours, reference});
    if (failed) {
        std::fprintf(stderr, "the legacy import failed\n");
        return false;
    }
    KessaBenchReport::heading(QStringLiteral("3. Legacy import of a %1 OVR-7100 file (%2 high-resolution "
                                             "recordings, %3 samples)")
                                  .arg(KessaBenchReport::megabytes(text.size()))
                                  .arg(recordings)
                                  .arg(samples));
    KessaBenchReport::figure(QStringLiteral("ours: KessaOVRFileImporter::importOVRFile"), t.at(0));
    KessaBenchReport::figure(QStringLiteral("reference: reading the lines and splitting them"), t.at(1));
    const bool met = KessaBenchReport::ratio(QStringLiteral("3 ours / reference"), t.at(0).median, t.at(1).median, 2.0);
    Q_UNUSED(pieces);
    QFile::remove(path);
    return met;
}
