/*
 * Checks how the plot styler changes items that are handed to a plot. The tests go through a real
 * plot rather than calling the styler on an item: the styler holds the line width, the plot
 * applies it when a curve is added and again on restyle. Each styler is declared before its plot
 * and so outlives the pointer the plot was given.
 */
#include "kessapcplotstyler.h"

#include "fnwplot.h"

#include "kessatest.h"

#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_symbol.h>

class tst_KessaPCPlotStyler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineWidth();
    void curveKeepsColourTakesWidth();
    void restyleAppliesNewWidth();
    void markerKeepsItsLook();
};

void tst_KessaPCPlotStyler::lineWidth()
{
    KessaPCPlotStyler styler;
    QCOMPARE(styler.getLineWidth(), 1);
    styler.setLineWidth(4);
    QCOMPARE(styler.getLineWidth(), 4);
}

void tst_KessaPCPlotStyler::curveKeepsColourTakesWidth()
{
    KessaPCPlotStyler styler;
    styler.setLineWidth(3);
    FNWPlot plot(&styler, nullptr);
    plot.init();
    auto *curve = new QwtPlotCurve;
    curve->setPen(QPen(Qt::magenta, 1, Qt::DashLine));
    curve->setSymbol(new QwtSymbol(QwtSymbol::Ellipse));
    plot.addCurve(curve, false);

    QCOMPARE(curve->pen().color(), QColor(Qt::magenta));
    QCOMPARE(curve->pen().style(), Qt::DashLine);
    // Only the width of the pen is replaced: 1 becomes the styler's 3, while magenta and the
    // dashes stay.
    QCOMPARE(curve->pen().width(), 3);
    QVERIFY(curve->symbol());
    QCOMPARE(curve->symbol()->style(), QwtSymbol::NoSymbol);
}

void tst_KessaPCPlotStyler::restyleAppliesNewWidth()
{
    KessaPCPlotStyler styler;
    FNWPlot plot(&styler, nullptr);
    plot.init();
    auto *curve = new QwtPlotCurve;
    // A width of 7 differs from the styler's initial 1, so the check after adding proves that the
    // curve's own width was overridden.
    curve->setPen(QPen(Qt::blue, 7));
    plot.addCurve(curve, false);
    QCOMPARE(curve->pen().width(), 1);

    styler.setLineWidth(5);
    QCOMPARE(curve->pen().width(), 1);  // setting the width alone restyles nothing
    plot.restyle();
    // The plot asks its styler again on restyle, so the curve goes from 1 to 5 without being added
    // anew.
    QCOMPARE(curve->pen().width(), 5);
    QCOMPARE(curve->pen().color(), QColor(Qt::blue));
}

void tst_KessaPCPlotStyler::markerKeepsItsLook()
{
    KessaPCPlotStyler styler;
    FNWPlot plot(&styler, nullptr);
    plot.init();
    auto *marker = new QwtPlotMarker;
    marker->setLinePen(QPen(Qt::darkGreen, 2, Qt::DotLine));
    marker->setLineStyle(QwtPlotMarker::VLine);
    plot.addMarker(marker);
    // The styler's width of 1 must not reach markers: the line keeps its 2.
    QCOMPARE(marker->linePen(), QPen(Qt::darkGreen, 2, Qt::DotLine));
    QCOMPARE(marker->lineStyle(), QwtPlotMarker::VLine);
}

KESSA_TEST_MAIN(tst_KessaPCPlotStyler)
#include "tst_kessapcplotstyler.moc"
