/*
 * Shows a page with up to four buttons and turns a press into one signal of the overlay. Each
 * button is connected to a private slot that hides the overlay and then emits the matching public
 * signal. Captions and their fonts belong to separate labels, and the popup colour to an inner
 * panel, so the accessors work on those children and keep no copies.
 */
#include "fnwmenuoverlay.h"

#include "fnwstyle.h"
#include "ui_fnwmenuoverlay.h"

FNWMenuOverlay::FNWMenuOverlay(QWidget *parent)
    : FNWPageBackground(parent)
    , m_ui(new Ui::FNWMenuOverlay)
{
    FNWStyle style;
    QPalette pal = palette();
    // Changes the local palette copy; it reaches the widget through setPalette() below. This is
    // done before setupUi(), so the form's children are created under a parent that already has
    // the black button colour.
    style.setButtonColor(pal, FNWStyle::Black);
    setPalette(pal);
    m_ui->setupUi(this);
    // The buttons go through the _hide slots rather than straight to the public signals, as a
    // direct connection would leave the overlay on screen.
    connect(m_ui->button1, &FNWButton::clicked, this, &FNWMenuOverlay::button1_clicked_hide);
    connect(m_ui->button2, &FNWButton::clicked, this, &FNWMenuOverlay::button2_clicked_hide);
    connect(m_ui->button3, &FNWButton::clicked, this, &FNWMenuOverlay::button3_clicked_hide);
    connect(m_ui->button4, &FNWButton::clicked, this, &FNWMenuOverlay::button4_clicked_hide);
    // The fourth button is optional. An explicit hide() outlasts showing the overlay, so it stays
    // away until showButton4(true).
    m_ui->button4->hide();
}

FNWMenuOverlay::~FNWMenuOverlay() = default;

QString FNWMenuOverlay::getText1() const { return m_ui->lblButton1->text(); }
QString FNWMenuOverlay::getText2() const { return m_ui->lblButton2->text(); }
QString FNWMenuOverlay::getText3() const { return m_ui->lblButton3->text(); }
QString FNWMenuOverlay::getText4() const { return m_ui->lblButton4->text(); }
void FNWMenuOverlay::setText1(const QString &text) { m_ui->lblButton1->setText(text); }
void FNWMenuOverlay::setText2(const QString &text) { m_ui->lblButton2->setText(text); }
void FNWMenuOverlay::setText3(const QString &text) { m_ui->lblButton3->setText(text); }
void FNWMenuOverlay::setText4(const QString &text) { m_ui->lblButton4->setText(text); }
void FNWMenuOverlay::setFont1(const QFont &font) { m_ui->lblButton1->setFont(font); }
void FNWMenuOverlay::setFont2(const QFont &font) { m_ui->lblButton2->setFont(font); }
void FNWMenuOverlay::setFont3(const QFont &font) { m_ui->lblButton3->setFont(font); }
void FNWMenuOverlay::setFont4(const QFont &font) { m_ui->lblButton4->setFont(font); }
QColor FNWMenuOverlay::getPopupColor() const { return m_ui->pageCutout->getBackgroundColor(); }

void FNWMenuOverlay::setPopupColor(const QColor &color)
{
    // Colours the inner panel only; the background colour inherited from FNWPageBackground is a
    // separate value and stays as it is.
    m_ui->pageCutout->setBackgroundColor(color);
    repaint();
}

void FNWMenuOverlay::showButton4(bool show) { m_ui->button4->setVisible(show); }

// Hidden first, so a receiver may show the overlay again.
void FNWMenuOverlay::button1_clicked_hide()
{
    hide();
    // Directly connected receivers run inside this emit, when the overlay already reports itself
    // as hidden.
    Q_EMIT button1_clicked();
}

void FNWMenuOverlay::button2_clicked_hide()
{
    hide();
    Q_EMIT button2_clicked();
}

void FNWMenuOverlay::button3_clicked_hide()
{
    hide();
    Q_EMIT button3_clicked();
}

void FNWMenuOverlay::button4_clicked_hide()
{
    hide();
    Q_EMIT button4_clicked();
}
