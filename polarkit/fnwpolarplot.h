#ifndef FNWPOLARPLOT_H
#define FNWPOLARPLOT_H

#include "qdfenwapolarwidgets_export.h"

#include <qwt_polar_plot.h>

#include <QColor>
#include <QList>

class FNWPolarStyler;
class FNWPolarZoomer;
class FNWQwtPolarTracker;
class QPixmap;
class QShowEvent;
class QString;
class QwtPolarCurve;
class QwtPolarGrid;
class QwtPolarPanner;

// The kit's polar plot: a polar grid, a rubber-band zoomer, a panner and the
// list of curves added through it, with every visual decision left to its
// styler. The creator calls init() once, right after construction; a derived
// plot overriding init() calls this one first.
class QD_FENWAPOLARWIDGETS_EXPORT FNWPolarPlot : public QwtPolarPlot
{
    Q_OBJECT

public:
    FNWPolarPlot(FNWPolarStyler *styler, QWidget *parent);
    ~FNWPolarPlot() override;

    virtual void init();

    void restyle();
    // The old styler is left alone.
    void setStyler(FNWPolarStyler *styler);

    // Styles the curve with the next index, lists and attaches it; no replot.
    void addCurve(QwtPolarCurve *curve);
    // Unlists and detaches the curve and replots; the curve goes back to the caller.
    void removeCurve(QwtPolarCurve *curve);
    // Detaches and deletes every listed curve; no replot.
    void clearCurves();

    QwtPolarGrid *getGrid();
    FNWPolarZoomer *getZoomer();
    FNWPolarStyler *getStyler();
    FNWQwtPolarTracker *getTracker();
    QwtPolarPanner *getPanner();
    const QList<QwtPolarCurve *> &getCurves() const;

    void setBackgroundGraphic(const QPixmap &pixmap);
    void setBackgroundGraphic(const QString &fileName);
    void setBackgroundColor(QColor color);

    // A plot on a page not shown (another tab of a window shown) draws nothing:
    // its replot waits until it is shown, and many replots then make one.
    void replot() override;
    // The replots made, not those that wait.
    qint64 replotCount() const;
    bool isReplotDeferred() const;

protected:
    void showEvent(QShowEvent *event) override;

    QList<QwtPolarCurve *> curves;  // not owned; position = style index at the next restyle
    QwtPolarGrid *grid;             // owned; attached by init()
    FNWPolarStyler *styler;         // not owned
    FNWPolarZoomer *zoomer;         // owned
    FNWQwtPolarTracker *tracker;    // nothing sets it; null
    QwtPolarPanner *panner;         // child of the canvas
    int curveCounter;               // style index of the next added curve

private:
    qint64 m_replots = 0;
    bool m_replotDeferred = false;
};

#endif // FNWPOLARPLOT_H
