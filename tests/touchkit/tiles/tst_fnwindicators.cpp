/*
 * Checks what the three stars and the bar indicator paint, either by comparing rendered pixels or
 * by recording the paint calls on a fake device. Recording gives exact stroke and pixmap
 * positions, even outside the widget, while images show which picture was used and whether a
 * partial repaint agrees with a full one. The setter tests pin which input is clamped and which is
 * ignored, because the painting relies on a finite range that isn't empty.
 */
#include "fnwbarindicator.h"
#include "fnwthreestars.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "kessatest.h"
#include "recordingpaintdevice.h"

namespace {

// QImage comparison also looks at the pixel format, so icons are converted to the one renderOf()
// uses.
QImage image(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage renderOf(QWidget *widget, const QRegion &region = QRegion())
{
    QImage out(widget->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, and pixels the widget leaves alone must compare
    // equal between two renders.
    out.fill(Qt::transparent);
    // Empty render flags leave out the window background and the children, so only the widget's
    // own painting is captured.
    widget->render(&out, QPoint(), region, QWidget::RenderFlags());
    return out;
}

// x of each vertical stroke drawn with the pen of that colour, left to right.
QList<int> strokes(const RecordingPaintDevice &device, const QColor &color)
{
    QList<int> xs;
    for (const RecordedPaint &item : device.items(RecordedPaint::Lines)) {
        if (item.pen.color() != color)
            continue;
        // Points come in pairs, start and end of each line. Only the start is read, which is
        // enough for a vertical stroke.
        for (int i = 0; i + 1 < item.points.size(); i += 2)
            xs << qRound(item.points.at(i).x());
    }
    return xs;
}

QList<int> range(int from, int to, int step)
{
    QList<int> xs;
    for (int x = from; x <= to; x += step)
        xs << x;
    return xs;
}

} // namespace

class tst_FNWIndicators : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void starsPerCount_data();
    void starsPerCount();
    void starsPositions();
    void starsSetterLimits();
    void smallStarsUseSmallImages();

    void barDefaultStrokes();
    void barFullAtMaximumWithMinimum();
    void barSetterLimits();
    void barIgnoresNonFiniteBounds_data();
    void barIgnoresNonFiniteBounds();
    void barBoundsSpanningMoreThanADouble();
    void barPenWidthZero();
    void barMidMark();
    void barPartialRepaintMatchesFull();
};

void tst_FNWIndicators::starsPerCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("filled"); // top, bottom left, bottom right
    QTest::newRow("0") << 0 << "---";
    // Stars fill from bottom left to bottom right, and the top one comes last.
    QTest::newRow("1") << 1 << "-x-";
    QTest::newRow("2") << 2 << "-xx";
    QTest::newRow("3") << 3 << "xxx";
}

void tst_FNWIndicators::starsPerCount()
{
    QFETCH(int, count);
    QFETCH(QString, filled);
    FNWThreeStars stars;
    stars.resize(120, 90);
    stars.setStars(count);
    const QImage full = image(QStringLiteral(":/fnw/graphics/icons/star_icon.png"));
    const QImage empty = image(QStringLiteral(":/fnw/graphics/icons/star_empty_icon.png"));
    QCOMPARE(full.size(), QSize(43, 39));
    const QImage shot = renderOf(&stars);
    // The top star is centred with integer division, 43 / 2 = 21. The lower two touch the bottom
    // edge at y = 51 and the side edges, the right one starting at x = 77. At this widget size the
    // three boxes don't overlap, so each copy below holds a single star.
    const QList<QPoint> corners = {{60 - 21, 0}, {0, 90 - 39}, {120 - 43, 90 - 39}};
    for (int i = 0; i < 3; ++i) {
        const QImage part = shot.copy(QRect(corners.at(i), full.size()));
        // Both comparisons are needed: a box that matched neither picture would pass one of them
        // alone.
        QCOMPARE(part == full, filled.at(i) == QLatin1Char('x'));
        QCOMPARE(part == empty, filled.at(i) == QLatin1Char('-'));
    }
}

