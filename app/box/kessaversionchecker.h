#ifndef KESSAVERSIONCHECKER_H
#define KESSAVERSIONCHECKER_H

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QSignalMapper;

// Asks the version service whether a version of a product is current. Every
// checkVersion() ends in one sigResult, with null status and link when the query failed.
class KessaVersionChecker : public QObject
{
    Q_OBJECT

public:
    explicit KessaVersionChecker(QObject *parent = nullptr);
    ~KessaVersionChecker() override;

    void checkVersion(QString product, QString version);

    // Milliseconds a query may take, from its start to the end of the answer, before
    // it counts as failed.
    int deadline() const { return m_deadline; }
    void setDeadline(int milliseconds) { m_deadline = milliseconds; }

    // The largest reply taken as an answer; no real answer comes near it.
    static qint64 answerLimit();

    // The query's body: {"product": "...", "version": "..."} in Latin-1.
    static QByteArray requestBody(const QString &product, const QString &version);
    // The address to query, or an empty one when the setting holds no https address.
    static QUrl serviceUrl();

Q_SIGNALS:
    void sigResult(QString productName, QString versionStr, QString status, QString upgradeLink);

private Q_SLOTS:
    void replyFinished(QObject *object);

private:
    void emitFailureLater(const QString &product, const QString &version);
    void emitAnswer(const QString &product, const QString &version, const QByteArray &body);
    void stopOversizedReply(QNetworkReply *reply);
    void stopLateReply(QNetworkReply *reply);
    static bool isAnswer(QNetworkReply *reply);
    static void logUnparsable(const QString &text);

    QNetworkAccessManager *m_network;
    QSignalMapper *m_mapper;
    QMap<QNetworkReply *, QString> m_products;
    QMap<QNetworkReply *, QString> m_versions;
    // Replies stopped for their size, with the first bytes for the log.
    QMap<QNetworkReply *, QByteArray> m_oversized;
    // Replies stopped at the deadline.
    QSet<QNetworkReply *> m_late;
    int m_deadline;
};

#endif // KESSAVERSIONCHECKER_H
