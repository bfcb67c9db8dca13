#ifndef FNSETTINGOBJECT_H
#define FNSETTINGOBJECT_H

#include "fnsettingobject_ro.h"
#include "qdfenwacore_export.h"

#include <QObject>
#include <QString>
#include <QVariant>

class FNSettingsManager;

// One settings key, handed out by FNSettingsManager. A file-backed object reads and
// writes through its manager's file; a volatile one keeps its value in memory for
// the run of the program. Owned by the manager (its QObject parent).
class QD_FENWACORE_EXPORT FNSettingObject : public QObject, public FNSettingObject_RO
{
    Q_OBJECT

public:
    FNSettingObject(FNSettingsManager *manager, const QString &key, bool isVolatile);
    ~FNSettingObject() override;

    const QString &key() const override;
    bool contains() const override;
    QVariant value(const QVariant &defaultValue = QVariant()) const override;
    bool isVolatile() const override;
    bool isValid() const override;
    bool getValue(int &value) const override;
    bool getValue(unsigned int &value) const override;
    bool getValue(double &value) const override;
    QString getValue() const override;
    // A missing value reads as false; always returns true.
    bool getValue(bool &value) const;

    void setDefaultValue(const QVariant &value);
    void setValue(const QVariant &value);
    // Operations of the same names as the signals below: connect with QOverload.
    void sync();
    void changed();

Q_SIGNALS:
    void changed(FNSettingObject *object);
    void changed_RO(FNSettingObject_RO *object);
    void sync(FNSettingObject *object);

private:
    FNSettingsManager *m_manager;
    bool m_volatile;
    QString m_key;
    QVariant m_value;
};

#endif // FNSETTINGOBJECT_H
