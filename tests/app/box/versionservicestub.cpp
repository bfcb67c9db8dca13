/*
 * Plays the version service for the tests, as a small HTTPS server on this machine. Each
 * connection is decrypted and its bytes are gathered, in a property of its own socket, until one
 * whole request is there. The request is recorded and then either gets the preset answer at once
 * or, while holding, has its socket kept until the test answers it by index. An answer goes out
 * whole or byte by byte, and the connection is closed after it.
 */
#include "versionservicestub.h"

#include "kessatest.h"

#include <QFile>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QTimer>

namespace {
const char kBufferProperty[] = "stubBuffer";

QByteArray readTestFile(const QString &name)
{
    QFile file(kessaTestData(QStringLiteral("tls/") + name));
    // Without its certificates no test can run, so this ends the program.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return file.readAll();
}
} // namespace

VersionServiceStub::VersionServiceStub(const QString &certificateName, QObject *parent)
    : QTcpServer(parent)
    , m_certificate(readTestFile(certificateName + QStringLiteral(".pem")))
    , m_key(readTestFile(certificateName + QStringLiteral(".key")), QSsl::Rsa)
{
}

void VersionServiceStub::trustTestCa()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    // Added to the CAs already configured, and used by connections set up afterwards.
    config.addCaCertificates(QSslCertificate::fromData(readTestFile(QStringLiteral("ca.pem"))));
    QSslConfiguration::setDefaultConfiguration(config);
}

bool VersionServiceStub::start()
{
    // Without a port given, the system picks a free one; baseUrl() is of use only after this.
    return listen(QHostAddress::LocalHost);
}

QString VersionServiceStub::baseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(serverPort());
}

void VersionServiceStub::answer(int index, const Answer &answer)
{
    // value() gives null for an index that is out of range, and then nothing is sent.
    QSslSocket *socket = m_held.value(index);
    if (socket)
        send(socket, answer);
}

void VersionServiceStub::incomingConnection(qintptr descriptor)
{
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    connect(socket, &QSslSocket::readyRead, this, [this, socket]() { readFrom(socket); });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
}

// readyRead may bring a part of a request, so this can run several times before isComplete agrees.
void VersionServiceStub::readFrom(QSslSocket *socket)
{
    const QByteArray request = socket->property(kBufferProperty).toByteArray() + socket->readAll();
    socket->setProperty(kBufferProperty, request);
    if (!isComplete(request))
        return;
    socket->setProperty(kBufferProperty, QByteArray());
    m_requests.append(request);
    if (m_holding)
        m_held.append(socket);
    else
        send(socket, m_answer);
    // Comes after the append, so a listener already finds the request in requests().
    emit requestReceived();
}

// Complete means the blank line plus Content-Length bytes: with the headers ending at 100 and a
// length of 40, that is 144 bytes. Without that header the length counts as 0.
bool VersionServiceStub::isComplete(const QByteArray &request)
{
    const int headerEnd = request.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return false;
    int length = 0;
    for (const QByteArray &line : request.left(headerEnd).split('\n')) {
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toInt();
    }
    return request.size() >= headerEnd + 4 + length;
}

void VersionServiceStub::send(QSslSocket *socket, const Answer &answer)
{
    // Content-Length gives the full size even for a trickled body, so the client keeps waiting for
    // the rest. Extra headers have to bring their own \r\n.
    const QByteArray head = QByteArrayLiteral("HTTP/1.1 ") + QByteArray::number(answer.status)
        + (answer.status == 200 ? " OK" : " Error") + "\r\nContent-Type: application/json\r\nContent-Length: "
        + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n" + answer.headers + "\r\n";
    if (answer.byteInterval > 0) {
        socket->write(head);
        trickle(socket, answer.body, answer.byteInterval);
        return;
    }
    socket->write(head + answer.body);
    m_bodyBytesSent += answer.body.size();
    socket->disconnectFromHost();
}

// One byte of the body at a time, until it is sent or the client has gone.
void VersionServiceStub::trickle(QSslSocket *socket, const QByteArray &body, int interval)
{
    // A child of the socket, so it goes when the socket does.
    auto *timer = new QTimer(socket);
    connect(timer, &QTimer::timeout, socket, [this, socket, timer, body, sent = 0]() mutable {
        if (socket->state() != QAbstractSocket::ConnectedState) {
            timer->stop();
            return;
        }
        socket->write(body.mid(sent++, 1));
        ++m_bodyBytesSent;
        if (sent >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start(interval);
}
