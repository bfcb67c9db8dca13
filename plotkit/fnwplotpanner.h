#ifndef FNWPLOTPANNER_H
#define FNWPLOTPANNER_H

#include "qdfenwawidgets_export.h"

#include <qwt_plot_panner.h>

// Qwt's plot panner, painting what it paints while the canvas is dragged
// with less work: Qwt's panner makes, fills and masks a pixmap of the whole
// canvas at every mouse move, and the canvas under it is painted again each
// time. This one paints only the pixels it shows: the grabbed canvas where it
// lies after the move, the canvas background where it left, inside Qwt's
// contents mask, which it takes as its own.
class QD_FENWAWIDGETS_EXPORT FNWPlotPanner : public QwtPlotPanner
{
    Q_OBJECT

public:
    explicit FNWPlotPanner(QWidget *canvas);
    ~FNWPlotPanner() override;

protected:
    QPixmap grab() const override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void widgetMousePressEvent(QMouseEvent *event) override;

private:
    void setOffset(int dx, int dy);

    class PrivateData;
    PrivateData *d_data;
};

#endif // FNWPLOTPANNER_H
