#ifndef KESSAPOLARPLOT_H
#define KESSAPOLARPLOT_H

#include "kessawidgets_export.h"

#include "fnwpolarplot.h"

#include <QList>

#include <qwt_interval.h>

class FNWPolarStyler;
class KessaPolarOwnStyler;
class KessaPolarPlotContextMenuEventFilter;
class KessaPolarRadiusScaleDraw;
class KessaPolarRadiusScaleEngine;

// The polar ("radial") measurement plot. Every curve's zero level is drawn on one
// circle at the radius offset, 8 radius scales from the pole; scale circles lie whole
// radius scales inside and outside it and are labelled with their distance from it.
// The azimuth starts at the top and grows clockwise.
class KESSAWIDGETS_EXPORT KessaPolarPlot : public FNWPolarPlot
{
    Q_OBJECT

public:
    // With a classic polar styler of its own.
    KessaPolarPlot(QWidget *parent, double radiusScale);
    // The caller keeps the styler alive.
    KessaPolarPlot(FNWPolarStyler *styler, QWidget *parent, double radiusScale);
    ~KessaPolarPlot() override;

    void init() override;

    void setRadiusScale(double radiusScale);
    double getRadiusScale() const;
    double getRadiusOffset() const;
    double radiusOffsetFromScaleStep(double scaleStep) const;
    void setRadiusOffset(double radiusOffset);

    void setAutoScaleScaleStep(bool autoScale);
    bool getAutoScaleScaleStep() const;
    double getAutoScaledScaleStep() const;
    void autoScaleScaleStep();
    void updateScale();

    // first at the top, growing clockwise to second.
    void setAzimuthScale(double first, double second);
    // The same without a replot, for a change that replots later.
    void placeAzimuthScale(double first, double second);

    void setNumberOfScaleLines(int numberOfLines);
    int getNumberOfScaleLines() const;
    void setScaleLinesStep(int step);
    void setScaleLinesMargins(int lower, int upper);

public Q_SLOTS:
    void resetZoom();

protected:
    bool autoScaleFlag;
    double radiusScale;
    KessaPolarRadiusScaleEngine *radiusScaleEngine;  // owned by the plot once installed
    QList<KessaPolarRadiusScaleDraw *> radiusScaleDraws;  // owned by the grid
    KessaPolarPlotContextMenuEventFilter *contextMenuFilter;

private:
    void setUp(double scale);
    void placeRadiusOffset(double radiusOffset);
    // The radius ranges of all attached items, united.
    QwtInterval unitedRadiusInterval() const;

    KessaPolarOwnStyler *m_ownStyler;
};

#endif // KESSAPOLARPLOT_H
