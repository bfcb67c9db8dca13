#ifndef FNWPOINTARRAY_H
#define FNWPOINTARRAY_H

#include "qdfenwawidgets_export.h"

#include <QPointF>
#include <QVector>
#include <QtGlobal>

// Points whose heights are codes into a table of values and whose x step
// evenly within runs: a curve maps each value once instead of each point.
struct FNWCodedPoints
{
    // Run point k's x is bar + (inBar + k) * step, its y values[c] - shift,
    // c the code at codeAt + k * codeStep of codes (or wideCodes).
    struct Run
    {
        int count;
        double bar;
        double inBar;
        double step;
        int codeAt;
        int codeStep;
    };
    QVector<Run> runs;
    const quint16 *codes = nullptr;
    const quint32 *wideCodes = nullptr;
    const double *values = nullptr;
    int valueCount = 0;
    double shift = 0.0;
};

// A series that hands its curve its samples as arrays: a replot of many points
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

    // Element k is what sample(from + k) answers, for from <= from + k <= to.
    // Valid until the next call or a change. A series that makes its points
    // makes only these; by default a part of points().
    virtual const QPointF *pointRange(int from, int to) const;
    // What sample(i).x() answers, for a search among the points.
    virtual double pointX(int i) const;
    // Whether no point's x is below the one before it by the way the series
    // makes them, so that a curve need not look at every point to know.
    virtual bool ascendsInX() const;
    // The points from .. to (inclusive) as coded points, each the one
    // pointRange() makes, computed in the same way; false where the series
    // does not make them so (the default). Valid as pointRange()'s.
    virtual bool codedPoints(int from, int to, FNWCodedPoints &coded) const;

    // A stamp that no series had before.
    static quint64 newStamp();
};

#endif // FNWPOINTARRAY_H
