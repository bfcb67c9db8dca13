/*
 * Checks the about dialog through its labels: the picture, the version, the fixed size, and the
 * update line that follows the checker's status signal. The tests pair a KessaUpdateChecker with a
 * dialog built on it. The status test emits the signal itself with a given status and link, then
 * reads the label back as rendered text and as link targets. Comparing both shows whether the link
 * was escaped and whether it can be clicked.
 */
#include "kessapcabout.h"
#include "kessaupdatechecker.h"

#include "kessatest.h"
#include "modaldialoganswerer.h"

#include <memory>

#include <QLabel>
#include <QLayout>
#include <QTextBlock>
#include <QTextDocument>

using Status = KessaUpdateChecker::UpdateStatus;

class tst_KessaPCAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void showsVersionAndFixedSize();
    void showsUpdateStatus_data();
    void showsUpdateStatus();
};

namespace {

// Finds the label by object name at any depth. A name the dialog lacks gives null, and the callers
// use the result without a check.
QLabel *label(const KessaPCAbout &dialog, const char *name)
{
    return dialog.findChild<QLabel *>(QLatin1String(name));
}

// The label's text as shown, and the targets of its links.
QString shownText(const QLabel *label)
{
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

QStringList linkTargets(const QLabel *label)
{
    QTextDocument document;
    document.setHtml(label->text());
    QStringList targets;
    // Walks the fragments of the first text block only, so a link in a later paragraph would not
    // be listed.
    for (auto it = document.begin().begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().isAnchor())
            targets.append(it.fragment().charFormat().anchorHref());
    }
    return targets;
}

} // namespace

void tst_KessaPCAbout::initTestCase()
{
    // showsVersionAndFixedSize() expects exactly 1.10. Qt Test calls initTestCase() once, ahead of
    // the tests.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.10"));
}

void tst_KessaPCAbout::showsVersionAndFixedSize()
{
    KessaUpdateChecker checker(nullptr);
    KessaPCAbout dialog(&checker);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Tovrin14"));
    QVERIFY(dialog.isModal());
    QVERIFY(!label(dialog, "label")->pixmap(Qt::ReturnByValue).isNull());
    // The class [ \d] lets a one-digit day be padded with a space, as __DATE__ does.
    QVERIFY(QRegularExpression(QStringLiteral("^Version: 1\\.10 \\([A-Z][a-z]{2} [ \\d]\\d \\d{4}\\)$"))
                .match(label(dialog, "lblVersion")->text())
                .hasMatch());
    QVERIFY(shownText(label(dialog, "lblUpdate")).trimmed().isEmpty());

    // Sizes are compared only once the window is exposed, when the layout has been applied and its
    // fixed size is in force.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.isSizeGripEnabled());
    QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.size(), dialog.sizeHint());
}

void tst_KessaPCAbout::showsUpdateStatus_data()
{
    // Plain int, so that rows can carry values outside the enum, such as 7 and -1.
    QTest::addColumn<int>("status");
    QTest::addColumn<QUrl>("link");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("targets");

    const QUrl web(QStringLiteral("https://example.org/get/tovrin?v=2&os=linux"));
    QTest::newRow("new version") << 2 << web
                                 << "A new version is available at: " + web.toString() << QStringList{web.toString()};
    const QUrl plain(QStringLiteral("http://example.org/x"));
    QTest::newRow("new version over http") << 2 << plain
                                           << "A new version is available at: " + plain.toString() << QStringList{plain.toString()};
    // QUrl encodes < and >, but entities pass through it: unescaped they would show as markup.
    const QUrl markup(QStringLiteral("https://example.org/a&lt;b&gt;x&lt;/b&gt;?q=1&amp;r='2'"));
    QTest::newRow("markup in a web link") << 2 << markup
                                          << "A new version is available at: " + markup.toString() << QStringList{markup.toString()};
    const QUrl file(QStringLiteral("file:///usr/bin/&lt;i&gt;x"));
    QTest::newRow("file link is no link") << 2 << file << "A new version is available at: " + file.toString() << QStringList();
    // An https scheme alone is not enough: this URL has a path but no host, so it is shown as text
    // without an anchor.
    const QUrl noHost(QStringLiteral("https:relative"));
    QTest::newRow("web link without host") << 2 << noHost << "A new version is available at: " + noHost.toString() << QStringList();
    // The link is passed here too, and must be ignored for this status.
    QTest::newRow("up to date") << 1 << web << "Tovrin-14 is up to date" << QStringList();
    QTest::newRow("no status") << 0 << QUrl() << "Checking for updates..." << QStringList();
    QTest::newRow("unknown status") << 7 << web << "Checking for updates..." << QStringList();
    QTest::newRow("negative status") << -1 << web << "Checking for updates..." << QStringList();
}

void tst_KessaPCAbout::showsUpdateStatus()
{
    QFETCH(int, status);
    QFETCH(QUrl, link);
    QFETCH(QString, text);
    QFETCH(QStringList, targets);

    // Status 2 makes the checker itself offer the download; decline it.
    std::unique_ptr<ModalDialogAnswerer> answerer(ModalDialogAnswerer::pressing(QMessageBox::No));
    KessaUpdateChecker checker(nullptr);
    KessaPCAbout dialog(&checker);
    // The dialog has to exist before the emit, since its label changes in response; the label is
    // then read with no wait in between.
    emit checker.sigTovrinStatus(static_cast<Status>(status), link);

    const QLabel *update = label(dialog, "lblUpdate");
    QVERIFY(update->openExternalLinks());
    QCOMPARE(shownText(update), text);
    QCOMPARE(linkTargets(update), targets);
}

KESSA_TEST_MAIN(tst_KessaPCAbout)
#include "tst_kessapcabout.moc"
