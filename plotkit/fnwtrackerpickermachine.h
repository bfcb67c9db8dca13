#ifndef FNWTRACKERPICKERMACHINE_H
#define FNWTRACKERPICKERMACHINE_H

#include "qdfenwawidgets_export.h"

#include <qwt_picker_machine.h>

// Point selection by a click without movement: a press and release of the
// pattern's button selects; any movement in between cancels the selection,
// so the same button can still drag (zoom or pan) on the same canvas.
class QD_FENWAWIDGETS_EXPORT FNWTrackerPickerMachine : public QwtPickerMachine
{
public:
    // mousePattern: a QwtEventPattern::MousePatternCode
    explicit FNWTrackerPickerMachine(unsigned int mousePattern);
    ~FNWTrackerPickerMachine() override;

    QList<Command> transition(const QwtEventPattern &eventPattern, const QEvent *event) override;

private:
    bool m_moved;
    unsigned int m_mousePattern;
};

#endif // FNWTRACKERPICKERMACHINE_H
