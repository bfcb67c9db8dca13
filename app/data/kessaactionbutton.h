#ifndef KESSAACTIONBUTTON_H
#define KESSAACTIONBUTTON_H

#include <QPushButton>

class QAction;

// A push button that mirrors one action: its text, icon, tips and enabled
// state, and triggers it when clicked.
class KessaActionButton : public QPushButton
{
    Q_OBJECT

public:
    explicit KessaActionButton(QWidget *parent = nullptr);
    ~KessaActionButton() override;

    void setAction(QAction *action);

public Q_SLOTS:
    void updateButtonStatusFromAction();

private:
    QAction *action = nullptr;
};

#endif // KESSAACTIONBUTTON_H