void tst_FNWIndicators::starsPositions()
{
    FNWThreeStars stars;
    stars.resize(30, 20); // smaller than one star: the stars reach out of the widget
    RecordingPaintDevice device(QSize(30, 20));
    stars.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    QList<QRectF> rects;
    for (const RecordedPaint &item : device.items(RecordedPaint::Pixmap))
        rects << item.rect;
    // The positions are not clamped and become negative: -6 for the top star, -19 for the lower
    // row and -13 for the right one.
    QCOMPARE(rects, QList<QRectF>({QRectF(15 - 21, 0, 43, 39), QRectF(0, 20 - 39, 43, 39),
                                   QRectF(30 - 43, 20 - 39, 43, 39)}));
}

void tst_FNWIndicators::starsSetterLimits()
{
    FNWThreeStars stars;
    stars.setStars(2);
    // A count outside 0 to 3 is ignored, not clamped: 4 leaves 2 in place instead of giving 3.
    stars.setStars(4);
    QCOMPARE(stars.getStars(), 2);
    stars.setStars(-1);
    QCOMPARE(stars.getStars(), 2);
    QCOMPARE(stars.property("stars").toInt(), 2);
}

void tst_FNWIndicators::smallStarsUseSmallImages()
{
    FNWThreeStars stars;
    stars.resize(60, 50);
    stars.setStars(3);
    stars.setSmallVersion(false); // unchanged: nothing happens
    QVERIFY(!stars.isSmallVersion());
    stars.setSmallVersion(true);
    QVERIFY(stars.property("smallVersion").toBool());
    const QImage small = image(QStringLiteral(":/fnw/graphics/icons/star_icon_small.png"));
    QCOMPARE(small.size(), QSize(22, 20));
    const QImage shot = renderOf(&stars);
    // The layout is the same with the small size of 22 x 20: the top star starts at 30 - 11 = 19,
    // and the lower row at 50 - 20 = 30.
    QCOMPARE(shot.copy(QRect(QPoint(30 - 11, 0), small.size())), small);
    QCOMPARE(shot.copy(QRect(QPoint(60 - 22, 30), small.size())), small);
}

void tst_FNWIndicators::barDefaultStrokes()
{
    FNWBarIndicator bar;
    bar.resize(100, 10);
    RecordingPaintDevice device(QSize(100, 10));
    bar.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    // The strokes are 2 pixels apart and the value part ends before x = 10, a tenth of the width.
    // The rest is drawn in the other pen, and the middle mark is off unless enabled.
    QCOMPARE(strokes(device, Qt::white), range(0, 8, 2));
    QCOMPARE(strokes(device, Qt::black), range(10, 98, 2));
    QVERIFY(strokes(device, Qt::red).isEmpty());
}

void tst_FNWIndicators::barFullAtMaximumWithMinimum()
{
    FNWBarIndicator bar;
    bar.resize(100, 10);
    bar.setMinValue(20);
    bar.setValue(100);
    RecordingPaintDevice device(QSize(100, 10));
    bar.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    // The fill is measured from the minimum: (100 - 20) / (100 - 20) is the full width. Dividing
    // by the maximum alone would leave a gap at the end.
    QCOMPARE(strokes(device, Qt::white), range(0, 98, 2));
    QVERIFY(strokes(device, Qt::black).isEmpty());

    // (60 - 20) / 80 = 0.5, so the last white stroke is the one before x = 50.
    bar.setValue(60); // half of the range 20..100
    // The device keeps collecting, so strokes of the first render would otherwise be counted
    // again.
    device.clear();
    bar.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(strokes(device, Qt::white), range(0, 48, 2));
}

void tst_FNWIndicators::barSetterLimits()
{
    FNWBarIndicator bar;
    // Value and middle value are clamped into the range, so 150 becomes 100 and -5 becomes 0.
    bar.setValue(150);
    QCOMPARE(bar.getValue(), 100.0);
    bar.setMidValue(-5);
    QCOMPARE(bar.getMidValue(), 0.0);
    // Bounds are refused rather than clamped when they would leave an empty range: a minimum equal
    // to the maximum of 100 keeps the old 0, and a maximum of 0 is dropped likewise.
    bar.setMinValue(100);
    QCOMPARE(bar.getMinValue(), 0.0);
    bar.setMaxValue(0);
    QCOMPARE(bar.getMaxValue(), 100.0);
    bar.setMaxValue(50); // stored values are not clamped again
    QCOMPARE(bar.getValue(), 100.0);
    QCOMPARE(bar.property("setEnableMidValue").toBool(), false);
}

