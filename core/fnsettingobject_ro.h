#ifndef FNSETTINGOBJECT_RO_H
#define FNSETTINGOBJECT_RO_H

#include "qdfenwacore_export.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

// Read-only view of a setting, for components that may read but not change it.
class QD_FENWACORE_EXPORT FNSettingObject_RO
{
public:
    virtual ~FNSettingObject_RO() = default;

    virtual const QString &key() const = 0;
    virtual QVariant value(const QVariant &defaultValue = QVariant()) const = 0;
    virtual bool contains() const = 0;
    virtual bool isVolatile() const = 0;
    virtual bool isValid() const = 0;
    // The typed forms leave the out-parameter untouched and return false when the
    // value is missing or does not convert.
    virtual bool getValue(int &value) const = 0;
    virtual bool getValue(unsigned int &value) const = 0;
    virtual bool getValue(double &value) const = 0;
    virtual QString getValue() const = 0;
};

// Carried by the changed_RO signal, also across queued connections.
Q_DECLARE_METATYPE(FNSettingObject_RO *)

#endif // FNSETTINGOBJECT_RO_H
