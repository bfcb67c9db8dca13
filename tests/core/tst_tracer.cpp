/*
 * Checks which levels a Tracer accepts and what prefix() prints for a level, with and without a
 * source location. The tables hold levels as plain numbers, which the tests cast, so that values
 * outside the enumeration can be passed too. MessageCapture collects the printed lines.
 */
#include "messagecapture.h"
#include "tracer.h"

#include <QtTest>

using FenwaCore::Tracer;
Q_DECLARE_METATYPE(Tracer::t_traceLevel)

class tst_Tracer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setTraceLevel_data();
    void setTraceLevel();
    void prefix_data();
    void prefix();
    void levelInDebugStream();
};

void tst_Tracer::setTraceLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("stored");
    QTest::newRow("5 is stored") << 5 << 5;
    QTest::newRow("0 is stored") << 0 << 0;
    // An ignored value leaves 3, the TraceDebug level that the test sets just before.
    QTest::newRow("6 is ignored") << 6 << 3;
    QTest::newRow("-1 is ignored") << -1 << 3;
}

void tst_Tracer::setTraceLevel()
{
    QFETCH(int, level);
    QFETCH(int, stored);
    Tracer tracer;
    QCOMPARE(tracer.traceLevel(), Tracer::TraceError);
    // Moves away from the default TraceError, so that a refused value that reset the level would
    // be told apart from one that left it alone.
    tracer.setTraceLevel(Tracer::TraceDebug);
    tracer.setTraceLevel(static_cast<Tracer::t_traceLevel>(level));
    QCOMPARE(int(tracer.traceLevel()), stored);
}

void tst_Tracer::prefix_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("shortLine");
    QTest::addColumn<QString>("locatedLine");
    QTest::newRow("error") << 0 << QStringList("*** ERROR:") << "*** ERROR at \"main.cpp\" : 12";
    QTest::newRow("warning") << 1 << QStringList("! Warning:") << "! Warning at \"main.cpp\" : 12";
    // Levels other than error and warning print nothing without a location; with one they get the
    // neutral "@" form.
    QTest::newRow("other") << 2 << QStringList() << "@ \"main.cpp\" : 12";
}

void tst_Tracer::prefix()
{
    QFETCH(int, level);
    QFETCH(QStringList, shortLine);
    QFETCH(QString, locatedLine);
    Tracer tracer;
    // The stored level plays no part.
    tracer.setTraceLevel(Tracer::TraceAll);
    const auto traceLevel = static_cast<Tracer::t_traceLevel>(level);
    {
        // Ends with its block, so the second capture sees only the line with the location.
        MessageCapture capture;
        QVERIFY(tracer.prefix(traceLevel));
        QCOMPARE(capture.texts(QtDebugMsg), shortLine);
    }
    MessageCapture capture;
    QVERIFY(tracer.prefix(traceLevel, "main.cpp", 12));
    QCOMPARE(capture.texts(QtDebugMsg), QStringList(locatedLine));
}

void tst_Tracer::levelInDebugStream()
{
    MessageCapture capture;
    qDebug() << "level" << Tracer::TraceDetail << "end";
    // The level appears as its number, not its name, with the stream's usual spaces around it.
    QCOMPARE(capture.texts(), QStringList("level 4 end"));
}

QTEST_GUILESS_MAIN(tst_Tracer)
#include "tst_tracer.moc"
