/*
 * Checks the pixmap and label widgets and the pixmap cache behind them. Tests set values on a
 * widget and read them back from the widget or from its named inner label. Where painting matters,
 * the widget is rendered without being shown: into an image when pixel colours count, or into a
 * recording device that keeps each text draw with its rectangle and pen.
 */
#include "fnwlabel.h"
#include "fnwpixmap.h"
#include "fnwpixmapcache.h"
#include "fnwstyle.h"
#include "fnwtextlabel.h"
#include "fnwwidgetlabel.h"

#include <QPixmapCache>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "kessatest.h"
#include "recordingpaintdevice.h"

class tst_FNWLabels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QPixmapCache is shared by the whole process. Emptying it before each test keeps an image, or
    // a remembered failed load, from reaching the next one.
    void init() { QPixmapCache::clear(); }

    void pixmapOpacity_data();
    void pixmapOpacity();
    void pixmapFixesSizeToImage();
    void pixmapColorFillsImage();
    void pixmapPaintsWithOpacity();
    void shadowDrawnTwiceOffsetByOne();
    void shadowSizeHint();
    void negativeIndentWithFrame();
    void labelForwardsToInnerLabel();
    void widgetLabelTitle();
    void cacheLoadsMissingFileOnce();
};

void tst_FNWLabels::pixmapOpacity_data()
{
    // Values outside 0 to 1 are refused and the earlier 0.5 stays, while both ends of the range
    // are accepted. NaN needs its own row because it compares false with every number, so a test
    // for below 0 or above 1 would let it through.
    QTest::addColumn<qreal>("value");
    QTest::addColumn<qreal>("expected");
    QTest::newRow("above one") << 1.5 << 0.5;
    QTest::newRow("negative") << -0.1 << 0.5;
    QTest::newRow("not a number") << qreal(std::nan("")) << 0.5;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("one") << 1.0 << 1.0;
}

void tst_FNWLabels::pixmapOpacity()
{
    QFETCH(qreal, value);
    QFETCH(qreal, expected);
    FNWPixmap pixmap;
    pixmap.setOpacity(0.5);
    pixmap.setOpacity(value);
    QCOMPARE(pixmap.getOpacity(), expected);
}

void tst_FNWLabels::pixmapFixesSizeToImage()
{
    FNWPixmap pixmap;
    QPixmap image(32, 32);
    image.fill(Qt::red);
    // Minimum and maximum both become the image size, so a layout can neither stretch nor shrink
    // the widget.
    pixmap.setPixmap(image);
    QCOMPARE(pixmap.minimumSize(), QSize(32, 32));
    QCOMPARE(pixmap.maximumSize(), QSize(32, 32));
    QCOMPARE(pixmap.size(), QSize(32, 32));
    QCOMPARE(pixmap.sizeHint(), QSize(32, 32));
}

void tst_FNWLabels::pixmapColorFillsImage()
{
    FNWPixmap withoutImage;
    // With no image set, the colour fills a pixmap of the widget's own size: 20 by 10, whose last
    // pixel is (19, 9).
    withoutImage.resize(20, 10);
    withoutImage.setColor(Qt::blue);
    QCOMPARE(withoutImage.getPixmap().size(), QSize(20, 10));
    QCOMPARE(withoutImage.getPixmap().toImage().pixelColor(19, 9), QColor(Qt::blue));

    FNWPixmap withImage;
    QPixmap image(8, 8);
    image.fill(Qt::red);
    withImage.setPixmap(image);
    // With an image set, its 8 by 8 size is kept and the colour replaces the content, checked at
    // two opposite corners.
    withImage.setColor(Qt::green);
    const QImage result = withImage.getPixmap().toImage();
    QCOMPARE(result.size(), QSize(8, 8));
    QCOMPARE(result.pixelColor(0, 0), QColor(Qt::green));
    QCOMPARE(result.pixelColor(7, 7), QColor(Qt::green));
    QCOMPARE(withImage.getColor(), QColor(Qt::green));
}

void tst_FNWLabels::pixmapPaintsWithOpacity()
{
    FNWPixmap pixmap;
    QPixmap image(4, 4);
    image.fill(Qt::white);
    pixmap.setPixmap(image);
    pixmap.setOpacity(0.0);
    QImage target(4, 4, QImage::Format_ARGB32);
    target.fill(Qt::black);
    // Empty render flags leave out the window background, which would otherwise cover the black
    // fill. At opacity 0 the black must survive; at 1 the white image replaces it.
    pixmap.render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(target.pixelColor(2, 2), QColor(Qt::black));
    pixmap.setOpacity(1.0);
    pixmap.render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(target.pixelColor(2, 2), QColor(Qt::white));
}

