#include "kessastartup.h"

#include "kessalanguagemanager.h"
#include "kessamainwindow.h"
#include <kessapcdatetime.h>
#include <kessapcsettingkeys.h>
#include "kessapcsplashscreen.h"

#include <kessapcmessagebox.h>

#include <QApplication>
#include <QDesktopWidget>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>

#ifndef KESSA_ORGANIZATION_DOMAIN
#define KESSA_ORGANIZATION_DOMAIN "ulmar.example"
#endif

namespace {
const int kVersionMajor = 1;
const int kVersionMinor = 10;
const int kSplashFadeMs = 500;
// How long the splash screen shows alone, painted and fading in, before the window is
// built: a time, so the window comes at the same moment on a slow or a busy machine.
const int kStartUpPauseMs = 1500;
const char kSplashImage[] = ":/kessa14pc/graphics/background/splash.png";
const char kTranslationPrefix[] = "kessa14-pc";
} // namespace

void (*kessaStartUpPauseWatcher)(bool begins) = nullptr;

void setApplicationInfo()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tovrin-14"));
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2").arg(kVersionMajor).arg(kVersionMinor));
}

void messageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    const QByteArray text = message.toLocal8Bit();
    switch (type) {
    case QtDebugMsg:
        std::fprintf(stderr, "%s\n", text.constData());
        break;
    case QtWarningMsg:
        std::fprintf(stderr, "Warning: %s\n", text.constData());
        break;
    case QtCriticalMsg:
        std::fprintf(stderr, "Critical: %s\n", text.constData());
        break;
    case QtFatalMsg:
        std::fprintf(stderr, "Fatal: %s\n", text.constData());
        std::abort();
    default:
        break;
    }
}

// QSettings reads its file with a plain open() as soon as one is made. Checked once
// before the first: the file may still be swapped after the check, so this narrows
// the window, it does not close it.
QString kessaRefuseIrregularSettingsFile()
{
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
                         + QCoreApplication::organizationName() + QLatin1Char('/')
                         + QCoreApplication::applicationName() + QStringLiteral(".conf");
    struct stat status;
    if (::stat(QFile::encodeName(file).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return QString();
    // Lives until the program ends, and takes the run's settings with it.
    static std::unique_ptr<QTemporaryDir> s_ownSettings;
    s_ownSettings = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, s_ownSettings->path());
    return file;
}

int startUpPauseMs()
{
    return kStartUpPauseMs;
}

// Sleeps in an event loop rather than spinning, so a busy machine loses no CPU to it;
// the clock decides, since a timer may fire a little early.
void startUpPause()
{
    QElapsedTimer clock;
    clock.start();
    for (qint64 left = kStartUpPauseMs; left > 0; left = kStartUpPauseMs - clock.elapsed()) {
        QEventLoop loop;
        QTimer::singleShot(int(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

int kessaStartUp(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setApplicationInfo();
    // Frees itself at the end of its fade-out, or here when the loop ends first.
    QPointer<KessaPCSplashScreen> splash =
        new KessaPCSplashScreen(nullptr, QLatin1String(kSplashImage), kSplashFadeMs);
    splash->show();
    QCoreApplication::setOrganizationName(QStringLiteral("Ulmar"));
    QCoreApplication::setOrganizationDomain(QStringLiteral(KESSA_ORGANIZATION_DOMAIN));
    QCoreApplication::setApplicationName(QStringLiteral("Tovrin14"));

    const QString refusedSettings = kessaRefuseIrregularSettingsFile();
    QSettings settings;
    // English until a language is chosen: left alone, Qt would write the chart's
    // numbers with the desktop's decimal mark.
    KessaPCDateTime::setLocale(KessaPCDateTime::locale());
    KessaLanguageManager languageManager;
    languageManager.setFilePrefix(QLatin1String(kTranslationPrefix));
    languageManager.languages();
    settings.sync();
    languageManager.selectLanguage(settings.value(kLanguageKey).toString());
    // After the translation, so that it speaks the program's language.
    if (!refusedSettings.isEmpty()) {
        kessaMessageBox(QMessageBox::Warning, QObject::tr("Settings not read"),
                        QObject::tr("The settings file %1 is no regular file. Tovrin14 starts with its default "
                                    "settings and keeps no changes to them.")
                            .arg(refusedSettings),
                        QMessageBox::Ok, QApplication::desktop());
    }
    splash->showMessage(QObject::tr("Loading..."), Qt::AlignLeft, Qt::black);
    if (kessaStartUpPauseWatcher)
        kessaStartUpPauseWatcher(true);
    startUpPause();
    if (kessaStartUpPauseWatcher)
        kessaStartUpPauseWatcher(false);

    KessaMainWindow window;
    QObject::connect(&window, &KessaMainWindow::loadingProgressChanged, splash.data(),
                     &KessaPCSplashScreen::changeProgress, Qt::UniqueConnection);
    window.showMaximized();
    window.setWindowTitle(window.windowTitle() + QStringLiteral(" (") + QCoreApplication::applicationVersion()
                          + QStringLiteral(")"));
    splash->fadeOut();
    const int exitCode = app.exec();
    delete splash.data();
    return exitCode;
}
