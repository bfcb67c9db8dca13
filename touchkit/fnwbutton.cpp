/*
 * Paints a button in layers, picking the image anew at each paint from the enabled and checked
 * state. paintEvent() asks isOn() once and uses that answer for image, icon and text colour, so
 * the layers agree. The image setters store a pixmap and repaint; the background also sets the
 * widget's size, which sizeHint() hands to the layout.
 */
#include "fnwbutton.h"

#include "ui_fnwbutton.h"

#include <QPainter>

FNWButton::FNWButton(QWidget *parent)
    : QAbstractButton(parent)
    , m_ui(new Ui::FNWButton)
{
    m_ui->setupUi(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

FNWButton::~FNWButton() = default;

QSize FNWButton::sizeHint() const
{
    return size();
}

void FNWButton::setBackground(const QPixmap &pixmap)
{
    m_background = pixmap;
    // The minimum has to change first, since resize() cannot go below it: with 233 by 50 still in
    // force, an image of 100 by 50 would not shrink the button.
    setMinimumSize(pixmap.size());
    resize(pixmap.size());
    repaint();
}

void FNWButton::setBackgroundOff(const QPixmap &pixmap)
{
    m_backgroundOff = pixmap;
    repaint();
}

void FNWButton::setBackgroundDisabled(const QPixmap &pixmap)
{
    m_backgroundDisabled = pixmap;
    repaint();
}

void FNWButton::setHideWhenDisabled(bool hide)
{
    m_hideWhenDisabled = hide;
    repaint();
}

bool FNWButton::isOn() const
{
    return isEnabled() && (!isCheckable() || isChecked());
}

// Only a checkable button shows its disabled image; a null choice falls back to background.
const QPixmap &FNWButton::offImage() const
{
    const QPixmap &chosen = (isCheckable() && !isEnabled() && !m_backgroundDisabled.isNull())
                                ? m_backgroundDisabled
                                : m_backgroundOff;
    return chosen.isNull() ? m_background : chosen;
}

void FNWButton::paintEvent(QPaintEvent *event)
{
    const bool on = isOn();
    QPainter painter(this);
    if (on)
        painter.drawPixmap(rect(), m_background);
    else if (!m_hideWhenDisabled)
        painter.drawPixmap(rect(), offImage());
    if (!icon().isNull())
        drawIcon(painter, on);
    if (!text().isEmpty()) {
        painter.setPen(palette().color(on ? QPalette::Active : QPalette::Disabled,
                                       QPalette::ButtonText));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
    painter.end();
    QWidget::paintEvent(event);
}

void FNWButton::drawIcon(QPainter &painter, bool on)
{
    // Disabled and Off also serve an enabled but unchecked button. Only an enabled button that is
    // checked or not checkable gets Normal and On; in the other cases the flags may leave the icon
    // out.
    QIcon::Mode mode = QIcon::Disabled;
    QIcon::State state = QIcon::Off;
    if (!isCheckable() || isChecked()) {
        if (on) {
            mode = QIcon::Normal;
            state = QIcon::On;
        } else if (m_hideWhenDisabled) {
            return;
        }
    } else if (m_hideWhenDisabled || m_hideUncheckedIcon) {
        return;
    }
    icon().paint(&painter, rect(), Qt::AlignCenter, mode, state);
}
