/*
 * Checks when a folder dialog closes on its own and when it stays open. The folders come from a
 * temporary FolderTree, declared before the dialog in each test that uses one, so that it is
 * deleted after the dialog is gone. enteringFolder() runs exec() and clicks from a callback inside
 * that loop. The tests that emit signals use show() instead and read the state straight
 * afterwards.
 */
#include "kessadatasetdialog.h"
#include "kessafileiconprovider.h"

#include "kessatest.h"
#include "modaldialoganswerer.h"

#include <QDir>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

// root/
//   measurements/  a.tvr b.kes    (a data set)
//   empty/
//   machines/      one/ (a sub-folder)
//   hiddenonly/    .cache/        (only a hidden sub-folder)
struct FolderTree
{
    // dir is declared last but is still constructed before this body runs, and its destructor
    // removes the whole tree. mkpath() creates missing parents, so "machines/one" also makes
    // "machines".
    FolderTree()
    {
        QDir root(dir.path());
        for (const char *path : {"measurements", "empty", "machines/one", "hiddenonly/.cache"})
            root.mkpath(QString::fromLatin1(path));
        for (const char *file : {"measurements/a.tvr", "measurements/b.kes", "machines/one/c.tvr"}) {
            QFile f(root.filePath(QString::fromLatin1(file)));
            f.open(QIODevice::WriteOnly);
            f.write("x");
        }
    }

    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }

    QTemporaryDir dir;
};

// Set up as the data-set adder does.
void prepareAsAdder(QFileDialog &dialog)
{
    dialog.setFileMode(QFileDialog::Directory);
    // enteringFolder() finds Qt's own list and tree views as child widgets, which a native dialog
    // would not offer.
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks
                      | QFileDialog::DontUseNativeDialog);
}

// Searches only the direct children of the folder on show, among the rows loaded so far. The file
// system model fills in the background, so an invalid index may just mean "not yet" and the caller
// has to poll.
QModelIndex entryNamed(QAbstractItemView *view, const QString &name)
{
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, view->rootIndex());
        if (index.data().toString() == name)
            return index;
    }
    return QModelIndex();
}

} // namespace

class tst_KessaDataSetDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setsUpViewsAndIcons();
    void enteringFolder_data();
    void enteringFolder();
    void onlyLocalPathsClose_data();
    void onlyLocalPathsClose();
    void selectedFileIsOnlyReported();
};

void tst_KessaDataSetDialog::setsUpViewsAndIcons()
{
    KessaDataSetDialog withFlags(nullptr, Qt::Dialog);
    KessaDataSetDialog withCaption(nullptr, QStringLiteral("Select dataset folder"), QDir::tempPath());
    for (KessaDataSetDialog *dialog : {&withFlags, &withCaption}) {
        QVERIFY(dynamic_cast<KessaFileIconProvider *>(dialog->iconProvider()));
        auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
        auto *tree = dialog->findChild<QTreeView *>();
        QVERIFY(list && tree);
        QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(tree->selectionMode(), QAbstractItemView::ExtendedSelection);
    }
    QCOMPARE(withCaption.windowTitle(), QStringLiteral("Select dataset folder"));
}

// A folder without a visible sub-folder is picked at once, whether or not it holds files. One with
// a sub-folder is only browsed into.
void tst_KessaDataSetDialog::enteringFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("picked");
    QTest::newRow("measurement files only") << "measurements" << true;
    QTest::newRow("empty folder") << "empty" << true;
    QTest::newRow("only a hidden sub-folder") << "hiddenonly" << true;
    QTest::newRow("one sub-folder") << "machines" << false;
}

