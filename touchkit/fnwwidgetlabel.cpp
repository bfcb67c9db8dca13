/*
 * Builds the label from its generated form; the title is stored only in the form's lblTitle, which
 * both accessors use.
 */
#include "fnwwidgetlabel.h"

#include "ui_fnwwidgetlabel.h"

FNWWidgetLabel::FNWWidgetLabel(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::FNWWidgetLabel)
{
    m_ui->setupUi(this);
}

FNWWidgetLabel::~FNWWidgetLabel() = default;

QString FNWWidgetLabel::getTitle() const
{
    return m_ui->lblTitle->text();
}

void FNWWidgetLabel::setTitle(const QString &title)
{
    m_ui->lblTitle->setText(title);
}
