/*
 * Keeps an INI file and a set of per-key objects in step while limiting how often the file is
 * touched. A read first synchronises if the last sync is over five seconds old; a write changes
 * the settings in memory and leaves saving to a single-shot timer. Both paths, and explicit calls,
 * end in sync(), which records the outcome and restarts the age clock. Each key has one object,
 * created on demand in the manager's thread, and changes to the key are announced through it.
 */
#include "fnsettingsmanager.h"

#include "fncorelogging_p.h"
#include "fnsettingobject.h"
#include "fnsettingvalue_p.h"

#include <QEvent>
#include <QThread>

namespace {
const int kSyncIntervalMs = 5000;
}

FNSettingsManager::FNSettingsManager(const QString &fileName, bool global, QObject *parent)
    : QObject(parent)
    , m_settings(new QSettings(fileName, QSettings::IniFormat))
    , m_global(global)
{
    m_settings->installEventFilter(this);
    // The settings object has just been created on the file, so reads in the next five seconds
    // need no sync.
    m_lastSync.start();
    setup();
}

// Leaves the manager without settings: setSettings() must supply them before any read, write or
// sync.
FNSettingsManager::FNSettingsManager(bool global, QObject *parent)
    : QObject(parent)
    , m_global(global)
{
    setup();
}

FNSettingsManager::~FNSettingsManager()
{
    // What is unsaved is written here rather than by the settings object, so that a
    // failure is logged; the objects go with the children.
    if (m_syncTimer.isActive() || m_syncStatus == QSettings::AccessError)
        sync();
    // Comes after sync(), which still uses the settings object.
    m_settings.reset();
}

int FNSettingsManager::syncInterval()
{
    return kSyncIntervalMs;
}

// Takes ownership of settings and deletes the object held before. The event filter belongs to one
// object, so it has to be installed on each new one, or that object would write on its own.
void FNSettingsManager::setSettings(QSettings *settings)
{
    m_settings.reset(settings);
    m_settings->installEventFilter(this);
}

bool FNSettingsManager::eventFilter(QObject *watched, QEvent *event)
{
    // QSettings writes on its own at the next turn of the event loop; the manager
    // keeps writes back until its timer, a stale read or an explicit sync.
    if (watched == m_settings.get() && event->type() == QEvent::UpdateRequest)
        return true;
    return QObject::eventFilter(watched, event);
}

void FNSettingsManager::setup()
{
    qRegisterMetaType<FNSettingObject *>("FNSettingObject *");
    m_syncTimer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early.
    m_syncTimer.setTimerType(Qt::PreciseTimer);
    m_syncTimer.setInterval(kSyncIntervalMs);
    connect(&m_syncTimer, &QTimer::timeout, this, &FNSettingsManager::sync);
}

bool FNSettingsManager::isGlobal() const
{
    return m_global;
}

void FNSettingsManager::registerSettings()
{
    Q_EMIT registerSettings(this);
}

void FNSettingsManager::sync() const
{
    // This sync also covers the writes the timer was waiting for.
    m_syncTimer.stop();
    // Taken before the sync to tell an error that arises now from one QSettings has kept since
    // earlier.
    const QSettings::Status before = m_settings->status();
    const QStringList unwritten = syncSettings(*m_settings);
    m_syncStatus = m_settings->status();
    if (m_syncStatus != QSettings::NoError) {
        // QSettings keeps its first error for good, and a refused read hides a failed
        // write. A second settings object on the file shares the unsaved changes, and
        // its own first sync tries them again.
        const QSettings::Status now = QSettings(m_settings->fileName(), m_settings->format()).status();
        // After an earlier error the second object's status counts: if the file has become
        // writable again, the kept AccessError gives way to NoError. A format error that is new in
        // this sync stays recorded, unless the second object meets an access error, which takes
        // precedence because changes are then unsaved.
        if (before != QSettings::NoError || m_syncStatus == QSettings::AccessError || now == QSettings::AccessError)
            m_syncStatus = now;
    }
    if (m_syncStatus == QSettings::AccessError)
        qCWarning(lcCore) << "FNSettingsManager: settings not saved to" << m_settings->fileName();
    else if (m_syncStatus == QSettings::FormatError)
        qCWarning(lcCore) << "FNSettingsManager: settings file refused:" << m_settings->fileName();
    else if (!unwritten.isEmpty())
        m_syncStatus = QSettings::FormatError;
    // Restarted after a failure too, so that reads do not retry a bad file each time but at most
    // once per interval.
    m_lastSync.start();
}

// Performs the actual sync and returns what could not be written; a non-empty list makes sync()
// record a FormatError. This implementation has nothing to list.
QStringList FNSettingsManager::syncSettings(QSettings &settings) const
{
    settings.sync();
    return QStringList();
}

QSettings::Status FNSettingsManager::lastSyncStatus() const
{
    return m_syncStatus;
}

