#include "kessapcsplashscreen.h"

#include "kessatest.h"

#include <QElapsedTimer>
#include <QPointer>

namespace {
const QString kSplash = QStringLiteral(":/kessa14pc/graphics/background/splash.png");
const int kFade = 500;
} // namespace

class tst_KessaPCSplashScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fadesInWithImage();
    void clickKeepsIt();
    void fadeOutHidesThenDeletes();
    void progressBelowHundredDoesNothing();
    void fadeOutTwice();
};

void tst_KessaPCSplashScreen::initTestCase()
{
    Q_INIT_RESOURCE(kessa14pc);
}

void tst_KessaPCSplashScreen::fadesInWithImage()
{
    KessaPCSplashScreen splash(nullptr, kSplash, kFade);
    QVERIFY(!splash.pixmap().isNull());
    QVERIFY(splash.pixmap().hasAlphaChannel());
    QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(splash.testAttribute(Qt::WA_TranslucentBackground));
    splash.show();
    QVERIFY(splash.windowOpacity() < 0.5);
    QTRY_COMPARE_WITH_TIMEOUT(splash.windowOpacity(), 1.0, 2000);
}

void tst_KessaPCSplashScreen::clickKeepsIt()
{
    KessaPCSplashScreen splash(nullptr, kSplash, kFade);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QTest::mouseClick(&splash, Qt::LeftButton);
    QTest::qWait(50);
    QVERIFY(splash.isVisible());
}

void tst_KessaPCSplashScreen::fadeOutHidesThenDeletes()
{
    QPointer<KessaPCSplashScreen> splash = new KessaPCSplashScreen(nullptr, kSplash, kFade);
    splash->show();
    QTRY_COMPARE_WITH_TIMEOUT(splash->windowOpacity(), 1.0, 2000);
    QElapsedTimer clock;
    clock.start();
    splash->changeProgress(100);
    QTRY_COMPARE_WITH_TIMEOUT(splash->windowOpacity(), 0.0, 3000);
    const qint64 invisibleAt = clock.elapsed();
    QVERIFY2(invisibleAt >= 1400, QByteArray::number(invisibleAt).constData());
    QVERIFY(splash);
    QTRY_VERIFY_WITH_TIMEOUT(!splash, 3000);
    QVERIFY2(clock.elapsed() >= 2400, QByteArray::number(clock.elapsed()).constData());
}

void tst_KessaPCSplashScreen::progressBelowHundredDoesNothing()
{
    QPointer<KessaPCSplashScreen> splash = new KessaPCSplashScreen(nullptr, kSplash, 10);
    splash->show();
    splash->changeProgress(50);
    splash->changeProgress(99);
    QTest::qWait(2200);
    QVERIFY(splash);
    QCOMPARE(splash->windowOpacity(), 1.0);
    delete splash;
}

void tst_KessaPCSplashScreen::fadeOutTwice()
{
    QPointer<KessaPCSplashScreen> splash = new KessaPCSplashScreen(nullptr, kSplash, 10);
    splash->show();
    splash->fadeOut();
    splash->fadeOut();
    QTRY_VERIFY_WITH_TIMEOUT(!splash, 4000);
    QTest::qWait(100);
}

KESSA_TEST_MAIN(tst_KessaPCSplashScreen)
#include "tst_kessapcsplashscreen.moc"
