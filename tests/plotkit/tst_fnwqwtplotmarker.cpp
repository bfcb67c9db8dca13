/*
 * Checks a plot marker that labels its own position with two numbers, one for x and one for y.
 * Texts and their rectangles are read from a recording device after a direct call of draw() with
 * hand-made scale maps, so the expected pixels can be worked out by hand. The last test puts the
 * marker on a shown plot and searches the grabbed picture for the pen colour.
 */
#include "fnwqwtplotmarker.h"

#include "kessatest.h"
#include "plotkittesthelpers.h"
#include "recordingpaintdevice.h"

#include <QPainter>

namespace {

struct Label
{
    QString text;
    QRectF rect;
};

// Keeps the drawing order, which labelPositions() relies on: the y label comes first, then the x
// label.
QList<Label> labelsOf(const RecordingPaintDevice &device)
{
    QList<Label> labels;
    for (const RecordedPaint &item : device.items(RecordedPaint::Text))
        labels << Label{item.text, item.rect};
    return labels;
}

} // namespace

class tst_FNWQwtPlotMarker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void labelTexts_data();
    void labelTexts();
    void labelPositions_data();
    void labelPositions();
    void screenshotShowsLinesAndLabels();
};

void tst_FNWQwtPlotMarker::defaults()
{
    FNWQwtPlotMarker marker;
    QCOMPARE(marker.decimalPlacesForX(), 0);
    QCOMPARE(marker.decimalPlacesForY(), 2);
}

void tst_FNWQwtPlotMarker::labelTexts_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("placesX");
    QTest::addColumn<int>("placesY");
    QTest::addColumn<QString>("textX");
    QTest::addColumn<QString>("textY");

    // The axes are formatted differently: with no places x loses its fraction, 41.7 giving 41,
    // while y is rounded, 12.3456 giving 12.35.
    QTest::newRow("defaults") << 41.7 << 12.3456 << 0 << 2 << "41" << "12.35";
    // Rounding down would give -4, so a negative value is needed to tell it from truncation.
    QTest::newRow("x truncated toward zero") << -3.9 << 1.0 << 0 << 2 << "-3" << "1.00";
    QTest::newRow("two places for x") << 41.7 << 12.3456 << 2 << 2 << "41.70" << "12.35";
    QTest::newRow("y with no places is rounded") << 5.0 << 12.6 << 0 << 0 << "5" << "13";
    // With no places x passes through a 32-bit integer, so 1e12 stops at the largest one,
    // 2147483647. The position is also far outside the map's interval, and the labels are drawn
    // all the same.
    QTest::newRow("x beyond 32 bits saturates") << 1e12 << 0.0 << 0 << 1 << "2147483647" << "0.0";
}

void tst_FNWQwtPlotMarker::labelTexts()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, placesX);
    QFETCH(int, placesY);
    QFETCH(QString, textX);
    QFETCH(QString, textY);

    FNWQwtPlotMarker marker;
    marker.setValue(x, y);
    marker.setDecimalPlacesForX(placesX);
    marker.setDecimalPlacesForY(placesY);
    marker.setLabel(QwtText(QStringLiteral("own label")));  // never drawn

    QwtScaleMap xMap;
    xMap.setScaleInterval(-10, 50);
    xMap.setPaintInterval(0, 400);
    QwtScaleMap yMap;
    yMap.setScaleInterval(0, 20);
    yMap.setPaintInterval(300, 0);

    RecordingPaintDevice device(QSize(400, 300));
    {
        QPainter painter(&device);
        marker.draw(&painter, xMap, yMap, QRectF(0, 0, 400, 300));
    }
    // Comparing the complete list also proves that nothing else was written, the marker's own
    // label included.
    QCOMPARE(device.texts(), QStringList({textY, textX}));
}

void tst_FNWQwtPlotMarker::labelPositions_data()
{
    QTest::addColumn<int>("lineStyle");
    QTest::newRow("cross") << int(QwtPlotMarker::Cross);
    QTest::newRow("no lines: labels all the same") << int(QwtPlotMarker::NoLine);
}

