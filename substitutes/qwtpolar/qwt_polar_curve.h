#ifndef QWT_POLAR_CURVE_H
#define QWT_POLAR_CURVE_H

#include "qwt_polar_global.h"
#include "qwt_polar_item.h"

#include <qwt_point_polar.h>
#include <qwt_series_data.h>

#include <QPen>
#include <QVector>

class QwtSymbol;

// A curve of polar points (azimuth, radius in scale units). The curve owns its
// series data and its symbol and deletes the ones it replaces.
class QWT_POLAR_EXPORT QwtPolarCurve : public QwtPolarItem
{
public:
    enum CurveStyle
    {
        NoCurve,
        // Straight lines from point to point.
        Lines,
        // First style for subclasses; the base curve draws nothing for it.
        UserCurve = 100
    };

    QwtPolarCurve();
    explicit QwtPolarCurve(const QString &title);
    explicit QwtPolarCurve(const QwtText &title);
    ~QwtPolarCurve() override;

    int rtti() const override;

    void setStyle(CurveStyle style);
    CurveStyle style() const;

    void setPen(const QPen &pen);
    const QPen &pen() const;

    void setSymbol(QwtSymbol *symbol);
    const QwtSymbol *symbol() const;

    void setData(QwtSeriesData<QwtPointPolar> *data);
    QwtSeriesData<QwtPointPolar> *data();
    const QwtSeriesData<QwtPointPolar> *data() const;

    // Copies the points into series data of the curve's own.
    void setSamples(const QVector<QwtPointPolar> &samples);

    size_t dataSize() const;
    QwtPointPolar sample(int index) const;

    void draw(QPainter *painter, const QwtScaleMap &azimuthMap, const QwtScaleMap &radialMap,
              const QPointF &pole, double radius, const QRectF &canvasRect) const override;

    // Draws the samples from..to (to < 0: up to the last one).
    void draw(QPainter *painter, const QwtScaleMap &azimuthMap, const QwtScaleMap &radialMap,
              const QPointF &pole, int from, int to) const;

    // Azimuth: the x range, radius: the y range of the series' bounding rectangle.
    QwtInterval boundingInterval(int scaleId) const override;

protected:
    virtual void drawCurve(QPainter *painter, int style, const QwtScaleMap &azimuthMap,
                           const QwtScaleMap &radialMap, const QPointF &pole,
                           int from, int to) const;

    virtual void drawLines(QPainter *painter, const QwtScaleMap &azimuthMap,
                           const QwtScaleMap &radialMap, const QPointF &pole,
                           int from, int to) const;

    virtual void drawSymbols(QPainter *painter, const QwtSymbol &symbol,
                             const QwtScaleMap &azimuthMap, const QwtScaleMap &radialMap,
                             const QPointF &pole, int from, int to) const;

private:
    void init();

    class PrivateData;
    PrivateData *d_data;
};

#endif // QWT_POLAR_CURVE_H
