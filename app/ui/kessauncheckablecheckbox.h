#ifndef KESSAUNCHECKABLECHECKBOX_H
#define KESSAUNCHECKABLECHECKBOX_H

#include <QCheckBox>

// A check box that only the program sets: a user's click is toggled straight back,
// while the box keeps the look of an enabled one.
class KessaUncheckableCheckbox : public QCheckBox
{
    Q_OBJECT

public:
    explicit KessaUncheckableCheckbox(QWidget *parent = nullptr);
    ~KessaUncheckableCheckbox() override;

private Q_SLOTS:
    void buttonClick();
};

#endif // KESSAUNCHECKABLECHECKBOX_H