void tst_FNWQwtPlotMarker::labelPositions()
{
    QFETCH(int, lineStyle);

    FNWQwtPlotMarker marker;
    marker.setLineStyle(QwtPlotMarker::LineStyle(lineStyle));
    marker.setValue(25, 10);

    QwtScaleMap xMap;
    xMap.setScaleInterval(0, 100);
    xMap.setPaintInterval(0, 400);  // x = 25 at pixel 100
    QwtScaleMap yMap;
    yMap.setScaleInterval(0, 20);
    yMap.setPaintInterval(300, 0);  // y = 10 at pixel 150
    // Its bottom is deliberately not the 300 at which the y map starts: an x label placed by the
    // map instead of the canvas rectangle would sit 20 pixels too high.
    const QRectF canvasRect(0, 20, 400, 300);  // bottom at 320

    RecordingPaintDevice device(QSize(400, 340));
    // Set on the painter and used for the metrics below, so the height limits fit the font the
    // labels are measured against.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    {
        QPainter painter(&device);
        painter.setFont(font);
        marker.draw(&painter, xMap, yMap, canvasRect);
    }
    const QList<Label> labels = labelsOf(device);
    QCOMPARE(labels.size(), 2);
    const QFontMetricsF metrics(font);

    // Y label: its top left 2 pixels from the left, on the horizontal line.
    QCOMPARE(labels.at(0).text, QStringLiteral("10.00"));
    QVERIFY(qAbs(labels.at(0).rect.left() - 2.0) <= 1.0);
    // The two bounds together leave room for one line of text below pixel 150, give or take a
    // pixel, which fixes the label's place without needing its exact height.
    QVERIFY(labels.at(0).rect.top() >= 150.0 - 1.0);
    QVERIFY(labels.at(0).rect.bottom() <= 150.0 + metrics.height() + 1.0);

    // X label: 2 pixels right of the vertical line, 2 pixels above the canvas bottom.
    QCOMPARE(labels.at(1).text, QStringLiteral("25"));
    QVERIFY(qAbs(labels.at(1).rect.left() - 102.0) <= 1.0);
    QVERIFY(labels.at(1).rect.bottom() <= 318.0 + 1.0);
    QVERIFY(labels.at(1).rect.top() >= 318.0 - metrics.height() - 1.0);
}

void tst_FNWQwtPlotMarker::screenshotShowsLinesAndLabels()
{
    PlainStyler styler;
    FNWPlot plot(&styler, nullptr);
    plot.init();
    plot.setBackgroundColor(Qt::white);
    QVERIFY(showPixelExactPlot(&plot));

    FNWQwtPlotMarker marker;
    marker.setLineStyle(QwtPlotMarker::Cross);
    // This pen is the test's one source of red, so finding red in the label areas also shows that
    // the texts take the line pen's colour.
    marker.setLinePen(QPen(Qt::red, 1));
    marker.setValue(200.0, 150.0);
    plot.addMarker(&marker);
    plot.replot();

    const QImage shot = plot.canvas()->grab().toImage();
    kessaSaveScreenshot(shot, QStringLiteral("plotkit-marker.png"));
    // The marker is a local object, so it is taken off the plot while both still exist. This comes
    // before the pixel checks because a failing QVERIFY returns at once and would skip it.
    plot.removeMarker(&marker);

    const QPoint at = pixelOf(plot, QPointF(200, 150));
    // Both loops include the last row and column, as QRect's bottom() and right() are the last
    // pixels inside: a height of 3 from 20 covers 20 to 22.
    const auto redIn = [&](const QRect &area) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (shot.pixelColor(x, y) == QColor(Qt::red))
                    return true;
            }
        }
        return false;
    };
    // Each line is probed well away from the crossing, so one line cannot pass for the other.
    QVERIFY(redIn(QRect(at.x() - 1, 20, 3, 3)));          // vertical line
    QVERIFY(redIn(QRect(300, at.y() - 1, 3, 3)));         // horizontal line
    // Starts 3 pixels below the horizontal line, and the next area 3 pixels right of the vertical
    // one, so that the red found there is text and not the line itself.
    QVERIFY(redIn(QRect(4, at.y() + 3, 30, 9)));          // y label glyphs
    QVERIFY(redIn(QRect(at.x() + 3, shot.height() - 14, 30, 9)));  // x label glyphs
    QVERIFY(!redIn(QRect(250, 40, 40, 40)));              // elsewhere stays clear
}

KESSA_TEST_MAIN(tst_FNWQwtPlotMarker)
#include "tst_fnwqwtplotmarker.moc"
