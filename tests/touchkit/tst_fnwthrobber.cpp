/*
 * Watches which frame a throbber has in its pixmap, partly against the kit's own strip and partly
 * against strips painted here, whose red value gives the frame number. A painted strip is saved to
 * the temporary directory, loaded with setImage() and read back from the label. Where the order of
 * frames matters the tests step with pause(), and they wait on the clock only to see that a
 * picture changes or stays as it is.
 */
#include "fnwthrobber.h"

#include <QTemporaryDir>
#include <QtTest>

#include "kessatest.h"

namespace {
// A strip whose frames are told apart by colour.
QPixmap colourStrip(int frames, int size)
{
    // Frames lie side by side: 4 frames of 24 give an image of 96 by 24.
    QImage strip(frames * size, size, QImage::Format_ARGB32);
    // Frame i gets red 10 * i, which frameIndex() divides by 10 again, so red 30 means frame 3.
    // Red ends at 255, so this works for up to 26 frames.
    for (int i = 0; i < frames; ++i)
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y)
                strip.setPixelColor(i * size + x, y, QColor(10 * i, 0, 0));
    return QPixmap::fromImage(strip);
}

int frameIndex(const FNWThrobber &throbber)
{
    // Needs a pixmap that is not null, as it reads the top left pixel.
    return throbber.pixmap(Qt::ReturnByValue).toImage().pixelColor(0, 0).red() / 10;
}

QImage frameOfKitStrip(int i)
{
    return QImage(QStringLiteral(":/fnw/graphics/icons/throbber.png")).copy(i * 32, 0, 32, 32);
}
} // namespace

class tst_FNWThrobber : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsFirstFrameAtOnceThenCycles();
    void setImageCutsFrames();
    void stopAndStart();
    void unloadablePathShowsNothing();
    void noFrames_data();
    void noFrames();

private:
    // Shared by the tests and removed with this object, so each test uses a file name of its own.
    QTemporaryDir m_dir;
};

void tst_FNWThrobber::showsFirstFrameAtOnceThenCycles()
{
    FNWThrobber throbber;
    QCOMPARE(throbber.alignment(), Qt::AlignCenter);
    QCOMPARE(throbber.pixmap(Qt::ReturnByValue).size(), QSize(32, 32));
    // Both sides are brought to one format, because images with equal pixels in different formats
    // can compare as unequal.
    QCOMPARE(throbber.pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
             frameOfKitStrip(0).convertToFormat(QImage::Format_ARGB32));
    const QImage first = throbber.pixmap(Qt::ReturnByValue).toImage();
    // Polls while events are handled, so the frame timer can fire, and ends soon after the first
    // change.
    QTRY_VERIFY(throbber.pixmap(Qt::ReturnByValue).toImage() != first);
    QCOMPARE(throbber.pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
             frameOfKitStrip(1).convertToFormat(QImage::Format_ARGB32));
}

void tst_FNWThrobber::setImageCutsFrames()
{
    const QString path = m_dir.filePath(QStringLiteral("strip.png"));
    QVERIFY(colourStrip(4, 24).save(path));
    FNWThrobber throbber;
    throbber.setImage(path, 4);
    QCOMPARE(throbber.pixmap(Qt::ReturnByValue).size(), QSize(24, 24));
    QCOMPARE(frameIndex(throbber), 0);
    // Four frames in a cycle: wraps around to 0 after frame 3. Each pause shows
    // the next frame, so no timer tick on a busy machine can be missed.
    QList<int> seen{0};
    while (seen.size() < 6) {
        throbber.pause();
        seen << frameIndex(throbber);
    }
    QCOMPARE(seen, QList<int>({0, 1, 2, 3, 0, 1}));
}

void tst_FNWThrobber::stopAndStart()
{
    const QString path = m_dir.filePath(QStringLiteral("stop.png"));
    QVERIFY(colourStrip(5, 8).save(path));
    FNWThrobber throbber;
    throbber.setImage(path, 5);
    throbber.stop();
    QVERIFY(throbber.pixmap(Qt::ReturnByValue).isNull());
    QTest::qWait(250);
    QVERIFY(throbber.pixmap(Qt::ReturnByValue).isNull());
    throbber.start();
    // setImage() had already shown frame 0, so start() goes on with frame 1, and pause() steps to
    // 2 and stays there.
    QCOMPARE(frameIndex(throbber), 1);
    throbber.pause();
    const int paused = frameIndex(throbber);
    QCOMPARE(paused, 2);
    QTest::qWait(250);
    QCOMPARE(frameIndex(throbber), paused);
}

void tst_FNWThrobber::unloadablePathShowsNothing()
{
    FNWThrobber throbber;
    // A new throbber already shows the kit's strip, so a null pixmap also proves that the failed
    // load cleared the old frame.
    throbber.setImage(m_dir.filePath(QStringLiteral("missing.png")), 3);
    QVERIFY(throbber.pixmap(Qt::ReturnByValue).isNull());
    QTest::qWait(250);
    QVERIFY(throbber.pixmap(Qt::ReturnByValue).isNull());
}

void tst_FNWThrobber::noFrames_data()
{
    QTest::addColumn<int>("frames");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -3;
}

void tst_FNWThrobber::noFrames()
{
    QFETCH(int, frames);
    FNWThrobber throbber;
    // This path does load, so the missing picture can only come from the frame count.
    throbber.setImage(QStringLiteral(":/fnw/graphics/icons/throbber.png"), frames);
    QVERIFY(throbber.pixmap(Qt::ReturnByValue).isNull());
    QTest::qWait(150);
    QVERIFY(throbber.pixmap(Qt::ReturnByValue).isNull());
}

KESSA_TEST_MAIN(tst_FNWThrobber)
#include "tst_fnwthrobber.moc"
