/*
 * Checks which mouse gestures make a polar point picker report a position. Synthetic mouse events
 * go to the plot's canvas, and a signal spy counts the selections. A click in one place is
 * reported in polar coordinates, a drag is not, and two pickers on the same canvas answer to their
 * own buttons. Captured debug output shows how the picker ended the gesture.
 */
#include "kessatest.h"
#include "mouseinput.h"
#include "messagecapture.h"
#include "polarkittestsupport.h"

#include <fnwqwtpolarpointpicker.h>

#include <qwt_polar_canvas.h>

#include <QSignalSpy>

namespace {

std::unique_ptr<FNWPolarPlot> makePickedPlot(FNWPolarStyler *styler)
{
    auto plot = makePolarPlot(styler);
    plot->getGrid()->showAxis(QwtPolar::AxisAzimuth, false);
    plot->setScale(QwtPolar::Azimuth, 0.0, 360.0);
    plot->setScale(QwtPolar::Radius, 0.0, 100.0);
    plot->replot();
    return plot;
}

void click(QWidget *canvas, const QPoint &pos, Qt::MouseButton button)
{
    // No move lies between press and release, which is what sets a click apart from the drag
    // tested below.
    KessaMouse::press(canvas, pos, button);
    KessaMouse::release(canvas, pos, button);
}

} // namespace

class tst_FNWQwtPolarPointPicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clickReportsThePolarPosition();
    void dragReportsNothing();
    void eachPickerListensToItsButton();
};

void tst_FNWQwtPolarPointPicker::initTestCase()
{
    // Lets QSignalSpy store the signal's QwtPointPolar argument, so it has to come before the
    // first spy.
    qRegisterMetaType<QwtPointPolar>();
}

void tst_FNWQwtPolarPointPicker::clickReportsThePolarPosition()
{
    // Declared before the plot, so it is destroyed after the plot that was built with its pointer.
    LoggingPolarStyler styler;
    auto plot = makePickedPlot(&styler);
    QwtPolarCanvas *canvas = plot->canvas();
    FNWQwtPolarPointPicker *picker =
        new FNWQwtPolarPointPicker(QStringLiteral("LeftMousePicker "), plot.get(), QwtEventPattern::MouseSelect1);
    QSignalSpy spy(picker, SIGNAL(selected(QwtPointPolar)));

    KessaMouse::enter(canvas, QPoint());
    // Capturing starts after the pointer has entered, so only the messages of the click are
    // counted.
    MessageCapture debug;
    click(canvas, QPoint(200, 100), Qt::LeftButton);

    QCOMPARE(spy.count(), 1);
    const QwtPointPolar pos = spy.first().first().value<QwtPointPolar>();
    // The position lies 100 pixels straight above the pole at (200, 200). That is azimuth 90 and
    // half of the 200 pixel radius, hence 50 on a scale of 100.
    QVERIFY(qAbs(pos.azimuth() - 90.0) < 1e-9 && qAbs(pos.radius() - 50.0) < 1e-9);

    QCOMPARE(debug.texts(QtDebugMsg).size(), 2);
    // The inner quotes come from qDebug, which puts a QString in quotes.
    QCOMPARE(debug.texts(QtDebugMsg).at(0), QStringLiteral("\"LeftMousePicker \" end: true"));
    QVERIFY(debug.texts(QtDebugMsg).at(1).startsWith(QStringLiteral("FNWQwtPolarCurvePointGetter::toPolarPoint QPoint(200,100) -> ")));
}

void tst_FNWQwtPolarPointPicker::dragReportsNothing()
{
    LoggingPolarStyler styler;
    auto plot = makePickedPlot(&styler);
    QwtPolarCanvas *canvas = plot->canvas();
    FNWQwtPolarPointPicker *picker =
        new FNWQwtPolarPointPicker(QStringLiteral("LeftMousePicker "), plot.get(), QwtEventPattern::MouseSelect1);
    QSignalSpy spy(picker, SIGNAL(selected(QwtPointPolar)));

    KessaMouse::enter(canvas, QPoint());
    MessageCapture debug;
    KessaMouse::press(canvas, QPoint(200, 100), Qt::LeftButton);
    KessaMouse::move(canvas, QPoint(230, 120), Qt::LeftButton);
    // The button goes up 30 pixels right of and 20 below the press, so the gesture ends as a drag.
    KessaMouse::release(canvas, QPoint(230, 120), Qt::LeftButton);

    QCOMPARE(spy.count(), 0);
    QVERIFY(!debug.texts(QtDebugMsg).contains(QStringLiteral("\"LeftMousePicker \" end: true")));

    // The next click without movement selects again.
    click(canvas, QPoint(300, 200), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
}

void tst_FNWQwtPolarPointPicker::eachPickerListensToItsButton()
{
    LoggingPolarStyler styler;
    auto plot = makePickedPlot(&styler);
    QwtPolarCanvas *canvas = plot->canvas();
    FNWQwtPolarPointPicker *left =
        new FNWQwtPolarPointPicker(QStringLiteral("LeftMousePicker "), plot.get(), QwtEventPattern::MouseSelect1);
    FNWQwtPolarPointPicker *right =
        new FNWQwtPolarPointPicker(QStringLiteral("RightMousePicker "), plot.get(), QwtEventPattern::MouseSelect2);
    QSignalSpy leftSpy(left, SIGNAL(selected(QwtPointPolar)));
    QSignalSpy rightSpy(right, SIGNAL(selected(QwtPointPolar)));

    KessaMouse::enter(canvas, QPoint());
    click(canvas, QPoint(300, 200), Qt::RightButton);
    QCOMPARE(leftSpy.count(), 0);
    QCOMPARE(rightSpy.count(), 1);
    // A click does not pan.
    QCOMPARE(plot->plotRect().center(), QPointF(200.0, 200.0));

    click(canvas, QPoint(300, 200), Qt::LeftButton);
    QCOMPARE(leftSpy.count(), 1);
    // A spy counts from its creation on, so this 1 is still the earlier right click.
    QCOMPARE(rightSpy.count(), 1);
}

KESSA_TEST_MAIN(tst_FNWQwtPolarPointPicker)
#include "tst_fnwqwtpolarpointpicker.moc"
