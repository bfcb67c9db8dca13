/*
 * Drives the synchronisation dialog in its upload, download and delete modes, from the listing to
 * the closing message, with real files on both sides. Each test starts from the same small set of
 * files, opens a dialog, waits until its tree is filled, changes the selection, calls sync() and
 * compares the message titles shown and the files left behind. Message boxes are modal and would
 * hold up the test, so a MessageAnswers has to exist before sync() is called. The work runs on
 * other threads; its end is awaited through the dialog's finished signal or the progress bar.
 */
#include "kessapcboxsyncwidget.h"
#include <kessapcsettingkeys.h>

#include "boxfixture.h"
#include "kessatest.h"
#include "modaldialoganswerer.h"
#include "temporarymount.h"
#include "temporarysettings.h"
#include "volumeinfo.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTreeWidget>

#include <deque>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The modes as the dialog's constructor takes them, as plain ints; form() also passes 7, which is
// none of them.
const int kUpload = 0;
const int kDownload = 1;
const int kDelete = 2;
// The listing and the copies run on worker threads: a loaded machine may take its time.
const int kWorkBound = 60000;

// A file under a name of its own bytes (no UTF-8), its folder made as needed.
bool writeNative(const QString &root, const QByteArray &folder, const QByteArray &name, const QByteArray &content)
{
    // Folder and name are appended as raw bytes and do not pass through QString. mkdir() may fail
    // because the folder is there already; if it could not be made at all, the open() below fails
    // and the result is false.
    const QByteArray dir = QFile::encodeName(root) + '/' + folder;
    ::mkdir(dir.constData(), 0777);
    const int fd = ::open((dir + '/' + name).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // A write of fewer bytes than asked for counts as a failure.
    const bool written = fd >= 0 && ::write(fd, content.constData(), size_t(content.size())) == content.size();
    // close() stands before written, so an opened file is closed after a failed write too; a
    // failing close() also makes the result false.
    return fd >= 0 && ::close(fd) == 0 && written;
}

// Gives "<unreadable>" for a file that cannot be opened, so a test can compare with that text to
// check that no file of this name exists.
QByteArray readNative(const QString &root, const QByteArray &relative)
{
    QFile file;
    const int fd = ::open((QFile::encodeName(root) + '/' + relative).constData(), O_RDONLY | O_CLOEXEC);
    // The QFile takes an open descriptor instead of a name, so the name's bytes need no decoding.
    // AutoCloseHandle hands the descriptor over, and the QFile closes it on return.
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return "<unreadable>";
    return file.readAll();
}

// Every name in the folder, by its bytes (QDir leaves out some that are no UTF-8).
QList<QByteArray> nativeEntries(const QString &folder)
{
    QList<QByteArray> names;
    DIR *listing = ::opendir(QFile::encodeName(folder).constData());
    // A folder that cannot be opened gives a null listing; the condition then ends the loop at
    // once and the result is empty.
    while (const dirent *entry = listing ? ::readdir(listing) : nullptr) {
        if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
            names.append(QByteArray(entry->d_name));
    }
    if (listing)
        ::closedir(listing);
    return names;
}

// Stores the import folder for the dialog, which names it in its label and copies to and from it.
// The text is stored as given, a trailing slash or an empty string included.
void setImportDir(const QString &folder)
{
    QSettings settings;
    settings.setValue(kImportDirKey, folder);
    settings.sync();
}

// Answers the message boxes in turn from a list of buttons (Ok when it runs out) and
// keeps what each one showed; the dialog under test is modal too and left alone.
class MessageAnswers
{
public:
    // The callback keeps this, so the object has to stay where it was created for as long as boxes
    // may appear.
    explicit MessageAnswers(std::deque<QMessageBox::StandardButton> buttons = {})
        : m_buttons(std::move(buttons))
        , m_answerer([this](QWidget *widget) { answer(widget); })
    {
    }

    // One entry for each message box in the order shown. Tests compare the whole list, so an extra
    // question fails them as much as a missing one.
    QStringList titles;
    QStringList texts;
    // Turns false with the first box that lacks the frameless flag and stays so.
    bool allFrameless = true;

private:
    // Takes down title, text and window flags before the click, since the click closes the box.
    void answer(QWidget *widget)
    {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box)
            return;
        titles.append(box->windowTitle());
        texts.append(box->text());
        allFrameless = allFrameless && box->windowFlags().testFlag(Qt::FramelessWindowHint);
        QMessageBox::StandardButton button = QMessageBox::Ok;
        if (!m_buttons.empty()) {
            button = m_buttons.front();
            m_buttons.pop_front();
        }
        // The button has to be one that the box offers, as button() returns null for any other. A
        // test therefore lists its buttons in the order of the boxes it expects.
        box->button(button)->click();
    }

    std::deque<QMessageBox::StandardButton> m_buttons;
    // Declared last, so it is created after the lists its callback fills and destroyed before
    // them.
    ModalDialogAnswerer m_answerer;
};

} // namespace

class tst_KessaPCBoxSyncWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void form_data();
    void form();
    void importPathNamedWhenShown_data();
    void importPathNamedWhenShown();
    void noBox();
    void boxFound();
    void machinesSorted();
    void answers_data();
    void answers();
    void nothingChosen_data();
    void nothingChosen();
    void cancelChangesNothing();
    void deleteWithoutComputerCopyAsks();
    void deleteOfOtherBytesAsksInGeneral();
    void downloadOffersDatasets_data();
    void downloadOffersDatasets();
    void uploadAndDeleteClose();
    void failureIsShown();
    void boxGoneSinceListing_data();
    void boxGoneSinceListing();
    void namesOfNoUtf8KeepTheirBytes_data();
    void namesOfNoUtf8KeepTheirBytes();
    void readOnlyBoxNamesTheReason_data();
    void readOnlyBoxNamesTheReason();
    void anotherBoxAtTheSamePlace_data();
    void anotherBoxAtTheSamePlace();
    void fileAppearingAtTargetAsks();
    void answersFollowCopies();

