#ifndef KESSAOVRMEASUREMENT_H
#define KESSAOVRMEASUREMENT_H

#include "kessawidgets_export.h"
#include "kessaovrbarsamples.h"
#include "kessaovrsample.h"

#include <QList>
#include <QString>

#include <vector>

// One recording of a legacy OVR-7100 data folder: the 32 fields of its
// recording block, in file order, and its samples. The recording owns every
// sample object and the per-bar lists of BarSamples: samples made one by one
// with new, and whole blocks of them handed over with adoptSamples.
class KESSAWIDGETS_EXPORT KessaOVRMeasurement
{
public:
    KessaOVRMeasurement() = default;
    virtual ~KessaOVRMeasurement();

    int getMinXValue() const;
    int getMaxXValue() const;
    int getMinYValue() const;
    int getMaxYValue() const;

    QString toString() const;

    // Takes over a block of samples that the sample lists point into, so that
    // millions of them cost one allocation: the recording frees the block as a
    // whole, and deletes only the samples outside every block. Returns where the
    // block's samples now lie (null for an empty block).
    KessaOVRSample *adoptSamples(std::vector<KessaOVRSample> block);

    bool HighRes = false;
    QString Company;
    QString Operator;
    QString DatasetID;
    int DatasetNumber = 0;
    int RecordingNumber = 0;
    int ChannelNumber = 0;
    int RecordType = 0;  // 0 commutator, 1 slip ring
    int YUnits = 0;      // 0 um, 1 mil, 2 other
    int XUnits = 0;      // 0 bars, 1 segments, 2 other
    QString TestTime;
    QString MSN;
    QString SSN;
    QString ModID;
    QString HighMicas;
    QString Remark;
    int DecimalPlaces = 0;
    QString RWKDownloadKey;
    int TIRAlarm = 0;    // micrometres
    int MaxBTBAlarm = 0; // micrometres
    QString ChannelLabel;
    int Rotation = 0;
    int MBTBRange = 0;
    int RecSize = 0;
    QString XRecordedAs;
    QString YRecordedAs;
    int FileFormat = 0;
    QString Module;
    QString RecordingName;
    int ActualNumBars = 0;
    bool Flipped = false;
    int Count = 0;

    QList<KessaOVRSample *> PeakSamples;
    KessaOVRBarSamples BarSamples;

private:
    bool inSampleBlock(const KessaOVRSample *sample) const;

    // Only ever moved, so their arrays stay where the lists point.
    std::vector<std::vector<KessaOVRSample>> m_sampleBlocks;

    Q_DISABLE_COPY(KessaOVRMeasurement)
};

#endif // KESSAOVRMEASUREMENT_H
