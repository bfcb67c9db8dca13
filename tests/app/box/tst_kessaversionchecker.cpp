/*
 * Checks what KessaVersionChecker sends to the version service and what it makes of the reply,
 * over real TLS connections to a server on this machine. init stores the server's address in the
 * settings; a test then sets the server's answer, or makes it hold, and calls checkVersion. The
 * outcome is read from sigResult, which carries product, version, status and link. A failed query
 * reports too, with a null status and a null link, which is why the tests look at isNull and not
 * just at the text. cleanup insists that no reply object is left.
 */
#include "kessaversionchecker.h"
#include "kessaversionservice.h"

#include "kessatest.h"
#include "messagecapture.h"
#include "temporarysettings.h"
#include "versionservicestub.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QSslSocket>

#include <memory>

class tst_KessaVersionChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void sendsExactRequest();
    void reportsAnswer_data();
    void reportsAnswer();
    void refusesCertificateOfAnotherCa();
    void failsWhenServerNeverAnswers();
    void failsWhenAnswerTrickles();
    void refusesOversizedAnswer_data();
    void refusesOversizedAnswer();
    void tiesAnswersInReverseOrderToTheirQueries();
    void destroysOutstandingQueries();
    void sendsNothingWithoutHttpsAddress_data();
    void sendsNothingWithoutHttpsAddress();

private:
    void useAddress(const QString &address);
    QList<QVariant> queryOnce(const QString &product, const QString &version);

    // Held by pointer so that init can renew them for each test and a test can replace or drop one
    // midway.
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<VersionServiceStub> m_server;
    std::unique_ptr<KessaVersionChecker> m_checker;
};

void tst_KessaVersionChecker::initTestCase()
{
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS support in this Qt");
    // The default-constructed QSettings in useAddress finds its store by these names.
    QCoreApplication::setOrganizationName(QStringLiteral("Ulmar"));
    QCoreApplication::setApplicationName(QStringLiteral("Tovrin14"));
    // Changes the default TLS configuration of the whole process, so once, before the first query,
    // is enough.
    VersionServiceStub::trustTestCa();
}

void tst_KessaVersionChecker::init()
{
    m_settings = std::make_unique<TemporarySettings>();
    m_server = std::make_unique<VersionServiceStub>();
    QVERIFY(m_server->start());
    // Needs the listening server, since the port in baseUrl() is chosen when it starts.
    useAddress(m_server->baseUrl());
    m_checker = std::make_unique<KessaVersionChecker>();
}

// No finished reply may stay behind.
void tst_KessaVersionChecker::cleanup()
{
    // The checker is null after destroysOutstandingQueries, which drops it itself. The check is
    // repeated for a while because an object released with deleteLater lives on until the event
    // loop runs.
    if (m_checker)
        QTRY_COMPARE(m_checker->findChildren<QNetworkReply *>().size(), 0);
    m_checker.reset();
    m_server.reset();
    m_settings.reset();
}

// Some tests call this after init has made the checker and expect the next query to use the new
// address.
void tst_KessaVersionChecker::useAddress(const QString &address)
{
    QSettings settings;
    settings.setValue(QLatin1String(kVersionServiceUrlKey), address);
    settings.sync();
}

// Sends one query and returns the four values of its result. The list is empty if nothing came
// within ten seconds or if there was more than one result, so callers check for size 4 before they
// use at().
QList<QVariant> tst_KessaVersionChecker::queryOnce(const QString &product, const QString &version)
{
    QSignalSpy results(m_checker.get(), &KessaVersionChecker::sigResult);
    m_checker->checkVersion(product, version);
    if (!results.wait(10000) || results.size() != 1)
        return {};
    return results.takeFirst();
}

void tst_KessaVersionChecker::sendsExactRequest()
{
    m_server->setAnswer({200, R"({"status": "current"})"});
    // The quote and the backslash both need escaping in JSON.
    const QString product = QStringLiteral("Tov\"rin\\14");
    const QString version = QStringLiteral("1.10 \u00e9\u20ac\n");
    QCOMPARE(queryOnce(product, version).value(2).toString(), QStringLiteral("current"));

    QCOMPARE(m_server->requests().size(), 1);
    const QByteArray request = m_server->requests().first();
    const int headerEnd = request.indexOf("\r\n\r\n");
    // Splitting at \n leaves the \r at the end of each line, hence the trimmed() and the \r in the
    // comparisons below.
    const QList<QByteArray> headers = request.left(headerEnd).split('\n');
    QCOMPARE(headers.first().trimmed(), QByteArray("POST /swreg.php?c=checkVersion HTTP/1.1"));
    QVERIFY2(headers.contains("Content-Type: application/json\r"), request.constData());
    const QByteArray body = request.mid(headerEnd + 4);
    QCOMPARE(body, QByteArray("{\"product\": \"Tov\\\"rin\\\\14\", \"version\": \"1.10 \xe9?\\n\"}"));

    // Still one JSON object with exactly the two members.
    const QJsonObject object = QJsonDocument::fromJson(QString::fromLatin1(body).toUtf8()).object();
    // The body was turned from Latin-1 into UTF-8 for the parser, which takes nothing else. keys()
    // comes back sorted.
    QCOMPARE(object.keys(), (QStringList{"product", "version"}));
    QCOMPARE(object.value("product").toString(), product);
}