private:
    std::unique_ptr<KessaPCBoxSyncWidget> openDialog(int mode);
    QTreeWidgetItem *row(KessaPCBoxSyncWidget &dialog, const QString &fileName);
    // The name is the widget's object name in the form. Callers use the result without a null
    // check, so a widget renamed there has to be renamed here.
    template<typename T> static T *child(QWidget &dialog, const char *name)
    {
        return dialog.findChild<T *>(QLatin1String(name));
    }

    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<BoxFixture> m_fixture;
};

// Both names have to be set before the first default-constructed QSettings, which derives its
// place from them.
void tst_KessaPCBoxSyncWidget::initTestCase()
{
    QCoreApplication::setOrganizationName("Ulmar");
    QCoreApplication::setApplicationName("Tovrin14");
}

// Runs before each test and each data row. The files cover the cases the dialog tells apart: on
// one side only (boxonly, pconly), the same bytes on both (same), another size (both, 3 and 2
// bytes) and the same size with other bytes (twin).
void tst_KessaPCBoxSyncWidget::init()
{
    // Created before setImportDir(), which writes to the settings.
    m_settings.reset(new TemporarySettings);
    m_fixture.reset(new BoxFixture);
    setImportDir(m_fixture->data());
    // The system volume comes first and has no "KES" in its label, so the box has to be found by
    // label and not by position.
    VolumeInfo::setTestVolumes({{"/", "system"}, {m_fixture->box(), "KES Box"}});
    BoxFixture::write(m_fixture->box(), "M/both.tvr", "box");
    BoxFixture::write(m_fixture->data(), "M/both.tvr", "pc");
    BoxFixture::write(m_fixture->box(), "M/boxonly.tvr", "box only");
    BoxFixture::write(m_fixture->data(), "P/pconly.tvr", "pc only");
    BoxFixture::write(m_fixture->box(), "M/same.tvr", "one measurement");
    BoxFixture::write(m_fixture->data(), "M/same.tvr", "one measurement");
    // Four bytes like its counterpart on the box, with the last two swapped: only a comparison of
    // the contents tells the files apart.
    BoxFixture::write(m_fixture->box(), "M/twin.tvr", "1234");
    BoxFixture::write(m_fixture->data(), "M/twin.tvr", "1243");
}

// Runs after failed tests as well. The folders go before the settings, in the opposite order of
// init().
void tst_KessaPCBoxSyncWidget::cleanup()
{
    VolumeInfo::clearTestVolumes();
    m_fixture.reset();
    m_settings.reset();
}

// Shows a dialog and returns it once its list is there. The tree has no columns until then, so the
// insertion of columns marks the arrival. After a timeout the dialog is returned all the same,
// with a warning. Without a box no columns come, so such a test has to wait for something else, as
// noBox() does.
std::unique_ptr<KessaPCBoxSyncWidget> tst_KessaPCBoxSyncWidget::openDialog(int mode)
{
    std::unique_ptr<KessaPCBoxSyncWidget> dialog(new KessaPCBoxSyncWidget(nullptr, mode));
    // Connected before show(), because showing the dialog is what starts the search for the box
    // and the listing.
    QSignalSpy listed(child<QTreeWidget>(*dialog, "measurementTree")->model(),
                      &QAbstractItemModel::columnsInserted);
    dialog->show();
    if (!listed.wait(kWorkBound))
        qWarning("no list arrived");
    return dialog;
}

// The first file row with this name in column 1, or null. Rows without a parent are machines and
// are skipped. The machine is not compared, so a name used under two machines gives the one higher
// up in the tree.
QTreeWidgetItem *tst_KessaPCBoxSyncWidget::row(KessaPCBoxSyncWidget &dialog, const QString &fileName)
{
    QTreeWidget *tree = child<QTreeWidget>(dialog, "measurementTree");
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->parent() && (*it)->text(1) == fileName)
            return *it;
    }
    return nullptr;
}

void tst_KessaPCBoxSyncWidget::form_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("act");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("heading");
    QTest::newRow("download") << kDownload << "Download measurements from Box" << "Download"
                              << "Measurements on Box" << "On PC?";
    QTest::newRow("upload") << kUpload << "Upload measurements to Box" << "Upload"
                            << "Local measurements" << "On Box?";
    QTest::newRow("delete") << kDelete << "Delete measurements on Box" << "Delete"
                            << "Measurements on Box" << "On PC?";
    // A mode that is none of the three leaves the form's own texts in place; the heading stays
    // empty as it is not compared for this row.
    QTest::newRow("other mode keeps the form") << 7 << "Synchronize with Measurement Box" << "Act"
                                               << "Measurements" << "";
}

