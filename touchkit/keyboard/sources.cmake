# On-screen keyboard of the touch kit, its layout loader and input dialogs.
set(sources
    fnwvirtualkey.h
    fnwvirtualkey.cpp
    fnwvirtualkeyfactoryintf.h
    fnwvirtualkeyboardfactoryintf.h
    fnwvirtualkeyboard.h
    fnwvirtualkeyboard.cpp
    keyboardfactorydefault.h
    keyboardfactorydefault.cpp
    fnwkeyboardinputhandler.h
    fnwkeyboardinputhandler.cpp
    fnwinputfield_p.h
    fnwinputfield.cpp
    fnwlineeditdialog.h
    fnwlineeditdialog.cpp
    fnwlineeditdialog.ui
)
