// Version service reply: any body that reaches the version checker's answer path
// gives exactly one result, whose status and link are those of the body parsed on
// its own (null for a body that is no JSON answer).
#include "kessafuzzinput.h"

#include "kessaversionchecker.h"
#include "qtjson.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QPointer>

#include <cstring>

namespace {

KessaVersionChecker *s_checker = nullptr;

// A finished 200 reply without error that serves a fixed body.
class CannedReply : public QNetworkReply
{
public:
    explicit CannedReply(const QByteArray &body)
        : m_body(body)
    {
        setOpenMode(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setError(QNetworkReply::NoError, QString());
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        setFinished(true);
    }

    void abort() override {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_body.size() - m_at + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, qint64(m_body.size()) - m_at);
        if (n <= 0)
            return -1;
        std::memcpy(data, m_body.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }

private:
    QByteArray m_body;
    qint64 m_at = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kessaFuzzStart("version reply");
    // Lives for the process: libFuzzer never returns from its loop.
    new QCoreApplication(*argc, *argv);
    s_checker = new KessaVersionChecker;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), int(size));
    int results = 0;
    QString status = QStringLiteral("<none>");
    QString link = QStringLiteral("<none>");
    const QMetaObject::Connection connection = QObject::connect(
        s_checker, &KessaVersionChecker::sigResult,
        [&](QString, QString, QString s, QString l) {
            ++results;
            status = s;
            link = l;
        });
    QPointer<CannedReply> reply = new CannedReply(body);
    // The slot the checker's replies finish into.
    if (!QMetaObject::invokeMethod(s_checker, "replyFinished", Qt::DirectConnection,
                                   Q_ARG(QObject *, reply.data())))
        kessaFuzzFail("the answer path cannot be reached");
    QObject::disconnect(connection);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (reply)
        kessaFuzzFail("the finished reply was not released");
    if (results != 1)
        kessaFuzzFail("not exactly one result");

    bool parsed = false;
    const QVariantMap answer = QtJson::parse(QString::fromUtf8(body), parsed).toMap();
    // A reply past the limit is no answer, whatever it holds.
    parsed = parsed && body.size() <= KessaVersionChecker::answerLimit();
    const QString expectedStatus = parsed ? answer.value(QStringLiteral("status")).toString() : QString();
    const QString expectedLink = parsed ? answer.value(QStringLiteral("upgradeLink")).toString() : QString();
    if (status != expectedStatus || status.isNull() != expectedStatus.isNull())
        kessaFuzzFail("the status disagrees with the parsed body");
    if (link != expectedLink || link.isNull() != expectedLink.isNull())
        kessaFuzzFail("the link disagrees with the parsed body");
    return 0;
}
