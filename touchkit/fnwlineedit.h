/*
 * Declares an image widget with a form-built line edit on top. Text, validator and modified flag
 * live in that inner edit and the margins in its layout, so the class adds no state beyond the
 * form pointer. The Q_PROPERTY entries open the same accessors to Qt's property system.
 */
#ifndef FNWLINEEDIT_H
#define FNWLINEEDIT_H

#include "fnwpixmap.h"

#include <memory>

class QValidator;

namespace Ui {
class FNWLineEdit;
}

// An editable field on an image: a frameless, transparent line edit laid over
// the background inside adjustable margins.
class QD_FENWAWIDGETS_EXPORT FNWLineEdit : public FNWPixmap
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(bool modified READ isModified WRITE setModified)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(int layoutLeft READ layoutLeft WRITE setLayoutLeft)
    Q_PROPERTY(int layoutTop READ layoutTop WRITE setLayoutTop)
    Q_PROPERTY(int layoutRight READ layoutRight WRITE setLayoutRight)
    Q_PROPERTY(int layoutBottom READ layoutBottom WRITE setLayoutBottom)

public:
    explicit FNWLineEdit(QWidget *parent = nullptr);
    ~FNWLineEdit() override;

    QString text() const;
    void setText(const QString &text);
    QString placeholderText() const;
    void setPlaceholderText(const QString &text);
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);
    // Becomes true when the user edits the text, and false again on setText().
    bool isModified() const;
    void setModified(bool modified);
    int maxLength() const;
    void setMaxLength(int length);
    const QValidator *validator() const;
    // Limits what the user can type; text set from code through setText() is not rejected by it.
    void setValidator(const QValidator *validator);

    int layoutLeft() const;
    void setLayoutLeft(int margin);
    int layoutTop() const;
    void setLayoutTop(int margin);
    int layoutRight() const;
    void setLayoutRight(int margin);
    int layoutBottom() const;
    void setLayoutBottom(int margin);

private:
    // Owns the form's struct of pointers, not the widgets they point to; those are deleted through
    // the Qt parent chain.
    std::unique_ptr<Ui::FNWLineEdit> m_ui;
};

#endif // FNWLINEEDIT_H
