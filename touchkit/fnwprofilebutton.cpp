#include "fnwprofilebutton.h"

#include "fnwstyle.h"
#include "ui_fnwprofilebutton.h"

FNWProfileButton::FNWProfileButton(QWidget *parent)
    : FNWButton(parent)
    , m_ui(new Ui::FNWProfileButton)
{
    m_ui->setupUi(this);
    FNWStyle style;
    QPalette pal = palette();
    style.setButtonColor(pal, FNWStyle::White80);
    setPalette(pal);
    // The mark follows the state here, not in paintEvent: showing or hiding a
    // child while painting would schedule further paints.
    connect(this, &FNWButton::toggled, this, &FNWProfileButton::updateCheckMark);
    updateCheckMark();
}

FNWProfileButton::~FNWProfileButton() = default;

QPixmap FNWProfileButton::getIcon() const { return m_ui->fnwPixmap->getPixmap(); }
void FNWProfileButton::setIcon(const QPixmap &icon) { m_ui->fnwPixmap->setPixmap(icon); }
QString FNWProfileButton::getTitle() const { return m_ui->lblTitle->getText(); }
void FNWProfileButton::setTitle(const QString &title) { m_ui->lblTitle->setText(title); }

void FNWProfileButton::setActivated(bool activated)
{
    m_activated = activated;
    updateCheckMark();
    update();
}

void FNWProfileButton::updateCheckMark()
{
    m_ui->iconChecker->setChecked(m_activated);
    m_ui->iconChecker->setVisible(m_activated || isChecked());
}

// The check mark is already up to date (updateCheckMark), so this only paints.
void FNWProfileButton::paintEvent(QPaintEvent *event)
{
    FNWButton::paintEvent(event);
}

void FNWProfileButton::changeEvent(QEvent *event)
{
    FNWButton::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    QPalette pal = m_ui->lblTitle->palette();
    pal.setCurrentColorGroup(isEnabled() ? QPalette::Active : QPalette::Disabled);
    m_ui->lblTitle->setPalette(pal);
}
