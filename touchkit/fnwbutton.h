/*
 * Declares a button whose look is kept in properties, so a form or setProperty() can set it as
 * well as code can. The image setters are virtual and the properties write through them, so a
 * subclass that overrides one is reached either way. The stored images and flags are only combined
 * when the button is painted.
 */
#ifndef FNWBUTTON_H
#define FNWBUTTON_H

#include "qdfenwawidgets_export.h"

#include <QAbstractButton>
#include <QPixmap>

#include <memory>

namespace Ui {
class FNWButton;
}

// A button drawn from images: background when on, an off or disabled image
// otherwise, with an optional centred icon and text.
class QD_FENWAWIDGETS_EXPORT FNWButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QPixmap background READ getBackground WRITE setBackground)
    Q_PROPERTY(QPixmap backgroundOff READ getBackgroundOff WRITE setBackgroundOff)
    Q_PROPERTY(QPixmap backgroundDisabled READ getBackgroundDisabled WRITE setBackgroundDisabled)
    Q_PROPERTY(bool hideWhenDisabled READ getHideWhenDisabled WRITE setHideWhenDisabled)
    Q_PROPERTY(bool hideUncheckedIcon READ getHideUncheckedIcon WRITE setHideUncheckedIcon)

public:
    explicit FNWButton(QWidget *parent = nullptr);
    // Defined in the source file, because unique_ptr needs the complete form class to delete it
    // and here it is only declared.
    ~FNWButton() override;

    QSize sizeHint() const override;

    QPixmap getBackground() const { return m_background; }
    virtual void setBackground(const QPixmap &pixmap);
    QPixmap getBackgroundOff() const { return m_backgroundOff; }
    virtual void setBackgroundOff(const QPixmap &pixmap);
    QPixmap getBackgroundDisabled() const { return m_backgroundDisabled; }
    virtual void setBackgroundDisabled(const QPixmap &pixmap);
    bool getHideWhenDisabled() const { return m_hideWhenDisabled; }
    void setHideWhenDisabled(bool hide);
    bool getHideUncheckedIcon() const { return m_hideUncheckedIcon; }
    void setHideUncheckedIcon(bool hide) { m_hideUncheckedIcon = hide; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool isOn() const;
    const QPixmap &offImage() const;
    void drawIcon(QPainter &painter, bool on);

    std::unique_ptr<Ui::FNWButton> m_ui;
    QPixmap m_background;
    // While null, the background is drawn in its place.
    QPixmap m_backgroundOff;
    QPixmap m_backgroundDisabled;
    bool m_hideWhenDisabled = false;
    bool m_hideUncheckedIcon = false;
};

#endif // FNWBUTTON_H
