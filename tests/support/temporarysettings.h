#ifndef TEMPORARYSETTINGS_H
#define TEMPORARYSETTINGS_H

#include <QString>
#include <QTemporaryDir>

// Points QSettings (native and INI, user and system scope) at a fresh folder for the
// lifetime of the object, so a test starts from empty settings and leaves none behind.
class TemporarySettings
{
public:
    TemporarySettings();
    ~TemporarySettings();

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

#endif // TEMPORARYSETTINGS_H
