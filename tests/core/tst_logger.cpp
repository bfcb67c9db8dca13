/*
 * Runs Logger against a real SQLite file beside the test program and checks it from two sides: the
 * messages it prints, held by MessageCapture, and the rows it leaves, read through LogReader's own
 * connection. Logger is one shared instance, so cleanup() destroys it and deletes the file after
 * each test, and the next test starts without a database. The failure tests drop and recreate the
 * table through the second connection while the logger stays alive, then check which events come
 * back and in what order.
 */
#include "logger.h"
#include "messagecapture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Qt registers connections by name for the whole process. LogReader looks its connection up by
// this name in each method, so two readers must not exist at once.
const QString kReaderConnection = QStringLiteral("tst_logger");

// Must name the same file that Logger uses. applicationDirPath() needs an application object, so
// call this only from running tests.
QString logPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/log.db");
}

struct Row
{
    int type;
    int timestamp;
    QString subject;
    QString message;
};

// The test's own connection to the log file, removed again when it goes.
class LogReader
{
public:
    // The QSqlDatabase handle stays local. Kept as a member it would still be alive when the
    // destructor body removes the connection, and Qt would warn that the connection is in use.
    LogReader()
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kReaderConnection);
        database.setDatabaseName(logPath());
        database.open();
    }
    ~LogReader() { QSqlDatabase::removeDatabase(kReaderConnection); }

    // Returns false on an SQL error, after printing the error with the statement that caused it.
    bool exec(const QString &statement) const
    {
        QSqlQuery query(QSqlDatabase::database(kReaderConnection));
        if (query.exec(statement))
            return true;
        qWarning() << query.lastError().text() << statement;
        return false;
    }

    // Takes the first column only. A failed statement gives an empty list, because next() returns
    // false on a query that isn't active.
    QStringList strings(const QString &statement) const
    {
        QStringList result;
        QSqlQuery query(QSqlDatabase::database(kReaderConnection));
        query.exec(statement);
        while (query.next())
            result << query.value(0).toString();
        return result;
    }

    // Rows in insertion order.
    QList<Row> rows() const
    {
        QList<Row> result;
        QSqlQuery query(QSqlDatabase::database(kReaderConnection));
        // SQLite gives a new row the largest rowid plus one, so this order holds even for rows
        // stored within the same second.
        query.exec("SELECT type, timestamp, subject, message FROM logdata ORDER BY rowid");
        while (query.next())
            result.append({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString(),
                           query.value(3).toString()});
        return result;
    }

    QStringList messages() const
    {
        QStringList result;
        for (const Row &row : rows())
            result << row.message;
        return result;
    }

    // Makes the logger's following inserts fail. A failed QVERIFY returns from this helper only:
    // the calling test is marked as failed but runs on.
    void dropTable() const { QVERIFY(exec("DROP TABLE logdata")); }
    void restoreTable() const
    {
        // The columns must match those the logger writes, otherwise the inserts go on failing
        // after the table is back.
        QVERIFY(exec("CREATE TABLE logdata(type INTEGER,timestamp INTEGER,subject TEXT,message TEXT)"));
    }
};

// Counts whole messages that are equal to the text; one that merely contains it doesn't count.
int countOf(const QStringList &texts, const QString &text)
{
    return int(texts.count(text));
}

} // namespace

class tst_Logger : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void newFileGetsItsSchema();
    void publicOperationsStoreTheirType_data();
    void publicOperationsStoreTheirType();
    void cleanUpRunsOnEvery101stInsert();
    void setMaxRecordsKeepsTheNewestAndCompacts();
    void failedEventsFollowInOrder();
    void entryDroppedAfterSixRetries();
    void retryListIsBounded();
    void unopenableFileFailsEveryInsert();
};

// Also runs after a failed test. The logger goes first, because an open file can't be deleted on
// every platform. remove() handles the normal file and rmdir() the folder that
// unopenableFileFailsEveryInsert() puts in its place; the call that doesn't apply just returns
// false.
void tst_Logger::cleanup()
{
    Logger::destroy();
    QFile::remove(logPath());
    QDir().rmdir(logPath());
}

