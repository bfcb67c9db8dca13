/*
 * Paints a centred picture with an optional badge on top. The setters store a value and call
 * update(), so several changes in a row can end in a single paint. paintEvent() then chooses the
 * picture and decides whether drawBadge() runs, and drawBadge() chooses the text.
 */
#include "fnwnotificationicon.h"

#include "fnwpixmapcache.h"
#include "fnwstyle.h"

#include <QPainter>

namespace {
const char kBadgeImage[] = ":/fnw/graphics/header/header_num_bg_03.png";
const int kHighestShownCount = 9;
} // namespace

FNWNotificationIcon::FNWNotificationIcon(QWidget *parent)
    : QWidget(parent)
{
    FNWPixmapCache::load(m_badge, QString::fromLatin1(kBadgeImage));
    resize(45, 45);
    QFont f = font();
    // The widget's own font is the base for the badge: drawBadge() goes to 10 points for "!" and
    // to 8 for "9+".
    f.setPointSize(9);
    f.setWeight(QFont::Bold);
    setFont(f);
    FNWStyle style;
    m_badgeTextColor = style.color(FNWStyle::Magenta);
}

FNWNotificationIcon::~FNWNotificationIcon() = default;

void FNWNotificationIcon::setIcon(const QPixmap &icon)
{
    m_icon = icon;
    update();
}

void FNWNotificationIcon::setDisabledIcon(const QPixmap &icon)
{
    m_iconDisabled = icon;
    update();
}

void FNWNotificationIcon::setNotifyCount(int count)
{
    // A negative count leaves the previous one in place.
    if (count < 0)
        return;
    m_count = count;
    update();
}

void FNWNotificationIcon::setWarning(bool warning)
{
    m_warning = warning;
    update();
}

void FNWNotificationIcon::paintEvent(QPaintEvent *event)
{
    // isEnabled() is also false when a parent is disabled. With no disabled picture set, a
    // disabled icon draws neither picture nor badge.
    const QPixmap &image = isEnabled() ? m_icon : m_iconDisabled;
    QPainter painter(this);
    // A picture 31 wide in a widget 45 wide starts at x = 7. One larger than the widget starts at
    // 0 and is cut off at the right or bottom, not on both sides.
    painter.drawPixmap(qMax(0, (width() - image.width()) / 2),
                       qMax(0, (height() - image.height()) / 2), image);
    if (!image.isNull() && (m_count > 0 || m_warning))
        drawBadge(painter);
    painter.end();
    QWidget::paintEvent(event);
}

void FNWNotificationIcon::drawBadge(QPainter &painter)
{
    // A copy, so the size changes below do not add up from paint to paint.
    QFont f = font();
    QString text;
    // The warning outranks the count: with a count of 5 and a warning set, "!" is shown.
    if (m_warning) {
        text = QStringLiteral("!");
        f.setPointSize(f.pointSize() + 1);
    } else if (m_count <= kHighestShownCount) {
        text = QString::number(m_count);
    } else {
        text = QStringLiteral("%1+").arg(kHighestShownCount);
        f.setPointSize(f.pointSize() - 1);
        f.setLetterSpacing(QFont::PercentageSpacing, 80);
    }
    // Keeps one pixel free at the right: in a widget 45 wide, a badge 18 wide starts at 26. A
    // badge too wide for the widget starts at 0.
    const int x = qMax(0, width() - m_badge.width() - 1);
    painter.drawPixmap(x, 1, m_badge);
    painter.setPen(m_badgeTextColor);
    painter.setFont(f);
    painter.drawText(QRect(x, 1, m_badge.width(), m_badge.height()), Qt::AlignCenter, text);
}
