/*
 * Lets code ask for a keyboard without naming the class that builds it. The popup style is chosen
 * per call, and the numeric pad takes none.
 */
#ifndef FNWVIRTUALKEYBOARDFACTORYINTF_H
#define FNWVIRTUALKEYBOARDFACTORYINTF_H

#include "qdfenwawidgets_export.h"

class FNWVirtualKeyboard;

// Decides which keyboards exist: full, numeric pad and the optional ASCII one.
class QD_FENWAWIDGETS_EXPORT FNWVirtualKeyboardFactoryIntf
{
public:
    enum KeyboardPopupStyle {
        PopupAbove = 0,
        PopupCompact = 1
    };

    virtual FNWVirtualKeyboard *createKeyboard(KeyboardPopupStyle style) = 0;
    virtual FNWVirtualKeyboard *createNumericKeypad() = 0;
    // Not pure: a factory that does not override it answers null, so callers must check the
    // result.
    virtual FNWVirtualKeyboard *createAsciiKeyboard(KeyboardPopupStyle style)
    {
        Q_UNUSED(style)
        return nullptr;
    }

protected:
    ~FNWVirtualKeyboardFactoryIntf() = default;
};

#endif // FNWVIRTUALKEYBOARDFACTORYINTF_H