// Checks the dialog as constructed, before any search for the box, and then, for the three real
// modes, the headings that come with the list.
void tst_KessaPCBoxSyncWidget::form()
{
    QFETCH(int, mode);
    QFETCH(QString, act);
    KessaPCBoxSyncWidget dialog(nullptr, mode);
    QCOMPARE(dialog.objectName(), QStringLiteral("KessaPCBoxSyncWidget"));
    QTEST(dialog.windowTitle(), "title");
    QCOMPARE(dialog.size(), QSize(730, 478));
    QCOMPARE(dialog.minimumSize(), QSize(376, 0));
    QCOMPARE(dialog.sizePolicy(), QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QVERIFY(!dialog.isSizeGripEnabled());
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(dialog.windowFlags().testFlag(Qt::CustomizeWindowHint));
    QCOMPARE(child<QPushButton>(dialog, "btnAct")->text(), act);
    QTEST(child<QGroupBox>(dialog, "grpMeasurements")->title(), "group");
    QCOMPARE(child<QLabel>(dialog, "lblImportPath")->text(),
             QStringLiteral("%1 directory: \"%2\"").arg(act, m_fixture->data()));
    // Without an exclamation mark: this is the text before a search. One that finds no box puts
    // the mark there, see noBox().
    QCOMPARE(child<QLabel>(dialog, "lblBoxStatus")->text(), QStringLiteral("No Measurement Box connected"));
    // openDialog() relies on this: columns appear only with the list.
    QCOMPARE(child<QTreeWidget>(dialog, "measurementTree")->columnCount(), 0);
    QProgressBar *bar = child<QProgressBar>(dialog, "progressBar");
    QVERIFY(!bar->isTextVisible());
    // The range and value of an idle bar; other tests take 100 as the sign that the work has
    // ended.
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 0);
    QVERIFY(child<QPushButton>(dialog, "btnAct")->isEnabled());

    // The mode outside the three is checked only as constructed.
    if (mode == 7)
        return;
    QSignalSpy listed(child<QTreeWidget>(dialog, "measurementTree")->model(), &QAbstractItemModel::columnsInserted);
    dialog.show();
    QVERIFY(listed.wait(kWorkBound));
    QTreeWidgetItem *header = child<QTreeWidget>(dialog, "measurementTree")->headerItem();
    QCOMPARE(header->text(0), QStringLiteral("Machine"));
    QCOMPARE(header->text(1), QStringLiteral("Measurement"));
    QTEST(header->text(2), "heading");
}

void tst_KessaPCBoxSyncWidget::importPathNamedWhenShown_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("act");
    QTest::newRow("download") << kDownload << "Download";
    QTest::newRow("upload") << kUpload << "Upload";
    QTest::newRow("delete") << kDelete << "Delete";
}

// The window builds its dialogs before a first run stores the import folder, and
// the user may choose another one in the settings: the dialog names the folder
// its copies use when it is shown, not the one stored when it was built.
void tst_KessaPCBoxSyncWidget::importPathNamedWhenShown()
{
    QFETCH(int, mode);
    QFETCH(QString, act);
    // No import folder is stored while the dialog is built, as before a first run.
    setImportDir(QString());
    KessaPCBoxSyncWidget dialog(nullptr, mode);
    // Stores folder, shows the dialog, waits for its rows and returns the label's text. A timeout
    // returns another text, so the comparison fails and shows why. The dialog is hidden again, so
    // that the next call shows it anew.
    const auto shownWith = [&](const QString &folder) {
        setImportDir(folder);
        QSignalSpy listed(child<QTreeWidget>(dialog, "measurementTree")->model(), &QAbstractItemModel::rowsInserted);
        dialog.show();
        const bool arrived = listed.wait(kWorkBound);
        const QString text = child<QLabel>(dialog, "lblImportPath")->text();
        dialog.hide();
        return arrived ? text : QStringLiteral("no list arrived");
    };
    const QString named = QStringLiteral("%1 directory: \"%2\"");
    QCOMPARE(shownWith(m_fixture->data()), named.arg(act, m_fixture->data()));
    QTemporaryDir otherDir;
    const QString other = otherDir.path();
    // An upload lists the computer's files: without this one the tree would get no row and the
    // wait in shownWith() would run out.
    BoxFixture::write(other, "M/both.tvr", "pc");
    QCOMPARE(shownWith(other), named.arg(act, other));
}

// The label holds "kes" in lower case only, so the test also shows that the label is compared with
// regard to case.
void tst_KessaPCBoxSyncWidget::noBox()
{
    VolumeInfo::setTestVolumes({{m_fixture->box(), "kes lower case"}});
    KessaPCBoxSyncWidget dialog(nullptr, kDownload);
    QLabel *status = child<QLabel>(dialog, "lblBoxStatus");
    dialog.show();
    // The status text is awaited here because no columns arrive without a box.
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("No Measurement Box connected!"), kWorkBound);
    // A window is painted with the active or the inactive colours depending on its focus, so both
    // groups have to be red.
    QCOMPARE(status->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::darkRed));
    QCOMPARE(status->palette().color(QPalette::Inactive, QPalette::WindowText), QColor(Qt::darkRed));
    QCOMPARE(child<QTreeWidget>(dialog, "measurementTree")->columnCount(), 0);
    // Cancel stays usable so that the dialog can be left, while the action, both selection buttons
    // and the tree are disabled.
    QVERIFY(child<QPushButton>(dialog, "btnCancel")->isEnabled());
    for (const char *name : {"btnAct", "btnSelectAll", "btnDeselectAll"})
        QVERIFY2(!child<QPushButton>(dialog, name)->isEnabled(), name);
    QVERIFY(!child<QTreeWidget>(dialog, "measurementTree")->isEnabled());
}

void tst_KessaPCBoxSyncWidget::boxFound()
{
    auto dialog = openDialog(kDownload);
    QLabel *status = child<QLabel>(*dialog, "lblBoxStatus");
    QCOMPARE(status->text(), QStringLiteral("Box connected: KES Box"));
    // The disabled colours are checked here, the active and inactive ones in noBox().
    QCOMPARE(status->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::darkGreen));
    QTreeWidget *tree = child<QTreeWidget>(*dialog, "measurementTree");
    QCOMPARE(tree->topLevelItemCount(), 1); // the computer-only machine is not on the box
    QVERIFY(tree->isEnabled());
}

