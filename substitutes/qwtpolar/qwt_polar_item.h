#ifndef QWT_POLAR_ITEM_H
#define QWT_POLAR_ITEM_H

#include "qwt_polar_global.h"

#include <qwt_interval.h>
#include <qwt_text.h>

#include <QFlags>

class QPainter;
class QPointF;
class QRectF;
class QwtPolarPlot;
class QwtScaleDiv;
class QwtScaleMap;

// Base of everything that can be attached to a polar plot. An attached item
// belongs to the plot, which deletes it with itself; deleting an item detaches it.
class QWT_POLAR_EXPORT QwtPolarItem
{
public:
    enum RttiValues
    {
        Rtti_PolarItem = 0,
        Rtti_PolarGrid,
        Rtti_PolarMarker,
        Rtti_PolarCurve,
        Rtti_PolarUserItem = 1000
    };

    enum ItemAttribute
    {
        // The item's bounding intervals take part in autoscaling.
        AutoScale = 0x01
    };
    typedef QFlags<ItemAttribute> ItemAttributes;

    explicit QwtPolarItem(const QwtText &title = QwtText());
    virtual ~QwtPolarItem();

    void attach(QwtPolarPlot *plot);
    void detach();
    QwtPolarPlot *plot() const;

    void setTitle(const QString &title);
    void setTitle(const QwtText &title);
    const QwtText &title() const;

    void setItemAttribute(ItemAttribute attribute, bool on = true);
    bool testItemAttribute(ItemAttribute attribute) const;

    void setZ(double z);
    double z() const;

    void show();
    void hide();
    virtual void setVisible(bool on);
    bool isVisible() const;

    virtual void itemChanged();
    // Grows with every itemChanged(): what the item draws may have changed.
    quint64 revision() const;

    virtual int rtti() const;

    // pole and radius are in canvas coordinates; the radial map runs from 0 at
    // the pole to radius, the azimuth map from the azimuth origin round the full circle.
    virtual void draw(QPainter *painter, const QwtScaleMap &azimuthMap,
                      const QwtScaleMap &radialMap, const QPointF &pole,
                      double radius, const QRectF &canvasRect) const = 0;

    // The range the item covers on a scale; invalid when it has nothing to add.
    virtual QwtInterval boundingInterval(int scaleId) const;

    // Called by the plot on every replot with the new divisions and the
    // radial range visible in the canvas.
    virtual void updateScaleDiv(const QwtScaleDiv &azimuthScaleDiv,
                                const QwtScaleDiv &radialScaleDiv,
                                const QwtInterval &radialPlotInterval);

    // Space in pixels the item needs outside the plot circle.
    virtual int marginHint() const;

private:
    Q_DISABLE_COPY(QwtPolarItem)

    class PrivateData;
    PrivateData *d_data;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QwtPolarItem::ItemAttributes)

#endif // QWT_POLAR_ITEM_H
