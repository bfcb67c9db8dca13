/*
 * Lays a notification icon over an image button and passes icon, count and warning on to it. The
 * icon handles no mouse events, so Qt hands a press on it up to the button underneath.
 */
#include "fnwnotificationbutton.h"

#include "fnwnotificationicon.h"

#include <QResizeEvent>

FNWNotificationButton::FNWNotificationButton(QWidget *parent)
    : FNWButton(parent)
    , m_icon(new FNWNotificationIcon(this))
{
    // Starts at the icon's initial size, 45 by 45.
    resize(m_icon->size());
}

FNWNotificationButton::~FNWNotificationButton() = default;

QPixmap FNWNotificationButton::getIcon() const { return m_icon->getIcon(); }
void FNWNotificationButton::setIcon(const QPixmap &icon) { m_icon->setIcon(icon); }
QPixmap FNWNotificationButton::getDisabledIcon() const { return m_icon->getDisabledIcon(); }
void FNWNotificationButton::setDisabledIcon(const QPixmap &icon) { m_icon->setDisabledIcon(icon); }
int FNWNotificationButton::getNotifyCount() const { return m_icon->getNotifyCount(); }
void FNWNotificationButton::setNotifyCount(int count) { m_icon->setNotifyCount(count); }
bool FNWNotificationButton::getWarning() const { return m_icon->getWarning(); }
void FNWNotificationButton::setWarning(bool warning) { m_icon->setWarning(warning); }

void FNWNotificationButton::resizeEvent(QResizeEvent *event)
{
    FNWButton::resizeEvent(event);
    // No layout manages the icon. Without this it would keep its old size, and the badge would
    // drift from the button's corner.
    m_icon->resize(event->size());
}
