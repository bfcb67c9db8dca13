#ifndef FNWQWTPICKERDRAWADVANCED_H
#define FNWQWTPICKERDRAWADVANCED_H

#include "fnwqwtpickerdraw.h"

// Rubber band of the advanced zoomer: besides the band it draws two short
// ticks at the margin around the band's start, showing how far the pointer
// may leave the start line before the band becomes a free rectangle.
class QD_FENWAWIDGETS_EXPORT FNWQwtPickerDrawAdvanced : public FNWQwtPickerDraw
{
public:
    // Kind of the band being dragged.
    enum Direction {
        FullWidth = 0,   // zooms the y range only
        FullHeight = 1,  // zooms the x range only
        FreeRect = 2
    };

    FNWQwtPickerDrawAdvanced(int margin, QwtPicker *picker);

    void setMargin(int margin);
    void setOrigin(const QPoint &origin);
    void setDirection(int direction);

    int margin() const;
    QPoint origin() const;
    int direction() const;

    void drawRubberBand(QPainter *painter) const override;
    QRegion rubberBandMask(const QPen &pen) const override;

private:
    // The ticks drawn beside the band from start to end.
    QVector<QLine> ticks(const QPoint &start, const QPoint &end) const;

    int m_margin;
    int m_direction;
    QPoint m_origin;
};

#endif // FNWQWTPICKERDRAWADVANCED_H
