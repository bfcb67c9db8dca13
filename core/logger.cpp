/*
 * Writes log records to an SQLite file in the application's directory and echoes them to the debug
 * output. The methods for each severity end in addRecord, which inserts under a mutex. A record
 * that cannot be written waits in a list in memory and is tried again after a later success or on
 * destruction. From time to time an insert also prunes old rows. The single object is made by
 * instance() and removed by destroy().
 */
#include "logger.h"

#include "fncorelogging_p.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString kConnectionName = QStringLiteral("Logger");
const QString kFileName = QStringLiteral("/log.db");
const QString kConnectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000;");
const QString kCreateTable =
    QStringLiteral("CREATE TABLE logdata(type INTEGER,timestamp INTEGER,subject TEXT,message TEXT)");
const QString kCreateIndex = QStringLiteral("CREATE INDEX logindex on logdata(timestamp)");
const QString kInsert = QStringLiteral(
    "INSERT INTO logdata (type, \"timestamp\", subject, message) VALUES (:type, :timestamp, :subject, :message );");
// Finds the newest row beyond the limit and deletes it with everything as old or older. With
// offset 3 and timestamps 50, 40, 30, 20, 10 the inner query gives 20, so 20 and 10 go. With 3
// rows or fewer it gives NULL and nothing is deleted.
const QString kCleanUp = QStringLiteral("DELETE FROM logdata WHERE timestamp <= (SELECT timestamp FROM logData "
                                        "ORDER BY timestamp DESC LIMIT 1 OFFSET :offset);");
// SQLite 3.40 takes the word after VACUUM for a schema name and rejects "VACUUM FULL;".
const QString kVacuum = QStringLiteral("VACUUM;");
const int kRetryListLimit = 1000;
// The count must exceed this, so an entry is dropped when its sixth retry fails.
const int kMaxRetries = 5;

bool execute(QSqlQuery &query, const QString &statement)
{
    if (query.exec())
        return true;
    qCDebug(lcCore, "ERROR: executing query: %s '%s'", qPrintable(query.lastError().text()),
            qPrintable(statement));
    return false;
}

bool run(const QSqlDatabase &database, const QString &statement)
{
    QSqlQuery query(database);
    query.prepare(statement);
    return execute(query, statement);
}

} // namespace

class Logger::PrivateData
{
public:
    QSqlDatabase database;
};

Logger *Logger::m_logger = nullptr;

Logger::Logger(QObject *parent)
    : QObject(parent)
    , d_data(new PrivateData)
{
    QSqlDatabase &database = d_data->database;
    const QString path = QCoreApplication::applicationDirPath() + kFileName;
    const bool existed = QFileInfo::exists(path);
    database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnectionName);
    database.setConnectOptions(kConnectOptions);
    database.setDatabaseName(path);
    if (!database.open()) {
        // Reported without instance(), because m_logger is not set until this constructor has
        // returned and instance() would build another Logger.
        qCDebug(lcCore, "Open of logger database failed: %s (driver: %s)",
                qPrintable(database.lastError().databaseText()), qPrintable(database.lastError().driverText()));
    }
    if (!existed) {
        qCDebug(lcCore, "Logger: Database does not exist, creating it.");
        createDatabase();
    }
}

Logger::~Logger()
{
    if (d_data->database.isOpen()) {
        // Last chance for waiting records; those still unwritten are lost with the object.
        checkTransitionLog();
        d_data->database.close();
    }
}

Logger *Logger::instance()
{
    if (!m_logger)
        m_logger = new Logger;
    return m_logger;
}

void Logger::destroy()
{
    delete m_logger;
    m_logger = nullptr;
    // Comes after the delete, which drops the handle PrivateData holds on the connection. A later
    // instance() can add it again.
    QSqlDatabase::removeDatabase(kConnectionName);
}

int Logger::retryListLimit()
{
    return kRetryListLimit;
}

bool Logger::exception(const QString &subject, const QString &message)
{
    return addRecord(exceptionType, subject, message);
}

bool Logger::error(const QString &subject, const QString &message)
{
    return addRecord(errorType, subject, message);
}

