/*
 * Passes the text properties on to an inner line edit and the margin properties to the form's
 * layout. A margin getter reads one side of the layout's contents margins; a setter goes through
 * setSide, which reads all four, changes one and writes them back.
 */
#include "fnwlineedit.h"

#include "fnwlayoutmargins_p.h"
#include "ui_fnwlineedit.h"

using namespace FNWLayoutMargins;

FNWLineEdit::FNWLineEdit(QWidget *parent)
    : FNWPixmap(parent)
    , m_ui(new Ui::FNWLineEdit)
{
    // Creates the children that the accessors below dereference, so it has to come first.
    m_ui->setupUi(this);
}

FNWLineEdit::~FNWLineEdit() = default;

QString FNWLineEdit::text() const { return m_ui->lineEdit->text(); }
// QLineEdit::setText also resets the modified flag, so a setModified(true) meant to last must come
// after it.
void FNWLineEdit::setText(const QString &text) { m_ui->lineEdit->setText(text); }
QString FNWLineEdit::placeholderText() const { return m_ui->lineEdit->placeholderText(); }
void FNWLineEdit::setPlaceholderText(const QString &text) { m_ui->lineEdit->setPlaceholderText(text); }
bool FNWLineEdit::isReadOnly() const { return m_ui->lineEdit->isReadOnly(); }
void FNWLineEdit::setReadOnly(bool readOnly) { m_ui->lineEdit->setReadOnly(readOnly); }
bool FNWLineEdit::isModified() const { return m_ui->lineEdit->isModified(); }
void FNWLineEdit::setModified(bool modified) { m_ui->lineEdit->setModified(modified); }
int FNWLineEdit::maxLength() const { return m_ui->lineEdit->maxLength(); }
void FNWLineEdit::setMaxLength(int length) { m_ui->lineEdit->setMaxLength(length); }
const QValidator *FNWLineEdit::validator() const { return m_ui->lineEdit->validator(); }
// The line edit does not take ownership of the validator; the caller keeps it alive.
void FNWLineEdit::setValidator(const QValidator *validator) { m_ui->lineEdit->setValidator(validator); }

int FNWLineEdit::layoutLeft() const { return m_ui->layout->contentsMargins().left(); }
// With margins 4, 2, 4, 2 (left, top, right, bottom), setLayoutLeft(10) gives 10, 2, 4, 2.
void FNWLineEdit::setLayoutLeft(int margin) { setSide(m_ui->layout, Left, margin); }
int FNWLineEdit::layoutTop() const { return m_ui->layout->contentsMargins().top(); }
void FNWLineEdit::setLayoutTop(int margin) { setSide(m_ui->layout, Top, margin); }
int FNWLineEdit::layoutRight() const { return m_ui->layout->contentsMargins().right(); }
void FNWLineEdit::setLayoutRight(int margin) { setSide(m_ui->layout, Right, margin); }
int FNWLineEdit::layoutBottom() const { return m_ui->layout->contentsMargins().bottom(); }
void FNWLineEdit::setLayoutBottom(int margin) { setSide(m_ui->layout, Bottom, margin); }