// Machines sort without regard to case: by character code, M would come before beta and gamma.
// Files sort within their machine, and 2.tvr is written before 1.tvr to show it.
void tst_KessaPCBoxSyncWidget::machinesSorted()
{
    BoxFixture::write(m_fixture->box(), "beta/2.tvr");
    BoxFixture::write(m_fixture->box(), "beta/1.tvr");
    BoxFixture::write(m_fixture->box(), "Alpha/a.tvr");
    BoxFixture::write(m_fixture->box(), "gamma/g.tvr");
    auto dialog = openDialog(kDelete);
    QTreeWidget *tree = child<QTreeWidget>(*dialog, "measurementTree");
    QStringList machines;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        machines.append(tree->topLevelItem(i)->text(0));
    QCOMPARE(machines, QStringList({"Alpha", "beta", "gamma", "M"}));
    QTreeWidgetItem *beta = tree->topLevelItem(1);
    QCOMPARE(beta->childCount(), 2);
    QCOMPARE(beta->child(0)->text(1), QStringLiteral("1.tvr"));
    QVERIFY(beta->isExpanded());
    // No check state at all, which is more than unchecked: a machine row has no check box.
    QVERIFY(beta->data(0, Qt::CheckStateRole).isNull());
}

// The columns checked and answer hold a row's state when the list arrives, toggled the text once
// its check box is switched.
void tst_KessaPCBoxSyncWidget::answers_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("toggled");

    // A file that a copy would replace starts unchecked, and its text speaks of overwriting only
    // while it is checked. A file missing on the other side starts checked and says "No" either
    // way.
    QTest::newRow("download, on both sides") << kDownload << "both.tvr" << false << "Yes" << "Yes - Overwrite";
    QTest::newRow("download, only on the box") << kDownload << "boxonly.tvr" << true << "No" << "No";
    QTest::newRow("upload, on both sides") << kUpload << "both.tvr" << false << "Yes" << "Yes - Overwrite";
    QTest::newRow("upload, only on the computer") << kUpload << "pconly.tvr" << true << "No" << "No";
    // Only a box file with the same bytes on the computer starts checked for deletion. For the
    // three rows below the user has to choose the removal.
    QTest::newRow("delete, same bytes on both sides")
            << kDelete << "same.tvr" << true << "Yes - Remove From Box" << "Yes - Keep On Box";
    QTest::newRow("delete, same name, other size")
            << kDelete << "both.tvr" << false << "Yes - Keep On Box" << "Yes - Remove From Box";
    QTest::newRow("delete, same name and size, other bytes")
            << kDelete << "twin.tvr" << false << "Yes - Keep On Box" << "Yes - Remove From Box";
    QTest::newRow("delete, only on the box")
            << kDelete << "boxonly.tvr" << false << "No - Keep On Box" << "No - Remove Anyway";
}

// Switches the row once through selectAll() or deSelectAll() and back through its own check box:
// the text has to follow in both cases.
void tst_KessaPCBoxSyncWidget::answers()
{
    QFETCH(int, mode);
    QFETCH(QString, file);
    QFETCH(bool, checked);
    QFETCH(QString, answer);
    auto dialog = openDialog(mode);
    QTreeWidgetItem *item = row(*dialog, file);
    QVERIFY(item);
    QCOMPARE(item->checkState(0), checked ? Qt::Checked : Qt::Unchecked);
    QCOMPARE(item->text(2), answer);
    // Each file row carries its SyncEntry in the first column. value() gives a default-constructed
    // entry when none is stored, hence the look at the file name.
    QVERIFY(!item->data(0, Qt::UserRole).value<SyncEntry>().getFileName().isEmpty());

    if (checked)
        dialog->deSelectAll();
    else
        dialog->selectAll();
    QCOMPARE(item->checkState(0), checked ? Qt::Unchecked : Qt::Checked);
    QTEST(item->text(2), "toggled");
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    QCOMPARE(item->text(2), answer);
}

void tst_KessaPCBoxSyncWidget::nothingChosen_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("download") << kDownload << QStringList("Select measurements");
    QTest::newRow("upload") << kUpload << QStringList("Select measurements");
    // A deletion asks its general question before it finds that nothing is chosen, so two boxes
    // come up.
    QTest::newRow("delete asks first") << kDelete << QStringList({"Delete measurements", "Select measurements"});
}

void tst_KessaPCBoxSyncWidget::nothingChosen()
{
    QFETCH(int, mode);
    auto dialog = openDialog(mode);
    dialog->deSelectAll();
    MessageAnswers answers;
    dialog->sync();
    QTEST(answers.titles, "titles");
    QCOMPARE(answers.texts.last(), QStringLiteral("Please select measurements first."));
    QVERIFY(answers.allFrameless);
    // The dialog can be used again at once after the refusal.
    QVERIFY(child<QPushButton>(*dialog, "btnAct")->isEnabled());
}

void tst_KessaPCBoxSyncWidget::cancelChangesNothing()
{
    {
        // Dialog and answers end with this block, so that only one MessageAnswers exists when the
        // second part opens its boxes.
        auto dialog = openDialog(kDownload);
        dialog->selectAll();
        MessageAnswers answers({QMessageBox::Cancel});
        dialog->sync();
        QCOMPARE(answers.titles, QStringList("Overwrite existing measurements?"));
        // Still the maximum that form() finds in a new dialog.
        QCOMPARE(child<QProgressBar>(*dialog, "progressBar")->maximum(), 100);
        QVERIFY(child<QPushButton>(*dialog, "btnAct")->isEnabled());
        // Cancel keeps the selection as well: both.tvr, unchecked at first, is still checked from
        // selectAll().
        QCOMPARE(row(*dialog, "both.tvr")->text(2), QStringLiteral("Yes - Overwrite"));
        QCOMPARE(row(*dialog, "boxonly.tvr")->checkState(0), Qt::Checked);
        QCOMPARE(BoxFixture::read(QDir(m_fixture->data()).filePath("M/both.tvr")), QByteArray("pc"));
    }
    auto deleting = openDialog(kDelete);
    deleting->deSelectAll();
    MessageAnswers answers({QMessageBox::Cancel});
    deleting->sync();
    // Nothing is checked here, yet Cancel ends the run at the first question: the box asking to
    // select measurements does not follow.
    QCOMPARE(answers.titles, QStringList("Delete measurements"));
    QCOMPARE(child<QProgressBar>(*deleting, "progressBar")->maximum(), 100);
}

