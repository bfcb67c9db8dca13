/*
 * Shows one power as text and, when the arrow band is visible, as a moving wave whose direction
 * follows the sign and whose speed follows the size relative to the maximum. setValue() does all
 * of this from the stored state, so setValid() and showEvent() simply call it again with the last
 * value.
 */
#include "fnwcurrentstatusdetailsitem.h"

#include "fnwutils.h"
#include "ui_fnwcurrentstatusdetailsitem.h"

FNWCurrentStatusDetailsItem::FNWCurrentStatusDetailsItem(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::FNWCurrentStatusDetailsItem)
{
    m_ui->setupUi(this);
    // The band stays hidden until setShowArrows(true).
    m_ui->arrows->hide();
    m_ui->arrows->setSize(FNWAnimatedArrows::Small);
    setValue(0.0);
}

FNWCurrentStatusDetailsItem::~FNWCurrentStatusDetailsItem() = default;

void FNWCurrentStatusDetailsItem::setValue(double watt)
{
    // Stored before the validity check, so a value that arrives while invalid is shown once
    // setValid(true) is called.
    m_value = watt;
    FNWAnimatedArrows *arrows = m_ui->arrows;
    if (!m_valid) {
        m_ui->label->setText(QStringLiteral("?"));
        arrows->setSpeed(FNWAnimatedArrows::Stopped);
        return;
    }
    m_ui->label->setText(FNWUtils::wattToStringAutoScale(watt));
    // A child of a hidden window isn't visible either, so the wave isn't started off screen;
    // showEvent() catches up later.
    if (!arrows->isVisible())
        return;
    // Zero counts as not positive and takes the other direction.
    arrows->setDirection(watt > 0 ? m_positiveDirection : m_otherDirection);
    const auto speed = FNWAnimatedArrows::Speed(FNWUtils::calculateSpeed(m_maxValue, watt));
    arrows->setSpeed(speed);
    // setSpeed() doesn't start a resting wave, so that is done here. A running one is left alone,
    // as start() would turn a backward pass to forward halfway.
    if (speed != FNWAnimatedArrows::Stopped && !arrows->getRunning())
        arrows->start();
}

void FNWCurrentStatusDetailsItem::setMaxValue(double watt)
{
    m_maxValue = watt;
    // Adjusts the pace or stops the wave, but doesn't start a resting one; setValue() does that.
    m_ui->arrows->setSpeed(FNWAnimatedArrows::Speed(FNWUtils::calculateSpeed(m_maxValue, m_value)));
}

void FNWCurrentStatusDetailsItem::setValid(bool valid)
{
    m_valid = valid;
    setValue(m_value);
}

void FNWCurrentStatusDetailsItem::setShowArrows(bool show)
{
    m_ui->arrows->setVisible(show);
}

bool FNWCurrentStatusDetailsItem::getShowArrows() const
{
    return m_ui->arrows->isVisible();
}

void FNWCurrentStatusDetailsItem::setPositiveValueDirection(FNWAnimatedArrows::Direction direction)
{
    // Takes effect at the next setValue(); with Left as the positive direction, -50 W then points
    // right.
    m_positiveDirection = direction;
    m_otherDirection = direction == FNWAnimatedArrows::Right ? FNWAnimatedArrows::Left
                                                             : FNWAnimatedArrows::Right;
}

FNWAnimatedArrows *FNWCurrentStatusDetailsItem::getArrowsInterface() const
{
    return m_ui->arrows;
}

void FNWCurrentStatusDetailsItem::setIcon(const QPixmap &pixmap)
{
    m_ui->fnwPixmapFront->setPixmap(pixmap);
}

QPixmap FNWCurrentStatusDetailsItem::getIcon() const
{
    return m_ui->fnwPixmapFront->getPixmap();
}

void FNWCurrentStatusDetailsItem::setIconPowerSource(const QPixmap &pixmap)
{
    m_ui->fnwPixmapBack->setPixmap(pixmap);
}

QPixmap FNWCurrentStatusDetailsItem::getIconPowerSource() const
{
    return m_ui->fnwPixmapBack->getPixmap();
}

void FNWCurrentStatusDetailsItem::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setValue(m_value); // arrows that have just become visible start
}