// The user double-clicks a folder in the running dialog.
void tst_KessaDataSetDialog::enteringFolder()
{
    QFETCH(QString, folder);
    QFETCH(bool, picked);

    FolderTree tree;
    KessaDataSetDialog dialog(nullptr, QStringLiteral("Select dataset folder"), tree.dir.path(),
                              QString());
    prepareAsAdder(dialog);

    // Written by the callback and checked after exec(): a failing QVERIFY inside the lambda would
    // return from the lambda only and leave the dialog running.
    bool clicked = false;
    bool stayedOpen = false;
    QString browsedTo;
    ModalDialogAnswerer answerer([&](QWidget *modal) {
        // The list or the detail view, whichever the dialog shows.
        QAbstractItemView *view = modal->findChild<QListView *>(QStringLiteral("listView"));
        if (!view || !view->isVisible())
            view = modal->findChild<QTreeView *>();
        QModelIndex entry;
        if (view && !QTest::qWaitFor([&] { return (entry = entryNamed(view, folder)).isValid(); }))
            entry = QModelIndex();
        // Without reject() here exec() would keep waiting. clicked stays false, so the test then
        // fails at QVERIFY(clicked).
        if (!entry.isValid()) {
            dialog.reject();
            return;
        }
        // visualRect() uses viewport coordinates, so the row is scrolled into view first and the
        // clicks go to the viewport.
        view->scrollTo(entry);
        const QPoint at = view->visualRect(entry).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        clicked = true;
        QTest::qWait(50);
        if (dialog.isVisible()) {
            stayedOpen = true;
            browsedTo = dialog.directory().absolutePath();
            dialog.reject();
        }
    });

    const int result = dialog.exec();
    QVERIFY(clicked);
    QCOMPARE(answerer.answered(), 1);
    const QString folderPath = QDir(tree.path(folder)).absolutePath();
    if (picked) {
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(dialog.selectedFiles(), QStringList{folderPath});
    } else {
        // The Rejected result comes from the callback's own reject(), which also follows a failed
        // lookup. stayedOpen and browsedTo are what prove that the dialog moved into the folder.
        QVERIFY(stayedOpen);
        QCOMPARE(browsedTo, folderPath);
        QCOMPARE(result, int(QDialog::Rejected));
    }
}

void tst_KessaDataSetDialog::onlyLocalPathsClose_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<bool>("closes");
    QTest::newRow("absolute path") << "measurements" << true;
    QTest::newRow("relative path") << "./measurements" << false;
    QTest::newRow("empty path") << "" << false;
}

void tst_KessaDataSetDialog::onlyLocalPathsClose()
{
    QFETCH(QString, entered);
    QFETCH(bool, closes);

    FolderTree tree;
    const QString oldCurrent = QDir::currentPath();
    // From here the relative path and the empty one both name folders without sub-folders.
    QDir::setCurrent(entered.isEmpty() ? tree.path("empty") : tree.dir.path());

    KessaDataSetDialog dialog(nullptr, QString(), tree.dir.path(), QString());
    prepareAsAdder(dialog);
    dialog.show();
    const QString path = closes ? tree.path(entered) : entered;
    Q_EMIT dialog.directoryEntered(path);
    // Restored before the checks, because a failing QCOMPARE returns at once and would leave the
    // process in a folder that is about to be deleted.
    QDir::setCurrent(oldCurrent);

    QCOMPARE(dialog.isVisible(), !closes);
    // 0 is also the value of QDialog::Rejected, so the visibility check above is what tells an
    // open dialog from a cancelled one.
    QCOMPARE(dialog.result(), closes ? int(QDialog::Accepted) : 0);
}

void tst_KessaDataSetDialog::selectedFileIsOnlyReported()
{
    FolderTree tree;
    KessaDataSetDialog dialog(nullptr, QString(), tree.dir.path(), QString());
    dialog.show();
    const QString file = tree.path("measurements/a.tvr");
    // Has to be registered before the signal is emitted and must match the debug output exactly,
    // including both spaces and the quotes. The test also fails if the message never arrives.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("File selected:  \"%1\"").arg(file)));
    Q_EMIT dialog.fileSelected(file);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
}

KESSA_TEST_MAIN(tst_KessaDataSetDialog)
#include "tst_kessadatasetdialog.moc"
