/*
 * Declares one class in two roles: it creates the keyboards and is also the key factory handed to
 * them. Its keys therefore share one font, one style object and one pair of picture caches.
 * styleButton() and getBackground() are virtual and run while keys are made, so a subclass can
 * change the look and keep the creation methods.
 */
#ifndef KEYBOARDFACTORYDEFAULT_H
#define KEYBOARDFACTORYDEFAULT_H

#include "fnwstyle.h"
#include "fnwvirtualkeyboardfactoryintf.h"
#include "fnwvirtualkeyfactoryintf.h"
#include "qdfenwawidgets_export.h"

#include <QFont>
#include <QHash>
#include <QMargins>
#include <QPixmap>
#include <QSize>
#include <QString>

// The kit's keyboard and key factory: layout files from one folder, grey rounded keys.
class QD_FENWAWIDGETS_EXPORT KeyboardFactoryDefault : public FNWVirtualKeyboardFactoryIntf, public FNWVirtualKeyFactoryIntf
{
public:
    KeyboardFactoryDefault(const QString &layoutDirectory, const QString &language);
    // Public and virtual, so a subclass can be deleted through this class, which neither interface
    // allows.
    virtual ~KeyboardFactoryDefault();

    FNWVirtualKeyboard *createKeyboard(KeyboardPopupStyle style) override;
    FNWVirtualKeyboard *createNumericKeypad() override;
    FNWVirtualKeyboard *createAsciiKeyboard(KeyboardPopupStyle style) override;

    FNWVirtualKey *createKey(const QString &value) override;
    FNWVirtualKey *createAlternateKey() override;
    FNWVirtualKey *createPopupKey() override;
    QWidget *createPopupKeysBackground() override;
    void changeKeyStylesheet(FNWVirtualKey *key, bool pressed) override;
    int hSpacing() const override;
    int vSpacing() const override;

    virtual void styleButton(FNWVirtualKey *key);
    virtual QPixmap getBackground(QSize size, bool pressed);

private:
    FNWVirtualKeyboard *newKeyboard(KeyboardPopupStyle style);
    QString layoutFile(const QString &name) const;

    QString m_layoutDirectory;
    QString m_language;
    FNWStyle m_style;
    QFont m_keyFont;
    QMargins m_keyboardMargins;
    // Filled on demand by getBackground(), one picture per requested size, and kept as long as the
    // factory lives.
    QHash<QSize, QPixmap> m_releasedBackgrounds;
    QHash<QSize, QPixmap> m_pressedBackgrounds;
};

#endif // KEYBOARDFACTORYDEFAULT_H
