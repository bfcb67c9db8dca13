/*
 * Gives one key the same interface whether its value lives in memory or in the manager's file,
 * choosing by the volatile flag fixed at construction. Volatile writes change the local value and
 * announce it here. File-backed writes go to the manager, which calls back changed() on the key's
 * object, so a write made directly through the manager is announced as well.
 */
#include "fnsettingobject.h"

#include "fnsettingsmanager.h"
#include "fnsettingvalue_p.h"

FNSettingObject::FNSettingObject(FNSettingsManager *manager, const QString &key, bool isVolatile)
    : QObject(manager)
    , m_manager(manager)
    , m_volatile(isVolatile)
    , m_key(key)
{
}

FNSettingObject::~FNSettingObject() = default;

const QString &FNSettingObject::key() const
{
    return m_key;
}

bool FNSettingObject::contains() const
{
    if (m_volatile)
        return m_value.isValid();
    return m_manager->contains(m_key);
}

QVariant FNSettingObject::value(const QVariant &defaultValue) const
{
    if (m_volatile)
        return m_value.isValid() ? m_value : defaultValue;
    return m_manager->value(m_key, defaultValue);
}

bool FNSettingObject::isVolatile() const
{
    return m_volatile;
}

bool FNSettingObject::isValid() const
{
    if (m_volatile)
        return m_value.isValid();
    return m_manager->value(m_key, QVariant()).isValid();
}

bool FNSettingObject::getValue(int &value) const
{
    // The parameter hides the method of the same name, hence this->.
    return FNSettingValue::convert(this->value(), value);
}

bool FNSettingObject::getValue(unsigned int &value) const
{
    return FNSettingValue::convert(this->value(), value);
}

bool FNSettingObject::getValue(double &value) const
{
    return FNSettingValue::convert(this->value(), value);
}

bool FNSettingObject::getValue(bool &value) const
{
    return FNSettingValue::convert(this->value(), value);
}

QString FNSettingObject::getValue() const
{
    return value().toString();
}

void FNSettingObject::setDefaultValue(const QVariant &value)
{
    if (!m_volatile)
        m_manager->setDefaultValue(m_key, value);
    else if (!m_value.isValid())
        m_value = value;
}

void FNSettingObject::setValue(const QVariant &value)
{
    // No signal is emitted here for a file-backed key: the manager does it, and only if the value
    // differs.
    if (!m_volatile) {
        m_manager->setValue(m_key, value);
        return;
    }
    if (value == m_value)
        return;
    // Stored before the announcement, so that slots reading the object get the new value. An
    // invalid QVariant empties the setting.
    m_value = value;
    changed();
}

void FNSettingObject::sync()
{
    if (!m_volatile)
        m_manager->sync();
    // Emitted for volatile objects too, and whatever the outcome of the manager's sync.
    Q_EMIT sync(this);
}

void FNSettingObject::changed()
{
    // The same object goes out under both types, so read-only listeners need not know the writable
    // class.
    Q_EMIT changed(this);
    Q_EMIT changed_RO(this);
}
