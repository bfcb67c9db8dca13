/*
 * Declares a fixed-size picture widget whose opacity is applied at paint time, so the stored
 * pixmap is not changed by it. After setColor, getPixmap returns the filled pixmap.
 */
#ifndef FNWPIXMAP_H
#define FNWPIXMAP_H

#include "qdfenwawidgets_export.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

// Shows one image at its own fixed size, with an opacity, or a plain colour.
class QD_FENWAWIDGETS_EXPORT FNWPixmap : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap pixmap READ getPixmap WRITE setPixmap)
    Q_PROPERTY(qreal opacity READ getOpacity WRITE setOpacity)
    Q_PROPERTY(QColor color READ getColor WRITE setColor)

public:
    explicit FNWPixmap(QWidget *parent = nullptr);
    ~FNWPixmap() override;

    QSize sizeHint() const override;

    QPixmap getPixmap() const { return m_pixmap; }
    void setPixmap(const QPixmap &pixmap);
    qreal getOpacity() const { return m_opacity; }
    // Values outside 0.0 to 1.0 are ignored and the previous opacity stays.
    void setOpacity(qreal opacity);
    QColor getColor() const { return m_color; }
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_opacity = 1.0;
    QPixmap m_pixmap;
    // Remembers the last colour passed to setColor; setPixmap leaves it unchanged.
    QColor m_color;
};

#endif // FNWPIXMAP_H
