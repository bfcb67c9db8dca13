#include "kessapcsettings.h"

#include "kessalocaleunits.h"
#include "kessapcimportsettings.h"
#include "kessapclanguagesettings.h"
#include <kessapcsettingkeys.h>
#include "kessapcunitsettings.h"

#include "kessatest.h"
#include "modaldialoganswerer.h"
#include "temporarysettings.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <memory>

class tst_KessaPCSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pagesAndList();
    void everyPageListedInView();
    void closeWithoutChangeAsksNothing();
    void closeAfterChange_data();
    void closeAfterChange();
    void saveStoresEveryPageAndStaysOpen();
    void savingOneChangeKeepsTheOtherPagesStored();
    void selectPageKeepsListRow();
    void leavingPageKeepsSaveEnabled();
    void escapeClosesWithoutAsking();
    void failedSaveIsTold();

private:
    QPushButton *button(const QString &text) const
    {
        for (QPushButton *b : m_dialog->findChildren<QPushButton *>()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }
    QStackedWidget *stack() const { return m_dialog->findChild<QStackedWidget *>(); }
    QListWidget *list() const { return m_dialog->findChild<QListWidget *>(); }
    // Chooses the other folder on the import page, through its folder dialog.
    void chooseOtherFolder();
    // What the settings file holds, as the next start reads it: a QSettings on the same
    // file in this process answers from Qt's cache, even for what never reached the disk.
    static QVariant stored(const QString &key);
    // Answers the message boxes, and only those, with the button; keeps what they said.
    ModalDialogAnswerer *answerQuestions(QMessageBox::StandardButton button);

    QStringList m_questions;
    QStringList m_questionTexts;
    bool m_frameless = false;

    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<QTemporaryDir> m_stored;
    std::unique_ptr<QTemporaryDir> m_other;
    std::unique_ptr<KessaPCSettings> m_dialog;
    QString m_previousDir;
};

// Every page starts from stored values other than its defaults, as a user's settings
// are after a first change: a page that saves its defaults shows.
void tst_KessaPCSettings::init()
{
    // As the program names it: without a name every default QSettings reports an access error.
    QCoreApplication::setOrganizationName(QStringLiteral("Ulmar"));
    m_settings.reset(new TemporarySettings);
    m_questions.clear();
    m_questionTexts.clear();
    m_frameless = false;
    m_stored.reset(new QTemporaryDir);
    m_other.reset(new QTemporaryDir);
    // The language page lists the translations of the working directory.
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(qEnvironmentVariable("KESSA_TRANSLATIONS_DIR")));
    QSettings().setValue(kImportDirKey, m_stored->path());
    QSettings().setValue(kDefaultUnitsKey, kImperialValue);
    QSettings().setValue(kLanguageKey, QStringLiteral("de"));
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial);
    m_dialog.reset(new KessaPCSettings);
}

void tst_KessaPCSettings::cleanup()
{
    m_dialog.reset();
    QDir::setCurrent(m_previousDir);
    m_settings.reset();
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

QVariant tst_KessaPCSettings::stored(const QString &key)
{
    // A copy under a name of its own is parsed afresh from its bytes.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy.conf"));
    if (!QFile::copy(QSettings().fileName(), copy))
        return QVariant();
    return QSettings(copy, QSettings::NativeFormat).value(key);
}

void tst_KessaPCSettings::chooseOtherFolder()
{
    const QString chosen = m_other->path();
    int answered = 0;
    // The settings dialog is modal itself: answer the folder dialog only.
    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        if (auto *fileDialog = qobject_cast<QFileDialog *>(dialog)) {
            fileDialog->selectFile(chosen);
            static_cast<QDialog *>(fileDialog)->done(QDialog::Accepted);
            ++answered;
        }
    });
    stack()->widget(0)->findChild<QPushButton *>(QStringLiteral("btnChange"))->click();
    QCOMPARE(answered, 1);
}

ModalDialogAnswerer *tst_KessaPCSettings::answerQuestions(QMessageBox::StandardButton button)
{
    auto *answerer = new ModalDialogAnswerer([this, button](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            m_questions.append(box->windowTitle());
            m_questionTexts.append(box->text());
            m_frameless = box->windowFlags().testFlag(Qt::FramelessWindowHint);
            // A box without that button has only one to press.
            (box->button(button) ? box->button(button) : box->buttons().constFirst())->click();
        }
    });
    return answerer;
}

