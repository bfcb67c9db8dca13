#include "kessalanguagemanager.h"

#include <kessapcdatetime.h>
#include <kessapclog.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>

#include <kessaregularfile.h>

namespace {
QString s_runningLanguage;

// The program's English writes its dates the British way whether or not the English
// translation is installed, so choosing English changes no date.
QLocale dateLocaleOf(const QString &locale)
{
    const QLocale named(locale);
    if (named.language() == QLocale::English && !locale.contains(QLatin1Char('_')))
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    return named;
}
} // namespace

KessaLanguageManager::KessaLanguageManager(QObject *parent)
    : QObject(parent)
    , m_dir(QDir::current())
{
    // Started from another folder, the program still finds the files installed beside it.
    if (QCoreApplication::instance())
        m_programDir = QCoreApplication::applicationDirPath();
    m_dir.setNameFilters({QStringLiteral("*.qm")});
    // Readable is enough: a translation installed from a read-only folder works as well.
    m_dir.setFilter(QDir::Files | QDir::Readable);
    m_dir.setSorting(QDir::Name | QDir::IgnoreCase);
}

// The translators leave the application with the manager; the dates follow them.
KessaLanguageManager::~KessaLanguageManager()
{
    if (!m_installed)
        return;
    s_runningLanguage.clear();
    KessaPCDateTime::setLocale(dateLocaleOf(QStringLiteral("en")));
}

void KessaLanguageManager::setFilePrefix(const QString &prefix)
{
    m_prefix = prefix;
}

QStringList KessaLanguageManager::languages()
{
    scan();
    return m_languages;
}

void KessaLanguageManager::scan()
{
    m_languages.clear();
    m_fileOf.clear();
    const QRegularExpression pattern(QStringLiteral("%1_(.*)\\.").arg(m_prefix));
    for (QDir folder : folders()) {
        folder.refresh();
        const QStringList files = folder.entryList();
        for (const QString &file : files) {
            const QRegularExpressionMatch match = pattern.match(file);
            if (!match.hasMatch() || m_fileOf.contains(match.captured(1)))
                continue;
            m_languages.append(match.captured(1));
            m_fileOf.insert(match.captured(1), folder.absoluteFilePath(file));
        }
    }
}

QList<QDir> KessaLanguageManager::folders() const
{
    QList<QDir> found{m_dir};
    if (!m_programDir.isEmpty() && QDir(m_programDir) != QDir(m_dir.absolutePath())) {
        QDir beside(m_dir);
        beside.setPath(m_programDir);
        found.append(beside);
    }
    return found;
}

void KessaLanguageManager::selectLanguage(const QString &locale)
{
    if (!m_languages.contains(locale)) {
        qCDebug(lcPc).noquote() << QStringLiteral("Selected locale  \"%1\" not found.").arg(locale);
        return;
    }
    // Read here rather than by QTranslator, which would wait in open() for a FIFO
    // put in the file's place since the scan. The translator keeps the bytes' address.
    QFile file;
    const bool read = KessaRegularFile::open(file, m_fileOf.value(locale)) == KessaRegularFile::Refusal::None;
    const QByteArray bytes = read ? file.readAll() : QByteArray();
    if (bytes.isEmpty()
        || !m_translator.load(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size())) {
        qCDebug(lcPc).noquote() << QStringLiteral("Installing translation \"%1\" failed").arg(locale);
        return;
    }
    m_translation = bytes;
    // Installed last, the program's texts win where a context of Qt's has the same text.
    installQtTranslation(locale);
    QCoreApplication::installTranslator(&m_translator);
    KessaPCDateTime::setLocale(dateLocaleOf(locale));
    s_runningLanguage = locale;
    m_installed = true;
}

// Without it the boxes and dialogs of Qt keep their English buttons and texts; the
// program's own texts are translated all the same.
void KessaLanguageManager::installQtTranslation(const QString &locale)
{
    if (QLocale(locale).language() == QLocale::English)
        return;
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (!m_qtTranslator.load(QStringLiteral("qtbase_") + locale, folder)) {
        qCDebug(lcPc).noquote() << QStringLiteral("Qt's translation \"%1\" not found in %2").arg(locale, folder);
        return;
    }
    QCoreApplication::installTranslator(&m_qtTranslator);
}

QString KessaLanguageManager::runningLanguage()
{
    return s_runningLanguage;
}

void KessaLanguageManager::setTranslationDirectory(const QString &path)
{
    m_dir.setPath(path);
    m_programDir.clear();
}

QString KessaLanguageManager::translationDirectory() const
{
    return m_dir.path();
}

void KessaLanguageManager::slotLanguageChanged(FNSettingObject *setting)
{
    Q_UNUSED(setting)
    Q_EMIT sigLanguageChanged();
}