bool Logger::warning(const QString &subject, const QString &message)
{
    return addRecord(warningType, subject, message);
}

bool Logger::information(const QString &subject, const QString &message)
{
    return addRecord(informationType, subject, message);
}

bool Logger::addRecord(int type, const QString &subject, const QString &message)
{
    LogRecord record;
    record.type = type;
    record.subject = subject;
    record.message = message;
    record.timestamp = int(QDateTime::currentMSecsSinceEpoch() / 1000);
    // False means the record was not written now and waits for a retry. A success shows that the
    // database works, so waiting records are tried at once.
    if (!addRecord(record, true))
        return false;
    checkTransitionLog();
    return true;
}

bool Logger::addRecord(const LogRecord &record, bool keepOnFailure)
{
    qCDebug(lcCore, "Logger: %s %d,%s,%s,",
            qPrintable(QDateTime::fromSecsSinceEpoch(record.timestamp).toString()), record.type,
            qPrintable(record.subject), qPrintable(record.message));
    // checkTransitionLog comes back here for each entry, so it is called only after this lock is
    // released.
    QMutexLocker lock(&m_mutex);
    if (insert(record)) {
        // Spreads the cost of pruning: with a limit of 1000 it runs on the 101st insert, so the
        // table may exceed the limit in between.
        if (++m_insertCounter > m_maxRecords / 10) {
            cleanUpDatabase();
            vacuumDatabase();
            m_insertCounter = 0;
        }
        return true;
    }
    qCDebug(lcCore, "Adding record to transactionlog");
    // Retries pass false, as their entry is still in the list and would be added twice.
    if (keepOnFailure)
        keepForRetry(record);
    return false;
}

bool Logger::insert(const LogRecord &record)
{
    QSqlQuery query(d_data->database);
    query.prepare(kInsert);
    query.bindValue(QStringLiteral(":type"), record.type);
    query.bindValue(QStringLiteral(":timestamp"), record.timestamp);
    query.bindValue(QStringLiteral(":subject"), record.subject);
    query.bindValue(QStringLiteral(":message"), record.message);
    return execute(query, kInsert);
}

void Logger::keepForRetry(const LogRecord &record)
{
    m_retryList.append({record.type, record.subject, record.message, record.timestamp, 0});
    // A log that stays unwritable must not grow without bound.
    if (m_retryList.size() > kRetryListLimit) {
        m_retryList.removeFirst();
        qCDebug(lcCore, "Logger: Dropping transaction");
    }
}

bool Logger::checkTransitionLog()
{
    while (!m_retryList.isEmpty()) {
        TransactionRecord &entry = m_retryList.first();
        const LogRecord record{entry.type, entry.subject, entry.message, entry.timestamp};
        // Appends nothing to the list, so the reference to its first entry stays valid.
        if (!addRecord(record, false)) {
            if (++entry.retries > kMaxRetries) {
                m_retryList.removeFirst();
                qCDebug(lcCore, "Logger: Dropping transaction");
            }
            // Stopping at the first failure keeps the entries in order; the rest wait for the next
            // call.
            return false;
        }
        m_retryList.removeFirst();
    }
    return true;
}

void Logger::setMaxRecords(int maxRecords)
{
    m_maxRecords = maxRecords;
    QMutexLocker lock(&m_mutex);
    // Applies the new limit at once instead of waiting for the insert counter.
    cleanUpDatabase();
    vacuumDatabase();
}

bool Logger::createDatabase()
{
    if (!run(d_data->database, kCreateTable) || !run(d_data->database, kCreateIndex))
        return false;
    qCDebug(lcCore, "Logger: Database successful created.");
    return true;
}

bool Logger::cleanUpDatabase()
{
    QSqlQuery query(d_data->database);
    query.prepare(kCleanUp);
    query.bindValue(QStringLiteral(":offset"), m_maxRecords);
    if (!execute(query, kCleanUp))
        return false;
    qCDebug(lcCore, "Deleted %d rows in table logdata.", query.numRowsAffected());
    return true;
}

bool Logger::vacuumDatabase()
{
    return run(d_data->database, kVacuum);
}
