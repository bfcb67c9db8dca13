/*
 * Shows text in a form-built label on top of an image button. Text and alignment are read from and
 * written to the label, while the margins belong to the layout and are changed one side at a time
 * through setSide. Setting the background also limits how large the widget may grow.
 */
#include "fnwlineeditbutton.h"

#include "fnwlayoutmargins_p.h"
#include "ui_fnwlineeditbutton.h"

using namespace FNWLayoutMargins;

FNWLineEditButton::FNWLineEditButton(QWidget *parent)
    : FNWButton(parent)
    , m_ui(new Ui::FNWLineEditButton)
{
    m_ui->setupUi(this);
}

FNWLineEditButton::~FNWLineEditButton() = default;

void FNWLineEditButton::setBackground(const QPixmap &pixmap)
{
    FNWButton::setBackground(pixmap);
    // Runs after the base call, so the limit is the size the widget has once the base has dealt
    // with the pixmap. From then on a layout cannot stretch the button beyond it.
    setMaximumSize(size());
}

QString FNWLineEditButton::text() const { return m_ui->textLabel->text(); }
void FNWLineEditButton::setText(const QString &text) { m_ui->textLabel->setText(text); }
Qt::Alignment FNWLineEditButton::alignment() const { return m_ui->textLabel->alignment(); }
// Aligns the text within the label; the margins below place the label within the button.
void FNWLineEditButton::setAlignment(Qt::Alignment alignment) { m_ui->textLabel->setAlignment(alignment); }

int FNWLineEditButton::layoutLeft() const { return m_ui->layout->contentsMargins().left(); }
void FNWLineEditButton::setLayoutLeft(int margin) { setSide(m_ui->layout, Left, margin); }
int FNWLineEditButton::layoutTop() const { return m_ui->layout->contentsMargins().top(); }
void FNWLineEditButton::setLayoutTop(int margin) { setSide(m_ui->layout, Top, margin); }
int FNWLineEditButton::layoutRight() const { return m_ui->layout->contentsMargins().right(); }
void FNWLineEditButton::setLayoutRight(int margin) { setSide(m_ui->layout, Right, margin); }
int FNWLineEditButton::layoutBottom() const { return m_ui->layout->contentsMargins().bottom(); }
void FNWLineEditButton::setLayoutBottom(int margin) { setSide(m_ui->layout, Bottom, margin); }
