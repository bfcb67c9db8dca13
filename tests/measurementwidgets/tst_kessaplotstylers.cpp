/*
 * Checks the classic and the touch plot styler by applying them to Qwt curves, grids, markers and
 * plots and reading back pens, symbols and widget settings. Curve colours depend on the index
 * handed to styleCurve(), which a plot takes from the curve's place among its own curves. A plot
 * applies its styler when a curve is added and again on restyle(), so one styler object can serve
 * several plots. Each test builds its own stylers and shares nothing with the others.
 */
#include "kessatest.h"

#include "kessaclassicplotstyler.h"
#include "kessatouchplotstyler.h"

#include "fnwplot.h"

#include <QFrame>

#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_marker.h>
#include <qwt_symbol.h>

class tst_KessaPlotStylers : public QObject
{
    Q_OBJECT

private slots:
    void curveColours_data();
    void curveColours();
    void curvePenAndSymbol();
    void restyleReplacesPens();
    void grids();
    void classicPlot();
    void touchPlot();
    void markerUntouched();
};

void tst_KessaPlotStylers::curveColours_data()
{
    QTest::addColumn<bool>("touch");
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");

    // A default QColor is invalid; it stands for the colour expected for a negative index.
    const QColor invalid;
    QTest::newRow("classic 0") << false << 0 << QColor(Qt::red);
    QTest::newRow("classic 1") << false << 1 << QColor(Qt::blue);
    QTest::newRow("classic 2") << false << 2 << QColor(Qt::green);
    QTest::newRow("classic 3") << false << 3 << QColor(Qt::black);
    // The classic colours repeat after four: 4 % 4 = 0 is red again and 5 % 4 = 1 is blue.
    QTest::newRow("classic 4") << false << 4 << QColor(Qt::red);
    QTest::newRow("classic 5") << false << 5 << QColor(Qt::blue);
    QTest::newRow("classic -1") << false << -1 << invalid;
    QTest::newRow("touch 2") << true << 2 << QColor(Qt::green);
    // The touch colours repeat after three, without black: 3 % 3 = 0 gives red where the classic
    // styler gives black, and 5 % 3 = 2 gives green.
    QTest::newRow("touch 3") << true << 3 << QColor(Qt::red);
    QTest::newRow("touch 4") << true << 4 << QColor(Qt::blue);
    QTest::newRow("touch 5") << true << 5 << QColor(Qt::green);
    QTest::newRow("touch -2") << true << -2 << invalid;
}

void tst_KessaPlotStylers::curveColours()
{
    QFETCH(bool, touch);
    QFETCH(int, index);
    QFETCH(QColor, colour);

    KessaClassicPlotStyler classic;
    KessaTouchPlotStyler touchStyler;
    // The two addresses have different pointer types; casting one to the base class gives the
    // conditional a common type.
    FNWPlotStyler *styler = touch ? static_cast<FNWPlotStyler *>(&touchStyler) : &classic;
    QwtPlotCurve curve;
    styler->styleCurve(&curve, index);
    // Validity is compared on its own first, so the rows with a negative index still check
    // something although the colour comparison is skipped for them.
    QCOMPARE(curve.pen().color().isValid(), colour.isValid());
    if (colour.isValid())
        QCOMPARE(curve.pen().color(), colour);
}

void tst_KessaPlotStylers::curvePenAndSymbol()
{
    KessaClassicPlotStyler classic;
    KessaTouchPlotStyler touch;
    QwtPlotCurve curve;

    classic.styleCurve(&curve, 0);
    // The curve owns this symbol, so the pointer must not be read after the next styleCurve().
    const QwtSymbol *first = curve.symbol();
    QVERIFY(first);
    QCOMPARE(first->style(), QwtSymbol::NoSymbol);
    // The classic line is thinner than one pixel unit, the touch line below is 1.0 wide; cap and
    // join are the same for both.
    QCOMPARE(curve.pen().widthF(), 0.3);
    QCOMPARE(curve.pen().style(), Qt::SolidLine);
    QCOMPARE(curve.pen().capStyle(), Qt::SquareCap);
    QCOMPARE(curve.pen().joinStyle(), Qt::BevelJoin);
    QCOMPARE(curve.pen().brush().style(), Qt::SolidPattern);

    // A new symbol every time; the curve frees the old one (ASan watches).
    touch.styleCurve(&curve, 1);
    QVERIFY(curve.symbol());
    QCOMPARE(curve.symbol()->style(), QwtSymbol::NoSymbol);
    QCOMPARE(curve.pen().widthF(), 1.0);
    QCOMPARE(curve.pen().capStyle(), Qt::SquareCap);
    QCOMPARE(curve.pen().joinStyle(), Qt::BevelJoin);
}

