// The canvas keeps the plot background and the grid beneath the curves in a
// layer of its own: a replot draws the grid again exactly when something that
// shapes it changed, and the pixels stay those of painting everything afresh.
#include "kessatest.h"

#include <qwt_polar_canvas.h>
#include <qwt_polar_curve.h>
#include <qwt_polar_grid.h>
#include <qwt_polar_plot.h>
#include <qwt_scale_draw.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Counts how often the grid is drawn and passes the call on to the base class, so the picture
// stays that of a plain QwtPolarGrid.
class CountingGrid : public QwtPolarGrid
{
public:
    void draw(QPainter *painter, const QwtScaleMap &azimuthMap, const QwtScaleMap &radialMap, const QPointF &pole,
              double radius, const QRectF &canvasRect) const override
    {
        ++draws;
        QwtPolarGrid::draw(painter, azimuthMap, radialMap, pole, radius, canvasRect);
    }
    // Mutable because draw() is const. The tests compare differences in this counter, not its
    // absolute value, since showing the plot may already have drawn the grid.
    mutable int draws = 0;
};

// Spokes of two lengths round the pole.
class StarSeries : public QwtSeriesData<QwtPointPolar>
{
public:
    size_t size() const override { return 60; }
    // Samples lie 6 degrees apart, from 0 up to 59 * 6 = 354. Even indices sit at radius 30 and
    // odd ones at 80, which gives the spokes.
    QwtPointPolar sample(size_t i) const override { return QwtPointPolar(i * 6.0, i % 2 ? 80.0 : 30.0); }
    // Azimuth runs along x and radius along y, so y starts at 30 and spans 50 to reach 80. Keep it
    // in step with sample().
    QRectF boundingRect() const override { return QRectF(0.0, 30.0, 360.0, 50.0); }
};

// A ring round the pole, `reach` pixels out.
class RingItem : public QwtPolarItem
{
public:
    RingItem() { setZ(20.0); }
    int rtti() const override { return Rtti_PolarUserItem; }
    void draw(QPainter *painter, const QwtScaleMap &, const QwtScaleMap &, const QPointF &pole, double,
              const QRectF &) const override
    {
        // The pen is 3 wide, so the ring covers about 1.5 pixels beyond `reach` on either side.
        painter->setPen(QPen(Qt::darkMagenta, 3.0));
        painter->setRenderHint(QPainter::Antialiasing, antialiased);
        painter->drawEllipse(pole, reach, reach);
    }
    // Plain public fields: writing them tells the plot nothing, so a new value shows once the plot
    // is replotted, which replotted() does explicitly.
    double reach = 150.0;
    bool antialiased = false;
};

// A plot with its items. The grid and the curve are attached to the plot, which deletes them along
// with itself, so the raw pointers are borrowed and must not outlive `plot`.
struct Scene
{
    std::unique_ptr<QwtPolarPlot> plot;
    CountingGrid *grid = nullptr;
    QwtPolarCurve *curve = nullptr;
};

Scene makeScene()
{
    Scene scene;
    scene.plot.reset(new QwtPolarPlot);
    scene.plot->resize(400, 400);
    // Setting the scales explicitly keeps them fixed, so a change to an item cannot shift them and
    // so reshape the grid.
    scene.plot->setScale(QwtPolar::Radius, 0.0, 100.0);
    scene.plot->setScale(QwtPolar::Azimuth, 0.0, 360.0, 30.0);
    scene.grid = new CountingGrid;
    scene.grid->setPen(QPen(Qt::darkGray, 0, Qt::DashLine));
    scene.grid->showAxis(QwtPolar::AxisAzimuth, true);
    scene.grid->showAxis(QwtPolar::AxisRight, true);
    scene.grid->attach(scene.plot.get());
    scene.curve = new QwtPolarCurve;
    scene.curve->setPen(QPen(Qt::red, 1.0));
    scene.curve->setData(new StarSeries);
    scene.curve->attach(scene.plot.get());
    scene.plot->show();
    // Delivers the pending show, resize and paint events now, so that they don't draw the grid
    // later while a test is counting.
    QCoreApplication::processEvents();
    return scene;
}

