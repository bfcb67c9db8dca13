/*
 * Puts widget creation, pressed and released looks and spacing behind one interface, so a new look
 * needs another factory rather than another keyboard class.
 */
#ifndef FNWVIRTUALKEYFACTORYINTF_H
#define FNWVIRTUALKEYFACTORYINTF_H

#include "qdfenwawidgets_export.h"

#include <QString>

class FNWVirtualKey;
class QWidget;

// Decides how the keys and popups of a keyboard look.
class QD_FENWAWIDGETS_EXPORT FNWVirtualKeyFactoryIntf
{
public:
    virtual FNWVirtualKey *createKey(const QString &value) = 0;
    virtual FNWVirtualKey *createAlternateKey() = 0;
    virtual FNWVirtualKey *createPopupKey() = 0;
    virtual QWidget *createPopupKeysBackground() = 0;
    virtual void changeKeyStylesheet(FNWVirtualKey *key, bool pressed) = 0;
    virtual int hSpacing() const = 0;
    virtual int vSpacing() const = 0;

protected:
    // Protected and non-virtual: a factory cannot be deleted through this interface.
    ~FNWVirtualKeyFactoryIntf() = default;
};

#endif // FNWVIRTUALKEYFACTORYINTF_H