void tst_Logger::newFileGetsItsSchema()
{
    QVERIFY(!QFile::exists(logPath()));
    {
        MessageCapture capture;
        Logger::instance();
        QVERIFY(capture.contains("Logger: Database does not exist, creating it."));
        QVERIFY(capture.contains("Logger: Database successful created."));
    }
    {
        LogReader reader;
        QCOMPARE(reader.strings("SELECT name FROM sqlite_master ORDER BY name"),
                 QStringList({"logdata", "logindex"}));
    }
    // Without this, the next instance() call would return the living logger and never look at the
    // existing file.
    Logger::destroy();

    MessageCapture capture;
    Logger::instance();
    QVERIFY(capture.texts().isEmpty());
}

void tst_Logger::publicOperationsStoreTheirType_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("exception") << 10;
    QTest::newRow("error") << 20;
    QTest::newRow("warning") << 30;
    QTest::newRow("information") << 40;
}

void tst_Logger::publicOperationsStoreTheirType()
{
    QFETCH(int, type);
    Logger *logger = Logger::instance();
    // Timestamps are whole seconds, so the row's value must lie between two clock readings, both
    // ends included: the insert often finishes within the second it began in.
    const int before = int(QDateTime::currentSecsSinceEpoch());
    bool stored = false;
    switch (type) {
    case 10: stored = logger->exception("Subject", "Message"); break;
    case 20: stored = logger->error("Subject", "Message"); break;
    case 30: stored = logger->warning("Subject", "Message"); break;
    default: stored = logger->information("Subject", "Message"); break;
    }
    QVERIFY(stored);

    LogReader reader;
    const QList<Row> rows = reader.rows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).type, type);
    QCOMPARE(rows.at(0).subject, QString("Subject"));
    QCOMPARE(rows.at(0).message, QString("Message"));
    QVERIFY(rows.at(0).timestamp >= before);
    QVERIFY(rows.at(0).timestamp <= int(QDateTime::currentSecsSinceEpoch()));
}

void tst_Logger::cleanUpRunsOnEvery101stInsert()
{
    Logger *logger = Logger::instance();
    MessageCapture capture;
    const QString deleted = QStringLiteral("Deleted 0 rows in table logdata.");
    for (int i = 1; i <= 202; ++i) {
        QVERIFY(logger->information("s", QString::number(i)));
        // Integer division gives 0 for inserts 1 to 100, 1 for 101 to 201 and 2 for 202, so the
        // message has to appear exactly at inserts 101 and 202. It reports 0 rows because so few
        // records exceed no limit yet.
        const int expected = i / 101;
        QVERIFY2(countOf(capture.texts(), deleted) == expected, qPrintable(QString("insert %1").arg(i)));
    }
    // The compaction ran too: no statement failed.
    for (const QString &text : capture.texts())
        QVERIFY2(!text.startsWith("ERROR"), qPrintable(text));
}

void tst_Logger::setMaxRecordsKeepsTheNewestAndCompacts()
{
    Logger *logger = Logger::instance();
    // Large rows, so the deletion leaves free pages for the compaction to remove.
    const QString bulk(20000, QLatin1Char('x'));
    // The timestamps 1001 to 1008 are set by hand, so which rows are the newest doesn't depend on
    // the clock.
    for (int i = 1; i <= 8; ++i)
        QVERIFY(logger->addRecord({40, "s", QString::number(i) + bulk, 1000 + i}, false));

    MessageCapture capture;
    // Of 8 rows 5 may stay, so 1001, 1002 and 1003 go at once, without waiting for another insert.
    logger->setMaxRecords(5);
    QVERIFY(capture.contains("Deleted 3 rows in table logdata."));
    for (const QString &text : capture.texts())
        QVERIFY2(!text.startsWith("ERROR"), qPrintable(text));

    LogReader reader;
    QCOMPARE(reader.strings("SELECT timestamp FROM logdata ORDER BY timestamp"),
             QStringList({"1004", "1005", "1006", "1007", "1008"}));
    // Pages emptied by a deletion stay in the file's free list until it is compacted, so 0 shows
    // that the compaction took place.
    QCOMPARE(reader.strings("PRAGMA freelist_count"), QStringList("0"));
}

