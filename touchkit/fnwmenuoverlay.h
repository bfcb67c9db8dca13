/*
 * Declares the overlay as a page background with captions, caption fonts and a panel colour that
 * can be set from outside. The public buttonN_clicked signals are its result; the private
 * buttonN_clicked_hide slots sit between them and the real buttons. Background image and colour of
 * the page itself come from the base class.
 */
#ifndef FNWMENUOVERLAY_H
#define FNWMENUOVERLAY_H

#include "fnwpagebackground.h"

#include <memory>

namespace Ui {
class FNWMenuOverlay;
}

// A full-page menu over the current page: up to four large captioned buttons
// on a lighter panel; a press hides the overlay, then emits that button's signal.
class QD_FENWAWIDGETS_EXPORT FNWMenuOverlay : public FNWPageBackground
{
    Q_OBJECT
    Q_PROPERTY(QColor popupColor READ getPopupColor WRITE setPopupColor)
    Q_PROPERTY(QString text1 READ getText1 WRITE setText1)
    Q_PROPERTY(QString text2 READ getText2 WRITE setText2)
    Q_PROPERTY(QString text3 READ getText3 WRITE setText3)
    Q_PROPERTY(QString text4 READ getText4 WRITE setText4)

public:
    explicit FNWMenuOverlay(QWidget *parent = nullptr);
    ~FNWMenuOverlay() override;

    QString getText1() const;
    QString getText2() const;
    QString getText3() const;
    QString getText4() const;
    void setText1(const QString &text);
    void setText2(const QString &text);
    void setText3(const QString &text);
    void setText4(const QString &text);
    // Fonts can be set but have no getter and no property, unlike the texts.
    void setFont1(const QFont &font);
    void setFont2(const QFont &font);
    void setFont3(const QFont &font);
    void setFont4(const QFont &font);
    QColor getPopupColor() const;
    // Applies to the panel behind the buttons, not to the page around it.
    void setPopupColor(const QColor &color);

public Q_SLOTS:
    // Affects visibility alone: text4 and its font can be set whether or not the button is shown.
    void showButton4(bool show);

Q_SIGNALS:
    void button1_clicked();
    void button2_clicked();
    void button3_clicked();
    void button4_clicked();

private Q_SLOTS:
    // Internal steps, private so that other code connects to the signals above.
    void button1_clicked_hide();
    void button2_clicked_hide();
    void button3_clicked_hide();
    void button4_clicked_hide();

private:
    std::unique_ptr<Ui::FNWMenuOverlay> m_ui;
};

#endif // FNWMENUOVERLAY_H
