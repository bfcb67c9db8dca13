/*
 * Runs KessaUpdateChecker against an HTTPS server on this machine, with test volumes, caught links
 * and answered dialogs, and checks when it asks, what it reports and what it opens. init makes a
 * fresh server, settings, box directory and version checker; a test then sets the server's answer
 * and the box before it creates the update checker, whose timers run from then on. Results are
 * read from signal spies, the server's recorded requests, the dialog answerer and the list of
 * links. cleanup ends the update checker first and lets open replies finish while the server still
 * exists.
 */
#include "kessaupdatechecker.h"
#include "kessaversionchecker.h"
#include "kessaversionservice.h"

#include "boxfixture.h"
#include "kessatest.h"
#include "modaldialoganswerer.h"
#include "temporarymount.h"
#include "temporarysettings.h"
#include "versionservicestub.h"

#include <volumeinfo.h>
#include <qdevicewatcher.h>

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTimer>

#include <memory>

using Status = KessaUpdateChecker::UpdateStatus;

// Takes the links the checker opens instead of the desktop.
class LinkCatcher : public QObject
{
    Q_OBJECT

public:
    // Emptied by init, since this one object stays registered for the whole run.
    QList<QUrl> links;

public Q_SLOTS:
    // QDesktopServices calls this by its name, the string "open" given in initTestCase, so it has
    // to stay an invokable slot that takes one QUrl.
    void open(const QUrl &url) { links.append(url); }
};

class tst_KessaUpdateChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void runsAfterOneSecondThenEveryMinute();
    void runsOnEveryDeviceSignal();
    void promptsOncePerTrackAndOpensWebLink();
    void opensNoOtherLink_data();
    void opensNoOtherLink();
    void ignoresReleaseCandidateAnswers();
    void reportsUnpluggedBoxOnce();
    void ignoresLateAnswerForReplacedBox();

private:
    void plugBox(const QByteArray &release);
    int requestsFor(const QByteArray &product) const;
    int requestsContaining(const QByteArray &text) const;
    QTimer *repeatTimer() const;

    // init fills these afresh and cleanup empties them in a fixed order. Only m_checker is left to
    // the tests, so that they can choose the answer and the box before its first run.
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<VersionServiceStub> m_server;
    std::unique_ptr<KessaVersionChecker> m_versionChecker;
    std::unique_ptr<KessaUpdateChecker> m_checker;
    std::unique_ptr<BoxFixture> m_box;
    std::unique_ptr<ModalDialogAnswerer> m_answerer;
    LinkCatcher m_links;
};

