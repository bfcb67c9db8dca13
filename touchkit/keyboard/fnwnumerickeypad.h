/*
 * Declares a number page that several callers can use in turn, each with its own title, validator,
 * length limit and masking. A caller sets these up, shows the page and reads value() after the
 * select event.
 */
#ifndef FNWNUMERICKEYPAD_H
#define FNWNUMERICKEYPAD_H

#include "fnwkeyboardinputhandler.h"
#include "fnwpagebackground.h"
#include "qdfenwawidgets_export.h"

#include <QPointer>

#include <memory>

class FNWVirtualKeyboard;
class QValidator;

namespace Ui {
class FNWNumericKeypad;
}

// Shared page for entering a number, in clear or masked, with the numeric pad.
class QD_FENWAWIDGETS_EXPORT FNWNumericKeypad : public FNWPageBackground
{
    Q_OBJECT

public:
    explicit FNWNumericKeypad(FNWVirtualKeyboard *keyboard, QWidget *parent = nullptr);
    ~FNWNumericKeypad() override;

    void setTitle(const QString &title);
    void setValue(const QString &value);
    QString value() const;
    void setValidator(QValidator *validator);
    void setMaxLength(int length);
    void setPasswordEntry(bool password);
    void setAutoSelectInput(bool autoSelect) { m_autoSelect = autoSelect; }
    void setActiveInputHandler(FNWKeyboardInputHandler *handler) { m_handler = handler; }
    // Call this before configuring the page for a new use, since it also removes the handler and
    // the validator.
    void reset();

Q_SIGNALS:
    void sigShown();
    void sigSelect();
    void sigCancel();

protected:
    void showEvent(QShowEvent *event) override;
    // Clears a masked value when the application hides the page; a value in clear stays.
    void hideEvent(QHideEvent *event) override;

private Q_SLOTS:
    void slotInputHandlerSelect();
    void slotInputHandlerCancel();

private:
    std::unique_ptr<Ui::FNWNumericKeypad> m_ui;
    QPointer<FNWKeyboardInputHandler> m_handler;
    // When true, each show selects the old value, so the first key typed replaces it.
    bool m_autoSelect = true;
};

#endif // FNWNUMERICKEYPAD_H
