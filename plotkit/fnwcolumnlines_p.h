#ifndef FNWCOLUMNLINES_P_H
#define FNWCOLUMNLINES_P_H

#include "qdfenwawidgets_export.h"

#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QVector>

#include <cstdlib>
#include <functional>
#include <memory>
#include <new>

class QPainter;
class QwtScaleMap;
struct FNWCodedPoints;

// Room for points that are written before they are read. It grows without
// clearing what it adds: room sized for every sample of a view costs only
// the memory its polyline is written into, not a cleared page per 256 samples.
class FNWPointBuffer
{
public:
    FNWPointBuffer() = default;
    ~FNWPointBuffer() { std::free(m_points); }
    FNWPointBuffer(const FNWPointBuffer &) = delete;
    FNWPointBuffer &operator=(const FNWPointBuffer &) = delete;

    QPointF *data() { return m_points; }
    const QPointF *constData() const { return m_points; }
    int size() const { return m_size; }
    // Room for size points; the first of them keep their values, the rest are unset.
    void resize(int size)
    {
        if (size <= m_size)
            return;
        auto *points = static_cast<QPointF *>(std::realloc(m_points, sizeof(QPointF) * size_t(size)));
        if (!points)
            throw std::bad_alloc();
        m_points = points;
        m_size = size;
    }

private:
    QPointF *m_points = nullptr;
    int m_size = 0;
};

// Draws a mapped, rounded polyline with the pixels QwtPainter::drawPolyline
// paints on the raster engine, where most points share a pixel column with
// their neighbours. Not part of the library's API.
//
// Qwt hands the polyline to Qt in pieces of seven points, each piece stroked
// on its own. A piece whose points all lie in one pixel column paints that
// column from its highest to its lowest point, except that the cosmetic
// stroker leaves out the piece's last pixel when that point is the piece's
// strict top, reached by an upward step of one pixel after an upward step or
// of two pixels after a downward one. Such pieces, when they follow each other in
// one column, are filled as one rectangle per column; every other piece is
// drawn as Qwt draws it. Only pieces away from the clip's edges and without
// repeated points are filled: the stroker clips lines at the edges, and Qwt's
// clipper repeats points along them, where the rule above does not hold.
//
// A wider pen's pieces are outlines the rasterizer fills, each pixel whose
// centre lies inside (a centre on the outline counts at its right and bottom
// edges), whether the pieces are stroked one by one or together. A piece in
// one column covers the pen's width about it from its highest to its lowest
// point, its square caps half the width beyond its first and last point along
// their steps (a bevel join where it turns back adds nothing): a run of such
// pieces in one column is one rectangle of those pixels; every other piece is
// stroked as Qwt strokes it, or, where drawn near, nearly so (drawWideNear).
class QD_FENWAWIDGETS_EXPORT FNWColumnLines
{
public:
    // Whether the painter's state lets the pieces be filled: raster engine,
    // integral translation only, no antialiasing, an opaque solid pen of width
    // 0 or 1 with square or round caps, source-over at full opacity.
    static bool applies(const QPainter *painter);
    // The same for a wider pen: the state above, a width of two pixels or
    // more (Qwt splits the polyline of such a pen on the raster engine
    // whatever Qt's version), square caps and bevel joins.
    static bool appliesWide(const QPainter *painter);

    // Whole pieces of a polyline that lie in one pixel column, from the piece
    // starting at point first to the one ending at point last: every point on
    // the column's x, on a whole row strictly inside the mapping's clip, none
    // equal to the one before. high and low are their highest and lowest
    // rows; filledHigh is where the pieces' filling starts, below high where
    // the last piece drops its last pixel (no piece before it can). For a
    // wide pen: capUp is the highest row of a piece's end whose square cap
    // points up (infinity where none does), capDown the lowest whose cap
    // points down (minus infinity where none does); both infinite where the
    // mapping noted no caps.
    struct Column
    {
        int first;
        int last;
        double x;
        double high;
        double filledHigh;
        double low;
        double capUp;
        double capDown;
    };

