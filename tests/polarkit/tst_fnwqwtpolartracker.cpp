/*
 * Checks the marker that a tracker places on a polar plot while the mouse moves over its canvas.
 * Each test builds a plot with or without a curve, attaches a tracker, sends enter and move
 * events, and then looks for markers among the plot's items. The marker sits on a sample of the
 * curve, or on the pole if there is none, and further moves do not add a second one.
 */
#include "kessatest.h"
#include "mouseinput.h"
#include "polarkittestsupport.h"

#include <fnwqwtpolartracker.h>

#include <qwt_polar_canvas.h>
#include <qwt_polar_marker.h>
#include <qwt_symbol.h>

namespace {

QList<QwtPolarMarker *> markers(const QwtPolarPlot *plot)
{
    QList<QwtPolarMarker *> result;
    for (QwtPolarItem *item : plot->itemList()) {
        // The rtti check is what makes the static_cast valid.
        if (item->rtti() == QwtPolarItem::Rtti_PolarMarker)
            result.append(static_cast<QwtPolarMarker *>(item));
    }
    return result;
}

// 24 samples clockwise from the top, radius 0..100.
std::unique_ptr<FNWPolarPlot> makeTrackedPlot(FNWPolarStyler *styler, bool withCurve)
{
    auto plot = makePolarPlot(styler);
    // With zero at the top and a scale falling from 24 to 0, azimuth runs clockwise: 6 lies to the
    // right and 12 at the bottom.
    plot->setAzimuthOrigin(M_PI_2);
    plot->setScale(QwtPolar::Azimuth, 24.0, 0.0, 6.0);
    plot->setScale(QwtPolar::Radius, 0.0, 100.0);
    if (withCurve) {
        QVector<QwtPointPolar> samples;
        // Each radius is 40 plus the index, so a marker's position tells which sample it sits on.
        for (int i = 0; i < 24; ++i)
            samples.append(QwtPointPolar(i, 40.0 + i));
        plot->addCurve(makeCurve("c", samples));
    }
    plot->replot();
    return plot;
}

} // namespace

class tst_FNWQwtPolarTracker : public QObject
{
    Q_OBJECT

private slots:
    void oneMarkerAfterManyMoves();
    void markerOnTheNearestSample();
    void withoutCurvesTheMarkerSitsOnThePole();
};

void tst_FNWQwtPolarTracker::oneMarkerAfterManyMoves()
{
    LoggingPolarStyler styler;
    auto plot = makeTrackedPlot(&styler, true);
    QwtPolarCanvas *canvas = plot->canvas();
    new FNWQwtPolarTracker(plot.get());
    QVERIFY(canvas->testAttribute(Qt::WA_MouseTracking));

    KessaMouse::enter(canvas, QPoint());
    // Entering the canvas is not enough; the marker comes with the first move.
    QVERIFY(markers(plot.get()).isEmpty());

    for (int i = 0; i < 40; ++i) {
        // The moves run from (60, 300) to (333, 105). Counting after each one also catches a
        // second marker that would be gone by the end.
        KessaMouse::move(canvas, QPoint(60 + 7 * i, 300 - 5 * i));
        QCOMPARE(markers(plot.get()).size(), 1);
    }
}

void tst_FNWQwtPolarTracker::markerOnTheNearestSample()
{
    LoggingPolarStyler styler;
    auto plot = makeTrackedPlot(&styler, true);
    QwtPolarCanvas *canvas = plot->canvas();
    new FNWQwtPolarTracker(plot.get());

    KessaMouse::enter(canvas, QPoint());
    // Just right of the pole, a little below: azimuth a bit above 6.
    const QPoint pos = canvas->transform(QwtPointPolar(6.2, 30.0));
    KessaMouse::move(canvas, pos);

    const QList<QwtPolarMarker *> found = markers(plot.get());
    QCOMPARE(found.size(), 1);
    const QwtPolarMarker *marker = found.first();
    // The pointer's azimuth of about 6.2 is closest to sample 6, and the marker takes that
    // sample's radius 46, not the pointer's 30.
    QCOMPARE(marker->position(), QwtPointPolar(6.0, 46.0));
    QCOMPARE(marker->label().text(), QStringLiteral("Tracker"));
    QCOMPARE(marker->label().color(), QColor(Qt::black));
    QCOMPARE(marker->label().backgroundBrush(), QBrush(QColor(0, 0, 255, 50)));
    QCOMPARE(marker->labelAlignment(), Qt::AlignTop | Qt::AlignHCenter);
    // Checked first, because the lines below dereference the symbol.
    QVERIFY(marker->symbol());
    QCOMPARE(marker->symbol()->style(), QwtSymbol::Ellipse);
    QCOMPARE(marker->symbol()->size(), QSize(9, 9));
    QCOMPARE(marker->symbol()->brush(), QBrush(Qt::white));
    QCOMPARE(marker->symbol()->pen().color(), QColor(Qt::green));
}

void tst_FNWQwtPolarTracker::withoutCurvesTheMarkerSitsOnThePole()
{
    LoggingPolarStyler styler;
    auto plot = makeTrackedPlot(&styler, false);
    QwtPolarCanvas *canvas = plot->canvas();
    new FNWQwtPolarTracker(plot.get());

    KessaMouse::enter(canvas, QPoint());
    KessaMouse::move(canvas, QPoint(320, 120));

    const QList<QwtPolarMarker *> found = markers(plot.get());
    QCOMPARE(found.size(), 1);
    // The marker is still created without a curve, and its position does not depend on where the
    // pointer is.
    QCOMPARE(found.first()->position(), QwtPointPolar(0.0, 0.0));
}

KESSA_TEST_MAIN(tst_FNWQwtPolarTracker)
#include "tst_fnwqwtpolartracker.moc"
