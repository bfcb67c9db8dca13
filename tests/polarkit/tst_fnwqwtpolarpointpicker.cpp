#include "kessatest.h"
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
    sendMouse(canvas, QEvent::MouseButtonPress, pos, button, button);
    sendMouse(canvas, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

} // namespace

class TestFNWQwtPolarPointPicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clickReportsThePolarPosition();
    void dragReportsNothing();
    void eachPickerListensToItsButton();
};

void TestFNWQwtPolarPointPicker::initTestCase()
{
    qRegisterMetaType<QwtPointPolar>();
}

void TestFNWQwtPolarPointPicker::clickReportsThePolarPosition()
{
    LoggingPolarStyler styler;
    auto plot = makePickedPlot(&styler);
    QwtPolarCanvas *canvas = plot->canvas();
    FNWQwtPolarPointPicker *picker =
        new FNWQwtPolarPointPicker(QStringLiteral("LeftMousePicker "), plot.get(), QwtEventPattern::MouseSelect1);
    QSignalSpy spy(picker, SIGNAL(selected(QwtPointPolar)));

    sendEnter(canvas);
    MessageCapture debug;
    click(canvas, QPoint(200, 100), Qt::LeftButton);

    QCOMPARE(spy.count(), 1);
    const QwtPointPolar pos = spy.first().first().value<QwtPointPolar>();
    QVERIFY(qAbs(pos.azimuth() - 90.0) < 1e-9 && qAbs(pos.radius() - 50.0) < 1e-9);

    QCOMPARE(debug.texts(QtDebugMsg).size(), 2);
    QCOMPARE(debug.texts(QtDebugMsg).at(0), QStringLiteral("\"LeftMousePicker \" end: true"));
    QVERIFY(debug.texts(QtDebugMsg).at(1).startsWith(QStringLiteral("FNWQwtPolarCurvePointGetter::toPolarPoint QPoint(200,100) -> ")));
}

void TestFNWQwtPolarPointPicker::dragReportsNothing()
{
    LoggingPolarStyler styler;
    auto plot = makePickedPlot(&styler);
    QwtPolarCanvas *canvas = plot->canvas();
    FNWQwtPolarPointPicker *picker =
        new FNWQwtPolarPointPicker(QStringLiteral("LeftMousePicker "), plot.get(), QwtEventPattern::MouseSelect1);
    QSignalSpy spy(picker, SIGNAL(selected(QwtPointPolar)));

    sendEnter(canvas);
    MessageCapture debug;
    sendMouse(canvas, QEvent::MouseButtonPress, QPoint(200, 100), Qt::LeftButton, Qt::LeftButton);
    sendMouse(canvas, QEvent::MouseMove, QPoint(230, 120), Qt::NoButton, Qt::LeftButton);
    sendMouse(canvas, QEvent::MouseButtonRelease, QPoint(230, 120), Qt::LeftButton, Qt::NoButton);

    QCOMPARE(spy.count(), 0);
    QVERIFY(!debug.texts(QtDebugMsg).contains(QStringLiteral("\"LeftMousePicker \" end: true")));

    // The next click without movement selects again.
    click(canvas, QPoint(300, 200), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
}

void TestFNWQwtPolarPointPicker::eachPickerListensToItsButton()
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

    sendEnter(canvas);
    click(canvas, QPoint(300, 200), Qt::RightButton);
    QCOMPARE(leftSpy.count(), 0);
    QCOMPARE(rightSpy.count(), 1);
    // A click does not pan.
    QCOMPARE(plot->plotRect().center(), QPointF(200.0, 200.0));

    click(canvas, QPoint(300, 200), Qt::LeftButton);
    QCOMPARE(leftSpy.count(), 1);
    QCOMPARE(rightSpy.count(), 1);
}

KESSA_TEST_MAIN(TestFNWQwtPolarPointPicker)
#include "tst_fnwqwtpolarpointpicker.moc"
