/*
 * Runs the language manager against files on disk: tests fill a temporary folder, let languages()
 * scan it and then have selectLanguage() install one of the locales found. The outcome is read
 * from the translated texts, the captured messages and the static runningLanguage(). The scan has
 * to come first, because selectLanguage() picks from the list of the last scan and takes no notice
 * of files added since. init() gives each test a new folder and manager; destroying the manager
 * takes its language out of the application again, so that no test starts in another's language.
 */
#include "kessalanguagemanager.h"

#include "kessapcdatetime.h"

#include "fifobound.h"
#include "kessatest.h"
#include "messagecapture.h"
#include "unprivilegedrun.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Empty when the variable is not set; the copies made from this folder then fail and so do the
// tests that need the real German file.
QString translationsDir()
{
    return qEnvironmentVariable("KESSA_TRANSLATIONS_DIR");
}

// Creates the file or empties an existing one. With no content, write() returns 0, which equals
// the size 0, so an empty file counts as success; a failed write returns -1. The file is closed on
// return, before any scan looks at it.
bool touch(const QString &path, const QByteArray &content = QByteArray())
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
} // namespace

class tst_KessaLanguageManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void listsMatchingFiles();
    void readOnlyFileCounts();
    void unreadableFileIsSkipped();
    void seesNewFilesOnNextScan();
    void searchesWorkingDirectoryByDefault();
    void findsTranslationsBesideTheProgram();
    void unknownLocaleInstallsNothing_data();
    void unknownLocaleInstallsNothing();
    void installsListedLocale();
    void brokenFileKeepsTranslation();
    void fifoSwappedInAfterTheScanIsNotWaitedFor();

private:
    KessaLanguageManager *manager() { return m_manager.get(); }

    // Declared before the manager and so destroyed after it. Replacing it in init() deletes the
    // folder of the test before, files included.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<KessaLanguageManager> m_manager;
};

// Runs before each test and before each row of a data-driven one, so the rows share no files
// either.
void tst_KessaLanguageManager::init()
{
    m_dir.reset(new QTemporaryDir);
    m_manager.reset(new KessaLanguageManager);
    m_manager->setFilePrefix(QStringLiteral("kessa14-pc"));
    m_manager->setTranslationDirectory(m_dir->path());
}

void tst_KessaLanguageManager::cleanup()
{
    // Takes out whatever language the test installed. The folder stays until the next init() or
    // the end of the program.
    m_manager.reset();
}

void tst_KessaLanguageManager::listsMatchingFiles()
{
    // Four names fail on one point each: another prefix, the prefix in capitals, the suffix .ts
    // and a leading dot. "pt.BR" shows that the locale is all the text between the underscore and
    // the final ".qm", dots included. "nl" is created before "de", yet the list must come back
    // sorted.
    for (const char *name : {"kessa14-pc_nl.qm", "kessa14-pc_de.qm", "other_fr.qm", "KESSA14-PC_fr.qm",
                             "kessa14-pc_pt.BR.qm", "kessa14-pc_it.ts", ".kessa14-pc_hidden.qm"})
        QVERIFY(touch(m_dir->filePath(QLatin1String(name))));
    // A folder may carry a matching name, but only files count.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("kessa14-pc_folder.qm")));
    QCOMPARE(manager()->languages(),
             (QStringList{QStringLiteral("de"), QStringLiteral("nl"), QStringLiteral("pt.BR")}));
}

void tst_KessaLanguageManager::readOnlyFileCounts()
{
    const QString path = m_dir->filePath(QStringLiteral("kessa14-pc_de.qm"));
    QVERIFY(touch(path));
    // Leaves no write permission for anyone; being readable must be enough to be listed.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QCOMPARE(manager()->languages(), QStringList{QStringLiteral("de")});
}

void tst_KessaLanguageManager::unreadableFileIsSkipped()
{
    // Root can read a file whatever its permission bits say, so the check below means something
    // only for an ordinary user.
    KESSA_RUN_UNPRIVILEGED();
    const QString path = m_dir->filePath(QStringLiteral("kessa14-pc_de.qm"));
    QVERIFY(touch(path));
    QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    QCOMPARE(manager()->languages(), QStringList());
}

