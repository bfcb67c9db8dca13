#ifndef KESSAPLOTBAR_H
#define KESSAPLOTBAR_H

#include <QPair>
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
// The few samples the view conditions are shown from the record, never written
// into the measurement: a save writes the samples as read and as edited.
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
    // Element k of the bar's samples in the measurement's list, or null: the
    // sample as stored, which the view may show conditioned.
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
    // The measurement's own sample, as read or edited, whatever the view shows.
    unsigned int storedTopSample(int k) const;
    unsigned int storedGapSample(int k) const;
    // Shows value in place of the sample; the measurement keeps its own.
    void showTopSample(int k, unsigned int value) const;
    void showGapSample(int k, unsigned int value) const;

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
        // The conditioned samples shown in place of the measurement's, by
        // sample index in ascending order: a few per bar, no copy of the rest.
        QVector<QPair<int, unsigned int>> shown;
    };

    unsigned int *sampleByIndex(int sampleIndex) const;
    unsigned int storedByIndex(int sampleIndex) const;
    unsigned int valueByIndex(int sampleIndex) const;
    const QPair<int, unsigned int> *shownByIndex(int sampleIndex) const;
    void show(int sampleIndex, unsigned int value) const;
    void storeSample(int sampleIndex, unsigned int value) const;
    void changed() const;

    QSharedPointer<Record> m_record;
};

#endif // KESSAPLOTBAR_H
