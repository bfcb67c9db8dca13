#ifndef FNWQWTPLOTHISTOGRAM_H
#define FNWQWTPLOTHISTOGRAM_H

#include "qdfenwawidgets_export.h"

#include <qwt_plot_curve.h>

// A curve that draws its samples as bars when its style is
// QwtPlotCurve::UserCurve or higher: each bar's top is the sample's y, its
// height is barHeight, and it spans halfway to the neighbouring samples.
// Lower styles paint the pixels QwtPlotCurve paints. Lines of samples that
// ascend in x map only the samples the view shows, and with an opaque solid
// pen (of width 0 or 1, or wider with square caps and bevel joins) fill the
// pieces that stay in one pixel column instead of stroking them.
class QD_FENWAWIDGETS_EXPORT FNWQwtPlotHistogram : public QwtPlotCurve
{
public:
    static constexpr double kDefaultTailLength = 5.0;

    FNWQwtPlotHistogram();
    ~FNWQwtPlotHistogram() override;

    // Height of every bar in y-axis units, downwards from the sample.
    double barHeight;
    // The same value under the name the measurement side uses.
    double &tailLength = barHeight;

protected:
    void drawCurve(QPainter *painter, int style, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                   const QRectF &canvasRect, int from, int to) const override;

    // from and to are inclusive sample indices.
    // Lines as QwtPlotCurve::drawLines maps, clips and splits them; false
    // where only Qwt's own drawing gives its pixels.
    bool drawViewLines(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                       const QRectF &canvasRect, int from, int to) const;

    virtual void drawBarCurve(QPainter *painter, int style, const QwtScaleMap &xMap,
                              const QwtScaleMap &yMap, const QRectF &canvasRect, int from,
                              int to) const;

private:
    // The mapped polyline of the last line drawing and what it was made from.
    struct MappedLines;
};

#endif // FNWQWTPLOTHISTOGRAM_H
