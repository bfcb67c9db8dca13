#ifndef KESSATEST_H
#define KESSATEST_H

#include <QApplication>
#include <QStandardPaths>
#include <QtTest>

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
inline QString kessaTestData(const QString &relativePath)
{
    return QStringLiteral(KESSA_TEST_DATA_DIR "/") + relativePath;
}

#endif // KESSATEST_H
