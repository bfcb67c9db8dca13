/*
 * Checks that the polar styler stores a line width without letting it change the drawing. One test
 * renders the same plot with this styler and with the classic one and compares the images; another
 * follows a single curve's pen through adding and restyling. The width is thus only a value to
 * read back as far as these plots are concerned.
 */
#include "kessapcpolarstyler.h"

#include "fnwpolarplot.h"
#include "kessaclassicpolarstyler.h"

#include "kessatest.h"

#include <qwt_polar_curve.h>
#include <qwt_symbol.h>

#include <QImage>

class tst_KessaPCPolarStyler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineWidth();
    void looksLikeClassic_data();
    void looksLikeClassic();
    void curveKeepsItsPen();
};

namespace {

// The plot as drawn with the given styler, one curve included.
template<typename Styler>
QImage renderWith(Styler &styler)
{
    FNWPolarPlot plot(&styler, nullptr);
    plot.init();
    auto *curve = new QwtPolarCurve;
    curve->setPen(QPen(Qt::darkRed, 2));
    plot.addCurve(curve);
    plot.resize(320, 320);
    QImage image(plot.size(), QImage::Format_ARGB32);
    // A new QImage has undefined contents. Without the fill, pixels the plot leaves unpainted
    // could differ between two renderings that are otherwise equal.
    image.fill(Qt::white);
    plot.render(&image);
    return image;
}

} // namespace

void tst_KessaPCPolarStyler::lineWidth()
{
    KessaPCPolarStyler styler;
    QCOMPARE(styler.getLineWidth(), 1);
    styler.setLineWidth(6);
    QCOMPARE(styler.getLineWidth(), 6);
}

void tst_KessaPCPolarStyler::looksLikeClassic_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("new styler") << 1;
    // A width of 8 is far from the curve's own 2, so a styler that applied it would change the
    // image.
    QTest::newRow("wide lines") << 8;
}

void tst_KessaPCPolarStyler::looksLikeClassic()
{
    QFETCH(int, width);
    KessaClassicPolarStyler classic;
    KessaPCPolarStyler styler;
    styler.setLineWidth(width);
    QCOMPARE(renderWith(styler), renderWith(classic));
}

void tst_KessaPCPolarStyler::curveKeepsItsPen()
{
    KessaPCPolarStyler styler;
    styler.setLineWidth(5);
    FNWPolarPlot plot(&styler, nullptr);
    plot.init();
    auto *curve = new QwtPolarCurve;
    curve->setPen(QPen(Qt::magenta, 2.5));
    plot.addCurve(curve);
    plot.restyle();
    // Neither adding nor restyling may put the styler's 5 in place of 2.5; the fraction shows that
    // the width is not rounded either.
    QCOMPARE(curve->pen(), QPen(Qt::magenta, 2.5));
    QCOMPARE(curve->symbol()->style(), QwtSymbol::NoSymbol);
}

KESSA_TEST_MAIN(tst_KessaPCPolarStyler)
#include "tst_kessapcpolarstyler.moc"
