/*
 * Checks the texts, look and size of a small box that shows two marker points, A and B, and their
 * difference. The tests set points and decimal places through the public setters and read the
 * results back from the child labels, found by object name. The order of calls matters: decimal
 * places affect only texts written after they are set.
 */
#include "kessatest.h"

#include "kessamarkerstatisticwidget.h"

#include <QLabel>

typedef FNWQwtPlotCurvePointGetter::PlotCurvePoint Point;

namespace {

Point point(double x, double y)
{
    Point p;
    p.point = QPointF(x, y);
    p.valid = true;
    return p;
}

// A label that was renamed or removed shows up as "<missing>" in the failed comparison instead of
// crashing the test on a null pointer.
QString text(const KessaMarkerStatisticWidget &w, const char *name)
{
    const QLabel *label = w.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

// Six placeholders, one for each entry that values() returns.
const QStringList kAllEmpty{"--", "--", "--", "--", "--", "--"};

// A X, A Y, B X, B Y, difference X, difference Y
QStringList values(const KessaMarkerStatisticWidget &w)
{
    return {text(w, "lblMarker1XValue"), text(w, "lblMarker1YValue"),
            text(w, "lblMarker2XValue"), text(w, "lblMarker2YValue"),
            text(w, "lblMarkerTotalXValue"), text(w, "lblMarkerTotalYValue")};
}

} // namespace

class tst_KessaMarkerStatisticWidget : public QObject
{
    Q_OBJECT

private slots:
    void freshBox();
    void rows_data();
    void rows();
    void decimalPlacesApplyLater();
    void invalidate();
    void growsToItsTexts();
};

void tst_KessaMarkerStatisticWidget::freshBox()
{
    QWidget parent;
    KessaMarkerStatisticWidget box(&parent);
    QCOMPARE(text(box, "lblMarker1Name"), QStringLiteral("A: "));
    QCOMPARE(text(box, "lblMarker2Name"), QStringLiteral("B: "));
    QCOMPARE(text(box, "lblMarkerTotal"), QStringLiteral("A - B:"));
    QCOMPARE(values(box), kAllEmpty);
    // The form's size, or more where the font needs it.
    QCOMPARE(box.size(), box.sizeHint().expandedTo(QSize(124, 60)));
    QCOMPARE(box.windowTitle(), QStringLiteral("Form"));
    QVERIFY(box.autoFillBackground());
    // Alpha 128 of 255 makes the black background about half transparent.
    QCOMPARE(box.palette().color(QPalette::Inactive, QPalette::Window), QColor(0, 0, 0, 128));
    QCOMPARE(box.palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::white));
    const QFrame *line = box.findChild<QFrame *>(QStringLiteral("line"));
    QVERIFY(line);
    QCOMPARE(line->frameShape(), QFrame::HLine);
    QCOMPARE(line->palette().color(QPalette::WindowText), QColor(Qt::white));
}

void tst_KessaMarkerStatisticWidget::rows_data()
{
    QTest::addColumn<int>("xPlaces");
    QTest::addColumn<int>("yPlaces");
    QTest::addColumn<bool>("setA");
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<bool>("setB");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("both") << 0 << 2 << true << QPointF(2, 1.5) << true << QPointF(5, 1.0)
                          << QStringList{"2", "1.50", "5", "1.00", "3", "0.50"};
    // The difference carries no sign: 2 - 5 in the row above and 5 - 2 here both show "3".
    QTest::newRow("swapped") << 0 << 2 << true << QPointF(5, 1.0) << true << QPointF(2, 1.5)
                             << QStringList{"5", "1.00", "2", "1.50", "3", "0.50"};
    QTest::newRow("only A") << 0 << 2 << true << QPointF(2, 1.5) << false << QPointF()
                            << QStringList{"2", "1.50", "--", "--", "--", "--"};
    QTest::newRow("only B") << 0 << 2 << false << QPointF() << true << QPointF(4, -2.0)
                            << QStringList{"--", "--", "4", "-2.00", "--", "--"};
    // With 0 places x is cut off, not rounded, and only after subtracting: 12.9 - (-0.7) = 13.6
    // gives "13", whereas subtracting the shown values 12 and 0 would give 12.
    QTest::newRow("x truncated") << 0 << 2 << true << QPointF(12.9, 0) << true << QPointF(-0.7, 0)
                                 << QStringList{"12", "0.00", "0", "0.00", "13", "0.00"};
    // With one place x is rounded instead, so 12.96 becomes "13.0".
    QTest::newRow("x one place") << 1 << 0 << true << QPointF(12.96, 0.4) << true
                                 << QPointF(0.0, 2.4)
                                 << QStringList{"13.0", "0", "0.0", "2", "13.0", "2"};
}

