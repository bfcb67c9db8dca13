/*
 * Applies the classic and the touch styler to curves, grids and plots and reads the resulting
 * pens, flags and attributes back. Several tests first set the opposite of the expected value, so
 * that a styler which does nothing fails. Styling is reached either by calling the styler directly
 * or through an FNWPolarPlot that was given its address. The main difference for curves is that
 * the classic styler leaves the pen to the caller, while the touch styler picks it from the
 * curve's index.
 */
#include "kessatest.h"

#include "kessaclassicpolarstyler.h"
#include "kessatouchpolarstyler.h"

#include "fnwpolarplot.h"

#include <qwt_polar_canvas.h>
#include <qwt_polar_curve.h>
#include <qwt_polar_grid.h>
#include <qwt_symbol.h>

class tst_KessaPolarStylers : public QObject
{
    Q_OBJECT

private slots:
    void classicKeepsCurvePens();
    void touchCurveColours_data();
    void touchCurveColours();
    void classicGrid();
    void touchGrid();
    void classicPlot();
    void touchPlot();
};

void tst_KessaPolarStylers::classicKeepsCurvePens()
{
    // Declared before the plot and therefore destroyed after it, so the pointer the plot received
    // stays valid for the plot's lifetime.
    KessaClassicPolarStyler styler;
    FNWPolarPlot plot(&styler, nullptr);
    plot.init();
    QwtPolarCurve *curve = new QwtPolarCurve;
    curve->setPen(QPen(Qt::magenta, 2.5));
    // The curve takes ownership of the symbol and deletes it when another is set, so each call
    // needs a new one.
    curve->setSymbol(new QwtSymbol(QwtSymbol::Ellipse));
    plot.addCurve(curve);
    QCOMPARE(curve->pen(), QPen(Qt::magenta, 2.5));
    QCOMPARE(curve->symbol()->style(), QwtSymbol::NoSymbol);

    // A visible symbol is put back to show that restyle() reaches curves already in the plot, and
    // that the pen survives a second pass too.
    curve->setSymbol(new QwtSymbol(QwtSymbol::Rect));
    plot.restyle();
    QCOMPARE(curve->pen(), QPen(Qt::magenta, 2.5));
    QCOMPARE(curve->symbol()->style(), QwtSymbol::NoSymbol);
}

// Three colours repeat with the index: 3 % 3 = 0 is red again and 4 % 3 = 1 is blue. A negative
// index yields an invalid colour rather than an access outside the palette.
void tst_KessaPolarStylers::touchCurveColours_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("0") << 0 << QColor(Qt::red);
    QTest::newRow("1") << 1 << QColor(Qt::blue);
    QTest::newRow("2") << 2 << QColor(Qt::green);
    QTest::newRow("3") << 3 << QColor(Qt::red);
    QTest::newRow("4") << 4 << QColor(Qt::blue);
    QTest::newRow("-1") << -1 << QColor();
}

void tst_KessaPolarStylers::touchCurveColours()
{
    QFETCH(int, index);
    QFETCH(QColor, colour);
    KessaTouchPolarStyler styler;
    QwtPolarCurve curve;
    styler.styleCurve(&curve, index);
    // For index -1 only the validity is compared. Width, cap, join and symbol below are expected
    // for that index as well.
    QCOMPARE(curve.pen().color().isValid(), colour.isValid());
    if (colour.isValid())
        QCOMPARE(curve.pen().color(), colour);
    QCOMPARE(curve.pen().widthF(), 0.3);
    QCOMPARE(curve.pen().capStyle(), Qt::SquareCap);
    QCOMPARE(curve.pen().joinStyle(), Qt::BevelJoin);
    QCOMPARE(curve.symbol()->style(), QwtSymbol::NoSymbol);
}

void tst_KessaPolarStylers::classicGrid()
{
    QwtPolarGrid grid;
    // Switched on beforehand so that the check below sees the styler turn it off.
    grid.setGridAttribute(QwtPolarGrid::AutoScaling, true);
    KessaClassicPolarStyler styler;
    styler.styleGrid(&grid);

    QVERIFY(!grid.testGridAttribute(QwtPolarGrid::AutoScaling));
    for (int scale : {int(QwtPolar::ScaleAzimuth), int(QwtPolar::ScaleRadius)}) {
        QVERIFY(grid.isGridVisible(scale));
        QVERIFY(grid.isMinorGridVisible(scale));
        // Width 0 is a cosmetic pen in Qt, one pixel wide at any painter scale.
        QCOMPARE(grid.majorGridPen(scale), QPen(QColor(Qt::darkGray), 0, Qt::DashLine));
        QCOMPARE(grid.minorGridPen(scale), QPen(QColor(Qt::darkGray), 0, Qt::SolidLine));
    }
    QCOMPARE(grid.axisPen(QwtPolar::AxisAzimuth), QPen(QColor(Qt::darkGray), 0, Qt::SolidLine));
    for (int axis = QwtPolar::AxisAzimuth; axis < QwtPolar::AxisCount; ++axis)
        QVERIFY(grid.isAxisVisible(axis));
    // Starts at AxisLeft because the azimuth axis has a solid pen, checked above, while the
    // remaining axes are dashed.
    for (int axis = QwtPolar::AxisLeft; axis < QwtPolar::AxisCount; ++axis)
        QCOMPARE(grid.axisPen(axis), QPen(QColor(Qt::darkGray), 0, Qt::DashLine));
}

