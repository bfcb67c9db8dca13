/*
 * Builds text data folders in memory from fixed key texts and computed figures. For each index
 * recording() chooses the kind and size, keyLines() describes them and dataBlock() writes matching
 * values, a slow sine plus noise. All key blocks come first and the data blocks follow in the same
 * order, so the two are paired by position. One generator, seeded by the caller, passes from block
 * to block, so a block's values depend on those written before it.
 */
#include "kessasyntheticovr.h"

#include <QList>

#include <cmath>
#include <random>

namespace {

struct Recording
{
    bool commutator = true;
    int count = 0;         // data lines
    int valuesPerLine = 1; // samples on one high-resolution line
    bool mil = false;
};

QByteArray keyLines(const Recording &r, int index, bool highResolution)
{
    const QByteArray unit = r.mil ? "mil" : "um";
    QByteArray text;
    const auto add = [&text](const char *key, const QByteArray &value) {
        text += key;
        text += ':';
        text += value;
        text += "\r\n";
    };
    add("HighRes", highResolution ? "Y" : "N");
    add("Company", "Northern Rail Services");
    add("Operator", "K. Lindqvist");
    add("DatasetID", "Depot " + QByteArray::number(index / 8 + 1));
    add("DatasetNumber", QByteArray::number(index / 8 + 1));
    add("RecordingNumber", QByteArray::number(index + 1));
    add("ChannelNumber", "1");
    add("RecordType", r.commutator ? "Commutator" : "Slip ring");
    add("YUnits", unit);
    add("XUnits", r.commutator ? "bars" : "segments");
    add("TestTime", QByteArray::number(1 + index % 28) + " Mar 2010 (1:02:03pm)");
    add("MSN", "OVR7100-0042");
    add("SSN", "S-117");
    add("ModID", "TM-" + QByteArray::number(40 + index % 7));
    add("HighMicas", "0");
    add("Remark", "routine check");
    add("DecimalPlaces", "1");
    add("RWKDownloadKey", "ABCD");
    // The same limits in both units, rounded to one decimal: 60 um / 25.4 is 2.36, written 2,4,
    // and 8 um is 0.31, written 0,3.
    add("TIRAlarm", r.mil ? "2,4" : "60");
    add("MaxBTBAlarm", r.mil ? "0,3" : "8");
    add("ChannelLabel", "Ch1");
    add("Rotation", "0");
    add("MBTBRange", "10");
    add("RecSize", QByteArray::number(r.count * r.valuesPerLine));
    add("XRecordedAs", r.commutator ? "bars" : "segments");
    add("YRecordedAs", unit);
    add("FileFormat", "3");
    add("Module", "M1");
    add("RecordingName", "Unit " + QByteArray::number(index + 1) + " / drive end");
    add("ActualNumBars", QByteArray::number(r.commutator ? r.count : 0));
    add("Flipped", "N");
    add("Count", QByteArray::number(r.count));
    return text;
}

// One mil is 25.4 um: 60 um gives 2,36 with a decimal comma, while in um it stays 60.0 with a
// point.
QByteArray value(double micrometres, bool mil)
{
    if (mil) {
        QByteArray text = QByteArray::number(micrometres / 25.4, 'f', 2);
        return text.replace('.', ',');
    }
    return QByteArray::number(micrometres, 'f', 1);
}

QByteArray dataBlock(const Recording &r, bool highResolution, std::mt19937 &random)
{
    std::normal_distribution<double> noise(0.0, 2.0);
    const double runout = 10.0 + random() % 40;
    QByteArray text = highResolution ? "RAW DATA\r\n" : "BAR DATA\r\n";
    const int total = r.count * r.valuesPerLine;
    for (int line = 0; line < r.count; ++line) {
        if (!highResolution) {
            text += value(runout * std::sin(2.0 * M_PI * line / r.count) + noise(random), r.mil);
        } else {
            // Integer division sets a commutator's gap: with 250 values, k from 201 to 249 dips by
            // 600 um; with one value the bound is 0 and k never passes it, so no gap appears.
            for (int k = 0; k < r.valuesPerLine; ++k) {
                // Counted over the whole recording, so the sine runs on across lines instead of
                // restarting at each bar.
                const int i = line * r.valuesPerLine + k;
                // A bar's top and, on a commutator, the dip into the gap at its end.
                const double gap = r.commutator && k > r.valuesPerLine * 4 / 5 ? -600.0 : 0.0;
                if (k > 0)
                    text += ' ';
                text += value(runout * std::sin(2.0 * M_PI * i / total) + gap + noise(random), r.mil);
            }
        }
        text += "\r\n";
    }
    return text;
}

QByteArray header(int recordings)
{
    return "OVR-7100 Datafolder.  Edit with Trazer OVR only\r\n"
           "Saved on:12/03/2010 10:15\r\n"
           "Filename:C:\\OVR\\DEPOT.OVR\r\n"
           "Fileversion:2.1\r\n"
           "Items:" + QByteArray::number(recordings) + "\r\n";
}

QByteArray assemble(const QList<Recording> &recordings, bool highResolution, unsigned int seed)
{
    std::mt19937 random(seed);
    QByteArray text = header(recordings.size());
    for (int i = 0; i < recordings.size(); ++i)
        text += keyLines(recordings.at(i), i, highResolution);
    for (const Recording &r : recordings)
        text += dataBlock(r, highResolution, random);
    return text;
}

Recording recording(int index, int samples, bool highResolution)
{
    Recording r;
    r.commutator = index % 3 != 2;
    // The unit in effect for the data is the last recording's: keep one unit per
    // file, but let early recordings name the other for their alarms.
    r.mil = false;
    // The product wraps modulo 2^32 and the remainder is 0 to 376, so bars range from 24 to 400
    // without a generator: index 0 gives 24, index 1 gives 274.
    const int bars = 24 + int((unsigned(index) * 2654435761u) % 377u);
    if (!highResolution) {
        r.count = r.commutator ? bars : 300 + index % 200;
        r.valuesPerLine = 1;
    } else if (r.commutator) {
        r.count = bars;
        // The remainder is dropped: 100,000 samples over 274 bars give 364 a line, 99,736 in all.
        // The lower bound of 1 covers more bars than samples.
        r.valuesPerLine = qMax(1, samples / bars);
    } else {
        // Slip-ring lines are grouped freely by the legacy software.
        r.valuesPerLine = 250;
        r.count = qMax(1, samples / r.valuesPerLine);
    }
    return r;
}

} // namespace

