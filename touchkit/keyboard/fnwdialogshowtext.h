#ifndef FNWDIALOGSHOWTEXT_H
#define FNWDIALOGSHOWTEXT_H

#include "fnwpagebackground.h"
#include "qdfenwawidgets_export.h"

#include <QList>
#include <QPointer>

#include <memory>

class QEventLoop;

namespace Ui {
class FNWDialogShowText;
}

// Shows a text in a dark panel with paging buttons and waits in exec() for OK or edit.
class QD_FENWAWIDGETS_EXPORT FNWDialogShowText : public FNWPageBackground
{
    Q_OBJECT

public:
    explicit FNWDialogShowText(QWidget *parent = nullptr);
    ~FNWDialogShowText() override;

    void setText(const QString &text);
    void setTitle(const QString &title);
    void setTextFontSize(int size);
    void clearText();
    void setBtnEditVisible(bool visible);
    bool exec();
    void reset();

Q_SIGNALS:
    void sigBtnEditClicked();

private Q_SLOTS:
    void btn_accepted_clicked();
    void btn_pg_up_clicked();
    void btn_pg_down_clicked();

private:
    void showModalAndWait();
    void leaveLoop();
    void updatePagingButtons();

    std::unique_ptr<Ui::FNWDialogShowText> m_ui;
    // One loop per wait, innermost last, as in FNWDialogPopup.
    QList<QPointer<QEventLoop>> m_loops;
    bool m_accepted = false;
};

#endif // FNWDIALOGSHOWTEXT_H