void tst_Logger::failedEventsFollowInOrder()
{
    Logger *logger = Logger::instance();
    LogReader reader;
    reader.dropTable();
    {
        MessageCapture capture;
        QVERIFY(!logger->information("s", "first"));
        QVERIFY(!logger->information("s", "second"));
        QCOMPARE(countOf(capture.texts(), "Adding record to transactionlog"), 2);
    }
    const int failedAt = int(QDateTime::currentSecsSinceEpoch());
    // Longer than a second, so that the whole-second timestamp of "third" is greater than
    // failedAt: a reading at 100.0 is followed by one at 101.1 or later.
    QTest::qWait(1100);
    reader.restoreTable();

    QVERIFY(logger->information("s", "third"));
    // The new event is stored first, and its success lets the waiting ones follow in the order
    // they failed.
    QCOMPARE(reader.messages(), QStringList({"third", "first", "second"}));
    const QList<Row> rows = reader.rows();
    // A retried event keeps the time it happened, not the time it was finally written.
    QVERIFY(rows.at(1).timestamp <= failedAt);
    QVERIFY(rows.at(0).timestamp > failedAt);
}

void tst_Logger::entryDroppedAfterSixRetries()
{
    Logger *logger = Logger::instance();
    LogReader reader;
    reader.dropTable();
    QVERIFY(!logger->information("s", "lost"));
    MessageCapture capture;
    // The failed insert above only queues the entry. Five retries leave it in the list, the sixth
    // drops it.
    for (int retry = 1; retry <= 5; ++retry)
        QVERIFY(!logger->checkTransitionLog());
    QVERIFY(!capture.contains("Logger: Dropping transaction"));
    QVERIFY(!logger->checkTransitionLog());
    QVERIFY(capture.contains("Logger: Dropping transaction"));
    // With the list empty there is nothing left to fail, so the call succeeds although the table
    // is still missing.
    QVERIFY(logger->checkTransitionLog());

    reader.restoreTable();
    QVERIFY(logger->information("s", "kept"));
    QCOMPARE(reader.messages(), QStringList("kept"));
}

void tst_Logger::retryListIsBounded()
{
    Logger *logger = Logger::instance();
    LogReader reader;
    reader.dropTable();
    const int limit = Logger::retryListLimit();
    {
        MessageCapture capture;
        // Entries 0 to limit - 1 just fill the list. One more, numbered limit, pushes out entry 0
        // and gives the single drop message.
        for (int i = 0; i < limit; ++i)
            QVERIFY(!logger->information("s", QString::number(i)));
        QVERIFY(!capture.contains("Logger: Dropping transaction"));
        QVERIFY(!logger->information("s", QString::number(limit)));
        QCOMPARE(countOf(capture.texts(), "Logger: Dropping transaction"), 1);
    }
    reader.restoreTable();
    QVERIFY(logger->information("s", "last"));

    // The oldest entry made room; the others follow in order.
    QStringList expected("last");
    // Starts at 1 because 0 was dropped. With a limit of 3 the table would hold last, 1, 2, 3.
    for (int i = 1; i <= limit; ++i)
        expected << QString::number(i);
    QCOMPARE(reader.messages(), expected);
}

void tst_Logger::unopenableFileFailsEveryInsert()
{
    // A folder where the file should be.
    QVERIFY(QDir().mkpath(logPath()));
    MessageCapture capture;
    Logger *logger = Logger::instance();
    QVERIFY(!logger->information("s", "m"));
    QVERIFY(!logger->warning("s", "m"));
    // The failure may show as a failed open or as a failed query, so either text counts, with at
    // least one for each of the two inserts.
    QVERIFY(capture.texts().filter(QRegularExpression("^(Open of logger database failed: |ERROR: executing query: )"))
                .size() >= 2);
    QCOMPARE(countOf(capture.texts(), "Adding record to transactionlog"), 2);
}

// Provides a QCoreApplication without a GUI, needed for applicationDirPath() and for the event
// loop in qWait().
QTEST_GUILESS_MAIN(tst_Logger)
#include "tst_logger.moc"
