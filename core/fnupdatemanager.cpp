/*
 * Answers two separate questions from the file system: whether the folder holds a file that
 * matches the filter, and what number the status file carries. updateInstalled() has to run before
 * updateStatus(), which only returns the number stored by that call. Removing the status file
 * leaves the stored number as it was.
 */
#include "fnupdatemanager.h"

#include "fncorelogging_p.h"

#include <QFile>

namespace {

const QString kDefaultStatusFile = QStringLiteral("/etc/updater.result");

} // namespace

FNUpdateManager::FNUpdateManager(const QString &nameFilter, QObject *parent)
    : QObject(parent)
    , m_updateDir(QString(), nameFilter, QDir::NoSort, QDir::Files)
    , m_statusFilePath(kDefaultStatusFile)
{
}

void FNUpdateManager::setPath(const QString &path)
{
    m_updateDir.setPath(path);
}

QString FNUpdateManager::getPath() const
{
    return m_updateDir.path();
}

void FNUpdateManager::setStatusFilePath(const QString &path)
{
    m_statusFilePath = path;
}

QString FNUpdateManager::getStatusFilePath() const
{
    return m_statusFilePath;
}

bool FNUpdateManager::checkForUpdate()
{
    // QDir caches its listing; without the refresh, files added since the last check would be
    // missed.
    m_updateDir.refresh();
    return !m_updateDir.entryList().isEmpty();
}

bool FNUpdateManager::updateInstalled()
{
    QFile file(m_statusFilePath);
    if (!file.exists()) {
        m_updateStatus = 0;
        return false;
    }
    // Stays -1 when the file cannot be opened or its first line is no decimal number; the method
    // still returns true, as the file exists.
    m_updateStatus = -1;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QString line = QString::fromLocal8Bit(file.readLine()).remove(QLatin1Char('\n'));
        bool ok = false;
        const int status = line.toInt(&ok, 10);
        if (!line.isEmpty() && ok)
            m_updateStatus = status;
    }
    return true;
}

int FNUpdateManager::updateStatus() const
{
    return m_updateStatus;
}

void FNUpdateManager::updateStatusReset()
{
    QFile::remove(m_statusFilePath);
    if (QFile::exists(m_statusFilePath))
        qCCritical(lcCore) << "Error removing update result!";
}

void FNUpdateManager::slotCheckAutoUpdate()
{
    if (checkForUpdate())
        Q_EMIT sigUpdateFound();
}

void FNUpdateManager::slotStartUpdate()
{
    qCDebug(lcCore) << "Starting update...";
    updateStatusReset();
}
