/*
 * Declares a page for one secret line with a button that switches between masked and readable
 * text. The entry lives only while the page is shown, so callers read text() in response to the
 * select event.
 */
#ifndef FNWPASSWORDDIALOG_H
#define FNWPASSWORDDIALOG_H

#include "fnwkeyboardinputhandler.h"
#include "fnwpagebackground.h"
#include "qdfenwawidgets_export.h"

#include <QPointer>

#include <memory>

class FNWVirtualKeyboard;

namespace Ui {
class FNWPasswordDialog;
}

// Shared page for entering a secret line, hidden behind echo characters unless shown.
class QD_FENWAWIDGETS_EXPORT FNWPasswordDialog : public FNWPageBackground
{
    Q_OBJECT

public:
    explicit FNWPasswordDialog(FNWVirtualKeyboard *keyboard, QWidget *parent = nullptr);
    ~FNWPasswordDialog() override;

    void setTitle(const QString &title);
    void setText(const QString &text);
    QString text() const;
    void setAutoSelect(bool autoSelect) { m_autoSelect = autoSelect; }
    void setActiveInputHandler(FNWKeyboardInputHandler *handler) { m_handler = handler; }

public Q_SLOTS:
    // Updates button and echo mode together; pass false for setFocus when the page is not on
    // screen.
    void slotHidePassword(bool hide, bool setFocus = true);

Q_SIGNALS:
    void sigShown();
    void sigSelect();
    void sigCancel();

protected:
    void showEvent(QShowEvent *event) override;
    // Wipes the text and restores masking, except when the window system caused the hide.
    void hideEvent(QHideEvent *event) override;

private Q_SLOTS:
    void slotInputHandlerSelect();
    void slotInputHandlerCancel();
    void setFocusToLineedit();

private:
    std::unique_ptr<Ui::FNWPasswordDialog> m_ui;
    // Not owned; null after the handler's destruction, which the forwarding slots check.
    QPointer<FNWKeyboardInputHandler> m_handler;
    bool m_autoSelect = true;
};

#endif // FNWPASSWORDDIALOG_H
