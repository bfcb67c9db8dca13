#ifndef QWT_POLAR_MARKER_H
#define QWT_POLAR_MARKER_H

#include "qwt_polar_global.h"
#include "qwt_polar_item.h"

#include <qwt_point_polar.h>
#include <qwt_text.h>

class QwtSymbol;

// A symbol with an optional label at one polar position. It adds nothing to
// autoscaling. The marker owns its symbol and deletes the one it replaces.
class QWT_POLAR_EXPORT QwtPolarMarker : public QwtPolarItem
{
public:
    QwtPolarMarker();
    ~QwtPolarMarker() override;

    int rtti() const override;

    void setPosition(const QwtPointPolar &position);
    QwtPointPolar position() const;

    void setSymbol(const QwtSymbol *symbol);
    const QwtSymbol *symbol() const;

    void setLabel(const QwtText &label);
    QwtText label() const;

    // Where the label sits relative to the position: Qt::AlignTop puts it above
    // the symbol, Qt::AlignLeft left of it; without a flag it is centred.
    void setLabelAlignment(Qt::Alignment alignment);
    Qt::Alignment labelAlignment() const;

    void draw(QPainter *painter, const QwtScaleMap &azimuthMap, const QwtScaleMap &radialMap,
              const QPointF &pole, double radius, const QRectF &canvasRect) const override;

    QwtInterval boundingInterval(int scaleId) const override;

private:
    class PrivateData;
    PrivateData *d_data;
};

#endif // QWT_POLAR_MARKER_H
