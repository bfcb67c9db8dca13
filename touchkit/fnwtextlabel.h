/*
 * Declares a QLabel whose m_shadow flag is read at each paint to choose between QLabel's drawing
 * and its own. The shadow is off by default.
 */
#ifndef FNWTEXTLABEL_H
#define FNWTEXTLABEL_H

#include "qdfenwawidgets_export.h"

#include <QLabel>

// A label that can draw its text with a one-pixel drop shadow.
class QD_FENWAWIDGETS_EXPORT FNWTextLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool enableShadow READ getShadow WRITE setShadow)

public:
    explicit FNWTextLabel(QWidget *parent = nullptr);
    ~FNWTextLabel() override;

    bool getShadow() const { return m_shadow; }
    void setShadow(bool shadow) { m_shadow = shadow; }

    // Includes the extra pixel whether or not the shadow is on.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void drawShadowLabel(QPaintEvent *event);

private:
    QRect textRect() const;

    bool m_shadow = false;
};

#endif // FNWTEXTLABEL_H
