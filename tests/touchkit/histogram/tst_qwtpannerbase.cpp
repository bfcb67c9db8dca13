/*
 * Checks how QwtPannerBase turns mouse events on its parent widget into moved, panned and clicked
 * signals. Before each test, and each data row, init() makes a new parent with a panner on it and
 * shows it at 200 by 100 pixels. The tests send their events to the parent and not to the panner.
 * Clicks are collected in m_clicks through a lambda, while the other signals are counted by spies
 * local to a test.
 */
#include "qwtpannerbase.h"

#include <QSignalSpy>
#include <QtTest>

#include "exposedwidget.h"
#include "kessatest.h"
#include "mouseinput.h"

class tst_QwtPannerBase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void thresholdHoldsBackSmallMoves();
    void releaseReportsTheRest();
    void clickDetection_data();
    void clickDetection();
    void releaseWithoutPressIsNoClick();
    void orientationsOffReportNothing();
    void clickIntervalIsNormalized();
    void disabledPannerSeesNothing();
    void abortKeyRestoresCursor();

private:
    QList<QPoint> m_clicks;
    QWidget *m_parent = nullptr;
    QwtPannerBase *m_panner = nullptr;
};

void tst_QwtPannerBase::init()
{
    m_parent = new QWidget;
    m_panner = new QwtPannerBase(m_parent);
    // One test object serves all tests, so clicks from the test before would otherwise be counted
    // again.
    m_clicks.clear();
    // clicked(QPoint&) has a reference argument, which QSignalSpy cannot store.
    connect(m_panner, &QwtPannerBase::clicked, this, [this](QPoint &pos) { m_clicks << pos; });
    QVERIFY(kessaShowExposed(m_parent, QSize(200, 100)));
}

void tst_QwtPannerBase::cleanup()
{
    // The panner was built with this widget as its parent and goes with it. m_panner must not be
    // used again until init() has set it.
    delete m_parent;
    m_parent = nullptr;
}

void tst_QwtPannerBase::thresholdHoldsBackSmallMoves()
{
    m_panner->setDxSignalThreshold(5);
    m_panner->setOrientations(Qt::Horizontal);
    QSignalSpy moved(m_panner, &QwtPannerBase::moved);
    KessaMouse::press(m_parent, QPoint(50, 50));
    // Moves 3 pixels sideways, which is under the threshold of 5. The 5 pixels down do not count,
    // as only the horizontal direction is on.
    KessaMouse::move(m_parent, QPoint(53, 55), Qt::LeftButton);
    QCOMPARE(moved.count(), 0);
    KessaMouse::move(m_parent, QPoint(56, 40), Qt::LeftButton);
    QCOMPARE(moved.count(), 1);
    // 56 - 50 = 6, measured from the press: the move that was held back did not shift the
    // reference. The vertical part is reported as 0 although the pointer went up.
    QCOMPARE(moved.at(0).at(0).toInt(), 6);
    QCOMPARE(moved.at(0).at(1).toInt(), 0);
    // The 6-pixel position is the new reference.
    KessaMouse::move(m_parent, QPoint(62, 40), Qt::LeftButton);
    // 62 - 56 = 6 again. Measured from the press it would be 12.
    QCOMPARE(moved.count(), 2);
    QCOMPARE(moved.at(1).at(0).toInt(), 6);
}

void tst_QwtPannerBase::releaseReportsTheRest()
{
    m_panner->setDxSignalThreshold(5);
    QSignalSpy moved(m_panner, &QwtPannerBase::moved);
    QSignalSpy panned(m_panner, &QwtPannerBase::panned);
    KessaMouse::press(m_parent, QPoint(50, 50));
    KessaMouse::move(m_parent, QPoint(56, 50), Qt::LeftButton);
    // Only 2 pixels past the last reported position, so this move stays below the threshold and is
    // left for the release.
    KessaMouse::move(m_parent, QPoint(58, 50), Qt::LeftButton);
    KessaMouse::release(m_parent, QPoint(58, 50));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(panned.count(), 1);
    // panned carries what moved has not yet reported, 58 - 56 = 2, and not the whole distance of
    // 8. Adding up both signals gives the full path.
    QCOMPARE(panned.at(0).at(0).toInt(), 2);
    QCOMPARE(panned.at(0).at(1).toInt(), 0);
    QCOMPARE(m_clicks.count(), 0);
}

void tst_QwtPannerBase::clickDetection_data()
{
    // Intervals far from any wait, so that timing never decides a border.
    QTest::addColumn<unsigned>("min");
    QTest::addColumn<unsigned>("max");
    QTest::addColumn<bool>("isClick");
    QTest::newRow("released too early") << 600000u << 900000u << false;
    QTest::newRow("released within") << 0u << 600000u << true;
    QTest::newRow("released too late") << 0u << 0u << false;
}

