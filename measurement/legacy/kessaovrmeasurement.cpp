/*
 * Frees, measures and dumps one recording. Samples reach the lists in two ways, as single heap
 * objects or as pointers into a block handed to adoptSamples, and the destructor asks
 * inSampleBlock which of the two each pointer is before it deletes anything. The Y range and the
 * sample part of the dump come from PeakSamples, while the X range comes from the Count field, so
 * whoever fills a recording has to keep Count in step with its samples.
 */
#include "kessaovrmeasurement.h"

#include <functional>
#include <limits>

KessaOVRMeasurement::~KessaOVRMeasurement()
{
    // Each list deletes its own samples, so one made with new may appear just once across
    // PeakSamples and BarSamples.Samples; a second entry would be deleted twice.
    const auto release = [this](QList<KessaOVRSample *> &samples) {
        for (KessaOVRSample *sample : qAsConst(samples)) {
            // A sample within a block is an element of a vector, and deleting it would corrupt the
            // heap. The blocks are members, so they outlive this destructor body and their address
            // ranges can still be tested here.
            if (!inSampleBlock(sample))
                delete sample;
        }
        samples.clear();
    };
    release(PeakSamples);
    // The groups in Bars hold the same objects as Samples: free them once.
    release(BarSamples.Samples);
    qDeleteAll(BarSamples.Bars);
    BarSamples.Bars.clear();
}

KessaOVRSample *KessaOVRMeasurement::adoptSamples(std::vector<KessaOVRSample> block)
{
    // An empty block is not stored, so each entry of m_sampleBlocks has at least one sample.
    if (block.empty())
        return nullptr;
    // Moving a vector hands over its array, so pointers the caller took into the block beforehand
    // stay valid. Nothing is added to the sample lists here; that is left to the caller.
    m_sampleBlocks.push_back(std::move(block));
    return m_sampleBlocks.back().data();
}

bool KessaOVRMeasurement::inSampleBlock(const KessaOVRSample *sample) const
{
    // std::less orders pointers into different objects, too.
    const std::less<const KessaOVRSample *> before;
    for (const std::vector<KessaOVRSample> &block : m_sampleBlocks) {
        // The range is half open: for a block of 3 samples starting at p, the pointers p, p + 1
        // and p + 2 match and p + 3 does not. Only addresses are compared, so the cost grows with
        // the number of blocks, not of samples.
        if (!before(sample, block.data()) && before(sample, block.data() + block.size()))
            return true;
    }
    return false;
}

int KessaOVRMeasurement::getMinXValue() const
{
    return 0;
}

int KessaOVRMeasurement::getMaxXValue() const
{
    // X values count from 0, so a Count of 200 gives 199. A Count of 0 gives -1, which is below
    // getMinXValue.
    return Count - 1;
}

int KessaOVRMeasurement::getMinYValue() const
{
    // Without peak samples this start value is returned as it is, the largest int, and
    // getMaxYValue returns the smallest; a minimum above the maximum therefore means there is no
    // data.
    int minimum = std::numeric_limits<int>::max();
    for (const KessaOVRSample *sample : PeakSamples)
        minimum = qMin(minimum, sample->y);
    return minimum;
}

int KessaOVRMeasurement::getMaxYValue() const
{
    int maximum = std::numeric_limits<int>::min();
    for (const KessaOVRSample *sample : PeakSamples)
        maximum = qMax(maximum, sample->y);
    return maximum;
}

QString KessaOVRMeasurement::toString() const
{
    const auto flag = [](bool value) { return QString::number(value ? 1 : 0); };

    QString dump = QStringLiteral("----------------------------\n");
    dump += QStringLiteral("HighRes: ") + flag(HighRes) + QLatin1Char('\n');
    dump += QStringLiteral("Company: ") + Company + QLatin1Char('\n');
    dump += QStringLiteral("Operator: ") + Operator + QLatin1Char('\n');
    dump += QStringLiteral("DatasetID:") + DatasetID + QLatin1Char('\n');
    dump += QStringLiteral("DatasetNumber: ") + QString::number(DatasetNumber) + QLatin1Char('\n');
    dump += QStringLiteral("RecordingNumber: ") + QString::number(RecordingNumber) + QLatin1Char('\n');
    dump += QStringLiteral("ChannelNumber: ") + QString::number(ChannelNumber) + QLatin1Char('\n');
    dump += QStringLiteral("RecordType: ") + QString::number(RecordType) + QLatin1Char('\n');
    dump += QStringLiteral("YUnits: ") + QString::number(YUnits) + QLatin1Char('\n');
    dump += QStringLiteral("XUnits: ") + QString::number(XUnits) + QLatin1Char('\n');
    dump += QStringLiteral("TestTime: ") + TestTime + QLatin1Char('\n');
    dump += QStringLiteral("MSN: ") + MSN + QLatin1Char('\n');
    dump += QStringLiteral("SSN: ") + SSN + QLatin1Char('\n');
    dump += QStringLiteral("ModID: ") + ModID + QLatin1Char('\n');
    dump += QStringLiteral("HighMicas: ") + HighMicas + QLatin1Char('\n');
    dump += QStringLiteral("Remark: ") + Remark + QLatin1Char('\n');
    dump += QStringLiteral("DecimalPlaces: ") + QString::number(DecimalPlaces) + QLatin1Char('\n');
    dump += QStringLiteral("RWKDownloadKey: ") + RWKDownloadKey + QLatin1Char('\n');
    dump += QStringLiteral("TIRAlarm: ") + QString::number(TIRAlarm) + QLatin1Char('\n');
    dump += QStringLiteral("MaxBTBAlarm: ") + QString::number(MaxBTBAlarm) + QLatin1Char('\n');
    dump += QStringLiteral("ChannelLabel: ") + ChannelLabel + QLatin1Char('\n');
    dump += QStringLiteral("Rotation: ") + QString::number(Rotation) + QLatin1Char('\n');
    dump += QStringLiteral("MBTBRange: ") + QString::number(MBTBRange) + QLatin1Char('\n');
    dump += QStringLiteral("RecSize: ") + QString::number(RecSize) + QLatin1Char('\n');
    dump += QStringLiteral("XRecordedAs: ") + XRecordedAs + QLatin1Char('\n');
    dump += QStringLiteral("YRecordedAs: ") + YRecordedAs + QLatin1Char('\n');
    dump += QStringLiteral("FileFormat: ") + QString::number(FileFormat) + QLatin1Char('\n');
    dump += QStringLiteral("Module: ") + Module + QLatin1Char('\n');
    dump += QStringLiteral("RecordingName: ") + RecordingName + QLatin1Char('\n');
    dump += QStringLiteral("ActualNumBars: ") + QString::number(ActualNumBars) + QLatin1Char('\n');
    dump += QStringLiteral("Flipped: ") + flag(Flipped) + QLatin1Char('\n');
    dump += QStringLiteral("Count: ") + QString::number(Count) + QLatin1Char('\n');
    dump += QStringLiteral("DATA: \n");
    for (const KessaOVRSample *sample : PeakSamples)
        dump += QStringLiteral("  ") + QString::number(sample->x) + QStringLiteral(" - ")
                + QString::number(sample->y) + QLatin1Char('\n');
    // The size is taken before its own digits are appended: a dump of 900 characters ends in "900"
    // and is then 903 long. No line break follows, so text added by a caller continues on the same
    // line.
    dump += QString::number(dump.size());
    return dump;
}
