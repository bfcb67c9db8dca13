#ifndef MODALDIALOGANSWERER_H
#define MODALDIALOGANSWERER_H

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers modal dialogs that code under test opens with exec(): while the answerer
// lives, every modal widget that appears is handed to the action once. For message
// boxes it also keeps the titles and texts it saw.
class ModalDialogAnswerer : public QObject
{
    Q_OBJECT

public:
    using Action = std::function<void(QWidget *dialog)>;

    explicit ModalDialogAnswerer(Action action, QObject *parent = nullptr);

    // Presses the given button of every message box.
    static ModalDialogAnswerer *pressing(QMessageBox::StandardButton button,
                                         QObject *parent = nullptr);

    // Presses Escape on the dialog, as a user leaving a question would.
    static void pressEscape(QWidget *dialog);

    int answered() const { return m_answered; }
    QStringList titles() const { return m_titles; }
    QStringList texts() const { return m_texts; }

private Q_SLOTS:
    void poll();

private:
    Action m_action;
    QTimer m_timer;
    QPointer<QWidget> m_last;
    int m_answered = 0;
    QStringList m_titles;
    QStringList m_texts;
};

#endif // MODALDIALOGANSWERER_H
