#ifndef KESSALANGUAGEMANAGER_H
#define KESSALANGUAGEMANAGER_H

#include <QDir>
#include <QObject>
#include <QStringList>
#include <QTranslator>

class FNSettingObject;

// Finds the program's translation files (<prefix>_<locale>.qm) in one folder, the
// working directory unless told otherwise, and installs the translation of one locale.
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

    void setTranslationDirectory(const QString &path);
    QString translationDirectory() const;

signals:
    void sigLanguageChanged();

private Q_SLOTS:
    void slotLanguageChanged(FNSettingObject *setting);

private:
    void scan();

    QDir m_dir;
    QString m_prefix;
    QStringList m_languages;
    QTranslator m_translator;
};

#endif // KESSALANGUAGEMANAGER_H
