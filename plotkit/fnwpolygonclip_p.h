#ifndef FNWPOLYGONCLIP_P_H
#define FNWPOLYGONCLIP_P_H

#include <QPolygonF>
#include <QRectF>
#include <QVarLengthArray>

#include <algorithm>

#include <qwt_clipper.h>

// Shared by the linear and the polar bar curve; not part of the libraries' API.

// The clip rectangle's edges in the order Qwt's clipper cuts at them (left,
// right, top, bottom), and where a point lies against them.
struct FNWClipEdges
{
    // Unknown: inside, on an edge between two others, or not a number.
    enum Side { Unknown, Left, Right, Top, Bottom };

    explicit FNWClipEdges(const QRectF &rect)
        : left(rect.left())
        , right(rect.right())
        , top(rect.top())
        , bottom(rect.bottom())
    {
    }

    bool isInside(const QPointF &p) const { return p.x() > left && p.x() < right && p.y() > top && p.y() < bottom; }

    // The first edge in that order that p lies beyond, within the ones before.
    Side sideOf(const QPointF &p) const
    {
        if (p.x() < left)
            return Left;
        if (p.x() > right)
            return Right;
        if (!(p.x() >= left && p.x() <= right))
            return Unknown;
        if (p.y() < top)
            return Top;
        if (p.y() > bottom)
            return Bottom;
        return Unknown;
    }

    const double left;
    const double right;
    const double top;
    const double bottom;
};

// Of a run of points that lie beyond one edge and within the edges clipped
// before it only the first and the last go to the clipper: it passes such a
// run unchanged at the earlier edges and drops the segments within it at its own.
struct FNWEdgeRun
{
    // Whether a point beyond side takes the place of the one kept before it.
    bool replacesLast(FNWClipEdges::Side beyond)
    {
        if (beyond == side && beyond != FNWClipEdges::Unknown && count >= 2)
            return true;
        count = beyond == side ? count + 1 : 1;
        side = beyond;
        return false;
    }

    // Whether the points kept last are such a run of two or more.
    bool ongoing() const { return count >= 2 && side != FNWClipEdges::Unknown; }

    FNWClipEdges::Side side = FNWClipEdges::Unknown;
    int count = 0;
};

// Every point strictly inside: clipping to the rectangle would give the
// polygon back unchanged, so the clipper's copies can be skipped.
inline bool fnwLiesInside(const QPolygonF &polygon, const QRectF &rect)
{
    const FNWClipEdges edges(rect);
    return std::all_of(polygon.cbegin(), polygon.cend(), [&edges](const QPointF &p) { return edges.isInside(p); });
}

// Gathers a polyline into a caller's array and gives what
// QwtClipper::clipPolygonF(rect, polyline, false) gives for it, point for
// point, with little of the clipper's work:
// - Of a run of points beyond one edge only the first and the last are kept
//   (FNWEdgeRun).
// - A point strictly inside passes every edge unchanged, and the clipper's
//   output from the segments before it and after it only meets there: only
//   the pieces between such points that hold other points go through it.
class FNWClipRuns
{
public:
    // out holds room for every point appended.
    FNWClipRuns(const QRectF &rect, QPointF *out)
        : m_out(out)
        , m_rect(rect)
        , m_edges(rect)
    {
    }

    void append(const QPointF &p)
    {
        if (m_edges.isInside(p)) {
            if (m_open) {
                m_pieces.append(Piece{ m_start, m_size });
                m_open = false;
            }
            m_lastInside = m_size;
            m_out[m_size++] = p;
            m_run.side = FNWClipEdges::Unknown;
            return;
        }
        if (!m_open) {
            m_open = true;
            m_start = qMax(0, m_lastInside);
        }
        if (m_run.replacesLast(m_edges.sideOf(p)))
            m_out[m_size - 1] = p;
        else
            m_out[m_size++] = p;
    }

    // As append() for each point, with less work where all lie strictly
    // inside, or all beyond one edge, where the inner ones would only replace
    // each other: the first and the last do the same.
    template <int N>
    Q_ALWAYS_INLINE void append(const QPointF (&points)[N])
    {
        static_assert(N > 1, "a run of points");
        bool inside = true;
        for (int i = 0; i < N; ++i)
            inside = m_edges.isInside(points[i]) && inside;
        if (inside) {
            if (m_open) {
                m_pieces.append(Piece{ m_start, m_size });
                m_open = false;
            }
            for (int i = 0; i < N; ++i)
                m_out[m_size + i] = points[i];
            m_size += N;
            m_lastInside = m_size - 1;
            m_run.side = FNWClipEdges::Unknown;
            return;
        }
        const FNWClipEdges::Side side = m_edges.sideOf(points[0]);
        bool oneSide = side != FNWClipEdges::Unknown;
        for (int i = 1; i < N; ++i)
            oneSide = m_edges.sideOf(points[i]) == side && oneSide;
        if (oneSide) {
            append(points[0]);
            append(points[N - 1]);
            return;
        }
        for (int i = 0; i < N; ++i)
            append(points[i]);
    }

    // Every point strictly inside: the polyline is its own clipped form.
    bool allInside() const { return m_pieces.isEmpty() && !m_open; }

    QPolygonF clipped()
    {
        if (m_open) {
            m_pieces.append(Piece{ m_start, m_size - 1 });
            m_open = false;
        }
        QPolygonF result;
        result.reserve(m_size + 8 * m_pieces.size());
        int done = 0;
        for (const Piece &piece : qAsConst(m_pieces)) {
            for (int i = done; i < piece.first; ++i)
                result.append(m_out[i]);
            QPolygonF part(piece.last - piece.first + 1);
            std::copy(m_out + piece.first, m_out + piece.last + 1, part.begin());
            const QPolygonF clippedPart = QwtClipper::clipPolygonF(m_rect, part, false);
            // Two pieces share the point strictly inside between them.
            for (int i = piece.first < done ? 1 : 0; i < clippedPart.size(); ++i)
                result.append(clippedPart.at(i));
            done = piece.last + 1;
        }
        for (int i = done; i < m_size; ++i)
            result.append(m_out[i]);
        return result;
    }

    int size() const { return m_size; }

private:
    // Points first to last, each end strictly inside or an end of the polyline.
    struct Piece
    {
        int first;
        int last;
    };

    QPointF *m_out;
    int m_size = 0;
    const QRectF m_rect;
    const FNWClipEdges m_edges;
    FNWEdgeRun m_run;
    int m_lastInside = -1;
    bool m_open = false;
    int m_start = 0;
    QVarLengthArray<Piece, 16> m_pieces;
};

#endif // FNWPOLYGONCLIP_P_H
