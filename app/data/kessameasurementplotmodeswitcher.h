#ifndef KESSAMEASUREMENTPLOTMODESWITCHER_H
#define KESSAMEASUREMENTPLOTMODESWITCHER_H

#include <QList>
#include <QObject>
#include <QSharedPointer>

class KessaPCMeasurement;
class KessaPlotMeasurement;
class KessaSelectedMeasurementsStore;

// Switches every plotted measurement between peak and shape mode, refusing shape
// mode while a measurement has no shape samples.
class KessaMeasurementPlotModeSwitcher : public QObject
{
    Q_OBJECT

public:
    // A selection source routes switchMode to the selected measurements; the
    // application passes none.
    KessaMeasurementPlotModeSwitcher(KessaSelectedMeasurementsStore *store, QObject *selectionSource);
    ~KessaMeasurementPlotModeSwitcher() override;

    int getPlotMode() const;
    // The mode the candidate is drawn in once added: shape mode while a slip ring
    // with shape samples leads a list that, the candidate included, has them all,
    // else the current mode.
    int getPlotModeForAdding(const QSharedPointer<KessaPCMeasurement> &candidate) const;
    bool isModePossible(int plotMode, QSharedPointer<KessaPCMeasurement> measurement) const;
    QList<QSharedPointer<KessaPlotMeasurement>>
    getMeasurementsWithoutMode(int plotMode, QList<QSharedPointer<KessaPlotMeasurement>> measurements) const;

Q_SIGNALS:
    void switchedToPeakMode(bool enabled);
    void switchedToShapeMode(bool enabled);
    void enablePeakMode(bool enabled);

public Q_SLOTS:
    void switchToShapeMode();
    void switchToPeakMode();
    void switchMode(int plotMode);
    void switchAllMeasurementsToMode(int plotMode);
    void switchSelectedMeasurementsToMode(int plotMode);

private:
    void refuse(const QList<QSharedPointer<KessaPlotMeasurement>> &lacking);
    bool forcesShapeMode(const QList<QSharedPointer<KessaPlotMeasurement>> &measurements,
                         const QSharedPointer<KessaPCMeasurement> &candidate = {}) const;
    int modeToApply(int plotMode, const QList<QSharedPointer<KessaPlotMeasurement>> &measurements);

    QObject *selectionSource;               // not owned
    KessaSelectedMeasurementsStore *store;  // not owned
    int plotMode = 1;
};

#endif // KESSAMEASUREMENTPLOTMODESWITCHER_H
