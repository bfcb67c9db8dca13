/*
 * Declares a page that holds a text area, an on-screen keyboard and scroll buttons. Results leave
 * it as signals or through one registered input handler, and the caller fetches the content with
 * text().
 */
#ifndef FNWMULTILINEDIALOG_H
#define FNWMULTILINEDIALOG_H

#include "fnwkeyboardinputhandler.h"
#include "fnwpagebackground.h"
#include "qdfenwawidgets_export.h"

#include <QPointer>

#include <memory>

class FNWVirtualKeyboard;

namespace Ui {
class FNWMultiLineDialog;
}

// Shared page for entering text of several lines; Enter starts a new line instead of confirming.
class QD_FENWAWIDGETS_EXPORT FNWMultiLineDialog : public FNWPageBackground
{
    Q_OBJECT

public:
    explicit FNWMultiLineDialog(FNWVirtualKeyboard *keyboard, QWidget *parent = nullptr);
    // Defined in the source file, where the Ui class is complete and unique_ptr can delete it.
    ~FNWMultiLineDialog() override;

    void setTitle(const QString &title);
    void setText(const QString &text);
    QString text() const;
    void setActiveInputHandler(FNWKeyboardInputHandler *handler) { m_handler = handler; }

Q_SIGNALS:
    void sigShown();
    void sigSelect();
    void sigCancel();

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void slotInputHandlerSelect();
    void slotInputHandlerCancel();
    // Also called directly after scrolling and on show, not just through the queued text and
    // cursor signals.
    void checkScrollAvialibility();
    void pageUp();
    void pageDown();

private:
    std::unique_ptr<Ui::FNWMultiLineDialog> m_ui;
    QPointer<FNWKeyboardInputHandler> m_handler;
};

#endif // FNWMULTILINEDIALOG_H
