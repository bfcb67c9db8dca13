/*
 * Passes text and layout settings straight to the label inside the form, which is the only place
 * they are kept, so getters and setters cannot drift apart.
 */
#include "fnwlabel.h"

#include "ui_fnwlabel.h"

FNWLabel::FNWLabel(QWidget *parent)
    : FNWPixmap(parent)
    , m_ui(new Ui::FNWLabel)
{
    m_ui->setupUi(this);
    // Has to follow setupUi(), which creates the label. The shadow is on from the start until
    // setShadow(false) is called.
    m_ui->label->setShadow(true);
}

FNWLabel::~FNWLabel() = default;

// The hint comes from the inner label and replaces that of the base class.
QSize FNWLabel::sizeHint() const { return m_ui->label->sizeHint(); }
QString FNWLabel::getText() const { return m_ui->label->text(); }
void FNWLabel::setText(const QString &text) { m_ui->label->setText(text); }
Qt::Alignment FNWLabel::getAlignment() const { return m_ui->label->alignment(); }
void FNWLabel::setAlignment(Qt::Alignment alignment) { m_ui->label->setAlignment(alignment); }
int FNWLabel::getIndent() const { return m_ui->label->indent(); }
void FNWLabel::setIndent(int indent) { m_ui->label->setIndent(indent); }
int FNWLabel::getMargin() const { return m_ui->label->margin(); }
void FNWLabel::setMargin(int margin) { m_ui->label->setMargin(margin); }
Qt::TextFormat FNWLabel::getTextFormat() const { return m_ui->label->textFormat(); }
void FNWLabel::setTextFormat(Qt::TextFormat format) { m_ui->label->setTextFormat(format); }
bool FNWLabel::getShadow() const { return m_ui->label->getShadow(); }
void FNWLabel::setShadow(bool shadow) { m_ui->label->setShadow(shadow); }
