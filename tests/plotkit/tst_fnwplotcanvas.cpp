/*
 * Checks FNWPlotCanvas against Qwt's own canvas, pixel for pixel. Two plots with the same grid,
 * curve and scales are shown, one on each canvas, given the same change and grabbed again; what
 * Qwt's canvas shows is the expected picture. Two further tests look at the backing store itself:
 * replots at one size must reuse its pixmap, and it must be current when read ahead of the next
 * paint.
 */
#include "fnwplotcanvas.h"

#include "exposedwidget.h"

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>

#include <QPen>
#include <QPixmap>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

const QSize kPlotSize(420, 300);

// Gives 201 points at x = 0 to 200 with y between 10 and 90, which fits the fixed 0 to 100 axis.
// Each change of phase moves the curve, so a stale picture can be told from a new one.
QVector<QPointF> wave(double phase)
{
    QVector<QPointF> points;
    for (int i = 0; i <= 200; ++i)
        points << QPointF(i, 50.0 + 40.0 * std::sin(phase + i / 15.0));
    return points;
}

// A shown plot with a grid and a curve, on our canvas or on Qwt's.
struct ShownPlot
{
    // The scales are fixed, so new samples can't move the axes and both plots keep the same
    // layout.
    explicit ShownPlot(bool ownCanvas)
    {
        if (ownCanvas)
            plot.setCanvas(new FNWPlotCanvas(&plot));
        plot.setAxisScale(QwtPlot::xBottom, 0.0, 200.0);
        plot.setAxisScale(QwtPlot::yLeft, 0.0, 100.0);
        grid->attach(&plot);
        curve->setPen(QPen(Qt::darkBlue, 2));
        curve->setSamples(wave(0.0));
        curve->attach(&plot);
        plot.replot();
    }

    QwtPlotCanvas *canvas() { return qobject_cast<QwtPlotCanvas *>(plot.canvas()); }

    QwtPlot plot;
    QwtPlotGrid *grid = new QwtPlotGrid;     // owned by the plot
    QwtPlotCurve *curve = new QwtPlotCurve;  // owned by the plot
};

using Change = std::function<void(ShownPlot &)>;

} // namespace

// Lets a Change travel through the QVariant-based test table. It has to stand at global scope,
// since the macro specialises a Qt template.
Q_DECLARE_METATYPE(Change)

class tst_FNWPlotCanvas : public QObject
{
    Q_OBJECT

private slots:
    void showsWhatQwtsCanvasShows_data();
    void showsWhatQwtsCanvasShows();
    void replotRepaintsTheSamePixmap();
    void backingStoreHandedOutIsUpToDate();
};

void tst_FNWPlotCanvas::showsWhatQwtsCanvasShows_data()
{
    QTest::addColumn<Change>("change");
    // The lambda is wrapped in Change because a table cell must have exactly the type its column
    // was declared with.
    QTest::newRow("new samples") << Change([](ShownPlot &p) {
        p.curve->setSamples(wave(1.3));
        p.plot.replot();
    });
    QTest::newRow("new scale") << Change([](ShownPlot &p) {
        p.plot.setAxisScale(QwtPlot::yLeft, 20.0, 60.0);
        p.plot.replot();
    });
    // The one row without a replot of its own: the resize alone must bring up a picture of the new
    // size, 480 x 260.
    QTest::newRow("resized") << Change([](ShownPlot &p) { p.plot.setFixedSize(kPlotSize + QSize(60, -40)); });
    QTest::newRow("resized and replotted") << Change([](ShownPlot &p) {
        p.plot.setFixedSize(kPlotSize - QSize(50, 30));
        p.curve->setSamples(wave(2.0));
        p.plot.replot();
    });
    QTest::newRow("background") << Change([](ShownPlot &p) {
        p.plot.setCanvasBackground(QColor(250, 240, 200));
        p.plot.replot();
    });
    QTest::newRow("frame") << Change([](ShownPlot &p) {
        p.canvas()->setFrameStyle(QFrame::Box | QFrame::Plain);
        p.canvas()->setLineWidth(3);
        p.plot.replot();
    });
    QTest::newRow("rounded border") << Change([](ShownPlot &p) {
        p.canvas()->setBorderRadius(12.0);
        p.curve->setSamples(wave(0.7));
        p.plot.replot();
    });
    QTest::newRow("rounded border gone") << Change([](ShownPlot &p) {
        p.canvas()->setBorderRadius(12.0);
        p.plot.replot();
        // Paints the rounded state once, so that the canvas really has to leave it again;
        // otherwise both radius changes would fall into a single paint.
        kessaShownPixels(p.canvas());
        p.canvas()->setBorderRadius(0.0);
        p.curve->setSamples(wave(0.4));
        p.plot.replot();
    });
    QTest::newRow("backing store off and on") << Change([](ShownPlot &p) {
        p.canvas()->setPaintAttribute(QwtPlotCanvas::BackingStore, false);
        p.curve->setSamples(wave(0.9));
        p.plot.replot();
        // This paint happens with the store switched off, so wave(0.9) is shown without it. A
        // store surviving from before would still hold the first curve when the attribute comes
        // back.
        kessaShownPixels(p.canvas());
        p.canvas()->setPaintAttribute(QwtPlotCanvas::BackingStore, true);
        p.curve->setSamples(wave(1.8));
        p.plot.replot();
    });
}

