/*
 * Declares the button that the keyboard creates for each key and for its pool of alternatives. It
 * only stores data and changes case; sending characters is left to the keyboard.
 */
#ifndef FNWVIRTUALKEY_H
#define FNWVIRTUALKEY_H

#include "fnwbutton.h"
#include "qdfenwawidgets_export.h"

// One key of the on-screen keyboard; its label starts as its name.
class QD_FENWAWIDGETS_EXPORT FNWVirtualKey : public FNWButton
{
    Q_OBJECT

public:
    enum Type {
        CharacterKey = 0,
        CapsKey = 1,
        DeleteKey = 2,
        EnterKey = 3,
        SpaceKey = 4,
        // Set together with a layout id, never derived from the key's name.
        LayoutKey = 5
    };
    Q_ENUM(Type)

    explicit FNWVirtualKey(QWidget *parent = nullptr);
    explicit FNWVirtualKey(const QString &name, QWidget *parent = nullptr);
    ~FNWVirtualKey() override;

    QString name() const { return m_name; }
    Type type() const { return m_type; }
    void setType(Type type) { m_type = type; }
    QChar key() const { return m_key; }
    void setKey(const QChar &key) { m_key = key; }
    bool hasAlternateKeys() const { return m_hasAlternateKeys; }
    QString alternateKeys() const { return m_alternateKeys; }
    void setAlternateKeys(const QString &keys);
    int layoutId() const { return m_layoutId; }
    void setLayoutId(int id);

    void toUpper();
    void toUpperSingle();
    void toLower();

private:
    QString m_name;
    Type m_type = CharacterKey;
    // Starts as the first character of the name, or as a null character when the name is empty.
    QChar m_key;
    // Set by setAlternateKeys() even for an empty string.
    bool m_hasAlternateKeys = false;
    QString m_alternateKeys;
    // -1 means that the key leads to no layout.
    int m_layoutId = -1;
};

#endif // FNWVIRTUALKEY_H
