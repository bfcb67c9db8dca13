#ifndef FNWPLOTZOOMER_H
#define FNWPLOTZOOMER_H

#include "qdfenwawidgets_export.h"

#include <qwt_plot_zoomer.h>

class FNWQwtPickerDraw;

// Rubber-band zoomer on the bottom and left axes. Its band is drawn by a
// replaceable drawing object; a band dragged toward the upper left zooms
// back to the zoom base. Qwt's keyboard zooming and its zoom-out and
// zoom-forward mouse buttons are off.
//
// The zoomer owns its drawing object: setPickerDraw deletes the one it
// replaces, and the destructor deletes the current one.
class QD_FENWAWIDGETS_EXPORT FNWPlotZoomer : public QwtPlotZoomer
{
    Q_OBJECT

public:
    FNWPlotZoomer(QWidget *canvas, bool doReplot);
    ~FNWPlotZoomer() override;

    void setPickerDraw(FNWQwtPickerDraw *pickerDraw);

    void drawRubberBand(QPainter *painter) const override;
    QRegion rubberBandMask() const override;
    void drawTracker(QPainter *painter) const override;

    virtual bool isZoomQuadrant(QPoint start, QPoint end) const;

public Q_SLOTS:
    void zoom(const QRectF &rect) override;
    void zoom(int up) override;

protected:
    FNWQwtPickerDraw *pickerDraw() const;

    void begin() override;
    bool end(bool ok = true) override;
    bool accept(QPolygon &points) const override;

    void widgetMouseReleaseEvent(QMouseEvent *event) override;
    void widgetKeyPressEvent(QKeyEvent *event) override;
    void widgetKeyReleaseEvent(QKeyEvent *event) override;

private:
    bool drawsOwnBand() const;

    class PrivateData;
    PrivateData *d_data;
};

#endif // FNWPLOTZOOMER_H
