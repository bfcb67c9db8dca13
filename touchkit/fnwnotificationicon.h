/*
 * Declares the icon widget and its state: two pictures, a count and a warning flag, all read when
 * the widget paints. Count and warning are independent, so clearing the warning brings the count
 * back.
 */
#ifndef FNWNOTIFICATIONICON_H
#define FNWNOTIFICATIONICON_H

#include "qdfenwawidgets_export.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

// An icon with a badge in its top right corner: a count (1 to 9, "9+") or "!".
class QD_FENWAWIDGETS_EXPORT FNWNotificationIcon : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap icon READ getIcon WRITE setIcon)
    Q_PROPERTY(QPixmap iconDisabled READ getDisabledIcon WRITE setDisabledIcon)
    Q_PROPERTY(int notifyCount READ getNotifyCount WRITE setNotifyCount)
    Q_PROPERTY(bool warning READ getWarning WRITE setWarning)

public:
    explicit FNWNotificationIcon(QWidget *parent = nullptr);
    ~FNWNotificationIcon() override;

    QPixmap getIcon() const { return m_icon; }
    void setIcon(const QPixmap &icon);
    QPixmap getDisabledIcon() const { return m_iconDisabled; }
    void setDisabledIcon(const QPixmap &icon);
    int getNotifyCount() const { return m_count; }
    void setNotifyCount(int count);
    bool getWarning() const { return m_warning; }
    void setWarning(bool warning);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Expects a painter already active on this widget and something to show; paintEvent() checks
    // that before calling.
    void drawBadge(QPainter &painter);

    // Never negative: it starts at 0 and setNotifyCount() refuses lower values.
    int m_count = 0;
    bool m_warning = false;
    QColor m_badgeTextColor;
    QPixmap m_icon;
    QPixmap m_iconDisabled;
    // Loaded once in the constructor and reused for every paint.
    QPixmap m_badge;
};

#endif // FNWNOTIFICATIONICON_H
