#ifndef FNWQWTPOLARPICKER_H
#define FNWQWTPOLARPICKER_H

#include "qdfenwapolarwidgets_export.h"

#include <qwt_picker.h>

#include <QRect>

class FNWPolarPlot;
class QwtPolarCanvas;

// Base of the pickers on the canvas of an FNWPolarPlot. A finished rectangle
// selection is reported as the rectangle from its first to its last point.
// The picker is a child of the canvas, which deletes it.
class QD_FENWAPOLARWIDGETS_EXPORT FNWQwtPolarPicker : public QwtPicker
{
    Q_OBJECT

public:
    explicit FNWQwtPolarPicker(QwtPolarCanvas *canvas);
    ~FNWQwtPolarPicker() override;

    // Null when the canvas or its plot is not of these types.
    FNWPolarPlot *plot();
    const FNWPolarPlot *plot() const;
    QwtPolarCanvas *canvas();
    const QwtPolarCanvas *canvas() const;

Q_SIGNALS:
    // Not normalised: a rectangle dragged upwards or to the left keeps its direction.
    void selected(QRect rect);

protected:
    bool end(bool ok = true) override;
};

#endif // FNWQWTPOLARPICKER_H
