#include "temporarysettings.h"

#include <QSettings>

namespace {
void pointSettingsAt(const QString &path)
{
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, path + QStringLiteral("/user"));
        QSettings::setPath(format, QSettings::SystemScope, path + QStringLiteral("/system"));
    }
}
} // namespace

TemporarySettings::TemporarySettings()
{
    pointSettingsAt(m_dir.path());
}

TemporarySettings::~TemporarySettings()
{
    // Leave QSettings on a folder that no longer holds anything of ours.
    pointSettingsAt(m_dir.path() + QStringLiteral("-gone"));
}
