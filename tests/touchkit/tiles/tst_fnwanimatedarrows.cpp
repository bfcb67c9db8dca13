/*
 * Checks a widget of three arrow icons whose opacities form a wave driven by one QTimeLine. The
 * icon that leads shows the time line's value at the current time, and the other two show its
 * value a little earlier, so the brightness seems to travel. Speed sets the duration and the lags;
 * the arrow direction and the time line's direction together decide which end leads. Tests set the
 * time by hand and compare opacities with valueForTime(), so they don't depend on waiting for real
 * time to pass.
 */
#include "fnwanimatedarrows.h"
#include "fnwpixmap.h"

#include <QImage>
#include <QTimeLine>
#include <QtTest>

#include "kessatest.h"

namespace {

// The list order matters: positions 0, 1 and 2 are icon1, icon2 and icon3, and the wave tests
// address the icons by these positions.
QList<FNWPixmap *> icons(FNWAnimatedArrows &arrows)
{
    return {arrows.findChild<FNWPixmap *>(QStringLiteral("icon1")),
            arrows.findChild<FNWPixmap *>(QStringLiteral("icon2")),
            arrows.findChild<FNWPixmap *>(QStringLiteral("icon3"))};
}

bool showsImage(FNWAnimatedArrows &arrows, const QString &path)
{
    const QImage expected(path);
    for (FNWPixmap *icon : icons(arrows)) {
        // QImage comparison also looks at the pixel format, and a trip through a pixmap may change
        // it, so the icon's image is first converted to the format of the file.
        if (icon->getPixmap().toImage().convertToFormat(expected.format()) != expected)
            return false;
    }
    return true;
}

} // namespace

class tst_FNWAnimatedArrows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newWidget();
    void speeds_data();
    void speeds();
    void stoppedRewinds();
    void waveOpacities_data();
    void waveOpacities();
    void finishedRunsBack();
    void toggleTwice();
    void smallArrows();
};

void tst_FNWAnimatedArrows::newWidget()
{
    FNWAnimatedArrows arrows;
    QCOMPARE(arrows.objectName(), QStringLiteral("FNWAnimatedArrows"));
    QCOMPARE(arrows.size(), QSize(36, 21));
    QCOMPARE(arrows.getDirection(), FNWAnimatedArrows::Left);
    QCOMPARE(arrows.getSize(), FNWAnimatedArrows::Normal);
    QCOMPARE(arrows.getSpeed(), FNWAnimatedArrows::Medium);
    QVERIFY(!arrows.getRunning());
    // Medium is the initial speed, so its duration of 2000 ms holds before any setSpeed() call.
    QCOMPARE(arrows.timeLine()->duration(), 2000);
    QCOMPARE(arrows.timeLine()->updateInterval(), 50);
    QVERIFY(showsImage(arrows, QStringLiteral(":/fnw/graphics/icons/arrow_left.png")));
    QCOMPARE(icons(arrows).at(0)->getPixmap().size(), QSize(8, 15));
    QCOMPARE(icons(arrows).at(2)->getOpacity(), 0.0); // the wave starts dark
}

void tst_FNWAnimatedArrows::speeds_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("duration");
    QTest::newRow("slow") << int(FNWAnimatedArrows::Slow) << 3000;
    // Sets the speed that a new widget already has; the duration must stay right even when nothing
    // changes.
    QTest::newRow("medium unchanged") << int(FNWAnimatedArrows::Medium) << 2000;
    QTest::newRow("fast") << int(FNWAnimatedArrows::Fast) << 1000;
}

void tst_FNWAnimatedArrows::speeds()
{
    QFETCH(int, speed);
    QFETCH(int, duration);
    FNWAnimatedArrows arrows;
    arrows.setSpeed(FNWAnimatedArrows::Speed(speed));
    QCOMPARE(int(arrows.getSpeed()), speed);
    QCOMPARE(arrows.timeLine()->duration(), duration);
    QVERIFY(!arrows.getRunning()); // a speed never starts the wave
}

void tst_FNWAnimatedArrows::stoppedRewinds()
{
    FNWAnimatedArrows arrows;
    arrows.start();
    QVERIFY(arrows.getRunning());
    // Puts the run somewhere past the start, so that the later check for time 0 proves a rewind.
    arrows.timeLine()->setCurrentTime(700);
    arrows.setSpeed(FNWAnimatedArrows::Fast); // while running: no restart
    QVERIFY(arrows.getRunning());
    QCOMPARE(arrows.timeLine()->duration(), 1000);
    arrows.setSpeed(FNWAnimatedArrows::Stopped);
    QVERIFY(!arrows.getRunning());
    // Stopped does more than halt the time line: it also goes back to 0, so the next run begins at
    // the start of the wave.
    QCOMPARE(arrows.timeLine()->currentTime(), 0);
    arrows.setSpeed(FNWAnimatedArrows::Slow);
    // Choosing a speed after Stopped sets the new duration but doesn't resume; only start() or
    // setRunning(true) does.
    QVERIFY(!arrows.getRunning());
    QCOMPARE(arrows.timeLine()->duration(), 3000);
    arrows.setRunning(true);
    // Reads through the property system, so it covers the declared property as well as the getter.
    QVERIFY(arrows.property("running").toBool());
    arrows.setRunning(false);
    QVERIFY(!arrows.getRunning());
}