void tst_KessaLanguageManager::seesNewFilesOnNextScan()
{
    // This scan records an empty list, which is what selectLanguage() works from further down
    // although the file is there by then.
    QCOMPARE(manager()->languages(), QStringList());
    QVERIFY(touch(m_dir->filePath(QStringLiteral("kessa14-pc_de.qm"))));
    MessageCapture messages;
    manager()->selectLanguage(QStringLiteral("de"));
    QVERIFY(messages.contains(QStringLiteral("Selected locale  \"de\" not found.")));
    QCOMPARE(manager()->languages(), QStringList{QStringLiteral("de")});
}

void tst_KessaLanguageManager::searchesWorkingDirectoryByDefault()
{
    const KessaLanguageManager fresh;
    // absolutePath() resolves a relative folder such as ".", so the test holds whichever way the
    // default is written.
    QCOMPARE(QDir(fresh.translationDirectory()).absolutePath(), QDir::currentPath());
}

// Started from another folder, the program finds the files beside it; a locale of
// the working directory wins over the same locale there. The test program is built
// into a folder of its own, so the files put beside it meet no other test.
void tst_KessaLanguageManager::findsTranslationsBesideTheProgram()
{
    const QDir beside(QCoreApplication::applicationDirPath());
    const QString german = translationsDir() + QStringLiteral("/kessa14-pc_de.qm");
    // The two names play different parts: "de" also exists in the working directory, "zz" only
    // here.
    const QStringList besideFiles{beside.filePath(QStringLiteral("kessa14-pc_de.qm")),
                                  beside.filePath(QStringLiteral("kessa14-pc_zz.qm"))};
    const QString previousDir = QDir::currentPath();
    // Also runs when a check returns early. Files left behind would make QFile::copy() fail in the
    // next run, since it doesn't overwrite, and the temporary folder should not stay the working
    // directory.
    const auto restore = qScopeGuard([&] {
        for (const QString &file : besideFiles)
            QFile::remove(file);
        QDir::setCurrent(previousDir);
    });
    // The "de" beside the program is unusable and the one in the working directory is good. If the
    // wrong one were taken, installing it would fail and the message checked below would appear.
    QVERIFY(touch(besideFiles.at(0), "not a translation"));
    QVERIFY(QFile::copy(german, besideFiles.at(1)));
    QVERIFY(QFile::copy(german, m_dir->filePath(QStringLiteral("kessa14-pc_de.qm"))));
    QVERIFY(QDir::setCurrent(m_dir->path()));

    for (const QString &locale : {QStringLiteral("de"), QStringLiteral("zz")}) {
        // A new manager for each pass: the one before is destroyed at the end of the loop body, so
        // "Diagramm" in the second pass can't come from the first.
        KessaLanguageManager fresh;
        fresh.setFilePrefix(QStringLiteral("kessa14-pc"));
        // "de" lies in both folders but is listed once.
        QCOMPARE(fresh.languages(), (QStringList{QStringLiteral("de"), QStringLiteral("zz")}));
        MessageCapture messages;
        fresh.selectLanguage(locale);
        QVERIFY2(!messages.contains(QStringLiteral("Installing translation \"%1\" failed").arg(locale)),
                 qPrintable(messages.texts().join(QLatin1Char('\n'))));
        QCOMPARE(QCoreApplication::translate("QObject", "Chart"), QStringLiteral("Diagramm"));
        // The running language is the locale from the file name, not the language of the content:
        // "zz" is a copy of the German file.
        QCOMPARE(KessaLanguageManager::runningLanguage(), locale);
    }
}

void tst_KessaLanguageManager::unknownLocaleInstallsNothing_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("not listed") << QStringLiteral("fr");
    // Differs from the listed "de" in case only, so the comparison has to be exact.
    QTest::newRow("other case") << QStringLiteral("DE");
    QTest::newRow("empty") << QString();
}