// Replots and then grabs the widget. Converting to one fixed format matters because QImage
// comparison also takes the format into account.
QImage replotted(QwtPolarPlot *plot)
{
    plot->replot();
    return plot->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The same plot painted without the store and its layer.
QImage paintedAfresh(QwtPolarPlot *plot)
{
    // Switches the store off for one replot and back on afterwards. That painting draws a visible
    // grid too and raises its counter, so a test has to compare its counts before calling this, or
    // read a new starting count afterwards.
    QwtPolarCanvas *canvas = plot->canvas();
    canvas->setPaintAttribute(QwtPolarCanvas::BackingStore, false);
    const QImage image = replotted(plot);
    canvas->setPaintAttribute(QwtPolarCanvas::BackingStore, true);
    return image;
}

using Change = std::function<void(Scene &)>;

// The grid and a ring, the scene's curve hidden.
RingItem *addRing(Scene &scene)
{
    // With the curve hidden, a leftover pixel of an earlier ring cannot be covered by the star.
    scene.curve->setVisible(false);
    auto *ring = new RingItem;
    ring->attach(scene.plot.get());
    return ring;
}

using RingChange = std::function<void(Scene &, RingItem *)>;

// A small opaque texture of many colours, so that a shifted tiling shows.
QPixmap stripes()
{
    // The 35 pixels all differ: red steps by 36 with x and green by 50 with y, so tiles shifted by
    // less than a full 7 by 5 period do not match.
    QImage texture(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < texture.height(); ++y) {
        for (int x = 0; x < texture.width(); ++x)
            texture.setPixel(x, y, qRgb(36 * x, 50 * y, 200 - 20 * x));
    }
    return QPixmap::fromImage(texture);
}

} // namespace

// QTest columns and QFETCH need these types known to the meta-type system. The macro specialises a
// Qt template and so has to stand outside the unnamed namespace, before its first use.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(RingChange)

class tst_QwtPolarLayer : public QObject
{
    Q_OBJECT

private slots:
    void keptWhileTheGridStays();
    void changeDrawsTheGridAgain_data();
    void changeDrawsTheGridAgain();
    void itemsAreWipedBeforeTheyDrawAgain_data();
    void itemsAreWipedBeforeTheyDrawAgain();
    void zoomStepsLookLikeAFreshPlot_data();
    void zoomStepsLookLikeAFreshPlot();
};

// Takes the grid's count after a first replot and expects it to stand still through unchanged
// replots, a new curve pen, and hiding and showing the curve.
void tst_QwtPolarLayer::keptWhileTheGridStays()
{
    Scene scene = makeScene();
    const QImage first = replotted(scene.plot.get());
    const int draws = scene.grid->draws;
    QCOMPARE(replotted(scene.plot.get()), first);
    QCOMPARE(replotted(scene.plot.get()), first);
    QCOMPARE(scene.grid->draws, draws);

    // The curves above the grid change on their own.
    scene.curve->setPen(QPen(Qt::blue, 1.0));
    const QImage blue = replotted(scene.plot.get());
    // Shows that the curve really was drawn anew, so the steady count below is not just the result
    // of a replot that did nothing.
    QVERIFY(blue != first);
    QCOMPARE(scene.grid->draws, draws);
    scene.curve->setVisible(false);
    const QImage gridOnly = replotted(scene.plot.get());
    QCOMPARE(scene.grid->draws, draws);
    // With the curve gone, a red or blue pixel left behind in the store would make this differ.
    QCOMPARE(gridOnly, paintedAfresh(scene.plot.get()));
    scene.curve->setVisible(true);
    QCOMPARE(replotted(scene.plot.get()), blue);
    QCOMPARE(blue, paintedAfresh(scene.plot.get()));
}