QByteArray KessaSyntheticOvr::file(int recordings, int samplesPerRecording, bool highResolution,
                                   unsigned int seed)
{
    QList<Recording> list;
    for (int i = 0; i < recordings; ++i) {
        Recording r = recording(i, samplesPerRecording, highResolution);
        // Of four recordings only index 1 gets mil here; the last one's unit is left to the seed's
        // parity below.
        r.mil = i % 2 == 1 && i + 1 < recordings;
        list.append(r);
    }
    if (!list.isEmpty() && seed % 2 == 1)
        list.last().mil = true;
    return assemble(list, highResolution, seed);
}

// The result can pass the wanted size by part of a recording, as the size is checked only before a
// whole one is added. A size no larger than the empty header gives that header alone, with
// Items:0.
QByteArray KessaSyntheticOvr::fileOfSize(qint64 bytes, unsigned int seed)
{
    std::mt19937 random(seed);
    const int samples = 100000;
    QByteArray keys;
    QByteArray data;
    int recordings = 0;
    while (header(recordings).size() + keys.size() + data.size() < bytes) {
        const Recording r = recording(recordings, samples, true);
        keys += keyLines(r, recordings, true);
        data += dataBlock(r, true, random);
        ++recordings;
    }
    return header(recordings) + keys + data;
}