void tst_KessaVersionChecker::reportsAnswer_data()
{
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QByteArray>("body");
    // QString() in this column or the next asks for a null string, not merely an empty one.
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("parseError");

    QTest::newRow("deprecated") << 200 << QByteArray(R"({"status": "deprecated", "upgradeLink": "https://h/x", "more": 1})")
                                << "deprecated" << "https://h/x" << false;
    QTest::newRow("another status") << 200 << QByteArray(R"({"status": "ok", "upgradeLink": "https://h/y"})")
                                    << "ok" << "https://h/y" << false;
    QTest::newRow("no upgradeLink") << 200 << QByteArray(R"({"status": "deprecated"})") << "deprecated" << QString() << false;
    QTest::newRow("no status") << 200 << QByteArray(R"({"upgradeLink": "https://h/z"})") << QString() << "https://h/z" << false;
    // A number is taken over as its text, so 3 becomes "3".
    QTest::newRow("status not a text") << 200 << QByteArray(R"({"status": 3})") << "3" << QString() << false;
    // The length is given because the array would otherwise end at the NUL: 16 bytes of JSON, the
    // NUL and 4 of junk make 21.
    QTest::newRow("text ends at NUL") << 200 << QByteArray("{\"status\": \"ok\"}\0junk", 21) << "ok" << QString() << false;
    QTest::newRow("HTTP 500 with json") << 500 << QByteArray(R"({"status": "deprecated", "upgradeLink": "https://h/x"})")
                                        << QString() << QString() << false;
    // A redirect's body is no answer of the service, nor is its target asked.
    QTest::newRow("HTTP 302 with json") << 302 << QByteArray(R"({"status": "deprecated", "upgradeLink": "https://h/x"})")
                                        << QString() << QString() << false;
    QTest::newRow("HTTP 201 with json") << 201 << QByteArray(R"({"status": "deprecated", "upgradeLink": "https://h/x"})")
                                        << "deprecated" << "https://h/x" << false;
    // This parses, so no parse error is logged, but there is no object to take a status from.
    QTest::newRow("json array") << 200 << QByteArray(R"([{"status": "deprecated"}])") << QString() << QString() << false;
    QTest::newRow("malformed json") << 200 << QByteArray("{\"status\": ") << QString() << QString() << true;
    // Valid JSON by itself, yet reported like malformed text, since an answer has to be an object
    // or an array to parse.
    QTest::newRow("bare scalar") << 200 << QByteArray("\"deprecated\"") << QString() << QString() << true;
}

void tst_KessaVersionChecker::reportsAnswer()
{
    QFETCH(int, httpStatus);
    QFETCH(QByteArray, body);
    QFETCH(QString, status);
    QFETCH(QString, link);
    QFETCH(bool, parseError);

    // Integer division keeps the first digit: 200 and 201 give 2 and count as answers, 302 gives 3
    // and 500 gives 5.
    const bool answer = httpStatus / 100 == 2;
    // Just the 3xx row gets a Location header, and it names another port than the server's.
    const QByteArray location = httpStatus / 100 == 3 ? "Location: https://127.0.0.1:1/elsewhere\r\n" : "";
    m_server->setAnswer({httpStatus, body, location});
    MessageCapture capture;
    const QList<QVariant> result = queryOnce(QStringLiteral("Tovrin14"), QStringLiteral("1.10"));
    QCOMPARE(result.size(), 4);
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(result.at(0).toString(), QStringLiteral("Tovrin14"));
    QCOMPARE(result.at(1).toString(), QStringLiteral("1.10"));
    QCOMPARE(result.at(2).toString(), status);
    // QString compares null and empty as equal, so the line above cannot tell them apart.
    QCOMPARE(result.at(2).toString().isNull(), status.isNull());
    QCOMPARE(result.at(3).toString(), link);
    QCOMPARE(result.at(3).toString().isNull(), link.isNull());
    const QStringList lines = capture.texts(QtDebugMsg);
    QCOMPARE(lines.filter("KessaVersionChecker error unable to parse json \"").size(), parseError ? 1 : 0);
    // Any status outside 2xx must leave exactly one log line with the number in it, followed by
    // the quoted text.
    if (!answer)
        QCOMPARE(lines.filter(QRegularExpression("^KessaVersionChecker error (HTTP status )?\\d+ \"")).size(), 1);
}

void tst_KessaVersionChecker::refusesCertificateOfAnotherCa()
{
    // Replaces the server that init started. The new one has its own port, so the address has to
    // be stored again, and its certificate is not vouched for by the CA from initTestCase.
    m_server = std::make_unique<VersionServiceStub>(QStringLiteral("other-server"));
    QVERIFY(m_server->start());
    useAddress(m_server->baseUrl());
    m_server->setAnswer({200, R"({"status": "deprecated", "upgradeLink": "https://h/x"})"});

    MessageCapture capture;
    const QList<QVariant> result = queryOnce(QStringLiteral("Tovrin14"), QStringLiteral("1.10"));
    QCOMPARE(result.size(), 4);
    QVERIFY(result.at(2).toString().isNull());
    QVERIFY(result.at(3).toString().isNull());
    // The handshake fails before any HTTP is sent, so product and version never reach this server.
    QVERIFY(m_server->requests().isEmpty());
    QCOMPARE(capture.texts(QtDebugMsg).filter("KessaVersionChecker error").size(), 1);
}

void tst_KessaVersionChecker::refusesOversizedAnswer_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("parsed");
    const int limit = int(KessaVersionChecker::answerLimit());
    // Pins the limit itself, so that the row names below stay true if it is changed.
    QCOMPARE(limit, 64 * 1024);
    QTest::newRow("64 KB") << limit << true;
    QTest::newRow("64 KB and a byte") << limit + 1 << false;
    QTest::newRow("1 MB") << 1024 * 1024 << false;
}

// No real answer comes near 64 KB: a larger one, though valid JSON, is no answer,
// and the log shows only its start.
void tst_KessaVersionChecker::refusesOversizedAnswer()
{
    QFETCH(int, size);
    QFETCH(bool, parsed);
    QByteArray body = R"({"status": "ok", "pad": ")";
    // Pads to the exact size: the start is 25 bytes and the end 2, so for 65536 the filler is
    // 65509 bytes long.
    body += QByteArray(size - body.size() - 2, 'x') + "\"}";
    QCOMPARE(body.size(), size);
    m_server->setAnswer({200, body});
    MessageCapture capture;
    const QList<QVariant> result = queryOnce(QStringLiteral("Tovrin14"), QStringLiteral("1.10"));
    QCOMPARE(result.size(), 4);
    QCOMPARE(result.at(2).toString(), parsed ? QStringLiteral("ok") : QString());
    const QStringList lines = capture.texts(QtDebugMsg);
    QCOMPARE(lines.filter("KessaVersionChecker error unable to parse json \"").size(), parsed ? 0 : 1);
    // The refused bodies are over 65000 bytes long, so a line that quoted one in full would break
    // this bound.
    for (const QString &line : lines)
        QVERIFY2(line.size() < 1000, qPrintable(line.left(100)));
}

// The timeout runs through the TLS handshake too, which a loaded machine may not end
// in time: a query that gave up before the server saw it goes again with twice the
// time, until the server holds one while the client gives up.
void tst_KessaVersionChecker::failsWhenServerNeverAnswers()
{
    m_server->setHolding(true);
    // The default, checked before the loop replaces it with shorter times.
    QCOMPARE(m_checker->deadline(), 30000);
    // Tries 300, 600, 1200 ms and so on, and stops as soon as the server holds a request.
    for (int timeout = 300; m_server->heldCount() == 0; timeout *= 2) {
        // 300 << 8 is 76800 ms, so the ninth try is the last.
        QVERIFY2(timeout <= 300 << 8, "the server never saw a query");
        m_checker->setDeadline(timeout);
        QSignalSpy results(m_checker.get(), &KessaVersionChecker::sigResult);
        m_checker->checkVersion(QStringLiteral("Tovrin14"), QStringLiteral("1.10"));
        // The extra 30 seconds are for a slow machine; the query itself should end at its own
        // timeout.
        QVERIFY(results.wait(timeout + 30000));
        QCOMPARE(results.size(), 1);
        QVERIFY(results.first().at(2).toString().isNull());
        QVERIFY(results.first().at(3).toString().isNull());
    }
}

// A reply that trickles in a byte at a time, each well within the deadline, used to
// hold the query for ever: the deadline is for the whole query. As above, a query
// that gave up before the server answered goes again with twice the time.
void tst_KessaVersionChecker::failsWhenAnswerTrickles()
{
    const int interval = 100;
    // Spaces after the object are still valid JSON. The 2054 bytes take about 205 seconds at 100
    // ms each, far beyond the longest deadline tried.
    const QByteArray body = R"({"status": "deprecated", "upgradeLink": "https://h/x"})" + QByteArray(2000, ' ');
    m_server->setAnswer({200, body, QByteArray(), interval});
    for (int deadline = 1000; m_server->bodyBytesSent() == 0; deadline *= 2) {
        // 1000 << 5 is 32000 ms, which allows six tries.
        QVERIFY2(deadline <= 1000 << 5, "the server never answered");
        m_checker->setDeadline(deadline);
        MessageCapture capture;
        QSignalSpy results(m_checker.get(), &KessaVersionChecker::sigResult);
        m_checker->checkVersion(QStringLiteral("Tovrin14"), QStringLiteral("1.10"));
        QVERIFY(results.wait(deadline + 30000));
        QCOMPARE(results.size(), 1);
        QVERIFY(results.first().at(2).toString().isNull());
        QVERIFY(results.first().at(3).toString().isNull());
        QVERIFY(capture.contains(QStringLiteral("KessaVersionChecker error no answer within %1 ms").arg(deadline)));
    }
    // The body was still under way when the query failed, so it was the deadline that ended it and
    // not the end of the answer.
    QVERIFY(m_server->bodyBytesSent() < body.size());
}

void tst_KessaVersionChecker::tiesAnswersInReverseOrderToTheirQueries()
{
    m_server->setHolding(true);
    QSignalSpy results(m_checker.get(), &KessaVersionChecker::sigResult);
    m_checker->checkVersion(QStringLiteral("Tovrin14"), QStringLiteral("1.10"));
    m_checker->checkVersion(QStringLiteral("K14-Box"), QStringLiteral("2.3"));
    // Both requests have to be in before the first is answered, or the order could not be
    // reversed.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->heldCount(), 2, 10000);

    // The server sees the requests in either order; answer each by its own product.
    const int boxIndex = m_server->requests().at(0).contains("K14-Box") ? 0 : 1;
    // The box was asked about second and is answered first.
    m_server->answer(boxIndex, {200, R"({"status": "box-status"})"});
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 10000);
    m_server->answer(1 - boxIndex, {200, R"({"status": "app-status"})"});
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 2, 10000);

    // Results come in the order of the answers, each with the product and version of its own
    // query.
    QCOMPARE(results.at(0), (QList<QVariant>{"K14-Box", "2.3", "box-status", QString()}));
    QCOMPARE(results.at(1), (QList<QVariant>{"Tovrin14", "1.10", "app-status", QString()}));
}

// A checker destroyed with a query on the way takes the reply with it and reports nothing.
void tst_KessaVersionChecker::destroysOutstandingQueries()
{
    m_server->setHolding(true);
    QSignalSpy results(m_checker.get(), &KessaVersionChecker::sigResult);
    m_checker->checkVersion(QStringLiteral("Tovrin14"), QStringLiteral("1.10"));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->heldCount(), 1, 10000);
    m_checker.reset();
    // Answered all the same, so that a reply that had outlived the checker would have something to
    // report.
    m_server->answer(0, {200, R"({"status": "ok"})"});
    QTest::qWait(100);
    QCOMPARE(results.size(), 0);
}

void tst_KessaVersionChecker::sendsNothingWithoutHttpsAddress_data()
{
    QTest::addColumn<QString>("address");

    QTest::newRow("empty") << QString();
    QTest::newRow("plain http") << QStringLiteral("http://127.0.0.1:1");
    // The scheme alone is not enough: without a host there is nobody to ask.
    QTest::newRow("no host") << QStringLiteral("https://");
    QTest::newRow("other scheme") << QStringLiteral("file:///tmp");
    QTest::newRow("no scheme") << QStringLiteral("127.0.0.1");
}

void tst_KessaVersionChecker::sendsNothingWithoutHttpsAddress()
{
    QFETCH(QString, address);

    useAddress(address);
    QSignalSpy results(m_checker.get(), &KessaVersionChecker::sigResult);
    m_checker->checkVersion(QStringLiteral("Tovrin14"), QStringLiteral("1.10"));
    // Even a query refused at once must not report from inside checkVersion; the result comes
    // later, through the event loop.
    QCOMPARE(results.size(), 0);
    QVERIFY(results.wait(5000));
    QCOMPARE(results.first(), (QList<QVariant>{"Tovrin14", "1.10", QString(), QString()}));
    QVERIFY(results.first().at(2).toString().isNull());
    // Gives a request that was sent after all the time to reach the server.
    QTest::qWait(50);
    QVERIFY(m_server->requests().isEmpty());
    QCOMPARE(m_checker->findChildren<QNetworkReply *>().size(), 0);
}

// A QCoreApplication is enough here, as these tests open no window.
QTEST_GUILESS_MAIN(tst_KessaVersionChecker)
#include "tst_kessaversionchecker.moc"