void tst_FNWIndicators::barIgnoresNonFiniteBounds_data()
{
    QTest::addColumn<double>("bound");
    QTest::newRow("nan") << qQNaN();
    QTest::newRow("infinity") << qInf();
    QTest::newRow("minus infinity") << -qInf();
}

// A bound that is not finite used to be taken and to turn the stroke positions
// into undefined conversions.
void tst_FNWIndicators::barIgnoresNonFiniteBounds()
{
    QFETCH(double, bound);
    FNWBarIndicator bar;
    bar.resize(100, 10);
    bar.setMinValue(bound);
    bar.setMaxValue(bound);
    QCOMPARE(bar.getMinValue(), 0.0);
    QCOMPARE(bar.getMaxValue(), 100.0);
    // The bar must still work with its old bounds 0 and 100, where 10 fills a tenth of the width.
    bar.setValue(10);
    RecordingPaintDevice device(QSize(100, 10));
    bar.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(strokes(device, Qt::white), range(0, 8, 2));
}

// Bounds whose difference overflows used to reach an undefined conversion of
// an infinite position to int.
void tst_FNWIndicators::barBoundsSpanningMoreThanADouble()
{
    FNWBarIndicator bar;
    bar.resize(100, 10);
    bar.setMaxValue(1e308);
    // The span is 2e308, beyond the largest double of about 1.8e308, so a plain maximum minus
    // minimum would be infinite. The middle value 0 must still land at half the width, x = 50.
    bar.setMinValue(-1e308);
    QCOMPARE(bar.getMinValue(), -1e308);
    bar.setValue(1e308);
    bar.setMidValue(0);
    bar.setEnableMidValue(true);
    RecordingPaintDevice device(QSize(100, 10));
    bar.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(strokes(device, Qt::white), range(0, 98, 2));
    QCOMPARE(strokes(device, Qt::red), QList<int>({50}));

    // At the minimum not even the stroke at x = 0 may belong to the value part.
    bar.setValue(-1e308);
    device.clear();
    bar.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    QVERIFY(strokes(device, Qt::white).isEmpty());
    QCOMPARE(strokes(device, Qt::black), range(0, 98, 2));
}

void tst_FNWIndicators::barPenWidthZero()
{
    FNWBarIndicator bar;
    bar.resize(20, 10);
    bar.setValue(50);
    // Strokes lie two pen widths apart, so the black pen of width 2 steps by 4. Width 0 is spaced
    // like width 1, because a step of 0 would never advance.
    bar.setValuePen(QPen(Qt::white, 0));
    bar.setMaxValuePen(QPen(Qt::black, 2));
    RecordingPaintDevice device(QSize(20, 10));
    bar.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(strokes(device, Qt::white), range(0, 8, 2));
    QCOMPARE(strokes(device, Qt::black), QList<int>({10, 14, 18}));
}

void tst_FNWIndicators::barMidMark()
{
    FNWBarIndicator bar;
    bar.resize(100, 10);
    // The order matters: the minimum must go below 0 first, or a maximum of 0 would be refused.
    // The middle value comes last because it is clamped to the range in force.
    bar.setMinValue(-100);
    bar.setMaxValue(0); // a range below 0: no division by zero
    bar.setMidValue(-25);
    bar.setEnableMidValue(true);
    RecordingPaintDevice device(QSize(100, 10));
    bar.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    // (-25 + 100) / 100 = 0.75 of the width, so x = 75.
    QCOMPARE(strokes(device, Qt::red), QList<int>({75}));
}

void tst_FNWIndicators::barPartialRepaintMatchesFull()
{
    FNWBarIndicator bar;
    bar.resize(100, 10);
    bar.setValue(37);
    bar.setEnableMidValue(true);
    bar.setMidValue(80);
    // The strip lies beyond the value at 37 and contains the middle mark at 80. Strokes drawn
    // inside it must keep the spacing counted from the widget's left edge, or repainted parts
    // would not line up with the rest.
    const QRect strip(60, 0, 30, 10);
    const QImage full = renderOf(&bar);
    const QImage partial = renderOf(&bar, QRegion(strip));
    // render() puts the strip's corner at the target offset.
    QCOMPARE(partial.copy(QRect(QPoint(0, 0), strip.size())), full.copy(strip));
    QCOMPARE(partial.pixelColor(0, 5), QColor(Qt::black)); // the stroke at x = 60
}

KESSA_TEST_MAIN(tst_FNWIndicators)
#include "tst_fnwindicators.moc"
