#ifndef FNWDIALOGPOPUP_H
#define FNWDIALOGPOPUP_H

#include "fnwpagebackground.h"

#include <QList>
#include <QPointer>

#include <memory>

class QEventLoop;

namespace Ui {
class FNWDialogPopup;
}

// The kit's modal question and information box: three lines of text (the third
// may be a throbber) and a close and an OK button, waiting in a local event loop.
class QD_FENWAWIDGETS_EXPORT FNWDialogPopup : public FNWPageBackground
{
    Q_OBJECT

public:
    explicit FNWDialogPopup(QWidget *parent = nullptr);
    ~FNWDialogPopup() override;

    void setTextLine1(const QString &text);
    void setTextLine2(const QString &text);
    void setTextLine3(const QString &text);
    void clearText();

public Q_SLOTS:
    void info(bool disableAcceptButton);
    void info();
    bool exec();
    void reset();

private Q_SLOTS:
    void btn_accepted_clicked();
    void btn_rejected_clicked();

private:
    struct Wait
    {
        QPointer<QEventLoop> loop;
        bool acceptEnabled;
        bool rejectEnabled;
    };

    void showThrobber(bool show);
    void showModalAndWait();
    void leaveLoop();

    std::unique_ptr<Ui::FNWDialogPopup> m_ui;
    // One loop per wait, innermost last: a wait started inside another must not
    // take the outer one's loop away. Each keeps its buttons, which the outer
    // wait gets back when the inner one ends.
    QList<Wait> m_waits;
    bool m_result = false;
};

#endif // FNWDIALOGPOPUP_H
