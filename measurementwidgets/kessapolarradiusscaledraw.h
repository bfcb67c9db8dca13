#ifndef KESSAPOLARRADIUSSCALEDRAW_H
#define KESSAPOLARRADIUSSCALEDRAW_H

#include "kessawidgets_export.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QTransform>

#include <qwt_scale_draw.h>

// Radial axis of the polar measurement plot: labels each scale circle with its
// distance from the zero circle (the radius offset), not with its radius.
class KESSAWIDGETS_EXPORT KessaPolarRadiusScaleDraw : public QwtScaleDraw
{
public:
    explicit KessaPolarRadiusScaleDraw(double radiusOffset);
    ~KessaPolarRadiusScaleDraw() override;

    void setRadiusOffset(double radiusOffset);

    // Where the label of the circle at this radius goes, in the painter's
    // coordinates of the last layout; empty for an empty label.
    QRectF ringLabelRect(const QFont &font, double value) const;
    // The circles whose labels are drawn: the zero circle first, then outwards
    // from it, leaving out a label that would meet one nearer the zero circle or
    // one of the draws to give way to. On a small plot the circles close together
    // keep only some labels.
    QList<double> labelledTicks(const QFont &font) const;
    // The other axes' draws whose labels this one keeps clear of (near the pole
    // the axes' labels come close), in the order they are drawn; each of them
    // gives way to those before it in the list, and none to this one.
    void setGiveWayTo(const QList<const KessaPolarRadiusScaleDraw *> &draws);

    // Places the labels once for all of them, then draws as the base draw does.
    void draw(QPainter *painter, const QPalette &palette) const override;

protected:
    void drawLabel(QPainter *painter, double value) const override;

private:
    QTransform ringLabelTransform(double value, const QSizeF &size) const;
    QSizeF labelSize(const QFont &font, const QwtText &label) const;

    void placeLabels(const QFont &font, QList<QRectF> *taken, QList<double> *labelled) const;

    double m_radiusOffset;
    QList<const KessaPolarRadiusScaleDraw *> m_giveWayTo;
    // The labels placed by the draw() under way, in the font they were placed in.
    mutable bool m_placed = false;
    mutable QFont m_placedFont;
    mutable QList<double> m_placedTicks;
    // The laid-out size of each label text in m_sizeFont.
    mutable QFont m_sizeFont;
    mutable QHash<QString, QSizeF> m_labelSizes;
};

#endif // KESSAPOLARRADIUSSCALEDRAW_H