void tst_FNWLabels::shadowDrawnTwiceOffsetByOne()
{
    FNWTextLabel label;
    QPalette pal = label.palette();
    // polish changes the palette in place, so it works on a copy that is then set on the label.
    FNWStyle().polish(pal);
    label.setPalette(pal);
    label.setText(QStringLiteral("abc"));
    label.setShadow(true);
    label.resize(label.sizeHint());
    RecordingPaintDevice device(label.size());
    label.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    const QList<RecordedPaint> texts = device.items(RecordedPaint::Text);
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.at(0).text, QStringLiteral("abc"));
    QCOMPARE(texts.at(1).text, QStringLiteral("abc"));
    // The first draw is the shadow, one pixel to the right and down, in half-transparent black. It
    // has to come first so that the white text lies on top of it.
    QCOMPARE(texts.at(0).rect.topLeft() - texts.at(1).rect.topLeft(), QPointF(1, 1));
    QCOMPARE(texts.at(0).pen.color(), QColor(0, 0, 0, 128));
    QCOMPARE(texts.at(1).pen.color(), QColor(255, 255, 255));
}

void tst_FNWLabels::shadowSizeHint()
{
    FNWTextLabel shadowed;
    shadowed.setText(QStringLiteral("abc"));
    QLabel plain;
    plain.setText(QStringLiteral("abc"));
    // The shadow needs one more pixel in each direction. The hint includes it here although
    // setShadow was not called.
    QCOMPARE(shadowed.sizeHint(), plain.sizeHint() + QSize(1, 1));
}

void tst_FNWLabels::negativeIndentWithFrame()
{
    FNWTextLabel label;
    label.setFrameStyle(QFrame::Box | QFrame::Plain);
    label.setLineWidth(1);
    // For a framed QLabel a negative indent means half the width of an x, and the shadowed label
    // must follow the same rule.
    label.setIndent(-1);
    label.setMargin(0);
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label.setText(QStringLiteral("abc"));
    label.setShadow(true);
    label.resize(100, 30);
    RecordingPaintDevice device(label.size());
    label.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    const QList<RecordedPaint> texts = device.items(RecordedPaint::Text);
    QCOMPARE(texts.size(), 2);
    const int halfX = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    // Entry 1 is the text itself, entry 0 its shadow. With an x of 7 pixels, halfX is 3 by integer
    // division, so behind a frame of 1 the text starts at 4.
    QCOMPARE(texts.at(1).rect.left(), qreal(label.contentsRect().left() + halfX));
}

void tst_FNWLabels::labelForwardsToInnerLabel()
{
    FNWLabel label;
    QVERIFY(label.getShadow());
    QCOMPARE(label.getAlignment(), Qt::AlignCenter);
    label.setText(QStringLiteral("kWh"));
    label.setIndent(4);
    label.setMargin(2);
    // The setters were called on the outer widget; the values must turn up in this child, which
    // also supplies the size hint.
    auto *inner = label.findChild<FNWTextLabel *>(QStringLiteral("label"));
    QVERIFY(inner);
    QCOMPARE(inner->text(), QStringLiteral("kWh"));
    QCOMPARE(inner->indent(), 4);
    QCOMPARE(inner->margin(), 2);
    QCOMPARE(label.sizeHint(), inner->sizeHint());
    QCOMPARE(label.windowTitle(), QStringLiteral("Form"));
}

void tst_FNWLabels::widgetLabelTitle()
{
    FNWWidgetLabel label;
    QCOMPARE(label.getTitle(), QStringLiteral("Title"));
    // QFont::family gives the requested name, so this holds even where the font is not installed.
    QCOMPARE(label.font().family(), QStringLiteral("Cabin"));
    label.setTitle(QStringLiteral("Verbruik"));
    QCOMPARE(label.findChild<FNWTextLabel *>(QStringLiteral("lblTitle"))->text(),
             QStringLiteral("Verbruik"));
}

void tst_FNWLabels::cacheLoadsMissingFileOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("later.png"));
    // Starts with a valid pixmap, so a null result shows that the failed load overwrote it.
    QPixmap pixmap(3, 3);
    FNWPixmapCache::load(pixmap, path);
    QVERIFY(pixmap.isNull());

    // The file appearing afterwards is not read: the failed load is cached.
    QPixmap image(5, 5);
    image.fill(Qt::red);
    QVERIFY(image.save(path));
    QPixmap again;
    FNWPixmapCache::load(again, path);
    QVERIFY(again.isNull());

    // Clearing the cache also drops the remembered failure, so the same path is read again and now
    // gives the 5 by 5 image.
    QPixmapCache::clear();
    FNWPixmapCache::load(again, path);
    QCOMPARE(again.size(), QSize(5, 5));
}

KESSA_TEST_MAIN(tst_FNWLabels)
#include "tst_fnwlabels.moc"
