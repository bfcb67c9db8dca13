#include "kessauncheckablecheckbox.h"

KessaUncheckableCheckbox::KessaUncheckableCheckbox(QWidget *parent)
    : QCheckBox(parent)
{
    // clicked() comes only from the user; setChecked() does not send it and sticks.
    connect(this, &QCheckBox::clicked, this, &KessaUncheckableCheckbox::buttonClick);
}

KessaUncheckableCheckbox::~KessaUncheckableCheckbox() = default;

void KessaUncheckableCheckbox::buttonClick()
{
    setChecked(!isChecked());
}
