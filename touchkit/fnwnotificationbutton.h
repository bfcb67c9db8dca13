/*
 * Declares a button that leaves picture and badge to a child icon and keeps only a pointer to it.
 * Disabling the button disables the child too, which makes it switch to the disabled picture.
 */
#ifndef FNWNOTIFICATIONBUTTON_H
#define FNWNOTIFICATIONBUTTON_H

#include "fnwbutton.h"

class FNWNotificationIcon;

// An image button covered by a notification icon with its badge.
class QD_FENWAWIDGETS_EXPORT FNWNotificationButton : public FNWButton
{
    Q_OBJECT
    Q_PROPERTY(QPixmap icon READ getIcon WRITE setIcon)
    Q_PROPERTY(QPixmap iconDisabled READ getDisabledIcon WRITE setDisabledIcon)
    Q_PROPERTY(int notifyCount READ getNotifyCount WRITE setNotifyCount)
    Q_PROPERTY(bool warning READ getWarning WRITE setWarning)

public:
    explicit FNWNotificationButton(QWidget *parent = nullptr);
    ~FNWNotificationButton() override;

    QPixmap getIcon() const;
    // Hides FNWButton's QIcon setter of the same name; this pixmap goes to the child.
    void setIcon(const QPixmap &icon);
    QPixmap getDisabledIcon() const;
    void setDisabledIcon(const QPixmap &icon);
    int getNotifyCount() const;
    bool getWarning() const;

public Q_SLOTS:
    // Zero removes the count badge; a negative count is ignored.
    void setNotifyCount(int count);
    void setWarning(bool warning);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    FNWNotificationIcon *m_icon;
};

#endif // FNWNOTIFICATIONBUTTON_H