void tst_KessaUpdateChecker::initTestCase()
{
    // The checker runs on every device signal: the mounts of the tests running
    // beside this one must not reach its watcher.
    keepOtherMountsOut();
    // A skip here, in initTestCase, skips all tests of the class.
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS support in this Qt");
    // A default-constructed QSettings, as in init, finds its store by these two names, so they are
    // set before any is made.
    QCoreApplication::setOrganizationName(QStringLiteral("Ulmar"));
    QCoreApplication::setApplicationName(QStringLiteral("Tovrin14"));
    VersionServiceStub::trustTestCa();
    for (const char *scheme : {"https", "http", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_links, "open");
}

void tst_KessaUpdateChecker::init()
{
    // Set again for each test, because ignoresReleaseCandidateAnswers changes it to 1.10RC2.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.10"));
    m_settings = std::make_unique<TemporarySettings>();
    m_server = std::make_unique<VersionServiceStub>();
    // The port is known only once the server listens, so this comes before baseUrl() goes into the
    // settings.
    QVERIFY(m_server->start());
    QSettings settings;
    settings.setValue(QLatin1String(kVersionServiceUrlKey), m_server->baseUrl());
    settings.sync();
    m_box = std::make_unique<BoxFixture>();
    QVERIFY(m_box->isValid());
    // No box is plugged in at the start; a test that wants one calls plugBox.
    VolumeInfo::setTestVolumes({});
    m_links.links.clear();
    // A prompt that no test expects is answered with No and shows up in answered(), where a modal
    // dialog left open would block the test.
    m_answerer.reset(ModalDialogAnswerer::pressing(QMessageBox::No));
    m_versionChecker = std::make_unique<KessaVersionChecker>();
}

void tst_KessaUpdateChecker::cleanup()
{
    // Goes first, with its timers, so that no further run can start a query during the wait for
    // the open replies.
    m_checker.reset();
    // The pointer is null if init stopped at a failed QVERIFY before making it. The server is
    // still alive here and can finish what it was asked.
    if (m_versionChecker)
        QTRY_COMPARE_WITH_TIMEOUT(m_versionChecker->findChildren<QNetworkReply *>().size(), 0, 30000);
    m_versionChecker.reset();
    m_answerer.reset();
    m_server.reset();
    VolumeInfo::clearTestVolumes();
    m_box.reset();
    m_settings.reset();
}

// Writes the release text into the fixture's directory and makes that directory the one volume
// there is. A second call with another text swaps the box, as ignoresLateAnswerForReplacedBox
// does.
void tst_KessaUpdateChecker::plugBox(const QByteArray &release)
{
    BoxFixture::write(m_box->box(), QStringLiteral("kessa14-release"), release);
    VolumeInfo::setTestVolumes({{m_box->box(), QStringLiteral("KESSA14")}});
}

// Relies on the exact spelling of the request body, with one space after the colon. The closing
// quote keeps "K14-Box" from matching a product whose name merely starts that way.
int tst_KessaUpdateChecker::requestsFor(const QByteArray &product) const
{
    return requestsContaining("\"product\": \"" + product + "\"");
}

// Counts requests, not occurrences: a request that holds the text twice still adds one. Headers
// are searched as well as the body.
int tst_KessaUpdateChecker::requestsContaining(const QByteArray &text) const
{
    int count = 0;
    for (const QByteArray &request : m_server->requests())
        count += request.contains(text) ? 1 : 0;
    return count;
}

// Looks among the checker's direct children alone, so a timer that belongs to the device watcher
// or another child is not taken for it. The result is null if there is none.
QTimer *tst_KessaUpdateChecker::repeatTimer() const
{
    return m_checker->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
}

void tst_KessaUpdateChecker::runsAfterOneSecondThenEveryMinute()
{
    m_server->setAnswer({200, R"({"status": "current"})"});
    QElapsedTimer clock;
    // Started before the checker is built, so the measured time can exceed the checker's own delay
    // but not fall below it. The bound of 900 ms leaves 100 ms of play under the full second.
    clock.start();
    m_checker = std::make_unique<KessaUpdateChecker>(m_versionChecker.get());
    // Only the timers run the checks here: other tests mounting drives on this
    // machine would run them as well.
    auto *watcher = m_checker->findChild<QDeviceWatcher *>();
    QVERIFY(watcher);
    watcher->blockSignals(true);
    QSignalSpy tovrin(m_checker.get(), &KessaUpdateChecker::sigTovrinStatus);
    // When the first query arrives, on the clock started before the checker.
    qint64 askedAt = -1;
    connect(m_server.get(), &VersionServiceStub::requestReceived, this, [&]() {
        // Keeps the first time only; a later query would otherwise hide one that came too early.
        if (askedAt < 0)
            askedAt = clock.elapsed();
    });

    // The minute is read from the timer and not waited for, which keeps the test short.
    QTimer *timer = repeatTimer();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 60000);
    QVERIFY(timer->isActive());
    QVERIFY(!timer->isSingleShot());

    QVERIFY(tovrin.wait(10000));
    QVERIFY2(askedAt >= 900, qPrintable(QString::number(askedAt)));
    QCOMPARE(requestsFor("Tovrin14"), 1);
    QCOMPARE(tovrin.last().at(0).value<Status>(), KessaUpdateChecker::UpToDate);

    // Once answered, later runs repeat the status without asking again.
    timer->setInterval(50);
    QTRY_VERIFY(tovrin.size() >= 4);
    // Still one request after four or more signals, so the later statuses came without the server.
    QCOMPARE(requestsFor("Tovrin14"), 1);
    QCOMPARE(tovrin.last().at(0).value<Status>(), KessaUpdateChecker::UpToDate);
}

void tst_KessaUpdateChecker::runsOnEveryDeviceSignal()
{
    m_server->setAnswer({200, R"({"status": "current"})"});
    m_checker = std::make_unique<KessaUpdateChecker>(m_versionChecker.get());
    QSignalSpy tovrin(m_checker.get(), &KessaUpdateChecker::sigTovrinStatus);
    m_checker->trigger();
    QVERIFY(tovrin.wait(10000));
    QTest::qWait(1200); // past the first timed run
    // The next timed run is a minute away, so the signals counted from here on come from the
    // device signals.
    tovrin.clear();

    auto *watcher = m_checker->findChild<QDeviceWatcher *>();
    QVERIFY(watcher);
    emit watcher->deviceAdded(QStringLiteral("/media/a"));
    // Compared without any waiting: the status is already known, so the run has to report it
    // before the emit returns.
    QCOMPARE(tovrin.size(), 1);
    emit watcher->deviceChanged(QStringLiteral("/media/a"));
    QCOMPARE(tovrin.size(), 2);
    emit watcher->deviceRemoved(QStringLiteral("/media/a"));
    QCOMPARE(tovrin.size(), 3);
}

