/*
 * Checks what a histogram series paints and how its legend entry looks, without comparing
 * screenshots. A small store of samples is handed to a series, which draws through two scale maps
 * onto a recording paint device; the tests then count the recorded shapes and compare their
 * brushes and positions. With 100 pixels per x unit and 100 pixels for the value range 0 to 10,
 * expected coordinates can be worked out by hand. The legend test goes through a real QwtPlot,
 * whose signal fills the legend.
 */
#include "fnwhistogramdata.h"
#include "fnwhistogramlegend.h"
#include "fnwhistogramlegenditem.h"
#include "fnwhistogramseries.h"

#include <qwt_plot.h>
#include <qwt_scale_map.h>

#include <QPainter>
#include <QPixmapCache>
#include <QtTest>

#include "kessatest.h"
#include "recordingpaintdevice.h"

namespace {
// A store of n windows of w units; its sample values are given in position order.
FNWHistogramData *makeStore(unsigned w, unsigned n, const QVector<double> &values, bool merge)
{
    auto *data = new FNWHistogramData; // no parent: the series deletes it
    data->setWindowSize(w);
    data->setNrWindows(n);
    // One call from window 0, position 0 can fill several windows: with w = 2 and n = 2 the four
    // values run on from the first window into the second. With merge set, equal neighbours become
    // one run.
    data->setWindowValues(0, 0, unsigned(values.size()), values.constData(), merge);
    // The newest window lies at x from 0 to w; earlier windows have negative x.
    data->setRectOfInterest(QRectF(0, 0, w, 10));
    return data;
}

// x from 0 to units over 100 pixels per unit, y from 0 to 10 over 100 pixels.
QList<RecordedPaint> drawSeries(const FNWHistogramSeries &series, double units)
{
    QwtScaleMap xMap;
    xMap.setScaleInterval(0, units);
    xMap.setPaintInterval(0, 100 * units);
    QwtScaleMap yMap;
    yMap.setScaleInterval(0, 10);
    // Pixels count downwards, so value 0 maps to pixel 100 and value 10 to pixel 0.
    yMap.setPaintInterval(100, 0);
    RecordingPaintDevice device(QSize(int(100 * units), 100));
    QPainter painter(&device);
    painter.setClipRect(QRect(0, 0, int(100 * units), 100));
    series.draw(&painter, xMap, yMap, QRectF(0, 0, 100 * units, 100));
    painter.end();
    // The result is grouped by kind and not in paint order, so a column drawn as a rectangle comes
    // before its icon.
    QList<RecordedPaint> shapes = device.items(RecordedPaint::Rect);
    shapes += device.items(RecordedPaint::Polygon);
    shapes += device.items(RecordedPaint::Pixmap);
    return shapes;
}

// Writes a green square as a PNG. The path is good as long as dir lives, because QTemporaryDir
// removes its files when it is destroyed.
QString iconFile(const QTemporaryDir &dir, int size)
{
    QPixmap icon(size, size);
    icon.fill(Qt::green);
    const QString path = dir.filePath(QStringLiteral("icon.png"));
    icon.save(path);
    return path;
}
} // namespace

class tst_FNWHistogramSeries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnsInTheBrush();
    void emptySamplesDrawNothing();
    void runFromAnEarlierWindowIsClipped();
    void iconColumns_data();
    void iconColumns();
    void legendShowsKitItems();
};

void tst_FNWHistogramSeries::columnsInTheBrush()
{
    FNWHistogramSeries series(QStringLiteral("verbruik"), QBrush(Qt::red), false);
    series.setData(makeStore(4, 1, {1, 2, 3, 4}, false));
    const QList<RecordedPaint> shapes = drawSeries(series, 4);
    QCOMPARE(shapes.size(), 4);
    for (const RecordedPaint &shape : shapes)
        QCOMPARE(shape.brush.color(), QColor(Qt::red));
    QCOMPARE(series.brush().color(), QColor(Qt::red));
    QCOMPARE(series.pen().color(), QColor(Qt::black));
    QCOMPARE(series.pen().style(), Qt::SolidLine);
}

void tst_FNWHistogramSeries::emptySamplesDrawNothing()
{
    FNWHistogramSeries series(QStringLiteral("verbruik"), QBrush(Qt::red), false);
    auto *data = makeStore(4, 1, {5, 5, 5, 2}, true);
    series.setData(data);
    // The three 5s make one column and the 2 makes the second. The other positions of the run must
    // not paint a column of their own.
    QCOMPARE(drawSeries(series, 4).size(), 2);
    // A window left of all data shows nothing.
    data->setRectOfInterest(QRectF(-100, 0, 4, 10));
    // The store was changed through the pointer kept in the test, and the series uses the new
    // rectangle without another setData().
    QCOMPARE(drawSeries(series, 4).size(), 0);
}

