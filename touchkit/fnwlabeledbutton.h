/*
 * Declares a composite widget whose properties are served by children from a form, so the class
 * itself stores only the form pointer. The form type is forward declared, which keeps the
 * generated header out of the code that includes this one.
 */
#ifndef FNWLABELEDBUTTON_H
#define FNWLABELEDBUTTON_H

#include "qdfenwawidgets_export.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <memory>

class FNWButton;

namespace Ui {
class FNWLabeledButton;
}

// A title line stacked over an image button; re-emits the button's click.
class QD_FENWAWIDGETS_EXPORT FNWLabeledButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap background READ getBackground WRITE setBackground)
    Q_PROPERTY(QPixmap backgroundOff READ getBackgroundOff WRITE setBackgroundOff)
    Q_PROPERTY(QString title READ getTitle WRITE setTitle)
    Q_PROPERTY(bool titleHidden READ getTitleIsHidden WRITE setTitleHidden)
    Q_PROPERTY(QIcon icon READ getIcon WRITE setIcon)

public:
    explicit FNWLabeledButton(QWidget *parent = nullptr);
    // Defined in the .cpp, because the unique_ptr can delete the form only where its type is
    // complete.
    ~FNWLabeledButton() override;

    QPixmap getBackground() const;
    void setBackground(const QPixmap &pixmap);
    QPixmap getBackgroundOff() const;
    void setBackgroundOff(const QPixmap &pixmap);
    QString getTitle() const;
    void setTitle(const QString &title);
    bool getTitleIsHidden() const;
    void setTitleHidden(bool hidden);
    QIcon getIcon() const;
    void setIcon(const QIcon &icon);
    // Hands out the live child, which stays owned by the widget tree; deleting it would leave the
    // accessors above with a dangling pointer.
    FNWButton *getBackgroundWidget() const;

Q_SIGNALS:
    void clicked();

private:
    std::unique_ptr<Ui::FNWLabeledButton> m_ui;
};

#endif // FNWLABELEDBUTTON_H
