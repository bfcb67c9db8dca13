#ifndef KESSAPCLINEARPLOT_H
#define KESSAPCLINEARPLOT_H

#include "kessalocaleunits.h"

#include <kessaplot.h>

#include <QList>
#include <QSharedPointer>

class KessaLinearPlotAxesSettings;
class KessaPlotMeasurement;

// The "Chart" tab's plot of the plot list. The plotted measurements make, colour
// and keep their curves; this plot asks for them, titles its axes in the current
// units and opens its axis dialog.
class KessaPCLinearPlot : public KessaPlot
{
    Q_OBJECT

public:
    // The styler must outlive the plot. The caller calls init() afterwards.
    KessaPCLinearPlot(FNWPlotStyler *styler, QWidget *parent);
    ~KessaPCLinearPlot() override;

public Q_SLOTS:
    void addMeasurement(QSharedPointer<KessaPlotMeasurement> measurement);
    void removeMeasurement(QSharedPointer<KessaPlotMeasurement> measurement);
    void measurementChanged(int changeType);
    void showAxesSettings();
    KessaLinearPlotAxesSettings *getAxesSettingsWidget();
    void setGraphLineThickness(int graphLineThickness);

private Q_SLOTS:
    void systemChanged(KessaLocaleUnits::System system);
    void systemSwitched();

private:
    void updateYAxisTitle();
    void updateXAxisTitle(const QSharedPointer<KessaPlotMeasurement> &measurement);
    void setTitle(int axis, const QString &text);

    KessaLinearPlotAxesSettings *m_axesSettings;  // child of the plot
    QList<QSharedPointer<KessaPlotMeasurement>> m_measurements;
    bool m_positionAxis = false;  // the horizontal axis in mm or inches, not bars
};

#endif // KESSAPCLINEARPLOT_H
