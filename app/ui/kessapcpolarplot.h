#ifndef KESSAPCPOLARPLOT_H
#define KESSAPCPOLARPLOT_H

#include "kessalocaleunits.h"

#include <kessapolarplot.h>

#include <QSharedPointer>

class KessaPlotMeasurement;
class KessaPolarPlotAxesSettings;

// The "Radial" tab's plot of the plot list. It keeps no list: the plotted
// measurements remember their polar curves. The radius scale follows the unit
// system, so a ring step means the same height in either system.
class KessaPCPolarPlot : public KessaPolarPlot
{
    Q_OBJECT

public:
    // The styler must outlive the plot. The caller calls init() afterwards.
    KessaPCPolarPlot(FNWPolarStyler *styler, QWidget *parent);
    // With a classic polar styler of its own.
    explicit KessaPCPolarPlot(QWidget *parent);
    ~KessaPCPolarPlot() override;

    void init() override;

public Q_SLOTS:
    void addMeasurement(QSharedPointer<KessaPlotMeasurement> measurement);
    void removeMeasurement(QSharedPointer<KessaPlotMeasurement> measurement);
    void showAxesSettings();
    void systemChanged(KessaLocaleUnits::System system);
    void setGraphLineThickness(int graphLineThickness);

private:
    void setUp();

    KessaPolarPlotAxesSettings *m_axesSettings;  // child of the plot
};

#endif // KESSAPCPOLARPLOT_H