void tst_KessaPolarStylers::touchGrid()
{
    QwtPolarGrid grid;
    grid.setDisplayFlag(QwtPolarGrid::SmartOriginLabel, true);
    KessaTouchPolarStyler styler;
    styler.styleGrid(&grid);

    QVERIFY(!grid.testGridAttribute(QwtPolarGrid::AutoScaling));
    QVERIFY(!grid.testDisplayFlag(QwtPolarGrid::SmartOriginLabel));
    for (int scale : {int(QwtPolar::ScaleAzimuth), int(QwtPolar::ScaleRadius)}) {
        QVERIFY(grid.isGridVisible(scale));
        QVERIFY(grid.isMinorGridVisible(scale));
        QCOMPARE(grid.majorGridPen(scale), QPen(QColor(Qt::darkGray), 0, Qt::SolidLine));
        QCOMPARE(grid.minorGridPen(scale), QPen(QColor(Qt::gray), 0, Qt::SolidLine));
    }
    QCOMPARE(grid.axisPen(QwtPolar::AxisAzimuth), QPen(QColor(Qt::white), 0, Qt::SolidLine));
    QVERIFY(grid.isAxisVisible(QwtPolar::AxisAzimuth));
    // Of the radius axes only top and bottom are shown, unlike the classic grid, which shows them
    // all.
    QVERIFY(!grid.isAxisVisible(QwtPolar::AxisLeft));
    QVERIFY(!grid.isAxisVisible(QwtPolar::AxisRight));
    QVERIFY(grid.isAxisVisible(QwtPolar::AxisTop));
    QVERIFY(grid.isAxisVisible(QwtPolar::AxisBottom));
    // The hidden left and right axes get the pen too, so showing one later needs no further
    // styling.
    for (int axis = QwtPolar::AxisLeft; axis < QwtPolar::AxisCount; ++axis)
        QCOMPARE(grid.axisPen(axis), QPen(QColor(Qt::white), 1, Qt::DashLine));
}

void tst_KessaPolarStylers::classicPlot()
{
    KessaClassicPolarStyler styler;
    FNWPolarPlot plot(&styler, nullptr);
    // A non-zero frame style, so that the 0 expected below has to come from the styler.
    plot.setFrameStyle(QFrame::Box | QFrame::Plain);
    styler.stylePlot(&plot);
    QCOMPARE(plot.frameStyle(), 0);
    // A type selector in a Qt style sheet also matches subclasses of the named class.
    QCOMPARE(plot.styleSheet(), QStringLiteral("QwtPolarPlot { background-color: white; }"));
    // The expected colour comes from a default-constructed palette, not from the plot's own.
    QCOMPARE(plot.plotBackground(),
             QBrush(QPalette().brush(QPalette::Window).color(), Qt::SolidPattern));
}

void tst_KessaPolarStylers::touchPlot()
{
    KessaTouchPolarStyler styler;
    FNWPolarPlot plot(&styler, nullptr);
    plot.canvas()->setPaintAttribute(QwtPolarCanvas::BackingStore, true);
    QFont font = plot.font();
    // 14 differs from the 8 points expected later. The family is compared as well, since only the
    // size may change.
    font.setPointSize(14);
    plot.setFont(font);
    styler.stylePlot(&plot);
    QVERIFY(!plot.canvas()->testPaintAttribute(QwtPolarCanvas::BackingStore));
    // The fourth argument is alpha: black at 50 of 255, so what lies behind the plot shows
    // through.
    QCOMPARE(plot.plotBackground(), QBrush(QColor(0, 0, 0, 50), Qt::SolidPattern));
    QVERIFY(plot.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(!plot.testAttribute(Qt::WA_OpaquePaintEvent));
    QCOMPARE(plot.font().pointSize(), 8);
    QCOMPARE(plot.font().family(), font.family());
}

KESSA_TEST_MAIN(tst_KessaPolarStylers)
#include "tst_kessapolarstylers.moc"
