/*
 * Runs the language page with the translation files it finds in the current folder, which is a
 * fresh temporary one for each test. Showing the page fills the combo box and picks the current
 * item; save() stores a changed choice and asks for a restart when it differs from the language
 * running. A restart goes through a process starter that the tests replace, so it is recorded and
 * no program is started. A test that needs languages calls copyTranslations() before the page is
 * shown.
 */
#include "kessapclanguagesettings.h"

#include "kessalanguagemanager.h"
#include <kessapcsettingkeys.h>

#include "kessatest.h"
#include "modaldialoganswerer.h"
#include "temporarysettings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {
// One start the page asked for, as the replaced process starter received it.
struct Start
{
    QString program;
    QStringList arguments;
};
} // namespace

class tst_KessaPCLanguageSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void noTranslationsSavesNothing();
    void listsNativeNamesAndShowsStored();
    void withoutStoredLanguageShowsRunningOne_data();
    void withoutStoredLanguageShowsRunningOne();
    void unshownPageSavesStoredLanguage();
    void backToRunningLanguageStoresWithoutRestart();
    void choosingStoredLanguageSavesNothing();
    void noKeepsRunning();
    void failedRestartSaysSoAndKeepsRunning();
    void showingDropsUnsavedChoice();
    // Last: the quit it asks for ends every later event loop of this test program.
    void yesRestartsAndQuits();

private:
    QComboBox *combo() const { return m_page->findChild<QComboBox *>(QStringLiteral("cmbLanguages")); }
    void copyTranslations();
    void saveAnswering(QMessageBox::StandardButton answer);
    static QVariant stored() { return QSettings().value(kLanguageKey); }

    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;
    std::unique_ptr<KessaPCLanguageSettings> m_page;
    QList<Start> m_starts;
    // What the replaced starter returns to the page; false plays a restart that fails.
    bool m_startSucceeds = true;
};

void tst_KessaPCLanguageSettings::init()
{
    m_settings.reset(new TemporarySettings);
    m_dir.reset(new QTemporaryDir);
    m_previousDir = QDir::currentPath();
    // The page looks for translations in the current folder, so this empty one hides whatever lies
    // where the test was started.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    m_starts.clear();
    m_startSucceeds = true;
    // The starter belongs to the class, not to one page, so it also serves pages a test creates
    // itself. It captures this test object, which is why cleanup takes it away again.
    KessaPCLanguageSettings::setProcessStarter([this](const QString &program, const QStringList &arguments) {
        m_starts.append({program, arguments});
        return m_startSucceeds;
    });
    // Created while the folder is still empty. The tests copy the files afterwards, so for them
    // the list has to be read when the page is shown.
    m_page.reset(new KessaPCLanguageSettings);
}

void tst_KessaPCLanguageSettings::cleanup()
{
    m_page.reset();
    KessaPCLanguageSettings::setProcessStarter(nullptr);
    // Leaves the temporary folder before the next init deletes it; some systems refuse to remove a
    // folder that is the current one.
    QDir::setCurrent(m_previousDir);
    m_settings.reset();
}

void tst_KessaPCLanguageSettings::copyTranslations()
{
    // The variable has to name the folder with the built translations. If it is unset, the path
    // starts at the root and the copy fails. QFile::copy does not overwrite either, so a test can
    // call this once.
    const QString from = qEnvironmentVariable("KESSA_TRANSLATIONS_DIR");
    for (const QString &name : {QStringLiteral("kessa14-pc_de.qm"), QStringLiteral("kessa14-pc_en.qm")})
        QVERIFY(QFile::copy(from + QLatin1Char('/') + name, m_dir->filePath(name)));
}

void tst_KessaPCLanguageSettings::noTranslationsSavesNothing()
{
    QSettings().setValue(kLanguageKey, QStringLiteral("de"));
    // Would press Yes on any message box, so the count of zero at the end shows that none came up.
    std::unique_ptr<ModalDialogAnswerer> answerer(ModalDialogAnswerer::pressing(QMessageBox::Yes));
    m_page->show();
    QCOMPARE(combo()->count(), 0);
    m_page->save();
    // With an empty combo box there is no choice to store, and the stored language must survive
    // the save.
    QCOMPARE(stored().toString(), QStringLiteral("de"));
    QCOMPARE(answerer->answered(), 0);
}