void tst_FNWHistogramSeries::runFromAnEarlierWindowIsClipped()
{
    FNWHistogramSeries series(QStringLiteral("verbruik"), QBrush(Qt::red), false);
    // Window 1 of two starts inside the run of 5s that began in window 0.
    auto *data = makeStore(2, 2, {5, 5, 5, 2}, true);
    series.setData(data);
    const QList<RecordedPaint> shapes = drawSeries(series, 2);
    QCOMPARE(shapes.size(), 2);
    // The run covers x from -2 to 1, which is pixel -200 to 100. Its part before the window must
    // be cut off, leaving 0 to 100.
    QCOMPARE(qRound(shapes.at(0).points.boundingRect().left()), 0);
    QCOMPARE(qRound(shapes.at(0).points.boundingRect().right()), 100);
}

void tst_FNWHistogramSeries::iconColumns_data()
{
    QTest::addColumn<int>("iconSize");
    QTest::addColumn<bool>("iconShown");
    QTest::newRow("icon fits") << 20 << true;
    // The column is 99 pixels wide, so a 100 pixel icon has no room and is left out while the
    // column is still drawn.
    QTest::newRow("column no wider than its icon") << 100 << false;
}

void tst_FNWHistogramSeries::iconColumns()
{
    QFETCH(int, iconSize);
    QFETCH(bool, iconShown);
    QTemporaryDir dir;
    // Qt can cache pixmaps loaded from files, so the cache is emptied to make this row load the
    // icon it writes itself.
    QPixmapCache::clear();
    FNWHistogramSeries series(QStringLiteral("productie"), QBrush(Qt::blue), true);
    series.setIcon(iconFile(dir, iconSize));
    series.setData(makeStore(1, 1, {10}, false));
    const QList<RecordedPaint> shapes = drawSeries(series, 1);
    QVERIFY(!shapes.isEmpty());
    QCOMPARE(shapes.at(0).brush.color(), QColor(Qt::blue));
    // The excluded maximum takes one pixel off the right edge.
    QCOMPARE(shapes.at(0).rect, QRectF(0, 0, 99, 100));
    const QList<RecordedPaint> icons = [&] {
        QList<RecordedPaint> list;
        for (const RecordedPaint &s : shapes)
            if (s.kind == RecordedPaint::Pixmap)
                list << s;
        return list;
    }();
    QCOMPARE(icons.size(), iconShown ? 1 : 0);
    // Centred in the column of 99 by 100 pixels: (99 - 20) / 2 = 39.5 and (100 - 20) / 2 = 40.
    if (iconShown)
        QCOMPARE(icons.at(0).rect, QRectF(39.5, 40, 20, 20));
}

void tst_FNWHistogramSeries::legendShowsKitItems()
{
    QwtPlot plot;
    FNWHistogramLegend legend;
    // The legend is not inserted into the plot, so this connection carries the entries to it. It
    // has to exist before updateLegend() emits them.
    connect(&plot, &QwtPlot::legendDataChanged, &legend, &QwtLegend::updateLegend);
    auto *series = new FNWHistogramSeries(QStringLiteral("verbruik"), QBrush(Qt::red), false);
    series->attach(&plot);
    plot.updateLegend();
    const QList<FNWHistogramLegendItem *> items = legend.findChildren<FNWHistogramLegendItem *>();
    QCOMPARE(items.size(), 1);
    FNWHistogramLegendItem *item = items.first();
    QCOMPARE(item->text().text(), QStringLiteral("verbruik"));
    QCOMPARE(item->size(), QSize(127, 27));
    QCOMPARE(item->icon().size(), QSize(9, 9));
    QCOMPARE(item->icon().toImage().pixelColor(4, 4), QColor(Qt::red));
    QCOMPARE(item->palette().color(QPalette::Text), QColor(Qt::white));
    // The indent survives setData, which resets it through setIcon.
    QCOMPARE(item->identifierIndent(), 10);
    // The indent adds up the identifier indent of 10, the margin, the 9 pixel icon and one spacing
    // on either side of the icon.
    QCOMPARE(item->indent(), 10 + item->margin() + 9 + 2 * item->spacing());

    RecordingPaintDevice device(QSize(127, 27));
    item->render(&device);
    const QList<RecordedPaint> pictures = device.items(RecordedPaint::Pixmap)
                                          + device.items(RecordedPaint::Image);
    // At least two pictures are expected: a background over the full item, which comes first, and
    // the icon.
    QVERIFY(pictures.size() >= 2);
    QCOMPARE(pictures.first().rect, QRectF(0, 0, 127, 27));
    QCOMPARE(device.texts(), QStringList{QStringLiteral("verbruik")});
    // A plot item detaches itself in its destructor, so the plot, still alive here, will not
    // delete it a second time.
    delete series;
}

KESSA_TEST_MAIN(tst_FNWHistogramSeries)
#include "tst_fnwhistogramseries.moc"