void tst_FNWAnimatedArrows::waveOpacities_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("firstLag");
    QTest::addColumn<int>("secondLag");
    QTest::addColumn<QList<int>>("order"); // icon numbers of the wave, first to last
    // Pointing left, icon3 leads. At 1000 ms the opacities are the time line's values for 1000,
    // 1000 - 250 = 750 and 1000 - 500 = 500.
    QTest::newRow("medium left") << int(FNWAnimatedArrows::Medium) << int(FNWAnimatedArrows::Left)
                                 << 1000 << 250 << 500 << QList<int>({2, 1, 0});
    // Pointing right, icon1 leads. The lags are longer at this speed: the values are those for
    // 1600, 1100 and 850 ms.
    QTest::newRow("slow right") << int(FNWAnimatedArrows::Slow) << int(FNWAnimatedArrows::Right)
                                << 1600 << 500 << 750 << QList<int>({0, 1, 2});
    // Early in the run the second icon uses 200 - 125 = 75 ms, while the third would need 200 -
    // 250 = -50, so it is held at time 0.
    QTest::newRow("fast right early") << int(FNWAnimatedArrows::Fast) << int(FNWAnimatedArrows::Right)
                                      << 200 << 125 << 250 << QList<int>({0, 1, 2});
}

void tst_FNWAnimatedArrows::waveOpacities()
{
    QFETCH(int, speed);
    QFETCH(int, direction);
    QFETCH(int, time);
    QFETCH(int, firstLag);
    QFETCH(int, secondLag);
    QFETCH(QList<int>, order);
    FNWAnimatedArrows arrows;
    arrows.setSpeed(FNWAnimatedArrows::Speed(speed));
    arrows.setDirection(FNWAnimatedArrows::Direction(direction));
    QTimeLine *line = arrows.timeLine();
    // Setting the time on a time line that isn't running still updates the icons, so the wave can
    // be examined at an exact moment.
    line->setCurrentTime(time);
    const QList<FNWPixmap *> icon = icons(arrows);
    QCOMPARE(icon.at(order.at(0))->getOpacity(), line->valueForTime(time));
    QCOMPARE(icon.at(order.at(1))->getOpacity(), line->valueForTime(time - firstLag));
    QCOMPARE(icon.at(order.at(2))->getOpacity(), line->valueForTime(qMax(0, time - secondLag)));
    // Guards against a wave that has no visible lag: while the time line runs forward its value
    // rises, so the leading icon must be the brighter one.
    QVERIFY(icon.at(order.at(0))->getOpacity() > icon.at(order.at(1))->getOpacity());
}

void tst_FNWAnimatedArrows::finishedRunsBack()
{
    FNWAnimatedArrows arrows;
    arrows.start();
    QTimeLine *line = arrows.timeLine();
    // stop() doesn't send finished() by itself, so the widget's handler is called by name below.
    // This takes the place of waiting two seconds for a real run to end.
    line->stop(); // as at the end of a run, when the time line sends finished()
    QMetaObject::invokeMethod(&arrows, "finished");
    QCOMPARE(line->direction(), QTimeLine::Backward);
    QVERIFY(arrows.getRunning());
    // Running back, the wave starts at the other end.
    line->setCurrentTime(1000);
    const QList<FNWPixmap *> icon = icons(arrows);
    // The arrows still point left, but now icon1 leads and icon3 trails by 500 ms, the reverse of
    // the forward run.
    QCOMPARE(icon.at(0)->getOpacity(), line->valueForTime(1000));
    QCOMPARE(icon.at(2)->getOpacity(), line->valueForTime(500));
    arrows.stop();
}

void tst_FNWAnimatedArrows::toggleTwice()
{
    FNWAnimatedArrows arrows;
    arrows.toggleDirection();
    QCOMPARE(arrows.getDirection(), FNWAnimatedArrows::Right);
    // Turning the direction must swap the images on all three icons, not only the stored value;
    // the second toggle must bring both back.
    QVERIFY(showsImage(arrows, QStringLiteral(":/fnw/graphics/icons/arrow_right.png")));
    arrows.toggleDirection();
    QCOMPARE(arrows.getDirection(), FNWAnimatedArrows::Left);
    QVERIFY(showsImage(arrows, QStringLiteral(":/fnw/graphics/icons/arrow_left.png")));
}

void tst_FNWAnimatedArrows::smallArrows()
{
    FNWAnimatedArrows arrows;
    arrows.setSize(FNWAnimatedArrows::Small);
    QVERIFY(showsImage(arrows, QStringLiteral(":/fnw/graphics/icons/arrow_left_small.png")));
    QCOMPARE(icons(arrows).at(0)->getPixmap().size(), QSize(5, 10));
    arrows.setDirection(FNWAnimatedArrows::Right);
    // A change of direction has to keep the chosen size, so the small right arrow is expected and
    // not the normal one.
    QVERIFY(showsImage(arrows, QStringLiteral(":/fnw/graphics/icons/arrow_right_small.png")));
}

KESSA_TEST_MAIN(tst_FNWAnimatedArrows)
#include "tst_fnwanimatedarrows.moc"
