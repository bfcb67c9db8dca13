/*
 * Checks by pixels that the provider gives the graph icon for files and the standard icons for
 * everything else, both when asked by icon type and when asked about an entry on disk.
 */
#include "kessapcovrfileiconprovider.h"

#include "kessatest.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
// QIcon has no comparison of its own. Images of different formats compare unequal, hence the
// common format.
QImage image(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

class tst_KessaPCOVRFileIconProvider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileTypeIsGraphIcon();
    void otherTypesAreStandard_data();
    void otherTypesAreStandard();
    void everyFileShowsGraphIcon_data();
    void everyFileShowsGraphIcon();
};

void tst_KessaPCOVRFileIconProvider::fileTypeIsGraphIcon()
{
    const KessaPCOVRFileIconProvider provider;
    const QImage graph(QStringLiteral(":/kessa14pc/graphics/icons/graph.png"));
    // Two null images are equal, so a missing resource could otherwise pass unnoticed.
    QVERIFY(!graph.isNull());
    // The resource is not scaled here, so a picture larger than 16 by 16 would fail on size alone.
    QCOMPARE(image(provider.icon(QFileIconProvider::File)), graph.convertToFormat(QImage::Format_ARGB32));
}

void tst_KessaPCOVRFileIconProvider::otherTypesAreStandard_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("computer") << int(QFileIconProvider::Computer);
    QTest::newRow("desktop") << int(QFileIconProvider::Desktop);
    QTest::newRow("trashcan") << int(QFileIconProvider::Trashcan);
    QTest::newRow("network") << int(QFileIconProvider::Network);
    QTest::newRow("drive") << int(QFileIconProvider::Drive);
    QTest::newRow("folder") << int(QFileIconProvider::Folder);
}

void tst_KessaPCOVRFileIconProvider::otherTypesAreStandard()
{
    QFETCH(int, type);
    const auto iconType = QFileIconProvider::IconType(type);
    const KessaPCOVRFileIconProvider provider;
    const QFileIconProvider standard;
    QCOMPARE(image(provider.icon(iconType)), image(standard.icon(iconType)));
}

void tst_KessaPCOVRFileIconProvider::everyFileShowsGraphIcon_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("legacy file") << QStringLiteral("data.ovr");
    QTest::newRow("text file") << QStringLiteral("notes.txt");
    QTest::newRow("no extension") << QStringLiteral("README");
}

void tst_KessaPCOVRFileIconProvider::everyFileShowsGraphIcon()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QFile file(dir.filePath(name));
    // Creates the empty file, so that the file info describes a real one.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const KessaPCOVRFileIconProvider provider;
    // Calls the virtual icon() through the base class, as Qt's file views do.
    const QFileIconProvider &asBase = provider;
    QCOMPARE(image(asBase.icon(QFileInfo(file.fileName()))), image(provider.icon(QFileIconProvider::File)));
    // A directory asked about by path keeps the standard folder icon.
    QCOMPARE(image(provider.icon(QFileInfo(dir.path()))), image(QFileIconProvider().icon(QFileIconProvider::Folder)));
}

KESSA_TEST_MAIN(tst_KessaPCOVRFileIconProvider)
#include "tst_kessapcovrfileiconprovider.moc"