void tst_KessaPlotStylers::restyleReplacesPens()
{
    KessaClassicPlotStyler styler;
    // Declared after the styler and so destroyed before it, which keeps the styler alive as long
    // as the plot can use it.
    FNWPlot plot(&styler, nullptr);
    plot.init();
    // Created on the heap because the plot deletes its attached curves.
    QwtPlotCurve *a = new QwtPlotCurve;
    QwtPlotCurve *b = new QwtPlotCurve;
    plot.addCurve(a, false);
    plot.addCurve(b, false);
    // b was added second, so it has index 1 and the second classic colour.
    QCOMPARE(b->pen().color(), QColor(Qt::blue));

    // Width, colour and symbol all differ from what the styler sets, so each one shows whether
    // restyle() replaced it.
    a->setPen(QPen(Qt::magenta, 7.0));
    a->setSymbol(new QwtSymbol(QwtSymbol::Ellipse));
    plot.restyle();
    QCOMPARE(a->pen().color(), QColor(Qt::red));
    QCOMPARE(a->pen().widthF(), 0.3);
    QCOMPARE(a->symbol()->style(), QwtSymbol::NoSymbol);

    // The same styler gives the same result on a second plot.
    FNWPlot other(&styler, nullptr);
    other.init();
    // First curve on its plot, so it is red again, although the styler has by now coloured two
    // curves elsewhere.
    QwtPlotCurve *c = new QwtPlotCurve;
    other.addCurve(c, false);
    QCOMPARE(c->pen().color(), QColor(Qt::red));
}

void tst_KessaPlotStylers::grids()
{
    QwtPlotGrid grid;
    KessaClassicPlotStyler classic;
    classic.styleGrid(&grid);
    QCOMPARE(grid.majorPen().color(), QColor(128, 128, 128));
    QCOMPARE(grid.majorPen().width(), 1);
    QCOMPARE(grid.majorPen().style(), Qt::DashLine);
    QCOMPARE(grid.minorPen(), grid.majorPen());

    // A second, unstyled grid, so that the pens left by the classic styler cannot make the touch
    // checks pass.
    QwtPlotGrid touchGrid;
    KessaTouchPlotStyler touch;
    touch.styleGrid(&touchGrid);
    // 255 is QColor's default alpha, so this is the same opaque grey as for the classic grid.
    QCOMPARE(touchGrid.majorPen().color(), QColor(128, 128, 128, 255));
    QCOMPARE(touchGrid.majorPen().width(), 1);
    QCOMPARE(touchGrid.majorPen().style(), Qt::DashLine);
}

void tst_KessaPlotStylers::classicPlot()
{
    KessaClassicPlotStyler styler;
    FNWPlot plot(&styler, nullptr);
    QFrame *canvas = qobject_cast<QFrame *>(plot.canvas());
    QVERIFY(canvas);
    // Makes sure there is a frame at first; otherwise finding none afterwards would prove nothing.
    QVERIFY(canvas->frameStyle() != 0);
    styler.stylePlot(&plot);
    QCOMPARE(canvas->frameStyle(), 0);
    QCOMPARE(plot.canvasBackground().color(), QPalette().brush(QPalette::Window).color());
    QVERIFY(plot.autoFillBackground());
    QVERIFY(plot.autoReplot());
}

void tst_KessaPlotStylers::touchPlot()
{
    KessaTouchPlotStyler styler;
    FNWPlot plot(&styler, nullptr);
    QFont font = plot.font();
    // Any size other than the expected 8 will do; the family is compared below to show that only
    // the size was changed.
    font.setPointSize(13);
    plot.setFont(font);
    styler.stylePlot(&plot);
    QCOMPARE(plot.font().pointSize(), 8);
    QCOMPARE(plot.font().family(), font.family());
    QVERIFY(plot.testAttribute(Qt::WA_TranslucentBackground));
    // With this attribute set Qt takes the canvas to paint all its pixels itself, and what lies
    // behind it would not show through.
    QVERIFY(!plot.canvas()->testAttribute(Qt::WA_OpaquePaintEvent));
    QVERIFY(plot.canvasBackground().texture().isNull());
}

void tst_KessaPlotStylers::markerUntouched()
{
    QwtPlotMarker marker;
    // Pen and value differ from a marker's defaults, so a styler that reset them would be caught
    // as well as one that set its own.
    marker.setLinePen(QPen(Qt::cyan, 3.0));
    marker.setValue(2.0, 3.0);
    KessaClassicPlotStyler classic;
    KessaTouchPlotStyler touch;
    classic.styleMarker(&marker);
    touch.styleMarker(&marker);
    QCOMPARE(marker.linePen(), QPen(Qt::cyan, 3.0));
    QCOMPARE(marker.value(), QPointF(2.0, 3.0));
}

KESSA_TEST_MAIN(tst_KessaPlotStylers)
#include "tst_kessaplotstylers.moc"
