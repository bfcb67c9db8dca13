/*
 * Checks where a polar marker paints its symbol and label, what it reports to the scales, and when
 * it deletes its symbol. The painting test renders a plot into a recording device and examines the
 * recorded shapes, colours and rectangles rather than pixels. Its data rows pair an alignment with
 * a word that selects the matching geometry check. The other two tests use a marker on the stack
 * without a plot.
 */
#include "kessatest.h"
#include "flagondelete.h"
#include "polartestitems.h"
#include "recordingpaintdevice.h"

#include <qwt_polar_marker.h>
#include <qwt_polar_plot.h>
#include <qwt_symbol.h>

#include <memory>

class tst_QwtPolarMarker : public QObject
{
    Q_OBJECT

private slots:
    void symbolAndLabelAtPosition_data();
    void symbolAndLabelAtPosition();
    void addsNothingToScales();
    void ownsItsSymbol();
};

void tst_QwtPolarMarker::symbolAndLabelAtPosition_data()
{
    QTest::addColumn<int>("alignment");
    // Selects the branch that checks the label's place. The last branch has no condition and
    // serves "right", so a row with a new word needs a branch of its own.
    QTest::addColumn<QString>("where");

    QTest::newRow("above") << int(Qt::AlignTop | Qt::AlignHCenter) << "above";
    QTest::newRow("below") << int(Qt::AlignBottom | Qt::AlignHCenter) << "below";
    QTest::newRow("left") << int(Qt::AlignLeft | Qt::AlignVCenter) << "left";
    QTest::newRow("right") << int(Qt::AlignRight | Qt::AlignVCenter) << "right";
}

void tst_QwtPolarMarker::symbolAndLabelAtPosition()
{
    QFETCH(int, alignment);
    QFETCH(QString, where);

    auto plot = makePlot(PlotNoBackground | PlotAzimuth360 | PlotRadius100);
    QwtPolarMarker *marker = new QwtPolarMarker;
    marker->setPosition(QwtPointPolar(90.0, 50.0));
    QwtSymbol *symbol = new QwtSymbol(QwtSymbol::Ellipse, QBrush(Qt::white), QPen(Qt::green), QSize(9, 9));
    // A cached symbol may be painted as a pixmap, and then no ellipse would reach the recording
    // device.
    symbol->setCachePolicy(QwtSymbol::NoCache);
    marker->setSymbol(symbol);
    QwtText label(QStringLiteral("Tracker"));
    label.setColor(Qt::black);
    label.setBackgroundBrush(QBrush(QColor(0, 0, 255, 50)));
    marker->setLabel(label);
    marker->setLabelAlignment(Qt::Alignment(alignment));
    marker->attach(plot.get());

    RecordingPaintDevice device(QSize(400, 400));
    plot->render(&device);

    const QList<RecordedPaint> ellipses = device.items(RecordedPaint::Ellipse);
    QCOMPARE(ellipses.size(), 1);
    const QRectF symbolRect = ellipses.first().rect;
    // An azimuth of 90 degrees points straight up from the centre (200, 200), and radius 50 of 100
    // is half of the 200 pixels to the edge, which gives (200, 100).
    QVERIFY(qAbs(symbolRect.center().x() - 200.0) <= 1.0 && qAbs(symbolRect.center().y() - 100.0) <= 1.0);
    QCOMPARE(ellipses.first().pen.color(), QColor(Qt::green));

    const QList<RecordedPaint> texts = device.items(RecordedPaint::Text);
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first().text, QStringLiteral("Tracker"));
    QCOMPARE(texts.first().pen.color(), QColor(Qt::black));
    const QRectF textRect = texts.first().rect;
    // Device y grows downwards, so "above" means that the label's bottom is no greater than the
    // symbol's top.
    if (where == "above")
        QVERIFY(textRect.bottom() <= symbolRect.top() && qAbs(textRect.center().x() - 200.0) <= 1.0);
    else if (where == "below")
        QVERIFY(textRect.top() >= symbolRect.bottom() && qAbs(textRect.center().x() - 200.0) <= 1.0);
    else if (where == "left")
        QVERIFY(textRect.right() <= symbolRect.left());
    else
        QVERIFY(textRect.left() >= symbolRect.right());

    // Searches the recorded items of every kind, as what matters is a shape with the label's brush
    // that meets the text, not how it was painted.
    bool background = false;
    for (const RecordedPaint &item : device.items()) {
        if (item.brush.color() == QColor(0, 0, 255, 50) && item.rect.intersects(textRect))
            background = true;
    }
    QVERIFY(background);
}

void tst_QwtPolarMarker::addsNothingToScales()
{
    QwtPolarMarker marker;
    marker.setPosition(QwtPointPolar(10.0, 20.0));
    // An invalid interval gives autoscaling nothing to include, even though the marker has a
    // position.
    QVERIFY(!marker.boundingInterval(QwtPolar::Azimuth).isValid());
    QVERIFY(!marker.boundingInterval(QwtPolar::Radius).isValid());
    QVERIFY(!marker.testItemAttribute(QwtPolarItem::AutoScale));
    QCOMPARE(marker.rtti(), int(QwtPolarItem::Rtti_PolarMarker));
    QCOMPARE(marker.position(), QwtPointPolar(10.0, 20.0));
}

// The flags are declared outside the inner block so that they outlive the marker, whose destructor
// must delete the second symbol.
void tst_QwtPolarMarker::ownsItsSymbol()
{
    bool firstDeleted = false;
    bool secondDeleted = false;
    {
        QwtPolarMarker marker;
        marker.setSymbol(new FlagOnDelete<QwtSymbol>(&firstDeleted, QwtSymbol::Ellipse));
        marker.setSymbol(new FlagOnDelete<QwtSymbol>(&secondDeleted, QwtSymbol::Ellipse));
        // Setting a new symbol deletes the previous one at once, so a pointer to the old symbol
        // must not be used afterwards.
        QVERIFY(firstDeleted);
        QVERIFY(!secondDeleted);
    }
    QVERIFY(secondDeleted);
}

KESSA_TEST_MAIN(tst_QwtPolarMarker)
#include "tst_qwtpolarmarker.moc"
