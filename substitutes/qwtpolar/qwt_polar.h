#ifndef QWT_POLAR_H
#define QWT_POLAR_H

#include "qwt_polar_global.h"

#include <qwt_point_polar.h>

#include <QMetaType>

// Identifiers shared by the polar plot, its items and its grid.
namespace QwtPolar
{
    // The two coordinates of a polar point; also the ids of the two scales.
    enum Coordinate
    {
        Azimuth,
        Radius
    };

    enum Scale
    {
        ScaleAzimuth = Azimuth,
        ScaleRadius = Radius,
        ScaleCount
    };

    // The round azimuth axis and the four radial axes that the grid can show.
    enum Axis
    {
        AxisAzimuth,
        AxisLeft,
        AxisRight,
        AxisTop,
        AxisBottom,
        AxisCount
    };
}

// Polar positions travel in signals and variants.
Q_DECLARE_METATYPE(QwtPointPolar)

#endif // QWT_POLAR_H