// A checked file that the computer does not have changes the question. same.tvr is checked from
// the start as well, so one such file among others is enough.
void tst_KessaPCBoxSyncWidget::deleteWithoutComputerCopyAsks()
{
    auto dialog = openDialog(kDelete);
    row(*dialog, "boxonly.tvr")->setCheckState(0, Qt::Checked);
    MessageAnswers answers({QMessageBox::Cancel});
    dialog->sync();
    QCOMPARE(answers.titles, QStringList("Delete measurements from Box not present on PC?"));
    QVERIFY(QFileInfo::exists(QDir(m_fixture->box()).filePath("M/boxonly.tvr")));
}

// A box file whose name the computer has for other bytes is deleted only when the
// user checks it, and then with the general question.
void tst_KessaPCBoxSyncWidget::deleteOfOtherBytesAsksInGeneral()
{
    auto dialog = openDialog(kDelete);
    dialog->deSelectAll();
    row(*dialog, "twin.tvr")->setCheckState(0, Qt::Checked);
    // The dialog closes itself after a success, so finished marks the end of the run.
    QSignalSpy deleted(dialog.get(), &QDialog::finished);
    MessageAnswers answers;
    dialog->sync();
    QVERIFY(deleted.wait(kWorkBound));
    // The computer has a file named twin.tvr, so the question about files not present there is not
    // asked, though the bytes differ.
    QCOMPARE(answers.titles, QStringList({"Delete measurements", "Delete successful"}));
    QVERIFY(!QFileInfo::exists(QDir(m_fixture->box()).filePath("M/twin.tvr")));
    // Unchecked by deSelectAll(), so it has to stay on the box.
    QVERIFY(QFileInfo::exists(QDir(m_fixture->box()).filePath("M/same.tvr")));
}

// The suffix is added to the import folder as stored, so one row shows what a trailing slash does
// to the paths handed on.
void tst_KessaPCBoxSyncWidget::downloadOffersDatasets_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("add");
    QTest::newRow("answered yes") << "" << true;
    QTest::newRow("trailing slash, answered yes") << "/" << true;
    QTest::newRow("answered no") << "" << false;
}

// After a successful download the dialog asks whether to open what was copied. With Yes,
// openMeasurements carries the machine folders on the computer, with No it is not sent. No
// question about overwriting comes, because both.tvr starts unchecked.
void tst_KessaPCBoxSyncWidget::downloadOffersDatasets()
{
    QFETCH(QString, suffix);
    QFETCH(bool, add);
    BoxFixture::write(m_fixture->box(), "Z/z1.tvr");
    BoxFixture::write(m_fixture->box(), "A/a1.tvr");
    BoxFixture::write(m_fixture->box(), "A/a2.tvr");
    setImportDir(m_fixture->data() + suffix);
    auto dialog = openDialog(kDownload);
    QSignalSpy opened(dialog.get(), &KessaPCBoxSyncWidget::openMeasurements);
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    // Ok closes the success message, the second button answers the question after it.
    MessageAnswers answers({QMessageBox::Ok, add ? QMessageBox::Yes : QMessageBox::No});
    dialog->sync();
    QVERIFY(finished.wait(kWorkBound));
    QCOMPARE(answers.titles, QStringList({"Download successful", "Measurements downloaded"}));
    // The message names the folder as it is stored, with its trailing slash.
    QCOMPARE(answers.texts.first(),
             QStringLiteral("Measurements successfully downloaded to:\n\"%1\"").arg(m_fixture->data() + suffix));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(BoxFixture::read(QDir(m_fixture->data()).filePath("A/a2.tvr")), QByteArray("x"));
    if (!add) {
        QCOMPARE(opened.count(), 0);
        return;
    }
    QCOMPARE(opened.count(), 1);
    const QString data = m_fixture->data();
    // Sorted, though Z was written before A, and with A once although two of its files were
    // copied. M is there through boxonly.tvr. The paths have a single slash also when the stored
    // folder ends in one.
    QCOMPARE(opened.at(0).at(0).value<QList<QString>>(), QList<QString>({data + "/A", data + "/M", data + "/Z"}));
}

// Uses the selection as it stands when the lists arrive: the upload takes pconly.tvr, the deletion
// same.tvr.
void tst_KessaPCBoxSyncWidget::uploadAndDeleteClose()
{
    auto upload = openDialog(kUpload);
    QSignalSpy uploaded(upload.get(), &QDialog::finished);
    // Serves both dialogs, so the titles of both runs stand in one list below.
    MessageAnswers answers;
    upload->sync();
    QVERIFY(uploaded.wait(kWorkBound));
    QCOMPARE(BoxFixture::read(QDir(m_fixture->box()).filePath("P/pconly.tvr")), QByteArray("pc only"));

    auto deleting = openDialog(kDelete);
    QSignalSpy deleted(deleting.get(), &QDialog::finished);
    deleting->sync();
    QVERIFY(deleted.wait(kWorkBound));
    QCOMPARE(answers.titles, QStringList({"Upload successful", "Delete measurements", "Delete successful"}));
    QVERIFY(!QFileInfo::exists(QDir(m_fixture->box()).filePath("M/same.tvr")));
    // These start unchecked for deletion because the computer has other bytes or no such file.
    for (const char *kept : {"M/both.tvr", "M/twin.tvr", "M/boxonly.tvr"})
        QVERIFY2(QFileInfo::exists(QDir(m_fixture->box()).filePath(kept)), kept);
}

