#ifndef LOGGER_H
#define LOGGER_H

#include "qdfenwacore_export.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <memory>

// The process-wide event log: each event is a row of the SQLite file "log.db"
// beside the executable. The table is kept below a maximum number of rows, and
// events whose insert failed wait in a retry list, worked off after the next
// successful insert. Used from the thread that created it.
class QD_FENWACORE_EXPORT Logger : public QObject
{
    Q_OBJECT

public:
    enum LogType {
        exceptionType = 10,
        errorType = 20,
        warningType = 30,
        informationType = 40
    };

    struct LogRecord
    {
        int type = 0;
        QString subject;
        QString message;
        int timestamp = 0; // whole seconds since 1970-01-01 00:00 UTC
    };

    struct TransactionRecord
    {
        int type = 0;
        QString subject;
        QString message;
        int timestamp = 0;
        int retries = 0;
    };

    static Logger *instance();
    static void destroy();
    // Entries kept in the retry list; beyond it the oldest is dropped.
    static int retryListLimit();

    bool exception(const QString &subject, const QString &message);
    bool error(const QString &subject, const QString &message);
    bool warning(const QString &subject, const QString &message);
    bool information(const QString &subject, const QString &message);

    bool addRecord(int type, const QString &subject, const QString &message);
    bool addRecord(const LogRecord &record, bool keepOnFailure);
    bool checkTransitionLog();
    void setMaxRecords(int maxRecords);

    bool createDatabase();
    bool cleanUpDatabase();
    bool vacuumDatabase();

private:
    explicit Logger(QObject *parent = nullptr);
    ~Logger() override;

    bool insert(const LogRecord &record);
    void keepForRetry(const LogRecord &record);

    static Logger *m_logger;

    // Holds the connection, so QtSql stays out of this header.
    class PrivateData;
    std::unique_ptr<PrivateData> d_data;
    QMutex m_mutex;
    QList<TransactionRecord> m_retryList;
    int m_maxRecords = 1000;
    int m_insertCounter = 0;
};

#endif // LOGGER_H
