#ifndef KESSAPLOTBAR_H
#define KESSAPLOTBAR_H

#include <QSharedPointer>
#include <QVector>

class KessaBarData;
class KessaBarSample;
class KessaPlotMeasurementData;
class KessaPlotRawSample;
class KessaSensorUtilsBase;
class KessaShapeData;

// One displayed bar: the bar in the measurement's bar list and its shape samples.
// Bar and samples are kept as indexes and reached through the measurement's own
// lists, so edits land in the measurement even after its lists were copied.
// Copies share one record.
class KessaPlotBar
{
public:
    KessaPlotBar();
    KessaPlotBar(const KessaPlotMeasurementData *data, int position);
    explicit KessaPlotBar(const KessaPlotRawSample &sample);

    // A valid record of bar barIndex without samples yet (used while building).
    // revision counts the writes through records of one plot data.
    static KessaPlotBar create(const QSharedPointer<KessaBarData> &barData,
                               const QSharedPointer<KessaShapeData> &shapeData, int barIndex,
                               const QSharedPointer<quint64> &revision);
    void appendTopSample(int sampleIndex);
    void appendGapSample(int sampleIndex);

    bool isValid() const;
    bool hasSamples() const;
    int getSampleCount() const;
    // Element k of the bar's samples in the measurement's list, or null.
    unsigned int *sampleAt(int k) const;
    bool hasSampleAt(int k) const;
    unsigned int sampleValue(int k) const;
    // Sample k into value when the bar has it; one check for per-point reads.
    bool readSample(int k, unsigned int &value) const;

    // The bar in the measurement's bar list, or null.
    KessaBarSample *bar() const;
    int barValue() const;
    int barDataIndex() const;
    int topSampleCount() const;
    int gapSampleCount() const;
    unsigned int topSample(int k) const;
    unsigned int gapSample(int k) const;
    void setTopSample(int k, unsigned int value) const;
    void setGapSample(int k, unsigned int value) const;

    double getDisplayValue() const;
    void reverseSamples();
    void setBarValue(const QSharedPointer<KessaSensorUtilsBase> &sensorUtils, double displayValue);

private:
    struct Record
    {
        QSharedPointer<KessaBarData> barData;
        QSharedPointer<KessaShapeData> shapeData;
        int barIndex = -1;
        QSharedPointer<quint64> revision;
        QVector<int> allSamples;
        QVector<int> topSamples;
        QVector<int> gapSamples;
    };

    unsigned int *sampleByIndex(int sampleIndex) const;
    unsigned int valueByIndex(int sampleIndex) const;
    void changed() const;

    QSharedPointer<Record> m_record;
};

#endif // KESSAPLOTBAR_H