void tst_KessaPCBoxSyncWidget::failureIsShown()
{
    auto dialog = openDialog(kDownload);
    // Removed after the listing: the row is still there and checked, so the copy is tried and
    // fails.
    QVERIFY(QFile::remove(QDir(m_fixture->box()).filePath("M/boxonly.tvr")));
    QProgressBar *bar = child<QProgressBar>(*dialog, "progressBar");
    QSignalSpy progress(bar, &QProgressBar::valueChanged);
    MessageAnswers answers;
    dialog->sync();
    QVERIFY(progress.wait(kWorkBound));
    QCOMPARE(answers.titles, QStringList("Synchronisation failed"));
    QCOMPARE(answers.texts, QStringList("Some measurements were not processed:\n"
                                        "boxonly.tvr no source file path specified"));
    QVERIFY(answers.allFrameless);
    // A success closes the dialog, a failure leaves it open with the action enabled, as the box is
    // still there.
    QVERIFY(dialog->isVisible());
    QCOMPARE(bar->value(), 100);
    QVERIFY(child<QPushButton>(*dialog, "btnAct")->isEnabled());
}

// Without realMount the box only drops out of the volume list. With it a volume is really mounted
// and unmounted, and the empty folder it was mounted on stays behind.
void tst_KessaPCBoxSyncWidget::boxGoneSinceListing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("realMount");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("upload, box no longer among the volumes") << kUpload << false
                                                             << QStringList("Synchronisation failed");
    QTest::newRow("upload, box's mount gone, its folder left") << kUpload << true
                                                               << QStringList("Synchronisation failed");
    QTest::newRow("download") << kDownload << false << QStringList("Synchronisation failed");
    QTest::newRow("delete") << kDelete << false << QStringList({"Delete measurements", "Synchronisation failed"});
}

// The box unplugged or unmounted after its lists were built: the folder it was
// mounted on is a folder on the computer's own disk, and nothing may go into it or
// be taken from it as if it were the box.
void tst_KessaPCBoxSyncWidget::boxGoneSinceListing()
{
    QFETCH(int, mode);
    QFETCH(bool, realMount);
    // Declared before the mount and so destroyed after it: the folder is removed when nothing is
    // mounted on it any more.
    QTemporaryDir mountPoint;
    QVERIFY(mountPoint.isValid());
    std::unique_ptr<TemporaryMount> mount;
    QString box = m_fixture->box();
    if (realMount) {
        mount = std::make_unique<TemporaryMount>(mountPoint.path());
        // Where the system does not let the test mount anything, the row is skipped and not
        // failed.
        if (!mount->isMounted())
            QSKIP(qPrintable("cannot mount here: " + mount->error()));
        box = mountPoint.path();
        BoxFixture::write(box, "M/both.tvr", "box");
        // This list stays in force after the unmount below and goes on naming the folder as the
        // box, so the loss has to be noticed by other means than the volume list.
        VolumeInfo::setTestVolumes({{"/", "system"}, {box, "KES Box"}});
    }
    auto dialog = openDialog(mode);
    // The file has to be listed, or its absence from the other side later on would prove nothing.
    QVERIFY(row(*dialog, mode == kUpload ? "pconly.tvr" : "both.tvr"));
    if (realMount)
        QVERIFY2(mount->unmount(), qPrintable(mount->error()));
    else
        VolumeInfo::setTestVolumes({{"/", "system"}});
    // Taken after the box is gone. With the real mount this is the bare folder, whose files went
    // away with the volume; otherwise the files are still in place.
    const QStringList boxBefore = BoxFixture::entries(QDir(box).filePath("M"));
    const QStringList dataBefore = BoxFixture::entries(QDir(m_fixture->data()).filePath("M"));

    QProgressBar *bar = child<QProgressBar>(*dialog, "progressBar");
    // No to the question that follows a download that went through.
    MessageAnswers answers(mode == kDownload ? std::deque<QMessageBox::StandardButton>{QMessageBox::Ok, QMessageBox::No}
                                             : std::deque<QMessageBox::StandardButton>{});
    dialog->sync();
    // The bar reaches 100 at the end of a failed run too, and the dialog does not close, so
    // finished cannot be awaited.
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() == 100, 30000);
    QTEST(answers.titles, "titles");
    QVERIFY2(answers.texts.last().startsWith("The Measurement Box is no longer connected.\n"
                                             "Some measurements were not processed:\n"),
             qPrintable(answers.texts.last()));
    // A bare mount point has to stay empty, a folder that still holds the files may show M and
    // nothing else. A folder P would mean that the upload had written there.
    QCOMPARE(BoxFixture::entries(box), boxBefore.isEmpty() ? QStringList() : QStringList("M"));
    QCOMPARE(BoxFixture::entries(QDir(box).filePath("M")), boxBefore);
    QCOMPARE(BoxFixture::entries(QDir(m_fixture->data()).filePath("M")), dataBefore);
    QCOMPARE(child<QLabel>(*dialog, "lblBoxStatus")->text(), QStringLiteral("No Measurement Box connected!"));
    // Differs from failureIsShown(): with the box gone, the action is disabled and Cancel is what
    // remains.
    QVERIFY(!child<QPushButton>(*dialog, "btnAct")->isEnabled());
    QVERIFY(child<QPushButton>(*dialog, "btnCancel")->isEnabled());
    QVERIFY(dialog->isVisible());
}

void tst_KessaPCBoxSyncWidget::namesOfNoUtf8KeepTheirBytes_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("download") << kDownload;
    QTest::newRow("upload") << kUpload;
}

