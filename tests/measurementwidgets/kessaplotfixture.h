#ifndef KESSAPLOTFIXTURE_H
#define KESSAPLOTFIXTURE_H

#include "kessamarkerstatisticwidget.h"
#include "kessaplot.h"
#include "kessaplotpointpicker.h"
#include "kessaplottracker.h"

#include "fnwqwtplothistogram.h"
#include "fnwqwtplotmarker.h"

#include "mouseinput.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QVector>

#include <qwt_plot_canvas.h>
#include <qwt_scale_map.h>

// The measurement plot with its parts reachable, as a derived plot sees them.
class KessaTestPlot : public KessaPlot
{
public:
    using KessaPlot::KessaPlot;

    KessaPlotPointPicker *pickerA() const { return markerPickerA; }
    KessaPlotPointPicker *pickerB() const { return markerPickerB; }
    KessaPlotTracker *plotTracker() const { return tracker; }
    KessaPlotPointPicker *active() const { return activePicker; }
    KessaMarkerStatisticWidget *statistic() const { return markerStatistic; }
};

// A bar curve over (0, y0), (1, y1), ...
inline FNWQwtPlotHistogram *kessaBarCurve(const QVector<double> &values, double xStart = 0.0)
{
    QVector<QPointF> points;
    for (int i = 0; i < values.size(); ++i)
        points.append(QPointF(xStart + i, values.at(i)));
    FNWQwtPlotHistogram *curve = new FNWQwtPlotHistogram;
    curve->setSamples(points);
    curve->setStyle(static_cast<QwtPlotCurve::CurveStyle>(QwtPlotCurve::UserCurve));
    return curve;
}

inline QPoint kessaCanvasPixel(const QwtPlot &plot, QPointF plotPos)
{
    return QPoint(qRound(plot.canvasMap(QwtPlot::xBottom).transform(plotPos.x())),
                  qRound(plot.canvasMap(QwtPlot::yLeft).transform(plotPos.y())));
}

// A click without movement on the canvas, at a position in plot coordinates.
inline void kessaClick(QwtPlot &plot, Qt::MouseButton button, QPointF plotPos)
{
    const QPoint pixel = kessaCanvasPixel(plot, plotPos);
    KessaMouse::click(plot.canvas(), pixel, button);
}

// Mouse moves over the canvas without a button; the tracker needs two to start.
inline void kessaHover(QwtPlot &plot, QPointF plotPos)
{
    const QPoint pixel = kessaCanvasPixel(plot, plotPos);
    KessaMouse::move(plot.canvas(), pixel + QPoint(1, 0));
    KessaMouse::move(plot.canvas(), pixel);
}

inline QList<QwtPlotMarker *> kessaAttachedMarkers(const QwtPlot &plot)
{
    QList<QwtPlotMarker *> markers;
    const QwtPlotItemList items = plot.itemList(QwtPlotItem::Rtti_PlotMarker);
    for (QwtPlotItem *item : items)
        markers.append(static_cast<QwtPlotMarker *>(item));
    return markers;
}

// The value marker titled name ("LEFT", "RIGHT"), when attached.
inline FNWQwtPlotMarker *kessaValueMarker(const QwtPlot &plot, const QString &name)
{
    const QList<QwtPlotMarker *> markers = kessaAttachedMarkers(plot);
    for (QwtPlotMarker *marker : markers) {
        FNWQwtPlotMarker *valueMarker = dynamic_cast<FNWQwtPlotMarker *>(marker);
        if (valueMarker && valueMarker->title().text() == name)
            return valueMarker;
    }
    return nullptr;
}

// The tracker's cross, while it is shown over the canvas.
inline const QwtPlotMarker *kessaTrackerMarker(const QwtPlot &plot)
{
    const QList<KessaPlotTracker *> trackers = plot.canvas()->findChildren<KessaPlotTracker *>();
    for (const KessaPlotTracker *tracker : trackers) {
        if (const QwtPlotMarker *marker = tracker->shownMarker())
            return marker;
    }
    return nullptr;
}

inline QString kessaStatisticText(const KessaMarkerStatisticWidget *box, const char *name)
{
    const QLabel *label = box->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

#endif // KESSAPLOTFIXTURE_H
