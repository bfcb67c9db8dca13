#ifndef KESSALANGUAGEMANAGER_H
#define KESSALANGUAGEMANAGER_H

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTranslator>

class FNSettingObject;

// Finds the program's translation files (<prefix>_<locale>.qm) in the working
// directory and then beside the program, a locale of the working directory winning,
// or in the one folder it is told, and installs the translation of one locale,
// together with Qt's own ("qtbase_<locale>" from Qt's translations folder) for the
// texts of Qt's boxes and dialogs, and the locale of the measurement dates.
class KessaLanguageManager : public QObject
{
    Q_OBJECT

public:
    explicit KessaLanguageManager(QObject *parent = nullptr);
    ~KessaLanguageManager() override;

    void setFilePrefix(const QString &prefix);
    // Scans the folder again and returns the locales found.
    QStringList languages();
    // Installs the translation of a locale of the last scan.
    void selectLanguage(const QString &locale);

    // The locale a manager installed, empty while the program shows its own English.
    static QString runningLanguage();

    // Searches this folder alone from then on.
    void setTranslationDirectory(const QString &path);
    // The folder searched first.
    QString translationDirectory() const;

Q_SIGNALS:
    void sigLanguageChanged();

private Q_SLOTS:
    void slotLanguageChanged(FNSettingObject *setting);

private:
    void scan();
    QList<QDir> folders() const;
    void installQtTranslation(const QString &locale);

    QDir m_dir;
    QString m_programDir; // empty once a folder was set
    QString m_prefix;
    QStringList m_languages;
    QHash<QString, QString> m_fileOf; // locale -> the file found for it
    QByteArray m_translation;         // what m_translator translates from
    QTranslator m_translator;
    QTranslator m_qtTranslator;
    bool m_installed = false;
};

#endif // KESSALANGUAGEMANAGER_H
