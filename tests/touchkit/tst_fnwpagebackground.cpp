/*
 * Checks a page background that paints either a colour or an image stretched over the page. The
 * image takes precedence while it is set, and its size becomes the page's minimum size. Pages are
 * rendered into an image without being shown, and the corner pixels tell which of the two was
 * painted.
 */
#include "fnwpagebackground.h"

#include <QtTest>

#include "kessatest.h"

namespace {
// The black fill shows up wherever the page paints nothing, since empty flags leave out the window
// background.
QImage renderImage(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

QPixmap solid(const QColor &color, const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}
} // namespace

class tst_FNWPageBackground : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void construction();
    void imageSetsMinimumSizeAndIsStretched_data();
    void imageSetsMinimumSizeAndIsStretched();
    void clearingImageBringsColourBack();
};

void tst_FNWPageBackground::construction()
{
    FNWPageBackground page;
    QCOMPARE(page.objectName(), QStringLiteral("FNWPageBackground"));
    QCOMPARE(page.size(), QSize(640, 480));
    QCOMPARE(page.minimumSize(), QSize(640, 480));
    QCOMPARE(page.windowTitle(), QStringLiteral("Form"));
    QVERIFY(page.getBackground().isNull());
    QVERIFY(!page.getBackgroundColor().isValid());
}

void tst_FNWPageBackground::imageSetsMinimumSizeAndIsStretched_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::newRow("larger") << QSize(800, 600);
    QTest::newRow("smaller") << QSize(100, 50);
}

void tst_FNWPageBackground::imageSetsMinimumSizeAndIsStretched()
{
    QFETCH(QSize, imageSize);
    FNWPageBackground page;
    page.setBackgroundColor(Qt::blue);
    page.setBackground(solid(Qt::red, imageSize), false);
    QCOMPARE(page.minimumSize(), imageSize);
    // In the smaller row the page becomes 300 by 200, so its last pixel is red only if the 100 by
    // 50 image was stretched. In the larger row the minimum holds the page at 800 by 600.
    page.resize(300, 200);
    const QImage image = renderImage(page);
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(image.pixelColor(299, 199), QColor(Qt::red));
}

void tst_FNWPageBackground::clearingImageBringsColourBack()
{
    FNWPageBackground page;
    page.setBackground(solid(Qt::red, QSize(10, 10)));
    page.setBackgroundColor(Qt::green);
    // A null pixmap counts as no image: the minimum falls to zero and the green set while the
    // image was there is painted.
    page.setBackground(QPixmap());
    QCOMPARE(page.minimumSize(), QSize(0, 0));
    page.resize(40, 30);
    const QImage image = renderImage(page);
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::green));
    QCOMPARE(image.pixelColor(39, 29), QColor(Qt::green));
}

KESSA_TEST_MAIN(tst_FNWPageBackground)
#include "tst_fnwpagebackground.moc"
