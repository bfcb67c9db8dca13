/*
 * Widens a thin zoom drag to the full canvas height or width, so that only one axis range zooms.
 * Qwt passes the picked points through adjustedPoints(), and the base class's end() zooms to the
 * selection that results. The margin is kept here as well as in the drawing, so it outlasts a
 * replaced drawing.
 */
#include "fnwplotzoomeradvanced.h"

#include "fnwqwtpickerdrawadvanced.h"

#include <QPolygon>
#include <QWidget>

class FNWPlotZoomerAdvanced::PrivateData
{
public:
    int margin = 50;
};

namespace {

// The zoomer's current drawing, when it is an advanced one. The zoomer owns
// and may replace its drawing, so no separate pointer to it is kept.
FNWQwtPickerDrawAdvanced *advancedDraw(FNWQwtPickerDraw *draw)
{
    return dynamic_cast<FNWQwtPickerDrawAdvanced *>(draw);
}

} // namespace

FNWPlotZoomerAdvanced::FNWPlotZoomerAdvanced(QWidget *canvas, bool doReplot)
    : FNWPlotZoomer(canvas, doReplot)
    , d_data(new PrivateData)
{
    init();
}

FNWPlotZoomerAdvanced::FNWPlotZoomerAdvanced(int margin, QWidget *canvas, bool doReplot)
    : FNWPlotZoomer(canvas, doReplot)
    , d_data(new PrivateData)
{
    d_data->margin = margin;
    init();
}

FNWPlotZoomerAdvanced::~FNWPlotZoomerAdvanced()
{
    delete d_data;
}

void FNWPlotZoomerAdvanced::init()
{
    // The base deletes the drawing it held, so calling init() again discards one set from outside.
    setPickerDraw(new FNWQwtPickerDrawAdvanced(d_data->margin, this));
}

void FNWPlotZoomerAdvanced::setMargin(int margin)
{
    d_data->margin = margin;
    if (FNWQwtPickerDrawAdvanced *draw = advancedDraw(pickerDraw()))
        draw->setMargin(margin);
}

int FNWPlotZoomerAdvanced::margin() const
{
    return d_data->margin;
}

QPolygon FNWPlotZoomerAdvanced::adjustedPoints(const QPolygon &points) const
{
    // A drag to the upper left stays unchanged, so that end() still recognises it and zooms back
    // to the base.
    if (points.size() != 2 || !isZoomQuadrant(points.at(0), points.at(1)))
        return points;

    const QPoint first = points.at(0);
    const QPoint second = points.at(1);
    const int dx = qAbs(second.x() - first.x());
    const int dy = qAbs(second.y() - first.y());
    const int m = d_data->margin;
    const QWidget *canvas = parentWidget();
    FNWQwtPickerDrawAdvanced *draw = advancedDraw(pickerDraw());

    // With margin 50, a drag from (100,100) to (300,120) has dy 20 and gives x 100 to 299 over the
    // full height. Equal dx and dy match neither case, and a margin of 0 never widens.
    if (canvas && m > dy && dx > dy) {
        // flat drag: only the x range zooms
        if (draw) {
            draw->setDirection(FNWQwtPickerDrawAdvanced::FullHeight);
            draw->setOrigin(first);
        }
        QPolygon band(2);
        band.setPoint(0, first.x(), 0);
        band.setPoint(1, second.x() - 1, canvas->height() - 1);
        return band;
    }
    if (canvas && m > dx && dy > dx) {
        // steep drag: only the y range zooms
        if (draw) {
            draw->setDirection(FNWQwtPickerDrawAdvanced::FullWidth);
            draw->setOrigin(first);
        }
        QPolygon band(2);
        band.setPoint(0, 0, first.y());
        band.setPoint(1, canvas->width() - 1, second.y() - 1);
        return band;
    }
    // Clears a direction left by an earlier move of the same drag.
    if (draw)
        draw->setDirection(FNWQwtPickerDrawAdvanced::FreeRect);
    return points;
}