// Each row holds one change, which the test applies to a new scene. To cover another input of the
// grid, add a row whose change is visible in the pixels, as the test insists on a different image.
void tst_QwtPolarLayer::changeDrawsTheGridAgain_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("radial scale") << Change([](Scene &s) { s.plot->setScale(QwtPolar::Radius, 0.0, 50.0); });
    QTest::newRow("azimuth scale") << Change([](Scene &s) { s.plot->setScale(QwtPolar::Azimuth, 0.0, 180.0); });
    QTest::newRow("resize") << Change([](Scene &s) { s.plot->resize(300, 360); });
    QTest::newRow("zoom") << Change([](Scene &s) { s.plot->zoom(QwtPointPolar(0.7, 40.0), 0.5); });
    // The origin is in radians, so this turns the plot by 45 degrees.
    QTest::newRow("azimuth origin") << Change([](Scene &s) { s.plot->setAzimuthOrigin(M_PI / 4.0); });
    QTest::newRow("plot background") << Change([](Scene &s) { s.plot->setPlotBackground(QBrush(Qt::yellow)); });
    QTest::newRow("style sheet") << Change([](Scene &s) {
        s.plot->setStyleSheet(QStringLiteral("QwtPolarPlot { background-color: #e0f0ff; }"));
    });
    // No property of the grid is touched here; just the canvas font grows by 6 points, and the
    // grid still has to be drawn again.
    QTest::newRow("canvas font") << Change([](Scene &s) {
        QFont font = s.plot->canvas()->font();
        font.setPointSize(font.pointSize() + 6);
        s.plot->canvas()->setFont(font);
    });
    QTest::newRow("grid pen") << Change([](Scene &s) { s.grid->setPen(QPen(Qt::darkGreen, 0, Qt::SolidLine)); });
    QTest::newRow("grid axis") << Change([](Scene &s) { s.grid->showAxis(QwtPolar::AxisTop, true); });
    QTest::newRow("grid scale draw") << Change([](Scene &s) {
        auto *draw = new QwtScaleDraw;
        draw->setSpacing(12);
        s.grid->setScaleDraw(QwtPolar::AxisRight, draw);
    });
    QTest::newRow("grid hidden") << Change([](Scene &s) { s.grid->setVisible(false); });
    // A z of 5 moves the curve below the grid, so the grid lines must now run across its 9 pixel
    // wide stroke.
    QTest::newRow("curve beneath the grid") << Change([](Scene &s) {
        s.curve->setPen(QPen(Qt::red, 9.0));
        s.curve->setZ(5.0);
    });
}

void tst_QwtPolarLayer::changeDrawsTheGridAgain()
{
    QFETCH(Change, change);
    Scene scene = makeScene();
    const QImage before = replotted(scene.plot.get());
    QCOMPARE(before, paintedAfresh(scene.plot.get()));
    // Replots with the store back on, so the change meets a settled store and the drawing done by
    // paintedAfresh() stays out of the count.
    replotted(scene.plot.get());
    const int draws = scene.grid->draws;

    change(scene);
    // The count below spans the change, this replot and its grab together, so a setter that
    // triggered a grid drawing of its own would show up as a second one.
    const QImage after = replotted(scene.plot.get());
    QVERIFY(after != before);
    // A hidden grid is not expected to be drawn, so that row relies on the pixel comparisons
    // alone.
    if (scene.grid->isVisible())
        QCOMPARE(scene.grid->draws, draws + 1);
    QCOMPARE(after, paintedAfresh(scene.plot.get()));
}

// The rows start from a ring of reach 150 and alter what it covers, where the pole lies, or the
// layer beneath it.
void tst_QwtPolarLayer::itemsAreWipedBeforeTheyDrawAgain_data()
{
    QTest::addColumn<RingChange>("change");
    QTest::newRow("ring shrinks") << RingChange([](Scene &, RingItem *ring) { ring->reach = 60.0; });
    // The canvas is at most 400 pixels square, so its corners lie at most about 283 from the
    // centre. At 320 the ring leaves the canvas entirely and the old one must vanish.
    QTest::newRow("ring grows past the canvas") << RingChange([](Scene &, RingItem *ring) { ring->reach = 320.0; });
    QTest::newRow("pole moves") << RingChange([](Scene &s, RingItem *) { s.plot->zoom(QwtPointPolar(0.7, 40.0), 0.5); });
    QTest::newRow("ring hidden") << RingChange([](Scene &, RingItem *ring) { ring->setVisible(false); });
    // Smoothing leaves partly covered pixels along the edge, which have to be wiped as well on the
    // next replot.
    QTest::newRow("ring antialiased") << RingChange([](Scene &, RingItem *ring) {
        ring->antialiased = true;
        ring->reach = 149.5;
    });
    QTest::newRow("a second ring") << RingChange([](Scene &s, RingItem *ring) {
        auto *other = new RingItem;
        other->reach = 40.0;
        other->attach(s.plot.get());
        ring->reach = 100.0;
    });
    // Changes the grid and the item in the same replot, so the new layer and the wiping of the old
    // ring have to work together.
    QTest::newRow("grid pen") << RingChange([](Scene &s, RingItem *ring) {
        s.grid->setPen(QPen(Qt::darkGreen, 0, Qt::SolidLine));
        ring->reach = 70.0;
    });
    QTest::newRow("resize") << RingChange([](Scene &s, RingItem *ring) {
        s.plot->resize(300, 360);
        ring->reach = 80.0;
    });
}

