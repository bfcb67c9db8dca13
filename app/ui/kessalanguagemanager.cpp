#include "kessalanguagemanager.h"

#include "kessapclog.h"

#include <QCoreApplication>
#include <QRegularExpression>

KessaLanguageManager::KessaLanguageManager(QObject *parent)
    : QObject(parent)
    , m_dir(QDir::current())
{
    m_dir.setNameFilters({QStringLiteral("*.qm")});
    // Readable is enough: a translation installed from a read-only folder works as well.
    m_dir.setFilter(QDir::Files | QDir::Readable);
    m_dir.setSorting(QDir::Name | QDir::IgnoreCase);
}

KessaLanguageManager::~KessaLanguageManager() = default;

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
    m_dir.refresh();
    m_languages.clear();
    const QRegularExpression pattern(QStringLiteral("%1_(.*)\\.").arg(m_prefix));
    const QStringList files = m_dir.entryList();
    for (const QString &file : files) {
        const QRegularExpressionMatch match = pattern.match(file);
        if (match.hasMatch())
            m_languages.append(match.captured(1));
    }
}

void KessaLanguageManager::selectLanguage(const QString &locale)
{
    if (!m_languages.contains(locale)) {
        qCDebug(lcPc).noquote() << QStringLiteral("Selected locale  \"%1\" not found.").arg(locale);
        return;
    }
    const QString file = QStringLiteral("%1_%2").arg(m_prefix, locale);
    if (!m_translator.load(file, m_dir.absolutePath())) {
        qCDebug(lcPc).noquote() << QStringLiteral("Installing translation \"%1\" failed").arg(locale);
        return;
    }
    QCoreApplication::installTranslator(&m_translator);
}

void KessaLanguageManager::setTranslationDirectory(const QString &path)
{
    m_dir.setPath(path);
}

QString KessaLanguageManager::translationDirectory() const
{
    return m_dir.path();
}

void KessaLanguageManager::slotLanguageChanged(FNSettingObject *setting)
{
    Q_UNUSED(setting)
    emit sigLanguageChanged();
}