void tst_KessaLanguageManager::unknownLocaleInstallsNothing()
{
    QFETCH(QString, locale);
    QVERIFY(QFile::copy(translationsDir() + QStringLiteral("/kessa14-pc_de.qm"),
                        m_dir->filePath(QStringLiteral("kessa14-pc_de.qm"))));
    // Called for its effect: without a scan, no locale would be found and the test would pass for
    // the wrong reason.
    manager()->languages();
    MessageCapture messages;
    manager()->selectLanguage(locale);
    // Exactly one message, compared in full with its two blanks; the empty locale gives a pair of
    // quotes with nothing between.
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Selected locale  \"%1\" not found.").arg(locale)});
    QCOMPARE(QCoreApplication::translate("QObject", "Chart"), QStringLiteral("Chart"));
}

void tst_KessaLanguageManager::installsListedLocale()
{
    QVERIFY(QFile::copy(translationsDir() + QStringLiteral("/kessa14-pc_de.qm"),
                        m_dir->filePath(QStringLiteral("kessa14-pc_de.qm"))));
    QCOMPARE(manager()->languages(), QStringList{QStringLiteral("de")});
    // Given in UTC, so that the weekday and the hour don't depend on the time zone of the machine.
    const QDateTime recorded(QDate(2010, 3, 5), QTime(13, 2, 3), Qt::UTC);
    // Taken before the switch, to compare with once the manager is gone.
    const QString englishDate = KessaPCDateTime::longText(recorded);
    manager()->selectLanguage(QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate("QObject", "Chart"), QStringLiteral("Diagramm"));
    QCOMPARE(QCoreApplication::translate("KessaPCSettings", "Settings"), QStringLiteral("Einstellungen"));
    // Qt's own texts, the buttons of every message box among them, and the dates follow.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Öffnen"));
    QCOMPARE(KessaPCDateTime::longText(recorded), QStringLiteral("Freitag, 5. März 2010 13:02:03 UTC"));
    QCOMPARE(KessaLanguageManager::runningLanguage(), QStringLiteral("de"));
    // Destroying the manager must undo all of it: the program's texts, Qt's texts, the date format
    // and the running language.
    m_manager.reset();
    QCOMPARE(QCoreApplication::translate("QObject", "Chart"), QStringLiteral("Chart"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
    QCOMPARE(KessaPCDateTime::longText(recorded), englishDate);
    QCOMPARE(KessaLanguageManager::runningLanguage(), QString());
}

void tst_KessaLanguageManager::brokenFileKeepsTranslation()
{
    QVERIFY(touch(m_dir->filePath(QStringLiteral("kessa14-pc_xx.qm")), "not a translation"));
    // The scan doesn't judge the content, so the broken file is listed; it fails only when it is
    // selected.
    QCOMPARE(manager()->languages(), QStringList{QStringLiteral("xx")});
    MessageCapture messages;
    manager()->selectLanguage(QStringLiteral("xx"));
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Installing translation \"xx\" failed")});
}

// A FIFO in the translation's place since the scan must not hold the program in
// open() at start-up until someone writes to it.
void tst_KessaLanguageManager::fifoSwappedInAfterTheScanIsNotWaitedFor()
{
    const QString path = m_dir->filePath(QStringLiteral("kessa14-pc_de.qm"));
    QVERIFY(QFile::copy(translationsDir() + QStringLiteral("/kessa14-pc_de.qm"), path));
    QCOMPARE(manager()->languages(), QStringList{QStringLiteral("de")});
    const QByteArray fifo = QFile::encodeName(path);
    // The order matters, as mkfifo() fails while the name is still taken. The manager's list still
    // holds "de" from the scan.
    QVERIFY(::unlink(fifo.constData()) == 0 && ::mkfifo(fifo.constData(), 0644) == 0);

    // Has to exist before selectLanguage(), because a blocking open() would keep this thread from
    // doing anything more.
    FifoBound bound(path);
    MessageCapture messages;
    manager()->selectLanguage(QStringLiteral("de"));
    bound.done();
    QVERIFY2(!bound.wasWritten(), "the language manager waited for the FIFO's writer");
    // Reported in the same way as a file that is no translation, and nothing is left installed.
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Installing translation \"de\" failed")});
    QCOMPARE(KessaLanguageManager::runningLanguage(), QString());
}

KESSA_TEST_MAIN(tst_KessaLanguageManager)
#include "tst_kessalanguagemanager.moc"
