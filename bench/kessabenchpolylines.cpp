/*
 * Captures what a draw callback strokes by painting it into a recording device instead of an
 * image, then replays such polylines with plain painter calls.
 */
#include "kessabenchpolylines.h"

#include "recordingpaintdevice.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

Polyline recorded(const QWidget *canvas, const QPen &pen, const std::function<void(QPainter *)> &draw)
{
    RecordingPaintDevice recorder(canvas->size());
    {
        QPainter painter(&recorder);
        painter.setPen(pen);
        draw(&painter);
    }
    // Parts are appended end to end, so where one ends and the next begins elsewhere, the joined
    // polyline has a connecting segment.
    QPolygonF joined;
    for (const RecordedPaint &part : recorder.items(RecordedPaint::Polyline))
        joined += part.points;
    joined.translate(canvas->pos());
    return Polyline{pen, joined};
}

void drawReference(QImage &image, const QList<Polyline> &polylines, const QColor &background,
                   bool clipped)
{
    image.fill(background);
    QPainter painter(&image);
    if (clipped)
        painter.setClipRect(image.rect());
    for (const Polyline &p : polylines) {
        painter.setPen(p.pen);
        painter.drawPolyline(p.points);
    }
}
