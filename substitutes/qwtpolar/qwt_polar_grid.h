#ifndef QWT_POLAR_GRID_H
#define QWT_POLAR_GRID_H

#include "qwt_polar.h"
#include "qwt_polar_global.h"
#include "qwt_polar_item.h"

#include <QFlags>
#include <QPen>

class QwtRoundScaleDraw;
class QwtScaleDraw;

// Grid lines and axes of a polar plot: circles at the ticks of the radial
// scale, spokes at the ticks of the azimuth scale, four radial axes from the
// pole to the left, right, top and bottom, and the round azimuth axis on the
// plot circle. The grid owns its scale draws and draws the axes through them,
// so subclassed scale draws shape ticks and labels.
class QWT_POLAR_EXPORT QwtPolarGrid : public QwtPolarItem
{
public:
    enum DisplayFlag
    {
        // Only the first shown radial axis labels the pole, so that the
        // labels of several axes do not pile up there.
        SmartOriginLabel = 0x01
    };
    typedef QFlags<DisplayFlag> DisplayFlags;

    enum GridAttribute
    {
        // While the plot is zoomed in, the radial grid is divided again over
        // the radial range that is visible.
        AutoScaling = 0x01
    };
    typedef QFlags<GridAttribute> GridAttributes;

    QwtPolarGrid();
    ~QwtPolarGrid() override;

    int rtti() const override;

    void setDisplayFlag(DisplayFlag flag, bool on = true);
    bool testDisplayFlag(DisplayFlag flag) const;

    void setGridAttribute(GridAttribute attribute, bool on = true);
    bool testGridAttribute(GridAttribute attribute) const;

    // Every grid line and every axis.
    void setPen(const QPen &pen);

    void showGrid(int scaleId, bool show = true);
    bool isGridVisible(int scaleId) const;
    void showMinorGrid(int scaleId, bool show = true);
    bool isMinorGridVisible(int scaleId) const;

    void setMajorGridPen(const QPen &pen);
    void setMajorGridPen(int scaleId, const QPen &pen);
    QPen majorGridPen(int scaleId) const;

    void setMinorGridPen(const QPen &pen);
    void setMinorGridPen(int scaleId, const QPen &pen);
    QPen minorGridPen(int scaleId) const;

    void showAxis(int axisId, bool show = true);
    bool isAxisVisible(int axisId) const;

    void setAxisPen(int axisId, const QPen &pen);
    QPen axisPen(int axisId) const;

    // Scale draw of a radial axis (not AxisAzimuth); the grid takes ownership
    // and deletes the one it replaces. The alignment of the draw is kept when
    // it fits the axis' direction.
    void setScaleDraw(int axisId, QwtScaleDraw *scaleDraw);
    const QwtScaleDraw *scaleDraw(int axisId) const;
    QwtScaleDraw *scaleDraw(int axisId);

    void setAzimuthScaleDraw(QwtRoundScaleDraw *scaleDraw);
    const QwtRoundScaleDraw *azimuthScaleDraw() const;
    QwtRoundScaleDraw *azimuthScaleDraw();

    void draw(QPainter *painter, const QwtScaleMap &azimuthMap, const QwtScaleMap &radialMap,
              const QPointF &pole, double radius, const QRectF &canvasRect) const override;

    void updateScaleDiv(const QwtScaleDiv &azimuthScaleDiv, const QwtScaleDiv &radialScaleDiv,
                        const QwtInterval &radialPlotInterval) override;

    int marginHint() const override;

    // The divisions the grid draws with, as the last replot handed them over.
    const QwtScaleDiv &azimuthScaleDiv() const;
    const QwtScaleDiv &radialScaleDiv() const;

protected:
    void drawCircles(QPainter *painter, const QPointF &pole, const QwtScaleMap &radialMap,
                     const QList<double> &values) const;
    void drawRays(QPainter *painter, const QPointF &pole, double radius,
                  const QwtScaleMap &azimuthMap, const QList<double> &values) const;
    void drawAxis(QPainter *painter, int axisId) const;

    void updateScaleDraws(const QwtScaleMap &azimuthMap, const QwtScaleMap &radialMap,
                          const QPointF &pole, double radius) const;

private:
    class PrivateData;
    PrivateData *d_data;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QwtPolarGrid::DisplayFlags)
Q_DECLARE_OPERATORS_FOR_FLAGS(QwtPolarGrid::GridAttributes)

#endif // QWT_POLAR_GRID_H
