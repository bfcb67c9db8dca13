#ifndef FNSETTINGVALUE_P_H
#define FNSETTINGVALUE_P_H

#include <QString>
#include <QVariant>

// The typed reads shared by setting objects and their manager.
namespace FNSettingValue {

inline bool convert(const QVariant &variant, int &value)
{
    bool ok = false;
    const int converted = variant.toInt(&ok);
    if (ok)
        value = converted;
    return ok;
}

inline bool convert(const QVariant &variant, unsigned int &value)
{
    bool ok = false;
    const unsigned int converted = variant.toUInt(&ok);
    if (ok)
        value = converted;
    return ok;
}

inline bool convert(const QVariant &variant, double &value)
{
    bool ok = false;
    const double converted = variant.toDouble(&ok);
    if (ok)
        value = converted;
    return ok;
}

// A missing value reads as false; the bool form never fails.
inline bool convert(const QVariant &variant, bool &value)
{
    value = variant.toBool();
    return true;
}

} // namespace FNSettingValue

#endif // FNSETTINGVALUE_P_H
