/*
 * Builds the widget from its generated form and passes accessor calls on to two children: pixmaps
 * and icon go to the button, title text and visibility to the title widget. Nothing is cached
 * here, so the children hold the state.
 */
#include "fnwlabeledbutton.h"

#include "ui_fnwlabeledbutton.h"

FNWLabeledButton::FNWLabeledButton(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::FNWLabeledButton)
{
    m_ui->setupUi(this);
    // Signal connected straight to signal, with no slot in between.
    connect(m_ui->btn, &FNWButton::clicked, this, &FNWLabeledButton::clicked);
}

FNWLabeledButton::~FNWLabeledButton() = default;

QPixmap FNWLabeledButton::getBackground() const { return m_ui->btn->getBackground(); }
void FNWLabeledButton::setBackground(const QPixmap &pixmap) { m_ui->btn->setBackground(pixmap); }
QPixmap FNWLabeledButton::getBackgroundOff() const { return m_ui->btn->getBackgroundOff(); }
void FNWLabeledButton::setBackgroundOff(const QPixmap &pixmap) { m_ui->btn->setBackgroundOff(pixmap); }
QString FNWLabeledButton::getTitle() const { return m_ui->title->getTitle(); }
void FNWLabeledButton::setTitle(const QString &title) { m_ui->title->setTitle(title); }
// isHidden() reports only an explicit hide, so a title inside a page that is not yet shown does
// not read as hidden.
bool FNWLabeledButton::getTitleIsHidden() const { return m_ui->title->isHidden(); }
void FNWLabeledButton::setTitleHidden(bool hidden) { m_ui->title->setVisible(!hidden); }
QIcon FNWLabeledButton::getIcon() const { return m_ui->btn->icon(); }
void FNWLabeledButton::setIcon(const QIcon &icon) { m_ui->btn->setIcon(icon); }
FNWButton *FNWLabeledButton::getBackgroundWidget() const { return m_ui->btn; }