// "bad\xff.tvr" (written under Latin-1, say) is listed, and its copy has exactly
// that name, beside a file whose name is the same but for that byte.
void tst_KessaPCBoxSyncWidget::namesOfNoUtf8KeepTheirBytes()
{
    QFETCH(int, mode);
    const bool download = mode == kDownload;
    const QString source = download ? m_fixture->box() : m_fixture->data();
    const QString target = download ? m_fixture->data() : m_fixture->box();
    // Two names that differ in one byte, neither valid UTF-8. A decoder that puts the same
    // replacement character for both would make them one.
    QVERIFY(writeNative(source, "M", "bad\xff.tvr", "latin-1 named"));
    QVERIFY(writeNative(source, "M", "bad\xfe.tvr", "another byte"));
    QVERIFY(writeNative(source, "Mach\xe9", "a.tvr", "in a Latin-1 machine folder"));
    auto dialog = openDialog(mode);
    // The tree spells such a byte as an escape: the one byte 0xff shows as the four characters
    // \xff.
    QTreeWidgetItem *item = row(*dialog, QStringLiteral("bad\\xff.tvr"));
    QVERIFY(item);
    QVERIFY(row(*dialog, QStringLiteral("bad\\xfe.tvr")));
    QTreeWidgetItem *inFolder = row(*dialog, QStringLiteral("a.tvr"));
    QVERIFY(inFolder);
    QCOMPARE(inFolder->parent()->text(0), QStringLiteral("Mach\\xe9"));
    dialog->deSelectAll();
    item->setCheckState(0, Qt::Checked);
    inFolder->setCheckState(0, Qt::Checked);
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    // An upload shows one box only and leaves the No unused.
    MessageAnswers answers({QMessageBox::Ok, QMessageBox::No});
    dialog->sync();
    QVERIFY(finished.wait(kWorkBound));
    QCOMPARE(answers.titles.first(), download ? QStringLiteral("Download successful") : QStringLiteral("Upload successful"));
    QCOMPARE(readNative(target, "M/bad\xff.tvr"), QByteArray("latin-1 named"));
    // This file was not checked. Finding it at the target would mean that the two names had been
    // mixed up.
    QCOMPARE(readNative(target, "M/bad\xfe.tvr"), QByteArray("<unreadable>"));
    QCOMPARE(readNative(target, "Mach\xe9/a.tvr"), QByteArray("in a Latin-1 machine folder"));
    // No second file under the name as QDir would spell it.
    QCOMPARE(nativeEntries(QDir(target).filePath("M")).size(), download ? 4 : 5);
}

void tst_KessaPCBoxSyncWidget::readOnlyBoxNamesTheReason_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("failure");
    QTest::newRow("upload") << kUpload << "Copy of pconly.tvr failed: the drive is read-only";
    QTest::newRow("delete") << kDelete << "same.tvr could not be deleted. (the drive is read-only)";
}

// A box whose write protection is on: each line says why, in the program's words.
void tst_KessaPCBoxSyncWidget::readOnlyBoxNamesTheReason()
{
    QFETCH(int, mode);
    QFETCH(QString, failure);
    QTemporaryDir mountPoint;
    // Declared after the folder it is mounted on, so it is destroyed first.
    TemporaryMount mount(mountPoint.path());
    if (!mount.isMounted())
        QSKIP(qPrintable("cannot mount here: " + mount.error()));
    BoxFixture::write(mountPoint.path(), "M/same.tvr", "one measurement");
    VolumeInfo::setTestVolumes({{"/", "system"}, {mountPoint.path(), "KES Box"}});
    auto dialog = openDialog(mode);
    QVERIFY(row(*dialog, mode == kUpload ? "pconly.tvr" : "same.tvr"));
    // Comes after the listing: the file had to be written before, and the dialog is to meet the
    // write protection only while it works.
    QVERIFY2(mount.remountReadOnly(), qPrintable(mount.error()));
    dialog->deSelectAll();
    // One file alone is checked, so the message holds exactly one failure line.
    row(*dialog, mode == kUpload ? "pconly.tvr" : "same.tvr")->setCheckState(0, Qt::Checked);
    QProgressBar *bar = child<QProgressBar>(*dialog, "progressBar");
    MessageAnswers answers;
    dialog->sync();
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() == 100, 30000);
    // The last title, because a deletion puts its own question first.
    QCOMPARE(answers.titles.last(), QStringLiteral("Synchronisation failed"));
    QCOMPARE(answers.texts.last(), "Some measurements were not processed:\n" + failure);
}

void tst_KessaPCBoxSyncWidget::anotherBoxAtTheSamePlace_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("download") << kDownload;
    QTest::newRow("upload") << kUpload;
}