// After every change the window shows on our canvas what it shows on Qwt's;
// a backing store kept stale over a replot or a resize shows the old plot.
void tst_FNWPlotCanvas::showsWhatQwtsCanvasShows()
{
    QFETCH(Change, change);
    ShownPlot ours(true);
    ShownPlot qwts(false);
    QVERIFY(kessaShowExposed(&ours.plot, kPlotSize));
    QVERIFY(kessaShowExposed(&qwts.plot, kPlotSize));
    const QImage before = kessaShownPixels(ours.canvas());
    QCOMPARE(before, kessaShownPixels(qwts.canvas()));

    change(ours);
    change(qwts);

    const QImage expected = kessaShownPixels(qwts.canvas());
    // The change has to be visible, or two canvases that both ignored it would compare equal.
    QVERIFY(expected != before);
    QCOMPARE(kessaShownPixels(ours.canvas()), expected);
}

// The pixmap stays the same over replots of an unchanged size; a copy taken
// before (the panner's) keeps what it showed.
void tst_FNWPlotCanvas::replotRepaintsTheSamePixmap()
{
    ShownPlot ours(true);
    QVERIFY(kessaShowExposed(&ours.plot, kPlotSize));
    const QImage first = kessaShownPixels(ours.canvas());
    const QPixmap *store = ours.canvas()->backingStore();
    QVERIFY(store && !store->isNull());
    // Painting into a pixmap changes its cacheKey too, but just in the low half. The upper 32 bits
    // hold the serial number of the pixel data, which changes when a new pixmap is made.
    const qint64 serial = store->cacheKey() >> 32;

    ours.curve->setSamples(wave(2.5));
    ours.plot.replot();
    const QImage second = kessaShownPixels(ours.canvas());
    QVERIFY(second != first);
    QCOMPARE(ours.canvas()->backingStore()->cacheKey() >> 32, serial);

    // The copy shares its pixels with the store. The next paint has to detach the store from it,
    // so the serial isn't compared again from here on; the copy must go on showing the second
    // curve.
    const QPixmap held = *ours.canvas()->backingStore();
    ours.curve->setSamples(wave(0.5));
    ours.plot.replot();
    QVERIFY(kessaShownPixels(ours.canvas()) != second);
    QCOMPARE(held.toImage().convertToFormat(QImage::Format_RGB32), second);
}

// Read between a replot and the paint it asks for, the store shows the new plot.
void tst_FNWPlotCanvas::backingStoreHandedOutIsUpToDate()
{
    ShownPlot ours(true);
    ShownPlot qwts(false);
    QVERIFY(kessaShowExposed(&ours.plot, kPlotSize));
    QVERIFY(kessaShowExposed(&qwts.plot, kPlotSize));
    // Fills the store with the first curve, so that there is something outdated to hand out after
    // the replot.
    kessaShownPixels(ours.canvas());
    auto *canvas = qobject_cast<FNWPlotCanvas *>(ours.canvas());
    QVERIFY(canvas);

    ours.curve->setSamples(wave(3.1));
    ours.plot.replot();
    qwts.curve->setSamples(wave(3.1));
    qwts.plot.replot();

    // The reference comes from Qwt's canvas because grabbing ours first would paint it and refresh
    // the store before it is read.
    const QPixmap *store = canvas->paintedBackingStore();
    QVERIFY(store);
    QCOMPARE(store->toImage().convertToFormat(QImage::Format_RGB32), kessaShownPixels(qwts.canvas()));
}

QTEST_MAIN(tst_FNWPlotCanvas)
#include "tst_fnwplotcanvas.moc"
