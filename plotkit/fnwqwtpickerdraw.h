#ifndef FNWQWTPICKERDRAW_H
#define FNWQWTPICKERDRAW_H

#include "qdfenwawidgets_export.h"

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QVector>

class QPainter;
class QPen;
class QwtPicker;

// Drawing strategy for a picker's rubber band: the band's rectangle, with a
// cross in it while the drag goes toward the upper left (the zoom-out gesture).
// Pens and brushes are the ones the picker has set on the painter.
class QD_FENWAWIDGETS_EXPORT FNWQwtPickerDraw
{
public:
    explicit FNWQwtPickerDraw(QwtPicker *picker);
    virtual ~FNWQwtPickerDraw();

    virtual void drawTracker(QPainter *painter) const;
    virtual void drawRubberBand(QPainter *painter) const;
    // Where drawRubberBand paints with pen, or a little more: the band's
    // overlay shows the canvas through everywhere else. Empty without a band.
    virtual QRegion rubberBandMask(const QPen &pen) const;

    // False only when end lies left of and above start.
    virtual bool isZoomQuadrant(QPoint start, QPoint end) const;

protected:
    QwtPicker *picker() const;

    // Draws the band's rectangle and, outside the zoom quadrant, its
    // diagonals. Returns false when there is no two-point selection.
    bool drawBand(QPainter *painter, QPoint *start, QPoint *end) const;
    // The region of drawBand's rectangle and diagonals, and of lines drawn
    // beside them, for a pen as wide as pen.
    QRegion bandMask(const QPen &pen, const QVector<QLine> &lines = {}) const;

    // painter->drawRect(rect) with the painter's pen and brush.
    static void drawOutline(QPainter *painter, const QRect &rect);

    // The band's rectangle as drawBand draws it; false without a two-point selection.
    bool bandRect(QRect *rect, QPoint *start, QPoint *end) const;

private:
    QwtPicker *m_picker;  // not owned

    FNWQwtPickerDraw(const FNWQwtPickerDraw &) = delete;
    FNWQwtPickerDraw &operator=(const FNWQwtPickerDraw &) = delete;
};

#endif // FNWQWTPICKERDRAW_H