    // Draws polyline (integral coordinates) as Qwt's split polyline; returns
    // how many of its pieces went to the painter as polylines.
    static int draw(QPainter *painter, const QPolygonF &polyline);
    static int draw(QPainter *painter, const QPointF *points, int count);
    // The same where the mapping left the polyline's columns (ascending in
    // first): their pieces are filled without looking at their points.
    static int draw(QPainter *painter, const QPointF *points, int count, const Column *columns,
                    int columnCount);
    // The same with a pen for which appliesWide() holds; returns how many
    // pieces went to the painter on their own.
    static int drawWide(QPainter *painter, const QPointF *points, int count);
    // The same, near the stroker's pixels and without its cost where a
    // dense curve steps from one pixel column to the next: a piece whose
    // steps to the next column each lie between runs in one column (or at
    // its ends) is filled as those runs, its steps drawn as lines with flat ends
    // (square ones at the piece's ends), and the pixels of each step's bevel
    // joins that its runs leave out filled one by one. Only the rasterizer's
    // edges of the lines differ from the stroker's outlines: a few pixels in
    // a thousand.
    static int drawWideNear(QPainter *painter, const QPointF *points, int count);
    // The same where the mapping left the polyline's columns.
    static int drawWideNear(QPainter *painter, const QPointF *points, int count, const Column *columns,
                            int columnCount);

    // Samples from .. to (inclusive) mapped into polyline as QwtPointMapper
    // maps them with RoundPoints and WeedOutPoints: each point rounded half
    // away from zero, a point equal to the one kept before it left out.
    // Returns whether every point lies strictly inside clip, where Qwt's
    // clipper would give the polyline back as it is.
    static bool map(const QPointF *samples, int from, int to, const QwtScaleMap &xMap,
                    const QwtScaleMap &yMap, const QRectF &clip, QPolygonF &polyline);

    // The same samples mapped and then clipped as
    // QwtClipper::clipPolygonF(clip, mapped, false) clips them, in one pass
    // into polyline: a point strictly inside is written as it comes,
    // a stretch outside only as far as Qwt's clipper needs it (FNWClipRuns)
    // and passed through that clipper once the polyline is back inside or
    // ends. A zoomed view that the curve leaves often writes and reads no
    // point twice, and needs no second buffer.
    static void mapClipped(const QPointF *samples, int from, int to, const QwtScaleMap &xMap,
                           const QwtScaleMap &yMap, const QRectF &clip, QPolygonF &polyline);
    // The same for samples handed over in parts, one after another, of
    // count samples in all: each part can be made just before it is mapped.
    class MapClipper
    {
    public:
        MapClipper(const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QRectF &clip, QPolygonF &polyline,
                   int count);
        // Into room, for finishInPlace().
        MapClipper(const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QRectF &clip, FNWPointBuffer &room,
                   int count);
        ~MapClipper();
        MapClipper(const MapClipper &) = delete;
        MapClipper &operator=(const MapClipper &) = delete;
        void add(const QPointF *samples, int count);
        // The next coded points: each value mapped once, each point as the
        // array of its points would give it.
        void add(const FNWCodedPoints &coded);
        // Leaves in columns (cleared here) the columns of the points
        // added as coded points from now on, for draw(), with their caps
        // (capUp, capDown) where caps is set, for drawWideNear().
        void setColumns(QVector<Column> *columns, bool caps = false);
        // Leaves polyline the clipped polyline.
        void finish();
        // Leaves the clipped polyline the first points of room and returns
        // their count: room keeps its size for the next clipping into it.
        int finishInPlace();

    private:
        struct State;
        std::unique_ptr<State> m_state;
    };

    // Whether the samples' x never falls (and none is NaN).
    static bool ascending(const QPointF *samples, int from, int to);

    // Narrows from .. to (inclusive, samples ascending in x) to the samples
    // whose clipped polyline is the one of all of them: from the last sample
    // whose rounded column lies before clip to the first that lies beyond it.
    // Qwt's clipper cuts the left and right edges before the top and bottom,
    // and drops every point outside an edge but the crossing ones.
    // x(i) is sample i's x: the search reads some twenty of them.
    static void viewRange(const std::function<double(int)> &x, int &from, int &to, const QwtScaleMap &xMap,
                          const QRectF &clip);

    // The stroker's rule for one piece in a single column of ys.
    static bool dropsLastPixel(const double *ys, int count);

private:
    static int drawWidePieces(QPainter *painter, const QPointF *points, int count, bool drawNear,
                              const Column *columns, int columnCount);
};

#endif // FNWCOLUMNLINES_P_H
