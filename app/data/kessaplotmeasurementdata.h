#ifndef KESSAPLOTMEASUREMENTDATA_H
#define KESSAPLOTMEASUREMENTDATA_H

#include "kessaplotbar.h"
#include "kessaplotrawsample.h"

#include <QList>
#include <QSharedPointer>
#include <QVector>

class KessaBarData;
class KessaPCMeasurement;
class KessaSensorUtilsBase;
class KessaShapeData;

// The plotted view of one measurement's bars and shape samples: rotated by whole
// bars, possibly flipped, converted to display units, conditioned for the view
// only. Edits and removals write into the measurement itself.
class KessaPlotMeasurementData
{
public:
    enum GapMode { AllGapSamples = 0, LowestGapSample = 1 };

    KessaPlotMeasurementData(KessaPCMeasurement *measurement,
                             const QSharedPointer<KessaBarData> &barData,
                             const QSharedPointer<KessaShapeData> &shapeData, int gapMode,
                             bool cornerCut);
    KessaPlotMeasurementData(const KessaPlotMeasurementData &) = delete;
    KessaPlotMeasurementData &operator=(const KessaPlotMeasurementData &) = delete;

    int getBarCount() const;
    int getRawSampleCount() const;
    int getRotationOffset() const;
    bool isFlipped() const;
    // Grows with every change of the view or of the samples.
    quint64 getRevision() const;
    // Whether every change since revision was a rotation or a flip: the
    // samples are those of then, shown from another bar on or the other way round.
    bool onlyMovedSince(quint64 revision) const;
    int toStoredIndex(int position) const;
    int toDisplayIndex(int barDataIndex) const;

    void setRotationOffset(int offset);
    void rotate(int steps);
    void flip();
    void setFlipped(bool flipped);

    int getHighestBar(int *value = nullptr) const;
    int getLowestBar(int *value = nullptr) const;
    double getMeanBarValue() const;
    double getFirstBarValue() const;
    double getRawOffsetValue() const;
    double getBarXOffset() const;
    double toDisplayPosition(double position) const;
    // Whether toDisplayPosition() changes a position (a slip ring's, into length units).
    bool convertsPositions() const;
    double getDisplayLength() const;

    // Removes the bar shown there and the shape samples it alone spans; false
    // when no bar is shown.
    bool removeBar(int position);
    int cornerCutSamples(int barDataIndex) const;

    // The record at a stored index; the invalid record outside.
    KessaPlotBar barRecord(int storedIndex) const;
    // The raw sample at an index, or the invalid record with a warning.
    KessaPlotRawSample rawSample(int index) const;
    // The raw sample, or the invalid record (no warning): for per-point reads.
    KessaPlotRawSample rawSampleAt(int index) const;
    // The index of the first raw sample of the bar shown at position; the
    // sample count at the bar count.
    int rawSampleStart(int position) const;
    // The position of the bar whose samples hold index (a sample index).
    int rawSampleBar(int index) const;
    // Where the first raw sample shown lies among all samples in the order of
    // the measurement's bars, each read forwards: the samples shown run on
    // from there, backwards when flipped, and round at the end.
    int rawSampleOrigin() const;
    QSharedPointer<KessaSensorUtilsBase> getSensorUtils() const;
    KessaPCMeasurement *getMeasurement() const;

private:
    int wrap(int index) const;
    void build();
    KessaPlotBar buildBar(int barDataIndex) const;
    void appendGap(KessaPlotBar &bar, qint64 from, qint64 to) const;
    using Span = QPair<qint64, qint64>;
    QVector<Span> samplesOnlyOf(int barDataIndex) const;
    void removeSamplesOf(int barDataIndex);
    qint64 lowestGapSample(qint64 from, qint64 to) const;
    void reverseView();
    void rebuildRawSamples();
    void condition();
    void conditionBar(const KessaPlotBar &bar, int d5, int d6);
    double scanRawOffsetValue() const;
    void viewChanged();
    void moved(quint64 before);

    QList<KessaPlotBar> bars;
    // Where each shown bar's samples start, and the count at the end: a
    // rotation or flip makes these again, not a record per sample.
    QVector<int> rawStarts{0};
    int rotationOffset = 0;
    int direction = 1;
    int gapMode;
    bool cornerCut;
    KessaPCMeasurement *measurement;
    QSharedPointer<KessaBarData> barData;
    QSharedPointer<KessaShapeData> shapeData;
    QSharedPointer<KessaSensorUtilsBase> sensorUtils;
    // Every change of the view or of the samples counts up, so the reference
    // level that each relative raw point needs is scanned once per state.
    QSharedPointer<quint64> revision = QSharedPointer<quint64>::create(0);
    // The revisions that only rotations and flips made: from start to end.
    quint64 movedFrom = 0;
    quint64 movedTo = ~quint64(0);
    mutable quint64 offsetRevision = ~quint64(0);
    mutable int offsetSystem = -1;
    mutable double offsetValue = 0.0;
};

#endif // KESSAPLOTMEASUREMENTDATA_H
