#ifndef FNSETTINGSMANAGER_H
#define FNSETTINGSMANAGER_H

#include "qdfenwacore_export.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <memory>

class FNSettingObject;

// Keeps a program's settings in one file (INI here, other formats in derived
// managers) and hands out one FNSettingObject per key. Writes reach the file at
// most syncInterval() ms after the first unsynchronised change; a read re-reads
// the file when it was last synchronised longer ago than that.
class QD_FENWACORE_EXPORT FNSettingsManager : public QObject
{
    Q_OBJECT

public:
    FNSettingsManager(const QString &fileName, bool global, QObject *parent = nullptr);
    ~FNSettingsManager() override;

    static int syncInterval();

    bool isGlobal() const;
    void registerSettings();

    void syncBeforeRead() const;
    void syncAfterWrite() const;

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    bool getValue(const QString &key, bool &value) const;
    bool getValue(const QString &key, int &value) const;
    bool getValue(const QString &key, unsigned int &value) const;
    bool getValue(const QString &key, double &value) const;
    QString getValue(const QString &key) const;

    int beginReadArray(const QString &prefix);
    void beginWriteArray(const QString &prefix, int size = -1);
    void setArrayIndex(int i);
    void endArray();
    void beginGroup(const QString &prefix);
    void endGroup();
    QStringList allKeys() const;

    // True while the manager holds an object for key; does not look into the file.
    bool contains(const QString &key) const;
    void clear();

    FNSettingObject *object(const QString &key);
    FNSettingObject *volatileObject(const QString &key);

    void setValue(const QString &key, const QVariant &value);
    void setDefaultValue(const QString &key, const QVariant &value);

    // The result of the last sync: QSettings::AccessError while changes could not be
    // written (they stay unsaved and go with the next sync), QSettings::FormatError
    // when the file was read and refused, or written without a value that its format
    // cannot hold. NoError before the first sync.
    QSettings::Status lastSyncStatus() const;

public Q_SLOTS:
    void sync() const;

Q_SIGNALS:
    void registerSettings(FNSettingsManager *manager);

protected:
    // For derived managers, which make their own settings object at once.
    FNSettingsManager(bool global, QObject *parent);
    void setSettings(QSettings *settings);
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Syncs the settings object; gives the keys whose values the file's format could
    // not hold and the written file therefore lacks.
    virtual QStringList syncSettings(QSettings &settings) const;

private Q_SLOTS:
    FNSettingObject *internalObject(const QString &key, bool isVolatile);

private:
    void setup();
    FNSettingObject *objectFromAnyThread(const QString &key, bool isVolatile);

    std::unique_ptr<QSettings> m_settings;
    bool m_global;
    QHash<QString, FNSettingObject *> m_objects;
    mutable QElapsedTimer m_lastSync;
    mutable QTimer m_syncTimer;
    mutable QSettings::Status m_syncStatus = QSettings::NoError;
};

#endif // FNSETTINGSMANAGER_H
