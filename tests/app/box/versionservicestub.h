#ifndef VERSIONSERVICESTUB_H
#define VERSIONSERVICESTUB_H

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QString>
#include <QTcpServer>

// A version service on 127.0.0.1 over TLS: it records every raw request and either
// answers at once with the canned answer or holds the request until answer() is called.
class VersionServiceStub : public QTcpServer
{
    Q_OBJECT

public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        // Further header lines, each ending in CR LF.
        QByteArray headers = QByteArray();
        // Milliseconds between the bytes of the body; 0 sends it at once.
        int byteInterval = 0;
    };

    // certificateName: "server" (signed by the trusted test CA) or "other-server".
    explicit VersionServiceStub(const QString &certificateName = QStringLiteral("server"),
                                QObject *parent = nullptr);

    // Trusts the test CA in the process's default TLS configuration.
    static void trustTestCa();

    bool start();
    QString baseUrl() const;

    void setAnswer(const Answer &answer) { m_answer = answer; }
    void setHolding(bool holding) { m_holding = holding; }

    QList<QByteArray> requests() const { return m_requests; }
    int heldCount() const { return m_held.size(); }
    // Bytes of bodies sent so far, by all answers.
    int bodyBytesSent() const { return m_bodyBytesSent; }
    // Answers the held request with that index (in arrival order).
    void answer(int index, const Answer &answer);

Q_SIGNALS:
    void requestReceived();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void readFrom(QSslSocket *socket);
    static bool isComplete(const QByteArray &request);
    void send(QSslSocket *socket, const Answer &answer);
    void trickle(QSslSocket *socket, const QByteArray &body, int interval);

    QSslCertificate m_certificate;
    QSslKey m_key;
    Answer m_answer;
    bool m_holding = false;
    QList<QByteArray> m_requests;
    QList<QPointer<QSslSocket>> m_held;
    int m_bodyBytesSent = 0;
};

#endif // VERSIONSERVICESTUB_H
