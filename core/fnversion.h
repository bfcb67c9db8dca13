/*
 * Holds three integers that start at 0 and are stored and returned as given, with no range check
 * and no comparison or ordering between two versions.
 */
#ifndef FNVERSION_H
#define FNVERSION_H

#include "qdfenwacore_export.h"

// A version triple: major, minor and build number.
class QD_FENWACORE_EXPORT FNVersion
{
public:
    FNVersion() = default;

    void setMajor(int major) { m_major = major; }
    int getMajor() const { return m_major; }
    void setMinor(int minor) { m_minor = minor; }
    int getMinor() const { return m_minor; }
    void setBuild(int build) { m_build = build; }
    int getBuild() const { return m_build; }

private:
    int m_major = 0;
    int m_minor = 0;
    int m_build = 0;
};

#endif // FNVERSION_H
