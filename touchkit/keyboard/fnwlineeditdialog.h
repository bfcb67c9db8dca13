/*
 * Declares a page that joins a one-line text field with an on-screen keyboard handed in by the
 * caller. A caller can listen to the page's signals, register an input handler, or do both. The
 * inline setters only store their value for later use.
 */
#ifndef FNWLINEEDITDIALOG_H
#define FNWLINEEDITDIALOG_H

#include "fnwkeyboardinputhandler.h"
#include "fnwpagebackground.h"
#include "qdfenwawidgets_export.h"

#include <QPointer>

#include <memory>

class FNWVirtualKeyboard;
class QGridLayout;

namespace Ui {
class FNWLineEditDialog;
}

// Shared page for entering one line of text with the on-screen keyboard.
class QD_FENWAWIDGETS_EXPORT FNWLineEditDialog : public FNWPageBackground
{
    Q_OBJECT

public:
    explicit FNWLineEditDialog(FNWVirtualKeyboard *keyboard, QWidget *parent = nullptr);
    // Must be defined where the Ui class is complete, because unique_ptr cannot delete a type that
    // is only declared.
    ~FNWLineEditDialog() override;

    void setTitle(const QString &title);
    void setText(const QString &text);
    QString text() const;
    void setStringLengthLimit(int limit);
    int getStringLengthLimit() const;
    void setAutoSelect(bool autoSelect) { m_autoSelect = autoSelect; }
    void setActiveInputHandler(FNWKeyboardInputHandler *handler) { m_handler = handler; }
    void setAsciiKeyboard(FNWVirtualKeyboard *keyboard);
    void setAsciiInputMode(bool ascii);

Q_SIGNALS:
    void sigShown();
    void sigSelect();
    void sigCancel();

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void slotInputHandlerSelect();
    void slotInputHandlerCancel();

private:
    std::unique_ptr<Ui::FNWLineEditDialog> m_ui;
    // Turns null by itself when the handler is destroyed; the page does not own it.
    QPointer<FNWKeyboardInputHandler> m_handler;
    QGridLayout *m_keyboardGrid = nullptr;
    FNWVirtualKeyboard *m_keyboard = nullptr;
    FNWVirtualKeyboard *m_asciiKeyboard = nullptr;
    bool m_autoSelect = true;
};

#endif // FNWLINEEDITDIALOG_H
