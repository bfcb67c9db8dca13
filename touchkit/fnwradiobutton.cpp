/*
 * Paints a checkable button from two images: a background that also fixes the widget's size, and a
 * second image laid over its centre while the button is checked. The constructor fetches both
 * through FNWPixmapCache, and either can be replaced later.
 */
#include "fnwradiobutton.h"

#include "fnwpixmapcache.h"

#include <QPainter>

namespace {
const char kBackgroundImage[] = ":/fnw/graphics/main/buttons/radio_btn_bg.png";
const char kCheckedImage[] = ":/fnw/graphics/main/buttons/radio_btn_selected.png";
} // namespace

FNWRadioButton::FNWRadioButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setChecked(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QPixmap pixmap;
    FNWPixmapCache::load(pixmap, QString::fromLatin1(kBackgroundImage));
    setBackground(pixmap);
    FNWPixmapCache::load(pixmap, QString::fromLatin1(kCheckedImage));
    setCheckedIcon(pixmap);
}

FNWRadioButton::~FNWRadioButton() = default;

QSize FNWRadioButton::sizeHint() const
{
    return size();
}

void FNWRadioButton::setBackground(const QPixmap &pixmap)
{
    m_background = pixmap;
    setFixedSize(pixmap.size());
    resize(pixmap.size());
    repaint();
}

void FNWRadioButton::setCheckedIcon(const QPixmap &pixmap)
{
    m_checkedIcon = pixmap;
    repaint();
}

void FNWRadioButton::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
    if (isChecked()) {
        // Half the spare room on each side centres the icon: 20 pixels of width and a 10 pixel
        // icon give x = 5. An icon larger than the widget starts at 0 instead of a negative
        // offset.
        painter.drawPixmap(qMax(0, (width() - m_checkedIcon.width()) / 2),
                           qMax(0, (height() - m_checkedIcon.height()) / 2), m_checkedIcon);
    }
    painter.end();
    QWidget::paintEvent(event);
}
