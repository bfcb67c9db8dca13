#ifndef POINTARRAYSERIES_H
#define POINTARRAYSERIES_H

// Needs the plot kit (qd-fenwawidgets) in the test's libraries.
#include <fnwpointarray.h>

#include <qwt_series_data.h>

#include <QPair>
#include <QVector>

// Points that a series hands out as an array, as the shape series do, in
// order along x or not. Counts the points read one by one (sample(),
// pointX()) and keeps the ranges asked for.
class PointArraySeries : public QwtSeriesData<QPointF>, public FNWPointArray
{
public:
    explicit PointArraySeries(const QVector<QPointF> &points, bool ordered = true)
        : m_points(points)
        , m_ordered(ordered)
    {
    }
    size_t size() const override { return size_t(m_points.size()); }
    QPointF sample(size_t i) const override
    {
        ++reads;
        return m_points.at(int(i));
    }
    QRectF boundingRect() const override { return qwtBoundingRect(*this); }
    const QPointF *points() const override { return m_points.constData(); }
    quint64 pointsStamp() const override { return 1; }
    const QPointF *pointRange(int from, int to) const override
    {
        ranges.append(qMakePair(from, to));
        return m_points.constData() + from;
    }
    double pointX(int i) const override
    {
        ++reads;
        return m_points.at(i).x();
    }
    bool ascendsInX() const override { return m_ordered; }

    mutable qint64 reads = 0;
    mutable QVector<QPair<int, int>> ranges;

private:
    QVector<QPointF> m_points;
    bool m_ordered;
};

#endif // POINTARRAYSERIES_H
