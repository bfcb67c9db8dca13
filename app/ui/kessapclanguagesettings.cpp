#include "kessapclanguagesettings.h"

#include "kessalanguagemanager.h"
#include <kessapcsettingkeys.h>
#include "ui_kessapclanguagesettings.h"

#include <kessapcmessagebox.h>

#include <QApplication>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QSettings>

namespace {
const QString kFilePrefix = QStringLiteral("kessa14-pc");

bool startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

// The language the program shows now: the installed translation's, or its own English.
QString runningLanguage()
{
    const QString running = KessaLanguageManager::runningLanguage();
    return running.isEmpty() ? QStringLiteral("en") : running;
}

// Closes every shown main window as its close button would, so each first asks about
// its unsaved measurements. Stops at a window that stays open; the ones closed are
// listed so that they can be shown again.
bool closeMainWindows(QList<QPointer<QWidget>> *closed)
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!qobject_cast<QMainWindow *>(window) || !window->isVisible())
            continue;
        if (!window->close())
            return false;
        closed->append(window);
    }
    return true;
}

void showAgain(const QList<QPointer<QWidget>> &windows)
{
    for (const QPointer<QWidget> &window : windows) {
        if (window)
            window->show();
    }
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
    // A save of the dialog reaches this page also when the user never opened it.
    loadSettings();
    fillLanguages();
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
    // Without a listed stored language the program runs in its own English or in a
    // translation no longer listed: the item of the language it runs in is current, so
    // that picking any other one is a change.
    int selected = locales.indexOf(m_selectedLocale);
    if (selected < 0)
        selected = locales.indexOf(runningLanguage());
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
    Q_EMIT needsSaving();
}

void KessaPCLanguageSettings::save()
{
    QSettings settings;
    settings.sync();
    if (settings.value(kLanguageKey).toString() == m_selectedLocale)
        return;
    settings.setValue(kLanguageKey, m_selectedLocale);
    settings.sync();
    // Back to the language the program shows: stored, and nothing to restart for.
    if (m_selectedLocale == runningLanguage())
        return;

    if (kessaMessageBox(QMessageBox::Information, tr("Restart required"),
                        tr("In order for the changes to take effect, the application needs to be "
                           "restarted.\n\nRestart now?"),
                        QMessageBox::Yes | QMessageBox::No, this)
        == QMessageBox::Yes)
        restart();
}

// The program ends as closing its window ends it: the window asks about unsaved
// measurements first, and a window that stays open (a failed save the user keeps)
// keeps the program running without a restart. The new instance gets the program's
// own path once, not the old argument list's first element again, so restarts do not
// pile up program paths.
void KessaPCLanguageSettings::restart()
{
    QList<QPointer<QWidget>> closed;
    if (!closeMainWindows(&closed)) {
        showAgain(closed);
        return;
    }
    const QString program = QCoreApplication::applicationFilePath();
    if (!s_starter(program, QCoreApplication::arguments().mid(1))) {
        showAgain(closed);
        kessaMessageBox(QMessageBox::Warning, tr("Restart failed"),
                        tr("Tovrin14 could not be started again. Please start it yourself."),
                        QMessageBox::Ok, this);
        return;
    }
    QCoreApplication::quit();
}
