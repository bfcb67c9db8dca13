#include "kessapcsplashscreen.h"

#include "kessatest.h"

#include <QElapsedTimer>
#include <QPointer>

namespace {
const QString kSplash = QStringLiteral(":/kessa14pc/graphics/background/splash.png");
const int kFade = 500;
// Far longer than any fade: the sanitised build on a busy machine may run late,
// never early, so only the lower time bounds are checked.
const int kPatience = 15000;
} // namespace

class tst_KessaPCSplashScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fadesInWithImage();
    void startsTransparent();
    void clickKeepsIt();
    void messageIsDrawn();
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
    QTRY_COMPARE_WITH_TIMEOUT(splash.windowOpacity(), 1.0, kPatience);
}

void tst_KessaPCSplashScreen::startsTransparent()
{
    // A fade of a minute is still near its start when checked.
    KessaPCSplashScreen splash(nullptr, kSplash, 60000);
    splash.show();
    QVERIFY(splash.windowOpacity() < 0.5);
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

// The start-up writes its progress text on the splash; all of it must show over the
// image's light area, clear of the dark rim and the transparent corners.
void tst_KessaPCSplashScreen::messageIsDrawn()
{
    KessaPCSplashScreen splash(nullptr, kSplash, kFade);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    const QImage source = QImage(kSplash).convertToFormat(QImage::Format_ARGB32);
    const QImage image = splash.pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage plain = splash.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(plain.size(), image.size());
    QVERIFY(plain == image);
    const QString message = QStringLiteral("Loading...");
    splash.showMessage(message, Qt::AlignLeft, Qt::black);
    const QImage written = splash.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(written.size(), image.size());
    QVERIFY(!kessaSaveScreenshot(written, QStringLiteral("splash-message.png")).isEmpty());
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (written.pixel(x, y) == image.pixel(x, y))
                continue;
            // The light area is opaque and pale; the rim is a dark, half-transparent blue.
            const QRgb under = source.pixel(x, y);
            QVERIFY2(qAlpha(under) == 255 && qRed(under) > 180, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            drawn |= QRect(x, y, 1, 1);
        }
    }
    // The whole text, from its first letter: nothing cut off at the left.
    QVERIFY2(drawn.width() >= splash.fontMetrics().horizontalAdvance(message) - 4, qPrintable(QString::number(drawn.width())));
    QVERIFY(drawn.left() > 10);
    splash.clearMessage();
    QVERIFY(splash.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == image);
}

void tst_KessaPCSplashScreen::fadeOutHidesThenDeletes()
{
    QPointer<KessaPCSplashScreen> splash = new KessaPCSplashScreen(nullptr, kSplash, kFade);
    splash->show();
    QTRY_COMPARE_WITH_TIMEOUT(splash->windowOpacity(), 1.0, kPatience);
    QElapsedTimer clock;
    clock.start();
    splash->changeProgress(100);
    QTRY_COMPARE_WITH_TIMEOUT(splash->windowOpacity(), 0.0, kPatience);
    const qint64 invisibleAt = clock.elapsed();
    QVERIFY2(invisibleAt >= 1400, QByteArray::number(invisibleAt).constData());
    QVERIFY(splash);
    QTRY_VERIFY_WITH_TIMEOUT(!splash, kPatience);
    // Deleted 2500 ms on; a coarse timer may fire up to 5 % early.
    QVERIFY2(clock.elapsed() >= 2375, QByteArray::number(clock.elapsed()).constData());
}

void tst_KessaPCSplashScreen::progressBelowHundredDoesNothing()
{
    QPointer<KessaPCSplashScreen> splash = new KessaPCSplashScreen(nullptr, kSplash, 10);
    splash->show();
    splash->changeProgress(50);
    splash->changeProgress(99);
    QTRY_COMPARE_WITH_TIMEOUT(splash->windowOpacity(), 1.0, kPatience);
    // Longer than a fade-out and its deletion would take.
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
    QTRY_VERIFY_WITH_TIMEOUT(!splash, kPatience);
    QTest::qWait(100);
}

KESSA_TEST_MAIN(tst_KessaPCSplashScreen)
#include "tst_kessapcsplashscreen.moc"
