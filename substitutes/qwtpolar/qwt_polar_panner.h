#ifndef QWT_POLAR_PANNER_H
#define QWT_POLAR_PANNER_H

#include "qwt_polar_global.h"

#include <qwt_panner.h>

class QwtPolarCanvas;
class QwtPolarPlot;

// Drags the content of a polar canvas: at the end of a drag the zoom position
// moves so that what was under the mouse follows it. The zoom factor stays.
class QWT_POLAR_EXPORT QwtPolarPanner : public QwtPanner
{
    Q_OBJECT

public:
    explicit QwtPolarPanner(QwtPolarCanvas *canvas);
    ~QwtPolarPanner() override;

    QwtPolarPlot *plot();
    const QwtPolarPlot *plot() const;
    QwtPolarCanvas *canvas();
    const QwtPolarCanvas *canvas() const;

public Q_SLOTS:
    virtual void movePlot(int dx, int dy);
};

#endif // QWT_POLAR_PANNER_H
