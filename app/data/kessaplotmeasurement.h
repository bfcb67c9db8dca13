/*
 * Binds one measurement to the linear and polar plots that show it. The object shares ownership of
 * the measurement and owns two helpers: the plotted view of its bars and samples, and the alarm
 * records computed from both. The alarm helper reads back through getMeasurement() and
 * getPlotData(), so both must be valid whenever alarms are asked for.
 */
#ifndef KESSAPLOTMEASUREMENT_H
#define KESSAPLOTMEASUREMENT_H

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSharedPointer>

#include <kessalocaleunits.h>

#include <memory>

class FNWQwtPlotHistogram;
class FNWPointToPolarSeriesDataAdapter;
class FNWQwtPolarHistogram;
class KessaPCMeasurement;
class KessaPlot;
class KessaPlotMeasurementAlarms;
class KessaPlotMeasurementData;
class KessaPolarPlot;
class KessaSeriesPCRawReading;
class QwtPlotCurve;
class QwtPolarCurve;
class QPen;
template<typename T> class QwtSeriesData;

// One measurement of the plot list: its plot data, alarm ranges and one curve per
// plot it is shown on. Every change is announced with its change type.
class KessaPlotMeasurement : public QObject
{
    Q_OBJECT

public:
    enum PlotMode { ShapeMode = 0, PeakMode = 1 };
    enum ChangeType { PlotModeChanged = 3, CurvesRedrawn = 4, CurvesRebuilt = 5 };

    explicit KessaPlotMeasurement(QSharedPointer<KessaPCMeasurement> measurement);
    // plotData and alarmRanges are unique_ptrs to types only forward declared here, so the
    // destructor needs its definition where both types are complete. Defaulting it inside the
    // class would not compile.
    ~KessaPlotMeasurement() override;

    QSharedPointer<KessaPCMeasurement> getMeasurement() const;
    KessaPlotMeasurementData *getPlotData() const;
    KessaPlotMeasurementAlarms *getAlarmRanges() const;

    QColor getColor() const;
    void setColor(const QColor &color);
    double getLineThickness() const;
    void setLineThickness(double thickness);
    void setZ(double z);
    int getPlotMode() const;
    void setPlotMode(int mode);
    bool isDirty() const;
    void setDirty(bool dirty, bool notify);

    void addToPlot(KessaPlot *plot, bool applyAxes);
    void removeFromPlot(KessaPlot *plot);
    void addToPolarPlot(KessaPolarPlot *plot);
    void removeFromPolarPlot(KessaPolarPlot *plot);
    void updateCurves(int changeType, bool notify);

    void rotate(int steps);
    void setRotationOffset(int offset);
    void flip();
    void setFlipped(bool flipped);
    int getRotationOffset() const;
    int getHighestBar(int *value = nullptr) const;
    int getLowestBar(int *value = nullptr) const;
    int toDisplayIndex(int barDataIndex) const;
    double getDisplayLength() const;
    bool removeBar(int position);

    static int commonVtirValue(const QList<QSharedPointer<KessaPlotMeasurement>> &measurements);

Q_SIGNALS:
    void sigMeasurementChanged(int changeType);

public Q_SLOTS:
    void systemChanged(KessaLocaleUnits::System system);

private:
    QwtSeriesData<QPointF> *makeSeries(bool relative) const;
    FNWPointToPolarSeriesDataAdapter *makePolarSeries(double radiusOffset) const;
    FNWQwtPlotHistogram *makeLinearCurve() const;
    FNWQwtPolarHistogram *makePolarCurve(double radiusOffset) const;
    QPen curvePen() const;
    void restyle();

    // Members are destroyed in reverse order of declaration. KessaPlotMeasurementData keeps a
    // plain pointer to its measurement, so this shared pointer has to stay declared above
    // plotData.
    QSharedPointer<KessaPCMeasurement> measurement;
    // The plot pointer is the key, so a plot holds at most one curve of this measurement. QHash
    // iterates in no fixed order, while the two lists keep the order of insertion.
    QHash<KessaPlot *, FNWQwtPlotHistogram *> linearCurves;
    QHash<KessaPolarPlot *, FNWQwtPolarHistogram *> polarCurves;
    QList<KessaPlot *> linearPlots;
    QList<KessaPolarPlot *> polarPlots;
    QColor color = Qt::red;
    double lineThickness = 0.5;
    int plotMode = PeakMode;
    bool dirty = false;
    std::unique_ptr<KessaPlotMeasurementData> plotData;
    std::unique_ptr<KessaPlotMeasurementAlarms> alarmRanges;
    // The shape samples' values, read once for the curves of every plot.
    std::shared_ptr<KessaSeriesPCRawReading> rawReading;
};


#endif // KESSAPLOTMEASUREMENT_H
