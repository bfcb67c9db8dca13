/*
 * Checks which icon a provider returns for real files, folders and links. initTestCase() creates
 * the entries once, and the rows of iconForEntry() only read them. FixedIcons supplies one known
 * icon for files and one for folders, so the result can be identified by its cache key.
 */
#include "kessafileiconprovider.h"

#include "kessatest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>

namespace {

// Each call yields an icon with its own cacheKey(), while copies of one icon share the key. The
// comparisons in iconForEntry() rely on both.
QIcon solidIcon(const QColor &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Gives all files and all folders one icon each, as the import dialog's provider does.
class FixedIcons : public KessaFileIconProvider
{
public:
    using KessaFileIconProvider::icon;

    // Overriding this overload would hide the QFileInfo one that the test calls; the using
    // declaration above keeps it reachable.
    QIcon icon(QFileIconProvider::IconType type) const override
    {
        if (type == QFileIconProvider::File)
            return fileIcon;
        if (type == QFileIconProvider::Folder)
            return folderIcon;
        return KessaFileIconProvider::icon(type);
    }

    const QIcon fileIcon = solidIcon(Qt::red);
    const QIcon folderIcon = solidIcon(Qt::blue);
};

enum Expected { FileIcon, FolderIcon, OtherIcon };

} // namespace

class tst_KessaFileIconProvider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void iconForEntry_data();
    void iconForEntry();

private:
    QTemporaryDir m_dir;
};

void tst_KessaFileIconProvider::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QDir root(m_dir.path());
    for (const char *name : {"a.tvr", "b.txt", "noextension"}) {
        QFile file(root.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(root.mkdir(QStringLiteral("folder")));
    QVERIFY(QFile::link(root.filePath("a.tvr"), root.filePath("link-to-file")));
    QVERIFY(QFile::link(root.filePath("folder"), root.filePath("link-to-folder")));
    // "missing" is never created: a symbolic link can be made without its target.
    QVERIFY(QFile::link(root.filePath("missing"), root.filePath("dangling-link")));
}

void tst_KessaFileIconProvider::iconForEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("expected");
    QTest::newRow("measurement file") << "a.tvr" << int(FileIcon);
    QTest::newRow("other extension") << "b.txt" << int(FileIcon);
    QTest::newRow("no extension") << "noextension" << int(FileIcon);
    QTest::newRow("link to a file") << "link-to-file" << int(FileIcon);
    QTest::newRow("folder") << "folder" << int(FolderIcon);
    QTest::newRow("link to a folder") << "link-to-folder" << int(OtherIcon);
    QTest::newRow("drive root") << "/" << int(OtherIcon);
    QTest::newRow("dangling link") << "dangling-link" << int(OtherIcon);
}

void tst_KessaFileIconProvider::iconForEntry()
{
    QFETCH(QString, entry);
    QFETCH(int, expected);

    FixedIcons provider;
    // filePath() returns an absolute name unchanged, so the "/" row really tests the root and not
    // an entry in m_dir.
    const QFileInfo info(QDir(m_dir.path()).filePath(entry));
    const QIcon icon = provider.icon(info);
    // The two checks together cover three outcomes: for OtherIcon both expected values are false,
    // so the icon must match neither fixed one.
    QCOMPARE(icon.cacheKey() == provider.fileIcon.cacheKey(), expected == FileIcon);
    QCOMPARE(icon.cacheKey() == provider.folderIcon.cacheKey(), expected == FolderIcon);
}

KESSA_TEST_MAIN(tst_KessaFileIconProvider)
#include "tst_kessafileiconprovider.moc"