void tst_QwtPannerBase::clickDetection()
{
    QFETCH(unsigned, min);
    QFETCH(unsigned, max);
    QFETCH(bool, isClick);
    m_panner->setClickDetectInterval(min, max);
    KessaMouse::press(m_parent, QPoint(30, 40));
    // Makes the press last longer than zero, which the row with 0 to 0 needs to count as too late.
    // Against a border of 600000 the 20 ms are negligible, so a slow machine does not change the
    // other rows.
    QTest::qWait(20);
    KessaMouse::release(m_parent, QPoint(31, 42));
    QCOMPARE(m_clicks.count(), isClick ? 1 : 0);
    // A click is reported where the button was released, (31, 42), and not where it was pressed,
    // (30, 40).
    if (isClick)
        QCOMPARE(m_clicks.at(0), QPoint(31, 42));
}

void tst_QwtPannerBase::releaseWithoutPressIsNoClick()
{
    m_panner->setClickDetectInterval(0, 600000);
    KessaMouse::release(m_parent, QPoint(30, 40));
    QCOMPARE(m_clicks.count(), 0);
    KessaMouse::click(m_parent, QPoint(30, 40));
    // The click before this has used up its press, so a second release must not count as another
    // click.
    KessaMouse::release(m_parent, QPoint(30, 40));
    QCOMPARE(m_clicks.count(), 1);
}

void tst_QwtPannerBase::orientationsOffReportNothing()
{
    m_panner->enableOrientations(false);
    m_panner->setClickDetectInterval(0, 600000);
    QVERIFY(!m_panner->isOrientationEnabled(Qt::Horizontal));
    QSignalSpy moved(m_panner, &QwtPannerBase::moved);
    QSignalSpy panned(m_panner, &QwtPannerBase::panned);
    KessaMouse::drag(m_parent, QPoint(20, 20), QPoint(120, 80));
    QCOMPARE(moved.count(), 0);
    QCOMPARE(panned.count(), 0);
    // The drag covers 100 by 60 pixels and still counts as a click: with panning off, only the
    // time between press and release decides.
    QCOMPARE(m_clicks.count(), 1);
}

void tst_QwtPannerBase::clickIntervalIsNormalized()
{
    // The limits are given in the wrong order on purpose; the panner has to swap them. The next
    // check reads the defaults from a panner without a parent.
    m_panner->setClickDetectInterval(800, 200);
    QCOMPARE(m_panner->clickDetectInterval(), QwtInterval(200, 800));
    QCOMPARE(QwtPannerBase(nullptr).clickDetectInterval(), QwtInterval(100, 1000));
}

void tst_QwtPannerBase::disabledPannerSeesNothing()
{
    m_panner->setEnabled(false);
    QVERIFY(!m_panner->isEnabled());
    QSignalSpy moved(m_panner, &QwtPannerBase::moved);
    KessaMouse::drag(m_parent, QPoint(20, 20), QPoint(120, 80));
    QCOMPARE(moved.count(), 0);
    m_panner->setEnabled(true);
    // Repeats the same drag, to show that the silence before came from the disabled state and not
    // from the drag itself.
    KessaMouse::drag(m_parent, QPoint(20, 20), QPoint(120, 80));
    QVERIFY(moved.count() > 0);
}

void tst_QwtPannerBase::abortKeyRestoresCursor()
{
    // The parent needs a cursor of its own before the press, or there would be nothing particular
    // to restore.
    m_parent->setCursor(Qt::IBeamCursor);
    m_panner->setCursor(QCursor(Qt::ClosedHandCursor));
    KessaMouse::press(m_parent, QPoint(50, 50));
    QCOMPARE(m_parent->cursor().shape(), Qt::ClosedHandCursor);
    QTest::keyClick(m_parent, Qt::Key_Escape);
    QCOMPARE(m_parent->cursor().shape(), Qt::IBeamCursor);
    QSignalSpy moved(m_panner, &QwtPannerBase::moved);
    KessaMouse::move(m_parent, QPoint(60, 50), Qt::LeftButton);
    // Escape gives back the cursor but does not end the pan: the next move is still reported.
    QCOMPARE(moved.count(), 1);
    KessaMouse::release(m_parent, QPoint(60, 50));
    // The release comes after the cursor was already restored and must leave it as it is.
    QCOMPARE(m_parent->cursor().shape(), Qt::IBeamCursor);
}

KESSA_TEST_MAIN(tst_QwtPannerBase)
#include "tst_qwtpannerbase.moc"
