/*
 * Checks the handler that turns clicks on a polar plot into markers: one for the left button and
 * one for the right, each put on a curve sample near the click. Tests send simulated clicks or
 * call the handler's slots directly, then look for markers among the plot's items. The handler
 * refers to the plot but has no parent, so both are deleted by hand; cleanup() takes the handler
 * first, and one test takes the plot first.
 */
#include "kessatest.h"

#include "kessapolarfixture.h"

#include "kessaclassicpolarstyler.h"
#include "kessapolarmarkerhandler.h"

#include <qwt_polar_marker.h>
#include <qwt_symbol.h>

namespace {

// Curves and the grid are in the same item list, so rtti() decides what may be cast. The order is
// that of the plot's list, not the order of the clicks.
QList<QwtPolarMarker *> markers(const QwtPolarPlot &plot)
{
    QList<QwtPolarMarker *> found;
    for (QwtPolarItem *item : plot.itemList()) {
        if (item->rtti() == QwtPolarItem::Rtti_PolarMarker)
            found.append(static_cast<QwtPolarMarker *>(item));
    }
    return found;
}

} // namespace

class tst_KessaPolarMarkerHandler : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clicksPutMarkers();
    void secondClickMoves();
    void markerLook();
    void noCurvesMeansThePole();
    void plotGoesFirst();

private:
    KessaClassicPolarStyler m_styler;
    KessaTestPolarPlot *m_plot = nullptr;
    KessaPolarMarkerHandler *m_handler = nullptr;
};

void tst_KessaPolarMarkerHandler::init()
{
    m_plot = new KessaTestPolarPlot(&m_styler, nullptr, 50.0);
    m_plot->init();
    // Keeps the radius scale at 50 when curves are added. The offset then stays at 8 * 50 = 400,
    // on which the expected radii rest.
    m_plot->setAutoScaleScaleStep(false);
    m_plot->resize(500, 500);
    m_plot->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_plot));
    m_handler = new KessaPolarMarkerHandler(m_plot);
    QVERIFY(!m_handler->parent());
}

void tst_KessaPolarMarkerHandler::cleanup()
{
    delete m_handler;
    // Cleared because plotGoesFirst() deletes both objects itself; cleanup() then deletes null
    // pointers, which does nothing.
    m_handler = nullptr;
    delete m_plot;
    m_plot = nullptr;
}

void tst_KessaPolarMarkerHandler::clicksPutMarkers()
{
    // Eight samples over 0 .. 8 put sample i at azimuth i.
    m_plot->setAzimuthScale(0, 8);
    m_plot->addCurve(kessaPolarBarCurve(*m_plot, {40, -30, 20, 0, 10, -10, 25, 5}));
    m_plot->replot();

    // Near sample 2 (radius 400 + 20).
    kessaPolarClick(*m_plot, Qt::LeftButton, QwtPointPolar(2.1, 415.0));
    QCOMPARE(markers(*m_plot).size(), 1);
    QwtPolarMarker *left = markers(*m_plot).first();
    // The click was at 2.1 and 415, yet the marker sits on the sample itself.
    QCOMPARE(left->position().azimuth(), 2.0);
    QCOMPARE(left->position().radius(), 420.0);
    QCOMPARE(left->label().text(), QStringLiteral("Tracker"));

    kessaPolarClick(*m_plot, Qt::RightButton, QwtPointPolar(6.0, 430.0));
    QCOMPARE(markers(*m_plot).size(), 2);
    // Picks whichever marker is not the left one, since either may come first in the list.
    QwtPolarMarker *right = markers(*m_plot).at(1) == left ? markers(*m_plot).at(0)
                                                           : markers(*m_plot).at(1);
    QCOMPARE(right->position().azimuth(), 6.0);
    // Sample 6 has the value 25, so its radius is 400 + 25.
    QCOMPARE(right->position().radius(), 425.0);
    QCOMPARE(left->position().azimuth(), 2.0);
}

void tst_KessaPolarMarkerHandler::secondClickMoves()
{
    m_plot->setAzimuthScale(0, 8);
    m_plot->addCurve(kessaPolarBarCurve(*m_plot, {40, -30, 20, 0, 10, -10, 25, 5}));
    m_plot->replot();
    m_handler->selectedLeft(QwtPointPolar(1.0, 370.0));
    // The first call finds sample 1 at 400 - 30 = 370, this one sample 4 at 400 + 10 = 410. The
    // same marker has to move there, not a second one appear.
    m_handler->selectedLeft(QwtPointPolar(4.0, 410.0));
    const QList<QwtPolarMarker *> shown = markers(*m_plot);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->position().azimuth(), 4.0);
    QCOMPARE(shown.first()->position().radius(), 410.0);
}

void tst_KessaPolarMarkerHandler::markerLook()
{
    // Starts with another symbol and no plot, so the checks show that changeMarker() replaces the
    // symbol and attaches the marker. Once attached it is deleted along with the plot.
    QwtPolarMarker *marker = new QwtPolarMarker;
    marker->setSymbol(new QwtSymbol(QwtSymbol::Rect));
    m_handler->changeMarker(marker, QwtPointPolar(3.0, 120.0));
    QCOMPARE(marker->plot(), static_cast<QwtPolarPlot *>(m_plot));
    // The position is taken as given; only clicks look for a sample.
    QCOMPARE(marker->position().azimuth(), 3.0);
    const QwtSymbol *symbol = marker->symbol();
    QCOMPARE(symbol->style(), QwtSymbol::Ellipse);
    QCOMPARE(symbol->size(), QSize(9, 9));
    QCOMPARE(symbol->brush(), QBrush(Qt::white, Qt::SolidPattern));
    QCOMPARE(symbol->pen().color(), QColor(Qt::green));
    QCOMPARE(marker->labelAlignment(), Qt::AlignHCenter | Qt::AlignTop);
    const QwtText label = marker->label();
    QCOMPARE(label.text(), QStringLiteral("Tracker"));
    QCOMPARE(label.color(), QColor(Qt::black));
    // The last number is the alpha value: a faint blue through which the curve can still be seen.
    QCOMPARE(label.backgroundBrush(), QBrush(QColor(0, 0, 255, 50), Qt::SolidPattern));
}

void tst_KessaPolarMarkerHandler::noCurvesMeansThePole()
{
    kessaPolarClick(*m_plot, Qt::RightButton, QwtPointPolar(30.0, 200.0));
    QCOMPARE(markers(*m_plot).size(), 1);
    // With no sample to find, the marker goes to 0, 0 and not to the clicked 30, 200.
    QCOMPARE(markers(*m_plot).first()->position().azimuth(), 0.0);
    QCOMPARE(markers(*m_plot).first()->position().radius(), 0.0);
}

void tst_KessaPolarMarkerHandler::plotGoesFirst()
{
    // The shown marker goes with the plot; the handler frees only what is its own.
    m_handler->selectedRight(QwtPointPolar(1.0, 1.0));
    // Only the right button was used, so at this moment the right marker is on the plot and the
    // left one is not.
    delete m_plot;
    m_plot = nullptr;
    delete m_handler;
    m_handler = nullptr;
}

KESSA_TEST_MAIN(tst_KessaPolarMarkerHandler)
#include "tst_kessapolarmarkerhandler.moc"
