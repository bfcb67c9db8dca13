#include "kessapclanguagesettings.h"

#include "kessalanguagemanager.h"
#include "kessapcsettings.h"
#include "ui_kessapclanguagesettings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>

namespace {
const QString kFilePrefix = QStringLiteral("kessa14-pc");

bool startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}
} // namespace

KessaPCLanguageSettings::ProcessStarter KessaPCLanguageSettings::s_starter = startDetached;

KessaPCLanguageSettings::KessaPCLanguageSettings(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::KessaPCLanguageSettings)
    , m_languageManager(new KessaLanguageManager(this))
{
    m_ui->setupUi(this);
    m_languageManager->setFilePrefix(kFilePrefix);
    connect(m_ui->cmbLanguages, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KessaPCLanguageSettings::languageChanged);
}

KessaPCLanguageSettings::~KessaPCLanguageSettings() = default;

void KessaPCLanguageSettings::setProcessStarter(ProcessStarter starter)
{
    s_starter = starter ? std::move(starter) : ProcessStarter(startDetached);
}

void KessaPCLanguageSettings::showEvent(QShowEvent *event)
{
    loadSettings();
    fillLanguages();
    QWidget::showEvent(event);
}

void KessaPCLanguageSettings::loadSettings()
{
    QSettings settings;
    settings.sync();
    m_selectedLocale = settings.value(kLanguageKey).toString();
}

// Filling the list is no change of the user's, so it must not mark the page changed.
void KessaPCLanguageSettings::fillLanguages()
{
    QComboBox *combo = m_ui->cmbLanguages;
    disconnect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &KessaPCLanguageSettings::languageChanged);
    combo->clear();
    const QStringList locales = m_languageManager->languages();
    for (const QString &locale : locales) {
        const QLocale language(locale);
        combo->addItem(language.nativeLanguageName(), static_cast<int>(language.language()));
    }
    const int selected = locales.indexOf(m_selectedLocale);
    if (selected >= 0)
        combo->setCurrentIndex(selected);
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KessaPCLanguageSettings::languageChanged);
}

void KessaPCLanguageSettings::languageChanged(int index)
{
    const QStringList locales = m_languageManager->languages();
    // The folder may have changed since the list was filled; keep the last choice then.
    if (index < 0 || index >= locales.size())
        return;
    m_selectedLocale = locales.at(index);
    emit needsSaving();
}

void KessaPCLanguageSettings::save()
{
    QSettings settings;
    settings.sync();
    if (settings.value(kLanguageKey).toString() == m_selectedLocale)
        return;
    settings.setValue(kLanguageKey, m_selectedLocale);
    settings.sync();

    QMessageBox box(QMessageBox::Information, tr("Restart required"),
                    tr("In order for the changes to take effect, the application needs to be "
                       "restarted.\n\nRestart now?"),
                    QMessageBox::Yes | QMessageBox::No, this, Qt::FramelessWindowHint);
    if (box.exec() == QMessageBox::Yes)
        restart();
}

// The new instance gets the program's own path once, not the old argument list's first
// element again, so restarts do not pile up program paths.
void KessaPCLanguageSettings::restart()
{
    const QString program = QCoreApplication::applicationFilePath();
    if (!s_starter(program, QCoreApplication::arguments().mid(1))) {
        QMessageBox box(QMessageBox::Warning, tr("Restart failed"),
                        tr("Tovrin14 could not be started again. Please start it yourself."),
                        QMessageBox::Ok, this, Qt::FramelessWindowHint);
        box.exec();
        return;
    }
    QCoreApplication::quit();
}