void tst_KessaPCSettings::pagesAndList()
{
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(m_dialog->windowModality(), Qt::ApplicationModal);
    QVERIFY(!m_dialog->windowIcon().isNull());
    QCOMPARE(stack()->count(), 3);
    QVERIFY(qobject_cast<KessaPCImportSettings *>(stack()->widget(0)));
    QVERIFY(qobject_cast<KessaPCUnitSettings *>(stack()->widget(1)));
    QVERIFY(qobject_cast<KessaPCLanguageSettings *>(stack()->widget(2)));
    QCOMPARE(stack()->currentIndex(), 0);
    const QStringList captions{QStringLiteral("Import folder"), QStringLiteral("Units"), QStringLiteral("Language")};
    QCOMPARE(list()->count(), 3);
    for (int row = 0; row < 3; ++row) {
        QListWidgetItem *item = list()->item(row);
        QCOMPARE(item->text(), captions.at(row));
        QVERIFY(!item->icon().isNull());
        QCOMPARE(item->textAlignment(), int(Qt::AlignHCenter));
        QCOMPARE(item->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    QCOMPARE(list()->currentRow(), 0);
    QCOMPARE(list()->viewMode(), QListView::IconMode);
    QCOMPARE(list()->iconSize(), QSize(96, 84));
    QCOMPARE(list()->maximumWidth(), 128);
    QVERIFY(!button(QStringLiteral("Save"))->isEnabled());
    QVERIFY(button(QStringLiteral("Close"))->isEnabled());

    list()->setCurrentRow(2);
    QCOMPARE(stack()->currentIndex(), 2);

    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    list()->setCurrentRow(0);
    QVERIFY(!kessaSaveScreenshot(m_dialog->grab().toImage(), QStringLiteral("settings.png")).isEmpty());
}

// The dialog opens at the size its pages ask for; every entry of the page list must
// show whole in it, or the last page can only be found by scrolling.
void tst_KessaPCSettings::everyPageListedInView()
{
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    const QRect viewport = list()->viewport()->rect();
    for (int row = 0; row < list()->count(); ++row) {
        const QRect item = list()->visualItemRect(list()->item(row));
        QVERIFY2(item.top() >= viewport.top() && item.bottom() <= viewport.bottom(),
                 qPrintable(QStringLiteral("%1 from %2 to %3 in a viewport %4 high")
                                .arg(list()->item(row)->text())
                                .arg(item.top())
                                .arg(item.bottom())
                                .arg(viewport.height())));
    }
    QVERIFY(!list()->verticalScrollBar()->isVisible());
    QVERIFY(!list()->horizontalScrollBar()->isVisible());
}

void tst_KessaPCSettings::closeWithoutChangeAsksNothing()
{
    std::unique_ptr<ModalDialogAnswerer> answerer(answerQuestions(QMessageBox::Yes));
    QTimer::singleShot(20, button(QStringLiteral("Close")), &QPushButton::click);
    m_dialog->exec();
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(m_questions.isEmpty());
}

void tst_KessaPCSettings::closeAfterChange_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes saves") << true;
    QTest::newRow("No drops") << false;
}

void tst_KessaPCSettings::closeAfterChange()
{
    QFETCH(bool, yes);
    m_dialog->show();
    chooseOtherFolder();
    QVERIFY(button(QStringLiteral("Save"))->isEnabled());

    std::unique_ptr<ModalDialogAnswerer> answerer(answerQuestions(yes ? QMessageBox::Yes : QMessageBox::No));
    button(QStringLiteral("Close"))->click();
    QCOMPARE(m_questions, QStringList{QStringLiteral("Save changes?")});
    QCOMPARE(m_questionTexts, QStringList{QStringLiteral("Do you want to save the changes you made?")});
    QVERIFY(m_frameless);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(stored(kImportDirKey).toString(), yes ? m_other->path() : m_stored->path());
    QCOMPARE(stored(kDefaultUnitsKey).toString(), kImperialValue);
    QCOMPARE(stored(kLanguageKey).toString(), QStringLiteral("de"));
}

void tst_KessaPCSettings::saveStoresEveryPageAndStaysOpen()
{
    m_dialog->show();
    QSettings().remove(kImportDirKey);
    QSettings().remove(kDefaultUnitsKey);
    button(QStringLiteral("Save"))->setEnabled(true);
    std::unique_ptr<ModalDialogAnswerer> answerer(answerQuestions(QMessageBox::No));
    m_dialog->doSave();
    QVERIFY(m_dialog->isVisible());
    QVERIFY(!button(QStringLiteral("Save"))->isEnabled());
    QCOMPARE(stored(kImportDirKey).toString(), m_stored->path());
    QCOMPARE(stored(kDefaultUnitsKey).toString(), kImperialValue);
    // The stored language again: nothing to restart for.
    QCOMPARE(stored(kLanguageKey).toString(), QStringLiteral("de"));
    QVERIFY(m_questions.isEmpty());
}

// Only the import folder changed, the other pages never opened: Save stores the unit
// system and the language that were stored, the views keep their units and nothing
// asks for a restart.
void tst_KessaPCSettings::savingOneChangeKeepsTheOtherPagesStored()
{
    m_dialog->show();
    chooseOtherFolder();
    QSignalSpy systemChanges(KessaLocaleUnits::instance(), &KessaLocaleUnits::systemChanged);
    std::unique_ptr<ModalDialogAnswerer> answerer(answerQuestions(QMessageBox::No));
    button(QStringLiteral("Save"))->click();
    QCOMPARE(stored(kImportDirKey).toString(), m_other->path());
    QCOMPARE(stored(kDefaultUnitsKey).toString(), kImperialValue);
    QCOMPARE(stored(kLanguageKey).toString(), QStringLiteral("de"));
    QCOMPARE(KessaLocaleUnits::instance()->unitSystem(), KessaLocaleUnits::Imperial);
    QCOMPARE(systemChanges.count(), 0);
    QVERIFY2(m_questions.isEmpty(), qPrintable(m_questions.join(", ") + m_questionTexts.join(", ")));
    auto *languages = stack()->widget(2)->findChild<QComboBox *>(QStringLiteral("cmbLanguages"));
    QCOMPARE(languages->currentText(), QStringLiteral("Deutsch"));
}

void tst_KessaPCSettings::selectPageKeepsListRow()
{
    m_dialog->selectSettingsPage(2);
    QCOMPARE(stack()->currentIndex(), 2);
    QCOMPARE(list()->currentRow(), 0);
}

void tst_KessaPCSettings::leavingPageKeepsSaveEnabled()
{
    m_dialog->show();
    list()->setCurrentRow(1);
    QVERIFY(stack()->widget(1)->findChild<QRadioButton *>(QStringLiteral("rdoEmperial"))->isChecked());
    stack()->widget(1)->findChild<QRadioButton *>(QStringLiteral("rdoMetric"))->click();
    QVERIFY(button(QStringLiteral("Save"))->isEnabled());
    list()->setCurrentRow(0);
    list()->setCurrentRow(1);
    QVERIFY(stack()->widget(1)->findChild<QRadioButton *>(QStringLiteral("rdoEmperial"))->isChecked());
    QVERIFY(button(QStringLiteral("Save"))->isEnabled());
    m_dialog->doSave();
    QCOMPARE(stored(kDefaultUnitsKey).toString(), kImperialValue);
    QCOMPARE(KessaLocaleUnits::instance()->unitSystem(), KessaLocaleUnits::Imperial);
}

void tst_KessaPCSettings::escapeClosesWithoutAsking()
{
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    chooseOtherFolder();
    std::unique_ptr<ModalDialogAnswerer> answerer(answerQuestions(QMessageBox::Yes));
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    QTest::qWait(50);
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(m_questions.isEmpty());
    QCOMPARE(stored(kImportDirKey).toString(), m_stored->path());
}

// A save that failed used to look like one that worked, and the changes were gone at
// the next start.
void tst_KessaPCSettings::failedSaveIsTold()
{
    m_dialog->show();
    chooseOtherFolder();
    // A file where the settings folder should be: nobody, root neither, writes there.
    const QString blocker = m_settings->path() + QStringLiteral("/blocker");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker + QStringLiteral("/user"));
    const QString unwritable = QSettings().fileName();

    std::unique_ptr<ModalDialogAnswerer> answerer(answerQuestions(QMessageBox::No));
    button(QStringLiteral("Save"))->click();
    const int told = m_questions.indexOf(QStringLiteral("Settings not saved"));
    QVERIFY2(told >= 0, qPrintable(m_questions.join(", ")));
    QCOMPARE(m_questionTexts.at(told),
             QStringLiteral("The settings could not be saved to \"%1\".").arg(QDir::toNativeSeparators(unwritable)));
    QVERIFY(m_frameless);
    QVERIFY(m_dialog->isVisible());
    QVERIFY(button(QStringLiteral("Save"))->isEnabled());

    // The folder back: Save stores the changes, and says nothing.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings->path() + QStringLiteral("/user"));
    m_questions.clear();
    button(QStringLiteral("Save"))->click();
    QVERIFY2(!m_questions.contains(QStringLiteral("Settings not saved")), qPrintable(m_questions.join(", ")));
    QVERIFY(!button(QStringLiteral("Save"))->isEnabled());
    QFile written(QSettings().fileName());
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().contains(m_other->path().toUtf8()));
}

KESSA_TEST_MAIN(tst_KessaPCSettings)
#include "tst_kessapcsettings.moc"
