#ifndef FNWPOINTARRAY_H
#define FNWPOINTARRAY_H

#include "qdfenwawidgets_export.h"

#include <QPointF>
#include <QtGlobal>

// A series that hands its curve every sample at once: a replot of many points
// then maps them in one pass instead of asking for each point on its own.
class QD_FENWAWIDGETS_EXPORT FNWPointArray
{
public:
    virtual ~FNWPointArray();

    // Element i is what sample(i) answers, for every i below the series'
    // size(). Valid until the series or what it shows changes.
    virtual const QPointF *points() const = 0;
    // Changes with the points and is never the same for two sets of points of
    // any two series: a curve may keep what it made of the points while the
    // stamp stays.
    virtual quint64 pointsStamp() const = 0;

    // A stamp that no series had before.
    static quint64 newStamp();
};

#endif // FNWPOINTARRAY_H
