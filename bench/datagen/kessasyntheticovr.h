#ifndef KESSASYNTHETICOVR_H
#define KESSASYNTHETICOVR_H

#include <QByteArray>

// Legacy OVR-7100 data folders as the legacy software wrote them: a header,
// one block of key lines per recording and one data block per recording.
class KessaSyntheticOvr
{
public:
    // recordings alternate between commutators (24 to 400 bars) and slip rings;
    // with highResolution each carries about samplesPerRecording samples,
    // otherwise one peak value per bar or segment.
    static QByteArray file(int recordings, int samplesPerRecording, bool highResolution,
                           unsigned int seed);

    // A high-resolution folder of at least the given size, made of recordings of
    // 100,000 samples each.
    static QByteArray fileOfSize(qint64 bytes, unsigned int seed);
};

#endif // KESSASYNTHETICOVR_H
