/*
 * Implements a keyboard key that holds a label, the character it types and its alternative
 * characters. The case methods change these together, so what the key shows matches what it sends.
 */
#include "fnwvirtualkey.h"

namespace {
const QChar kSharpS(0x00DF);
}

FNWVirtualKey::FNWVirtualKey(QWidget *parent)
    : FNWButton(parent)
{
}

FNWVirtualKey::FNWVirtualKey(const QString &name, QWidget *parent)
    : FNWButton(parent)
    , m_name(name)
    , m_key(name.isEmpty() ? QChar() : name.at(0))
{
    setText(name);
}

FNWVirtualKey::~FNWVirtualKey() = default;

void FNWVirtualKey::setAlternateKeys(const QString &keys)
{
    m_alternateKeys = keys;
    m_hasAlternateKeys = true;
}

void FNWVirtualKey::setLayoutId(int id)
{
    // Negative ids are ignored and the previous id stays.
    if (id >= 0)
        m_layoutId = id;
}

void FNWVirtualKey::toUpper()
{
    setText(text().toUpper());
    m_key = m_key.toUpper();
    // Upper-casing turns the sharp s into "SS"; the alternatives must still offer it.
    m_alternateKeys = m_alternateKeys.toUpper().replace(QLatin1String("SS"), QString(kSharpS));
}

void FNWVirtualKey::toUpperSingle()
{
    // A caps key shows the state in its label: "caps" becomes "Caps" for a single capital, and
    // toUpper() gives "CAPS" for the lock. Other keys look alike in both states.
    if (m_type != CapsKey) {
        toUpper();
        return;
    }
    QString label = text();
    if (!label.isEmpty())
        label.replace(0, 1, label.at(0).toUpper());
    setText(label);
}

void FNWVirtualKey::toLower()
{
    setText(text().toLower());
    m_key = m_key.toLower();
    m_alternateKeys = m_alternateKeys.toLower();
}
