#ifndef FNWPLOTCANVAS_H
#define FNWPLOTCANVAS_H

#include "qdfenwawidgets_export.h"

#include <qwt_plot_canvas.h>

class QPixmap;

// Qwt's plot canvas, keeping its backing store over replots: Qwt's drops the
// pixmap at every replot and makes a new one at the next paint, and the pages
// of that fresh memory cost more to fault in than the whole plot costs to draw.
// This one repaints the same pixmap in place, pixel for pixel as Qwt paints a
// new one. Styled backgrounds and rounded borders take Qwt's own way.
class QD_FENWAWIDGETS_EXPORT FNWPlotCanvas : public QwtPlotCanvas
{
    Q_OBJECT

public:
    explicit FNWPlotCanvas(QwtPlot *plot = nullptr);
    ~FNWPlotCanvas() override;

    // The backing store as the canvas shows it now, brought up to date first;
    // null where there is none to show (not yet painted, resized since, or
    // painting without one).
    const QPixmap *paintedBackingStore();
    // A canvas' backing store where it paints with one and the store has
    // the canvas' size; null otherwise.
    static const QPixmap *sizedBackingStore(const QwtPlotCanvas *canvas);

public Q_SLOTS:
    // QwtPlot::replot() calls the canvas' replot by name: this one, in place of Qwt's.
    void replot();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap *reusableStore();
    void repaintStore(QPixmap &store);
    void bringStoreUpToDate();

    bool m_storeStale = false;
};

#endif // FNWPLOTCANVAS_H