void tst_KessaUpdateChecker::promptsOncePerTrackAndOpensWebLink()
{
    QStringList informative;
    // A check that fails in here returns from the lambda alone, before the click, and marks the
    // test as failed.
    m_answerer.reset(new ModalDialogAnswerer([&informative](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        QVERIFY(!box->parentWidget());
        QVERIFY(!(box->windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(box->windowTitle().isEmpty() || box->windowTitle() == QCoreApplication::applicationName());
        // defaultButton() gives a QPushButton and button() a QAbstractButton; QCOMPARE needs one
        // type, hence the cast.
        QCOMPARE(static_cast<QAbstractButton *>(box->defaultButton()), box->button(QMessageBox::Yes));
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
        QVERIFY(label);
        // The link contains <b>new</b>, which a rich text label would show as a bold word without
        // the tags.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        informative.append(label->text());
        box->button(QMessageBox::Yes)->click();
    }));
    m_server->setAnswer({200, R"({"status": "deprecated", "upgradeLink": "https://dl.example/<b>new</b>"})"});
    plugBox("K14-Box release 2.3\n");
    m_checker = std::make_unique<KessaUpdateChecker>(m_versionChecker.get());
    QSignalSpy tovrin(m_checker.get(), &KessaUpdateChecker::sigTovrinStatus);
    QSignalSpy kessa(m_checker.get(), &KessaUpdateChecker::sigKessaStatus);
    m_checker->trigger();
    // One prompt for Tovrin and one for the box; both products get the same answer and so the same
    // link.
    QTRY_COMPARE_WITH_TIMEOUT(m_answerer->answered(), 2, 10000);
    QTRY_COMPARE(m_links.links.size(), 2);

    const QStringList texts = m_answerer->texts();
    QCOMPARE(texts.filter("A new Tovrin-14 software version is available.").size(), 1);
    QCOMPARE(texts.filter("A new Kessa-14 software version is available.").size(), 1);
    for (const QString &text : informative)
        QCOMPARE(text, "Do you want to download this now?\n\n"
                          + QUrl(QStringLiteral("https://dl.example/<b>new</b>")).toDisplayString());
    QCOMPARE(m_links.links.first(), QUrl(QStringLiteral("https://dl.example/<b>new</b>")));
    QCOMPARE(requestsFor("K14-Box"), 1);
    // The newline at the end of the release text stays part of the version: "K14-Box release
    // 2.3\n" is sent as product K14-Box and version 2.3 followed by the JSON escape \n.
    QCOMPARE(requestsContaining("\"version\": \"2.3\\n\""), 1);
    // The first timed run asks again while the answer is still on its way, as it
    // may on a busy machine; none asks once it has come.
    QTRY_COMPARE_WITH_TIMEOUT(m_versionChecker->findChildren<QNetworkReply *>().size(), 0, 30000);
    // Read once no reply is open any more, so that the end of the test can ask for exactly this
    // number again.
    const int tovrinQueries = requestsFor("Tovrin14");
    QVERIFY(tovrinQueries == 1 || tovrinQueries == 2);

    // Further runs: status 2 again, but neither a prompt nor a box query.
    repeatTimer()->setInterval(50);
    QTRY_VERIFY(tovrin.size() >= 4);
    // At 50 ms a run this leaves room for about four more, in which a second prompt would appear.
    QTest::qWait(200);
    QCOMPARE(m_answerer->answered(), 2);
    QCOMPARE(tovrin.last().at(0).value<Status>(), KessaUpdateChecker::NewVersion);
    // Tovrin's status is repeated on each run, but the box's is reported once as long as the same
    // box stays plugged in.
    QCOMPARE(kessa.size(), 1);
    QCOMPARE(kessa.first().at(0).value<Status>(), KessaUpdateChecker::NewVersion);
    QCOMPARE(requestsFor("K14-Box"), 1);
    QCOMPARE(requestsFor("Tovrin14"), tovrinQueries);
}

void tst_KessaUpdateChecker::opensNoOtherLink_data()
{
    QTest::addColumn<QByteArray>("link");
    QTest::newRow("file") << QByteArray("file:///bin/sh");
    QTest::newRow("no host") << QByteArray("https:///x");
    QTest::newRow("other scheme") << QByteArray("mailto:a@b.example");
    // With an empty link the test leaves the upgradeLink member out altogether.
    QTest::newRow("none") << QByteArray();
}

void tst_KessaUpdateChecker::opensNoOtherLink()
{
    QFETCH(QByteArray, link);
    QByteArray body = R"({"status": "deprecated")";
    if (!link.isEmpty())
        body += ", \"upgradeLink\": \"" + link + "\"";
    m_server->setAnswer({200, body + "}"});
    m_checker = std::make_unique<KessaUpdateChecker>(m_versionChecker.get());
    QSignalSpy tovrin(m_checker.get(), &KessaUpdateChecker::sigTovrinStatus);
    m_checker->trigger();
    QVERIFY(tovrin.wait(10000));
    QCOMPARE(tovrin.last().at(0).value<Status>(), KessaUpdateChecker::NewVersion);
    // The refused link is still passed on in the signal as it came; just the prompt and the
    // opening are withheld.
    QCOMPARE(tovrin.last().at(1).toUrl(), QUrl(QString::fromLatin1(link)));
    QTest::qWait(200);
    QCOMPARE(m_answerer->answered(), 0);
    QVERIFY(m_links.links.isEmpty());
}

void tst_KessaUpdateChecker::ignoresReleaseCandidateAnswers()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("1.10RC2"));
    // For version 1.10 this answer leads to a prompt and an opened link, so the silence below is
    // due to the RC2 in the version.
    m_server->setAnswer({200, R"({"status": "deprecated", "upgradeLink": "https://dl.example/"})"});
    m_checker = std::make_unique<KessaUpdateChecker>(m_versionChecker.get());
    QSignalSpy tovrin(m_checker.get(), &KessaUpdateChecker::sigTovrinStatus);
    repeatTimer()->setInterval(100);
    // Three queries show that the runs go on and keep asking while no status has been accepted.
    QTRY_VERIFY_WITH_TIMEOUT(requestsFor("Tovrin14") >= 3, 10000);
    QTest::qWait(200);
    QCOMPARE(tovrin.size(), 0);
    QCOMPARE(m_answerer->answered(), 0);
}

void tst_KessaUpdateChecker::reportsUnpluggedBoxOnce()
{
    m_server->setAnswer({200, R"({"status": "current"})"});
    plugBox("K14-Box release 2.3");
    m_checker = std::make_unique<KessaUpdateChecker>(m_versionChecker.get());
    QSignalSpy kessa(m_checker.get(), &KessaUpdateChecker::sigKessaStatus);
    m_checker->trigger();
    QVERIFY(kessa.wait(10000));
    QCOMPARE(kessa.last().at(0).value<Status>(), KessaUpdateChecker::UpToDate);

    VolumeInfo::setTestVolumes({});
    repeatTimer()->setInterval(50);
    QTRY_COMPARE(kessa.size(), 2);
    QCOMPARE(kessa.last().at(0).value<Status>(), KessaUpdateChecker::NoStatus);
    QVERIFY(kessa.last().at(1).toUrl().isEmpty());
    // Some eight more runs fit in here, and none may report the absent box again.
    QTest::qWait(400);
    QCOMPARE(kessa.size(), 2);

    // The same box plugged in again is asked about again.
    plugBox("K14-Box release 2.3");
    QTRY_COMPARE(kessa.size(), 3);
    QCOMPARE(requestsFor("K14-Box"), 2);
}

void tst_KessaUpdateChecker::ignoresLateAnswerForReplacedBox()
{
    // Requests are now recorded but left open, so the test decides which one is answered and when.
    m_server->setHolding(true);
    plugBox("K14-Box release 2.3");
    m_checker = std::make_unique<KessaUpdateChecker>(m_versionChecker.get());
    QSignalSpy kessa(m_checker.get(), &KessaUpdateChecker::sigKessaStatus);
    m_checker->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(requestsFor("K14-Box"), 1, 10000);

    plugBox("K14-Other release 3.0");
    m_checker->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(requestsFor("K14-Other"), 1, 10000);

    // Holding was on from the start, so the server appended a socket along with each request: the
    // index of a request is also the index to answer.
    int oldBox = -1;
    for (int i = 0; i < m_server->requests().size(); ++i)
        if (m_server->requests().at(i).contains("K14-Box"))
            oldBox = i;
    // The checker under test should stay silent, so this spy on the version checker is what tells
    // that the late answer has arrived.
    QSignalSpy results(m_versionChecker.get(), &KessaVersionChecker::sigResult);
    m_server->answer(oldBox, {200, R"({"status": "deprecated", "upgradeLink": "https://dl.example/"})"});
    QVERIFY(results.wait(10000));
    QCOMPARE(results.last().at(0).toString(), QStringLiteral("K14-Box"));
    QCOMPARE(kessa.size(), 0);
    QCOMPARE(m_answerer->answered(), 0);

    // A later run (the first timed one may come at any time on a busy machine) is
    // answered at once, so that no query stays open.
    m_server->setAnswer({200, R"({"status": "current"})"});
    // Comes after setAnswer, so that a request arriving from now on finds the new answer in place.
    m_server->setHolding(false);
    for (int i = 0; i < m_server->heldCount(); ++i)
        if (i != oldBox)
            m_server->answer(i, {200, R"({"status": "current"})"});
    // The spy began before the first answer was given, so one result per request means that no
    // query is left open.
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), m_server->requests().size(), 30000);
}

KESSA_TEST_MAIN(tst_KessaUpdateChecker)
#include "tst_kessaupdatechecker.moc"
