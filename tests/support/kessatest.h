#ifndef KESSATEST_H
#define KESSATEST_H

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QtTest>

#include <functional>

class QPainter;

// QTEST_MAIN with the standard paths in test mode, so nothing lands in the user's folders.
#define KESSA_TEST_MAIN(TestObject)                                   \
    int main(int argc, char *argv[])                                  \
    {                                                                 \
        QStandardPaths::setTestModeEnabled(true);                     \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))           \
            qputenv("QT_QPA_PLATFORM", "offscreen");                  \
        QApplication app(argc, argv);                                 \
        app.setAttribute(Qt::AA_Use96Dpi, true);                      \
        TestObject tc;                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                    \
        return QTest::qExec(&tc, argc, argv);                         \
    }

// Path of a file below tests/data.
QString kessaTestData(const QString &relativePath);

// Saves a screenshot for a person to look at: into the test's own temporary
// folder, or into the folder KESSA_SCREENSHOT_DIR names when it is set (to keep
// them). Returns the path written, empty on failure.
inline QString kessaSaveScreenshot(const QImage &image, const QString &fileName)
{
    const QString keep = qEnvironmentVariable("KESSA_SCREENSHOT_DIR");
    const QDir dir(keep.isEmpty() ? QDir::tempPath() : keep);
    const QString path = dir.filePath(fileName);
    return image.save(path) ? path : QString();
}

// What paint draws into a white image of the given size, with the painter
// clipped to the image or not: a drawing that skips work under a clip must
// look the same either way.
QImage kessaPaintedImage(const QSize &size, bool clipped, const std::function<void(QPainter *)> &paint);

#endif // KESSATEST_H
