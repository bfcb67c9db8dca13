#ifndef FNWPOLYGONCLIP_P_H
#define FNWPOLYGONCLIP_P_H

#include <QPolygonF>
#include <QRectF>

// Shared by the linear and the polar bar curve; not part of the libraries' API.

// Every point strictly inside: clipping to the rectangle would give the
// polygon back unchanged, so the clipper's copies can be skipped.
inline bool fnwLiesInside(const QPolygonF &polygon, const QRectF &rect)
{
    const double left = rect.left();
    const double right = rect.right();
    const double top = rect.top();
    const double bottom = rect.bottom();
    for (const QPointF &p : polygon) {
        if (!(p.x() > left && p.x() < right && p.y() > top && p.y() < bottom))
            return false;
    }
    return true;
}

#endif // FNWPOLYGONCLIP_P_H