void tst_KessaMarkerStatisticWidget::rows()
{
    QFETCH(int, xPlaces);
    QFETCH(int, yPlaces);
    QFETCH(bool, setA);
    QFETCH(QPointF, a);
    QFETCH(bool, setB);
    QFETCH(QPointF, b);
    QFETCH(QStringList, expected);

    KessaMarkerStatisticWidget box(nullptr);
    box.setDecimalPlacesForXMarker(xPlaces);
    box.setDecimalPlacesForYMarker(yPlaces);
    // B goes in before A here, while the other tests set A first, so the difference has to appear
    // in either order.
    if (setB)
        box.setSecondMarkerPoint(point(b.x(), b.y()));
    if (setA)
        box.setFirstMarkerPoint(point(a.x(), a.y()));
    QCOMPARE(values(box), expected);
}

void tst_KessaMarkerStatisticWidget::decimalPlacesApplyLater()
{
    KessaMarkerStatisticWidget box(nullptr);
    box.setFirstMarkerPoint(point(2.25, 1.5));
    box.setDecimalPlacesForXMarker(2);
    box.setDecimalPlacesForYMarker(0);
    // The places were set after A, so A still has the default format: none for x, two for y.
    QCOMPARE(values(box).mid(0, 2), (QStringList{"2", "1.50"}));

    // The difference comes from the stored points, not from the shown texts: 2.25 - 1.0 gives
    // "1.25", although A still reads "2". With 0 places y is rounded, so 1.5 becomes "2".
    box.setSecondMarkerPoint(point(1.0, 3.0));
    // B and the difference use the new places, A keeps its texts.
    QCOMPARE(values(box), (QStringList{"2", "1.50", "1.00", "3", "1.25", "2"}));
}

// Clearing the texts alone would not be enough: if B were still valid at x = 3, the new A at x = 7
// would bring up a difference of 4.
void tst_KessaMarkerStatisticWidget::invalidate()
{
    KessaMarkerStatisticWidget box(nullptr);
    box.setFirstMarkerPoint(point(2, 1));
    box.setSecondMarkerPoint(point(3, 1));
    box.invalidateMarkers();
    QCOMPARE(values(box), kAllEmpty);
    // A new A alone leaves the difference empty: B was invalidated too.
    box.setFirstMarkerPoint(point(7, 1));
    QCOMPARE(values(box), (QStringList{"7", "1.00", "--", "--", "--", "--"}));
}

void tst_KessaMarkerStatisticWidget::growsToItsTexts()
{
    QWidget parent;
    parent.resize(600, 300);
    KessaMarkerStatisticWidget box(&parent);
    const QSize fresh = box.size();
    // Leaves a 2 pixel margin at the top and right. QRect::right() is x + width - 1, so a width of
    // 124 gives x = 474 and a right edge of 597, the 600 - 2 - 1 checked below.
    box.setGeometry(600 - fresh.width() - 2, 2, fresh.width(), fresh.height());
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    box.setFirstMarkerPoint(point(123456, -98765.25));
    box.setSecondMarkerPoint(point(-654321, 12345.75));
    // Every label gets at least the room its text needs; the top right corner stays.
    QVERIFY(box.width() > fresh.width());
    QCOMPARE(box.geometry().right(), 600 - 2 - 1);
    QCOMPARE(box.geometry().top(), 2);
    // Lets pending layout requests run, so that the labels have their final widths before they are
    // measured.
    QApplication::processEvents();
    const QList<QLabel *> labels = box.findChildren<QLabel *>();
    for (const QLabel *label : labels)
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));

    // Back to short texts: back to the first size.
    box.invalidateMarkers();
    // No events are processed in between, so the box has to shrink within invalidateMarkers()
    // itself, again with its right edge fixed.
    QCOMPARE(box.size(), fresh);
    QCOMPARE(box.geometry().right(), 600 - 2 - 1);
}

KESSA_TEST_MAIN(tst_KessaMarkerStatisticWidget)
#include "tst_kessamarkerstatisticwidget.moc"