// At an age of exactly 5000 ms the values still count as fresh; from 5001 ms on they are
// synchronised, which also saves pending writes.
void FNSettingsManager::syncBeforeRead() const
{
    // A clock never started counts as old, so a manager that did not start it
    // synchronises on its first read.
    if (!m_lastSync.isValid() || m_lastSync.elapsed() > kSyncIntervalMs)
        sync();
}

void FNSettingsManager::syncAfterWrite() const
{
    // A running timer is left alone, so that steady writing cannot postpone the save: writes at 0
    // s and 4 s are both saved at 5 s.
    if (!m_syncTimer.isActive())
        m_syncTimer.start();
}

QVariant FNSettingsManager::value(const QString &key, const QVariant &defaultValue) const
{
    syncBeforeRead();
    return m_settings->value(key, defaultValue);
}

bool FNSettingsManager::getValue(const QString &key, bool &value) const
{
    return FNSettingValue::convert(this->value(key), value);
}

bool FNSettingsManager::getValue(const QString &key, int &value) const
{
    return FNSettingValue::convert(this->value(key), value);
}

bool FNSettingsManager::getValue(const QString &key, unsigned int &value) const
{
    return FNSettingValue::convert(this->value(key), value);
}

bool FNSettingsManager::getValue(const QString &key, double &value) const
{
    return FNSettingValue::convert(this->value(key), value);
}

QString FNSettingsManager::getValue(const QString &key) const
{
    return value(key).toString();
}

int FNSettingsManager::beginReadArray(const QString &prefix)
{
    return m_settings->beginReadArray(prefix);
}

void FNSettingsManager::beginWriteArray(const QString &prefix, int size)
{
    m_settings->beginWriteArray(prefix, size);
}

void FNSettingsManager::setArrayIndex(int i)
{
    m_settings->setArrayIndex(i);
}

void FNSettingsManager::endArray()
{
    m_settings->endArray();
}

// Until endGroup(), the prefix applies to every key passed to the settings, including reads made
// through the key objects. Close the group before other code uses the manager.
void FNSettingsManager::beginGroup(const QString &prefix)
{
    m_settings->beginGroup(prefix);
}

void FNSettingsManager::endGroup()
{
    m_settings->endGroup();
}

QStringList FNSettingsManager::allKeys() const
{
    return m_settings->allKeys();
}

bool FNSettingsManager::contains(const QString &key) const
{
    return m_objects.contains(key);
}

void FNSettingsManager::clear()
{
    m_objects.clear();
    m_settings->clear();
}

FNSettingObject *FNSettingsManager::object(const QString &key)
{
    return objectFromAnyThread(key, false);
}

FNSettingObject *FNSettingsManager::volatileObject(const QString &key)
{
    return objectFromAnyThread(key, true);
}

// A key object is a child of the manager and must be created in the manager's thread. Calls from
// other threads wait until that thread's event loop has run internalObject(), so they hang if it
// is blocked, for instance waiting for the caller.
FNSettingObject *FNSettingsManager::objectFromAnyThread(const QString &key, bool isVolatile)
{
    // A blocking queued call to the own thread would deadlock, hence the direct call.
    if (QThread::currentThread() == thread())
        return internalObject(key, isVolatile);
    FNSettingObject *result = nullptr;
    // The method is looked up by name at run time, so renaming it or changing its parameters
    // breaks this call without a compile error.
    const bool invoked = QMetaObject::invokeMethod(this, "internalObject", Qt::BlockingQueuedConnection,
                                                   Q_RETURN_ARG(FNSettingObject *, result),
                                                   Q_ARG(QString, key), Q_ARG(bool, isVolatile));
    if (!invoked)
        qFatal("Unable to execute FNSettingsManager::internalObject via invokeMethod");
    return result;
}

// The first request for a key decides whether its object is volatile; later requests get that
// object whatever they ask for.
FNSettingObject *FNSettingsManager::internalObject(const QString &key, bool isVolatile)
{
    // A key not yet in the map gets a null pointer here, and the reference lets the new object be
    // stored without a second lookup.
    FNSettingObject *&object = m_objects[key];
    if (!object)
        object = new FNSettingObject(this, key, isVolatile);
    return object;
}

// Call this in the manager's thread: it can start the timer and create the key's object.
void FNSettingsManager::setValue(const QString &key, const QVariant &value)
{
    syncBeforeRead();
    // An equal value causes neither a save nor a signal, so a slot that writes back what it has
    // read does not loop.
    if (m_settings->value(key) == value)
        return;
    m_settings->setValue(key, value);
    syncAfterWrite();
    // Announced once the settings hold the new value, so that slots read it. The object is created
    // if nobody has asked for the key yet.
    internalObject(key, false)->changed();
}

void FNSettingsManager::setDefaultValue(const QString &key, const QVariant &value)
{
    syncBeforeRead();
    // A default is stored like any other value, so it reaches the file and is announced; a key
    // that already has a value keeps it.
    if (!m_settings->value(key).isValid())
        setValue(key, value);
}
