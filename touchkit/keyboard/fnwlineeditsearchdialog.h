/*
 * Declares a page that combines a search field, an on-screen keyboard and a search button whose
 * label can show a number. The caller presets title, text and count, and gets events back through
 * signals or through one registered input handler.
 */
#ifndef FNWLINEEDITSEARCHDIALOG_H
#define FNWLINEEDITSEARCHDIALOG_H

#include "fnwkeyboardinputhandler.h"
#include "fnwpagebackground.h"
#include "qdfenwawidgets_export.h"

#include <QPointer>

#include <memory>

class FNWVirtualKeyboard;

namespace Ui {
class FNWLineEditSearchDialog;
}

// Shared page for typing a search text; every edit is reported so the caller can search as the user types.
class QD_FENWAWIDGETS_EXPORT FNWLineEditSearchDialog : public FNWPageBackground
{
    Q_OBJECT

public:
    explicit FNWLineEditSearchDialog(FNWVirtualKeyboard *keyboard, QWidget *parent = nullptr);
    ~FNWLineEditSearchDialog() override;

    void setTitle(const QString &title);
    void setText(const QString &text);
    QString text() const;
    // Pass a negative count to leave the button without a number.
    void setSearchCount(int count);
    void setAutoSelect(bool autoSelect) { m_autoSelect = autoSelect; }
    void setActiveInputHandler(FNWKeyboardInputHandler *handler) { m_handler = handler; }

Q_SIGNALS:
    void sigShown();
    void sigSelect();
    void sigCancel();
    void sigSearch();
    void sigTextEdited(QString text);

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void slotInputHandlerSelect();
    void slotInputHandlerCancel();
    void slotInputHandlerSearch();
    void slotInputHandlerTextEdited(const QString &text);

private:
    std::unique_ptr<Ui::FNWLineEditSearchDialog> m_ui;
    // Not owned; it becomes null when the handler is destroyed, and the forwarding slots then do
    // nothing.
    QPointer<FNWKeyboardInputHandler> m_handler;
    // Read on each show, so a change made while the page is visible counts from the next show.
    bool m_autoSelect = true;
};

#endif // FNWLINEEDITSEARCHDIALOG_H