// The box swapped for another one (another file system of its own) that lands on
// the same loop device and mount point after the lists were built: nothing is
// copied from or onto it as if it were the box listed.
void tst_KessaPCBoxSyncWidget::anotherBoxAtTheSamePlace()
{
    QFETCH(int, mode);
    QTemporaryDir images;
    // The canonical path has its symbolic links resolved, as the system's mount table names a
    // mount point.
    const QString point = QFileInfo(images.path()).canonicalFilePath() + QStringLiteral("/box");
    QVERIFY(QDir().mkpath(point));
    TemporaryLoopImage first(images.filePath(QStringLiteral("first.img")),
                             QStringLiteral("3e9d1c57-2a4b-4f60-b1c2-6d8e0f1a2b01"));
    TemporaryLoopImage second(images.filePath(QStringLiteral("second.img")),
                              QStringLiteral("3e9d1c57-2a4b-4f60-b1c2-6d8e0f1a2b02"));
    // Without rights or support for loop mounts the test is skipped.
    if (!first.isMade() || !first.mount(point))
        QSKIP(qPrintable(QStringLiteral("no loop-mounted ext4 image here: ") + first.error()));
    BoxFixture::write(point, "M/both.tvr", "first box");
    // fresh.tvr is on both boxes but not on the computer, so a download starts with it checked.
    BoxFixture::write(point, "M/fresh.tvr", "first box");
    QVERIFY(first.unmount());
    // The second image is mounted through the loop device of the first. With the same mount point,
    // device and file names, only the file system itself tells the two boxes apart.
    QVERIFY2(second.mount(point, first.loopDevice()), qPrintable(second.error()));
    BoxFixture::write(point, "M/both.tvr", "second box");
    BoxFixture::write(point, "M/fresh.tvr", "second box");
    QVERIFY(second.unmount());
    // The first box goes back in place, to be the one that is listed.
    QVERIFY2(first.mount(point, second.loopDevice()), qPrintable(first.error()));
    // The volume list names the same place and label before and after the swap, so it gives no
    // hint of it.
    VolumeInfo::setTestVolumes({{"/", "system"}, {point, "KES Box"}});

    auto dialog = openDialog(mode);
    QVERIFY(row(*dialog, mode == kUpload ? "pconly.tvr" : "fresh.tvr"));
    QVERIFY(first.unmount());
    QVERIFY2(second.mount(point, first.loopDevice()), qPrintable(second.error()));
    // Taken from the second box after the swap; the comparison at the end shows that nothing was
    // added or removed there.
    const QStringList boxBefore = BoxFixture::entries(QDir(point).filePath("M"));
    const QStringList rootBefore = BoxFixture::entries(point);

    QProgressBar *bar = child<QProgressBar>(*dialog, "progressBar");
    MessageAnswers answers(mode == kDownload ? std::deque<QMessageBox::StandardButton>{QMessageBox::Ok, QMessageBox::No}
                                             : std::deque<QMessageBox::StandardButton>{});
    dialog->sync();
    // On a timeout the message lists the titles shown so far, which tells at which box the run
    // stopped.
    QTRY_VERIFY2_WITH_TIMEOUT(bar->value() == 100, qPrintable(answers.titles.join('|')), 30000);
    QCOMPARE(answers.titles, QStringList("Synchronisation failed"));
    QVERIFY2(answers.texts.last().startsWith("The Measurement Box is no longer connected.\n"),
             qPrintable(answers.texts.last()));
    QCOMPARE(BoxFixture::read(QDir(m_fixture->data()).filePath("M/both.tvr")), QByteArray("pc"));
    // The checked file of the download: its arrival would mean that the second box had been read
    // as if it were the first.
    QVERIFY(!QFileInfo::exists(QDir(m_fixture->data()).filePath("M/fresh.tvr")));
    QCOMPARE(BoxFixture::entries(point), rootBefore);
    QCOMPARE(BoxFixture::entries(QDir(point).filePath("M")), boxBefore);
    QCOMPARE(BoxFixture::read(QDir(point).filePath("M/both.tvr")), QByteArray("second box"));
}

// The targets are looked at again when sync() is called. The row says "No" from the time of the
// listing, yet the file written since then brings up the question.
void tst_KessaPCBoxSyncWidget::fileAppearingAtTargetAsks()
{
    auto dialog = openDialog(kDownload);
    QTreeWidgetItem *item = row(*dialog, "boxonly.tvr");
    QCOMPARE(item->text(2), QStringLiteral("No"));
    BoxFixture::write(m_fixture->data(), "M/boxonly.tvr", "written meanwhile");
    MessageAnswers answers({QMessageBox::Cancel});
    dialog->sync();
    QCOMPARE(answers.titles, QStringList("Overwrite existing measurements?"));
    // The row says what the question counted.
    QCOMPARE(item->text(2), QStringLiteral("Yes - Overwrite"));
    // Cancel leaves the file that appeared as it is.
    QCOMPARE(BoxFixture::read(QDir(m_fixture->data()).filePath("M/boxonly.tvr")), QByteArray("written meanwhile"));
}

// A download that failed in part leaves the dialog open: the files it copied are on
// the computer now, and their rows say so.
void tst_KessaPCBoxSyncWidget::answersFollowCopies()
{
    BoxFixture::write(m_fixture->box(), "N/gone.tvr");
    auto dialog = openDialog(kDownload);
    QTreeWidgetItem *copied = row(*dialog, "boxonly.tvr");
    QCOMPARE(copied->text(2), QStringLiteral("No"));
    // Listed and checked, but gone before the copy: one of the two checked files fails while
    // boxonly.tvr goes through.
    QVERIFY(QFile::remove(QDir(m_fixture->box()).filePath("N/gone.tvr")));
    QProgressBar *bar = child<QProgressBar>(*dialog, "progressBar");
    MessageAnswers answers;
    dialog->sync();
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 100, kWorkBound);
    QCOMPARE(answers.titles, QStringList("Synchronisation failed"));
    QCOMPARE(BoxFixture::read(QDir(m_fixture->data()).filePath("M/boxonly.tvr")), QByteArray("box only"));
    // The pointer was taken before the run, so this also needs the run to update the row in place
    // and not to build the tree anew.
    QCOMPARE(copied->text(2), QStringLiteral("Yes - Overwrite"));
    // The failed copy left nothing on the computer, so its row still says "No".
    QCOMPARE(row(*dialog, "gone.tvr")->text(2), QStringLiteral("No"));
    // Not checked, so the text says that the file exists and nothing of overwriting.
    QCOMPARE(row(*dialog, "both.tvr")->text(2), QStringLiteral("Yes"));
}

KESSA_TEST_MAIN(tst_KessaPCBoxSyncWidget)
#include "tst_kessapcboxsyncwidget.moc"