void tst_KessaPCLanguageSettings::listsNativeNamesAndShowsStored()
{
    copyTranslations();
    QSettings().setValue(kLanguageKey, QStringLiteral("en"));
    QSignalSpy changes(m_page.get(), &KessaPCLanguageSettings::needsSaving);
    m_page->show();
    QCOMPARE(combo()->count(), 2);
    QCOMPARE(combo()->itemText(0), QStringLiteral("Deutsch"));
    // The item carries the QLocale language as a number. German at 0 and English at 1 is the order
    // the other tests count on.
    QCOMPARE(combo()->itemData(0).toInt(), int(QLocale::German));
    QCOMPARE(combo()->itemText(1), QStringLiteral("American English"));
    QCOMPARE(combo()->currentIndex(), 1);
    // Showing a second time must refill the list, not add to it, so there are still two items.
    // Filling it must not report a change either.
    m_page->hide();
    m_page->show();
    QCOMPARE(combo()->count(), 2);
    QCOMPARE(changes.count(), 0);
}

void tst_KessaPCLanguageSettings::withoutStoredLanguageShowsRunningOne_data()
{
    // An invalid storedValue means that the key is left out, and an empty running means that no
    // translation is chosen and the program shows English. The columns current and other are combo
    // box indexes, 0 for German and 1 for English.
    QTest::addColumn<QVariant>("storedValue");
    QTest::addColumn<QString>("running");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("other");
    QTest::addColumn<QString>("otherLocale");
    QTest::newRow("nothing stored, English running") << QVariant() << QString() << 1 << 0 << QStringLiteral("de");
    // French is stored but copyTranslations() brings no French file, so the page has to fall back
    // to the running language.
    QTest::newRow("file gone, English running") << QVariant(QStringLiteral("fr")) << QString() << 1 << 0
                                                << QStringLiteral("de");
    QTest::newRow("nothing stored, German running") << QVariant() << QStringLiteral("de") << 0 << 1
                                                    << QStringLiteral("en");
}

// The current item is the language the program shows, so picking the other one is a
// change that Save stores; an untouched page stores and asks nothing.
void tst_KessaPCLanguageSettings::withoutStoredLanguageShowsRunningOne()
{
    QFETCH(QVariant, storedValue);
    QFETCH(QString, running);
    QFETCH(int, current);
    QFETCH(int, other);
    QFETCH(QString, otherLocale);
    copyTranslations();
    if (storedValue.isValid())
        QSettings().setValue(kLanguageKey, storedValue);
    // Stands for the running program. The page is not given this object; the running language is
    // read through a static function.
    KessaLanguageManager program;
    program.setFilePrefix(QStringLiteral("kessa14-pc"));
    program.languages();
    if (!running.isEmpty())
        program.selectLanguage(running);
    // For the rows with English running this also checks that no language is left over from an
    // earlier row.
    QCOMPARE(KessaLanguageManager::runningLanguage(), running);

    std::unique_ptr<ModalDialogAnswerer> answerer(ModalDialogAnswerer::pressing(QMessageBox::No));
    m_page->show();
    QCOMPARE(combo()->currentIndex(), current);
    m_page->save();
    // Compares the QVariant itself, so a missing key must still be missing and the French entry
    // must still be there.
    QCOMPARE(stored(), storedValue);
    QCOMPARE(answerer->answered(), 0);

    // Made after the page was shown, so it counts just the pick below.
    QSignalSpy changes(m_page.get(), &KessaPCLanguageSettings::needsSaving);
    combo()->setCurrentIndex(other);
    QCOMPARE(changes.count(), 1);
    m_page->save();
    QCOMPARE(stored().toString(), otherLocale);
    // The restart question, in the language running.
    QCOMPARE(answerer->answered(), 1);
}

// The settings dialog saves every page, also one the user never opened.
void tst_KessaPCLanguageSettings::unshownPageSavesStoredLanguage()
{
    copyTranslations();
    QSettings().setValue(kLanguageKey, QStringLiteral("de"));
    // A page of its own, created when files and setting are in place and not shown before it is
    // saved. It must not mistake its unfilled list for a choice.
    KessaPCLanguageSettings page;
    std::unique_ptr<ModalDialogAnswerer> answerer(ModalDialogAnswerer::pressing(QMessageBox::Yes));
    page.save();
    QCOMPARE(stored().toString(), QStringLiteral("de"));
    QCOMPARE(answerer->answered(), 0);
    QVERIFY(m_starts.isEmpty());
}

// German stored but not yet started: going back to the English the program shows is
// stored, and there is nothing to restart for.
void tst_KessaPCLanguageSettings::backToRunningLanguageStoresWithoutRestart()
{
    copyTranslations();
    QSettings().setValue(kLanguageKey, QStringLiteral("de"));
    std::unique_ptr<ModalDialogAnswerer> answerer(ModalDialogAnswerer::pressing(QMessageBox::Yes));
    m_page->show();
    QCOMPARE(combo()->currentIndex(), 0);
    combo()->setCurrentIndex(1);
    m_page->save();
    // Two comparisons are at work: the choice differs from the stored German, so it is stored, and
    // it equals the running English, so no question comes.
    QCOMPARE(stored().toString(), QStringLiteral("en"));
    QCOMPARE(answerer->answered(), 0);
    QVERIFY(m_starts.isEmpty());
}

