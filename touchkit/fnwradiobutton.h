/*
 * Declares a button that takes its clicking and checked state from QAbstractButton and adds only
 * the two images and their painting.
 */
#ifndef FNWRADIOBUTTON_H
#define FNWRADIOBUTTON_H

#include "qdfenwawidgets_export.h"

#include <QAbstractButton>
#include <QPixmap>

// A small checkable image button: background plus a centred "selected" image.
class QD_FENWAWIDGETS_EXPORT FNWRadioButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QPixmap background READ getBackground WRITE setBackground)
    Q_PROPERTY(QPixmap checkedIcon READ getCheckedIcon WRITE setCheckedIcon)

public:
    explicit FNWRadioButton(QWidget *parent = nullptr);
    ~FNWRadioButton() override;

    // Returns the current size, which setBackground has fixed to that of the background image.
    QSize sizeHint() const override;

    QPixmap getBackground() const { return m_background; }
    void setBackground(const QPixmap &pixmap);
    QPixmap getCheckedIcon() const { return m_checkedIcon; }
    // Does not affect the widget's size, unlike setBackground.
    void setCheckedIcon(const QPixmap &pixmap);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_background;
    QPixmap m_checkedIcon;
};

#endif // FNWRADIOBUTTON_H
