#ifndef KESSAPOLARFIXTURE_H
#define KESSAPOLARFIXTURE_H

#include "kessapolarplot.h"

#include "fnwpointtopolarseriesdataadapter.h"
#include "fnwqwtpolarhistogram.h"

#include "mouseinput.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPen>
#include <QVector>

#include <qwt_polar_canvas.h>
#include <qwt_series_data.h>

// The polar measurement plot with its parts reachable, as a derived plot sees them.
class KessaTestPolarPlot : public KessaPolarPlot
{
public:
    using KessaPolarPlot::KessaPolarPlot;

    KessaPolarRadiusScaleEngine *engine() const { return radiusScaleEngine; }
    QList<KessaPolarRadiusScaleDraw *> draws() const { return radiusScaleDraws; }
    QwtPolarGrid *plotGrid() const { return grid; }
};

// A polar bar curve over the points (0, v0), (1, v1), ... as the application builds it.
inline FNWQwtPolarHistogram *kessaPolarBarCurve(const KessaPolarPlot &plot,
                                                const QVector<double> &values,
                                                QColor colour = QColor(Qt::red))
{
    QVector<QPointF> points;
    for (int i = 0; i < values.size(); ++i)
        points.append(QPointF(i, values.at(i)));
    FNWQwtPolarHistogram *curve = new FNWQwtPolarHistogram;
    curve->setStyle(static_cast<QwtPolarCurve::CurveStyle>(100));
    curve->setPen(QPen(colour, 1.0));
    curve->setData(new FNWPointToPolarSeriesDataAdapter(new QwtPointSeriesData(points),
                                                        plot.getRadiusOffset()));
    return curve;
}

inline FNWPointToPolarSeriesDataAdapter *kessaAdapter(QwtPolarCurve *curve)
{
    return dynamic_cast<FNWPointToPolarSeriesDataAdapter *>(curve->data());
}

// A click without movement on the canvas, at a polar position in scale units.
inline void kessaPolarClick(QwtPolarPlot &plot, Qt::MouseButton button, const QwtPointPolar &pos)
{
    KessaMouse::click(plot.canvas(), plot.canvas()->transform(pos), button);
}

#endif // KESSAPOLARFIXTURE_H
