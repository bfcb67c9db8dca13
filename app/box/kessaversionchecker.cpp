#include "kessaversionchecker.h"

#include "kessaversionservice.h"

#include <kessapclog.h>

#include <qtjson.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QSignalMapper>
#include <QTimer>

namespace {

const int kDefaultDeadlineMs = 30000;
const char kQueryPath[] = "/swreg.php?c=checkVersion";
// A real answer is two short members; a larger reply is no answer, and parsing or
// logging it whole would hold the GUI thread and fill the memory.
constexpr qint64 kAnswerLimit = 64 * 1024;
// What the log shows of an answer that did not parse.
const int kLoggedCharacters = 200;

// The value as the text of a JSON string, without the enclosing quotation marks.
QString jsonEscaped(const QString &value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '"': escaped += QLatin1String("\\\""); break;
        case '\\': escaped += QLatin1String("\\\\"); break;
        case '\b': escaped += QLatin1String("\\b"); break;
        case '\f': escaped += QLatin1String("\\f"); break;
        case '\n': escaped += QLatin1String("\\n"); break;
        case '\r': escaped += QLatin1String("\\r"); break;
        case '\t': escaped += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                escaped += c;
        }
    }
    return escaped;
}

QString storedServiceAddress()
{
    QSettings settings;
    settings.sync();
    return settings.value(QLatin1String(kVersionServiceUrlKey), QVariant()).toString();
}

} // namespace

KessaVersionChecker::KessaVersionChecker(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_mapper(new QSignalMapper(this))
    , m_deadline(kDefaultDeadlineMs)
{
    connect(m_mapper, &QSignalMapper::mappedObject, this, &KessaVersionChecker::replyFinished);
}

KessaVersionChecker::~KessaVersionChecker() = default;

qint64 KessaVersionChecker::answerLimit()
{
    return kAnswerLimit;
}

QByteArray KessaVersionChecker::requestBody(const QString &product, const QString &version)
{
    return QStringLiteral("{\"product\": \"%1\", \"version\": \"%2\"}")
        .arg(jsonEscaped(product), jsonEscaped(version))
        .toLatin1();
}

QUrl KessaVersionChecker::serviceUrl()
{
    QString address = storedServiceAddress();
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    const QUrl url(address + QLatin1String(kQueryPath), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QUrl();
    return url;
}

void KessaVersionChecker::checkVersion(QString product, QString version)
{
    const QUrl url = serviceUrl();
    if (url.isEmpty()) {
        qCDebug(lcPc) << "KessaVersionChecker" << "no https address in" << kVersionServiceUrlKey;
        emitFailureLater(product, version);
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // A redirect is no answer, and its target is nobody this program was told to ask.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = m_network->post(request, requestBody(product, version));
    // Qt's transfer timeout starts again with every byte, so a server that trickles its
    // reply would hold the query for ever: one deadline for the whole query instead.
    QTimer::singleShot(m_deadline, reply, [this, reply]() { stopLateReply(reply); });
    // One byte past the limit tells a reply that is too large, and no more is read.
    reply->setReadBufferSize(kAnswerLimit + 1);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply]() { stopOversizedReply(reply); });
    connect(reply, &QNetworkReply::finished, m_mapper, qOverload<>(&QSignalMapper::map));
    m_mapper->setMapping(reply, reply);
    m_products.insert(reply, product);
    m_versions.insert(reply, version);
}

void KessaVersionChecker::stopOversizedReply(QNetworkReply *reply)
{
    if (reply->bytesAvailable() <= kAnswerLimit || m_oversized.contains(reply))
        return;
    m_oversized.insert(reply, reply->peek(kLoggedCharacters));
    reply->abort();
}

void KessaVersionChecker::stopLateReply(QNetworkReply *reply)
{
    if (reply->isFinished())
        return;
    m_late.insert(reply);
    reply->abort();
}

// Only a 2xx reply carries the service's answer; a redirect, a client or a server error
// does not, whatever its body holds.
bool KessaVersionChecker::isAnswer(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status <= 299;
}

// Like a failed query, the result comes from the event loop, never from within checkVersion().
void KessaVersionChecker::emitFailureLater(const QString &product, const QString &version)
{
    QMetaObject::invokeMethod(
        this, [this, product, version]() { Q_EMIT sigResult(product, version, QString(), QString()); },
        Qt::QueuedConnection);
}

void KessaVersionChecker::replyFinished(QObject *object)
{
    auto *reply = qobject_cast<QNetworkReply *>(object);
    if (!reply)
        return;
    const QString product = m_products.take(reply);
    const QString version = m_versions.take(reply);
    m_mapper->removeMappings(reply);
    reply->deleteLater();

    const bool stopped = m_oversized.contains(reply);
    const QByteArray start = stopped ? m_oversized.take(reply) : reply->peek(kLoggedCharacters);
    if (m_late.remove(reply)) {
        qCDebug(lcPc) << "KessaVersionChecker" << "error" << "no answer within" << m_deadline << "ms";
        Q_EMIT sigResult(product, version, QString(), QString());
        return;
    }
    if (!stopped && reply->error() != QNetworkReply::NoError) {
        qCDebug(lcPc) << "KessaVersionChecker" << "error" << int(reply->error()) << reply->errorString();
        Q_EMIT sigResult(product, version, QString(), QString());
        return;
    }
    if (!isAnswer(reply)) {
        qCDebug(lcPc) << "KessaVersionChecker" << "error" << "HTTP status"
                      << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()
                      << reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        Q_EMIT sigResult(product, version, QString(), QString());
        return;
    }
    if (stopped || reply->bytesAvailable() > kAnswerLimit) {
        logUnparsable(QString::fromUtf8(start));
        Q_EMIT sigResult(product, version, QString(), QString());
        return;
    }
    emitAnswer(product, version, reply->readAll());
}

void KessaVersionChecker::emitAnswer(const QString &product, const QString &version, const QByteArray &body)
{
    // Qt 5 decodes a byte array only up to its first NUL byte.
    const QString text = QString::fromUtf8(body);
    bool parsed = false;
    const QVariant answer = QtJson::parse(text, parsed);
    if (!parsed) {
        logUnparsable(text);
        Q_EMIT sigResult(product, version, QString(), QString());
        return;
    }
    const QVariantMap members = answer.toMap();
    Q_EMIT sigResult(product, version, members.value(QStringLiteral("status")).toString(),
                   members.value(QStringLiteral("upgradeLink")).toString());
}

void KessaVersionChecker::logUnparsable(const QString &text)
{
    qCDebug(lcPc) << "KessaVersionChecker" << "error" << "unable to parse json" << text.left(kLoggedCharacters);
}