// A replot copies the layer back beneath the items before they draw again:
// the pixels stay those of painting everything afresh, replot after replot.
void tst_QwtPolarLayer::itemsAreWipedBeforeTheyDrawAgain()
{
    QFETCH(RingChange, change);
    Scene scene = makeScene();
    RingItem *ring = addRing(scene);
    replotted(scene.plot.get());
    // Taken from the second replot in a row with an unchanged grid, so the change starts from a
    // kept layer.
    const QImage before = replotted(scene.plot.get());

    change(scene, ring);
    const QImage after = replotted(scene.plot.get());
    QVERIFY(after != before);
    QCOMPARE(after, paintedAfresh(scene.plot.get()));
    // And once more after the changed drawing.
    replotted(scene.plot.get());
    // Smaller than any reach the ring has in the rows. In the "ring hidden" row it stays hidden,
    // which is why the new image is compared with a fresh painting but not required to differ from
    // the last.
    ring->reach = 30.0;
    const QImage again = replotted(scene.plot.get());
    QCOMPARE(again, paintedAfresh(scene.plot.get()));
}

// The discs differ in what shows through: an opaque one, none, one with alpha 80 over the widget's
// background, and a texture whose tiling must stay in place.
void tst_QwtPolarLayer::zoomStepsLookLikeAFreshPlot_data()
{
    QTest::addColumn<QBrush>("disc");
    QTest::newRow("white disc") << QBrush(Qt::white);
    QTest::newRow("no disc") << QBrush(Qt::NoBrush);
    QTest::newRow("see-through disc") << QBrush(QColor(0, 0, 255, 80));
    QTest::newRow("texture disc") << QBrush(stripes());
}

// Zoom steps change the grid replot after replot, so it is drawn straight
// beneath the items, and deep in the disc covers the whole canvas; a replot
// that then keeps the grid draws it once more for the layer. Every step
// looks as a fresh plot at that zoom painted without the store.
void tst_QwtPolarLayer::zoomStepsLookLikeAFreshPlot()
{
    QFETCH(QBrush, disc);
    Scene scene = makeScene();
    scene.plot->setPlotBackground(disc);
    replotted(scene.plot.get());
    const QwtPointPolar zoomPos(0.7, 40.0);

    for (int step = 1; step <= 6; ++step) {
        // Runs from 0.6 down to 0.6^6, about 0.047. The factor is absolute, not relative to the
        // last step, so a fresh plot gets there with a single zoom() call.
        const double factor = std::pow(0.6, step);
        scene.plot->zoom(zoomPos, factor);
        // Read after zoom(), so the difference covers the replot and its grab.
        const int draws = scene.grid->draws;
        const QImage zoomed = replotted(scene.plot.get());
        QCOMPARE(scene.grid->draws, draws + 1);

        // A second scene is used because painting the stepped plot without its store would disturb
        // the very sequence of replots under test.
        Scene fresh = makeScene();
        fresh.plot->setPlotBackground(disc);
        fresh.plot->zoom(zoomPos, factor);
        QVERIFY2(zoomed == paintedAfresh(fresh.plot.get()), qPrintable(QStringLiteral("step %1").arg(step)));
    }

    // The zoom is unchanged from here on. This replot draws the grid once more to fill the layer,
    // taking the count from n to n + 1, and the curve changes that follow must leave it at n + 1.
    const int draws = scene.grid->draws;
    const QImage zoomed = replotted(scene.plot.get());
    QCOMPARE(scene.grid->draws, draws + 1);
    scene.curve->setPen(QPen(Qt::blue, 1.0));
    const QImage blue = replotted(scene.plot.get());
    QVERIFY(blue != zoomed);
    scene.curve->setPen(QPen(Qt::red, 1.0));
    QCOMPARE(replotted(scene.plot.get()), zoomed);
    QCOMPARE(scene.grid->draws, draws + 1);
    scene.curve->setPen(QPen(Qt::blue, 1.0));
    QCOMPARE(replotted(scene.plot.get()), blue);
    // Comes last because painting afresh draws the grid itself and would upset the counts above.
    QCOMPARE(blue, paintedAfresh(scene.plot.get()));
}

KESSA_TEST_MAIN(tst_QwtPolarLayer)
#include "tst_qwtpolarlayer.moc"