// English is running and German is stored, so the choice does differ from the running language. It
// equals the stored one, though, and that alone keeps save() from asking.
void tst_KessaPCLanguageSettings::choosingStoredLanguageSavesNothing()
{
    copyTranslations();
    QSettings().setValue(kLanguageKey, QStringLiteral("de"));
    std::unique_ptr<ModalDialogAnswerer> answerer(ModalDialogAnswerer::pressing(QMessageBox::Yes));
    m_page->show();
    QSignalSpy changes(m_page.get(), &KessaPCLanguageSettings::needsSaving);
    combo()->setCurrentIndex(1);
    combo()->setCurrentIndex(0);
    // Each move of the combo box is reported, also the one back to where it began.
    QCOMPARE(changes.count(), 2);
    m_page->save();
    QCOMPARE(answerer->answered(), 0);
    QVERIFY(m_starts.isEmpty());
}

// Chooses German over the stored English, saves and answers the restart question.
void tst_KessaPCLanguageSettings::saveAnswering(QMessageBox::StandardButton answer)
{
    copyTranslations();
    QSettings().setValue(kLanguageKey, QStringLiteral("en"));
    m_page->show();
    combo()->setCurrentIndex(0);
    bool frameless = false;
    // Called while save() waits in the message box, so it has to exist before the save.
    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        frameless = box->windowFlags().testFlag(Qt::FramelessWindowHint);
        box->button(answer)->click();
    });
    m_page->save();
    // Checked for both answers: the language is stored whether or not the user restarts now.
    QCOMPARE(stored().toString(), QStringLiteral("de"));
    // The whole list is compared, so a second dialog, such as the one for a failed restart, would
    // fail here.
    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Restart required")});
    QCOMPARE(answerer.texts(), QStringList{QStringLiteral("In order for the changes to take effect, the application "
                                                          "needs to be restarted.\n\nRestart now?")});
    QVERIFY(frameless);
}

void tst_KessaPCLanguageSettings::noKeepsRunning()
{
    saveAnswering(QMessageBox::No);
    QVERIFY(m_starts.isEmpty());
    // Shows that no quit was requested: the timer ends the loop with 1, while a loop under a
    // requested quit returns -1.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(1); });
    QCOMPARE(loop.exec(), 1);
}

// The new instance is the program itself with the arguments after the program path.
void tst_KessaPCLanguageSettings::yesRestartsAndQuits()
{
    saveAnswering(QMessageBox::Yes);
    QCOMPARE(m_starts.size(), 1);
    QCOMPARE(m_starts.at(0).program, QCoreApplication::applicationFilePath());
    // The first argument is the program's own path, which the starter already gets separately.
    QCOMPARE(m_starts.at(0).arguments, QCoreApplication::arguments().mid(1));
    // A requested quit ends any event loop at once.
    QEventLoop loop;
    // The same timer as in noKeepsRunning, but here it must not get its turn: the quit makes
    // exec() return -1.
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(1); });
    QCOMPARE(loop.exec(), -1);
}

void tst_KessaPCLanguageSettings::failedRestartSaysSoAndKeepsRunning()
{
    copyTranslations();
    // Set before the save, as the starter reads it at the moment it is called.
    m_startSucceeds = false;
    m_page->show();
    combo()->setCurrentIndex(0);
    std::unique_ptr<ModalDialogAnswerer> answerer(ModalDialogAnswerer::pressing(QMessageBox::Yes));
    m_page->save();
    QCOMPARE(m_starts.size(), 1);
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(1); });
    // A failed start must not be followed by a quit, or the user would be left with no program at
    // all.
    QCOMPARE(loop.exec(), 1);
    QCOMPARE(answerer->titles(), (QStringList{QStringLiteral("Restart required"), QStringLiteral("Restart failed")}));
    // The choice stays stored after the failure, so it is there for the next start.
    QCOMPARE(stored().toString(), QStringLiteral("de"));
}

void tst_KessaPCLanguageSettings::showingDropsUnsavedChoice()
{
    copyTranslations();
    QSettings().setValue(kLanguageKey, QStringLiteral("de"));
    m_page->show();
    combo()->setCurrentIndex(1);
    m_page->hide();
    m_page->show();
    // Back on the stored German: the unsaved English is gone, so the save below finds nothing
    // changed and asks nothing.
    QCOMPARE(combo()->currentIndex(), 0);
    std::unique_ptr<ModalDialogAnswerer> answerer(ModalDialogAnswerer::pressing(QMessageBox::Yes));
    m_page->save();
    QCOMPARE(answerer->answered(), 0);
}

KESSA_TEST_MAIN(tst_KessaPCLanguageSettings)
#include "tst_kessapclanguagesettings.moc"
