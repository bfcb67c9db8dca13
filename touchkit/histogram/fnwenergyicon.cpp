/*
 * Paints the pictogram of one energy type centred on a background. updateUI loads the background
 * and the images of all types for the chosen size together and fixes the widget to the
 * background's size. A change of type therefore only repaints, while a change of size reloads the
 * set.
 */
#include "fnwenergyicon.h"

#include "fnwpixmapcache.h"

#include <QPainter>

namespace {
const char kIconPath[] = ":/fnw/graphics/gwe/icons/%1.png";
// Entry 0 is the background, and entry i + 1 belongs to the type with value i, so both lists must
// follow the order of Type: Water is 2 and uses entry 3.
const char *const kSmallNames[] = {"icon_bg_16x16", "icon_el_12x16", "icon_fi_12x16",
                                   "icon_wa_12x16", "icon_ci_12x16", "icon_sp_12x16"};
const char *const kBigNames[] = {"icon_bg_25x25", "icon_el_15x20", "icon_fi_15x20",
                                 "icon_wa_15x20", "icon_ci_15x20", "icon_sp_15x20"};

QString iconPath(const char *name)
{
    return QString::fromLatin1(kIconPath).arg(QLatin1String(name));
}
} // namespace

FNWEnergyIcon::FNWEnergyIcon(QWidget *parent)
    : QWidget(parent)
{
    updateUI();
}

FNWEnergyIcon::~FNWEnergyIcon() = default;

void FNWEnergyIcon::setEnergyType(Type type)
{
    m_energyType = type;
    repaint();
}

FNWEnergyIcon::Type FNWEnergyIcon::getEnergyType() const
{
    return m_energyType;
}

void FNWEnergyIcon::setUseBigIcon(bool big)
{
    m_useBigIcon = big;
    updateUI();
}

bool FNWEnergyIcon::getUseBigIcon() const
{
    return m_useBigIcon;
}

void FNWEnergyIcon::updateUI()
{
    const char *const *names = m_useBigIcon ? kBigNames : kSmallNames;
    m_background = getIconFromCache(iconPath(names[0]));
    for (int i = 0; i < kTypeCount; ++i)
        m_icons[i] = getIconFromCache(iconPath(names[i + 1]));
    resize(m_background.size());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Equal minimum and maximum pin the widget to the background, also after switching between
    // small and big.
    setMinimumSize(m_background.size());
    setMaximumSize(m_background.size());
    repaint();
}

QPixmap FNWEnergyIcon::getIconFromCache(QString path)
{
    QPixmap pixmap;
    FNWPixmapCache::load(pixmap, path);
    return pixmap;
}

QSize FNWEnergyIcon::sizeHint() const
{
    return size();
}

void FNWEnergyIcon::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the event is passed to the base class.
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_background);
        const int type = int(m_energyType);
        // A value outside the enum leaves the bare background and keeps the array index in range.
        if (type >= 0 && type < kTypeCount) {
            const QPixmap &icon = m_icons[type];
            // A 12 pixel icon in a 16 pixel widget starts at x = 2; a larger icon starts at 0.
            painter.drawPixmap(qMax(0, (width() - icon.width()) / 2),
                               qMax(0, (height() - icon.height()) / 2), icon);
        }
    }
    QWidget::paintEvent(event);
}
