#ifndef FNWPLOT_H
#define FNWPLOT_H

#include "qdfenwawidgets_export.h"

#include <qwt_plot.h>

#include <QColor>
#include <QList>

class FNWPlotStyler;
class FNWPlotZoomerAdvanced;
class FNWQwtPlotCurvePointGetter;
class QwtPlotCurve;
class QwtPlotGrid;
class QwtPlotMarker;
class QwtPlotPanner;
class QFont;
class QPixmap;
class QString;

// The kit's linear plot: owns a panner, a rubber-band zoomer, a grid and a
// curve point search, keeps the curves added through it, and leaves every
// visual decision to its styler.
//
// Two-step set-up: the constructor only creates the helpers; a derived plot
// calls init() once it is ready, which attaches the grid and styles the plot.
class QD_FENWAWIDGETS_EXPORT FNWPlot : public QwtPlot
{
    Q_OBJECT

public:
    FNWPlot(FNWPlotStyler *styler, QWidget *parent);
    ~FNWPlot() override;

    void init();

    void setStyler(FNWPlotStyler *styler);
    void restyle();

    // Styles the curve with the index it is about to get, attaches and
    // lists it. With doReplot the zoom base is reset to the new scales;
    // without it nothing is redrawn.
    virtual void addCurve(QwtPlotCurve *curve, bool doReplot);
    virtual void removeCurve(QwtPlotCurve *curve);
    virtual void addMarker(QwtPlotMarker *marker);
    virtual void removeMarker(QwtPlotMarker *marker);

    const QList<QwtPlotCurve *> &getCurves() const;
    int getIndexOfCurve(QwtPlotCurve *curve) const;
    int getNumCurves() const;

    void setBackgroundColor(QColor color);
    void setFrontColor(QColor color);
    void setBackgroundGraphic(const QPixmap &pixmap);
    void setBackgroundGraphic(const QString &fileName);
    void setFontForScale(int axisId, const QFont &font);
    void setFontForScale(int axisId, const QString &family, int pointSize);

    // Counts every replot and every drawing of the canvas' items, so that a
    // benchmark or a test can tell what a mouse sequence made the plot draw.
    void replot() override;
    void drawCanvas(QPainter *painter) override;
    qint64 replotCount() const;
    qint64 canvasDrawCount() const;

Q_SIGNALS:
    void axisChanged(int);

protected:
    void showEvent(QShowEvent *event) override;

public:
    // Derived plots, the kit's pickers and the data side reach these directly.
    QwtPlotPanner *panner;
    FNWPlotZoomerAdvanced *zoomer;
    FNWPlotStyler *styler;   // not owned; must be set whenever the plot styles
    QwtPlotGrid *grid;
    FNWQwtPlotCurvePointGetter *curvePointGetter;
    QList<QwtPlotCurve *> curves;  // not owned; position = styler index

private:
    qint64 m_replots = 0;
    qint64 m_canvasDraws = 0;
};

#endif // FNWPLOT_H
