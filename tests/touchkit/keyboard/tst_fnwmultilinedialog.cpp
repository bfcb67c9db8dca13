/*
 * Drives an FNWMultiLineDialog through clicks on its virtual keys and buttons, then checks the
 * text, the scroll buttons and the signals that result. A new factory and dialog are built before
 * each test function and deleted after it, so no text or handler carries over. Tapped keys reach
 * the text edit through the event loop, so their effect is awaited with QTRY_COMPARE, while button
 * clicks act directly and are checked at once.
 */
#include "fnwbutton.h"
#include "fnwkeyboardinputhandler.h"
#include "fnwmultilinedialog.h"
#include "fnwvirtualkey.h"
#include "fnwvirtualkeyboard.h"
#include "keyboardfactorydefault.h"

#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

#include <memory>

#include "exposedwidget.h"
#include "kessatest.h"

class tst_FNWMultiLineDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void enterStartsNewLine();
    void scrollButtonsFollowText();
    void textIsPlainAfterRichPaste();
    void relaysToHandler();

private:
    void tap(const QString &name);
    FNWButton *button(const char *name) const { return m_dialog->findChild<FNWButton *>(QLatin1String(name)); }
    QTextEdit *textEdit() const { return m_dialog->findChild<QTextEdit *>(QStringLiteral("textEdit")); }

    std::unique_ptr<KeyboardFactoryDefault> m_factory;
    std::unique_ptr<FNWMultiLineDialog> m_dialog;
};

void tst_FNWMultiLineDialog::init()
{
    m_factory.reset(new KeyboardFactoryDefault(kessaTestData(QStringLiteral("touchkit/keyboard")), QStringLiteral("en")));
    m_dialog.reset(new FNWMultiLineDialog(m_factory->createKeyboard(FNWVirtualKeyboardFactoryIntf::PopupAbove)));
}

void tst_FNWMultiLineDialog::cleanup()
{
    // The dialog's keyboard was made by the factory, so the dialog goes first and the factory
    // outlives it.
    m_dialog.reset();
    m_factory.reset();
}

void tst_FNWMultiLineDialog::tap(const QString &name)
{
    for (FNWVirtualKey *key : m_dialog->findChild<FNWVirtualKeyboard *>()->keys()) {
        if (key->name() == name) {
            QTest::mouseClick(key, Qt::LeftButton);
            return;
        }
    }
    // QFAIL returns from tap() alone: the calling test is marked as failed but runs on to its next
    // check.
    QFAIL(qPrintable(QStringLiteral("no key ") + name));
}

void tst_FNWMultiLineDialog::enterStartsNewLine()
{
    QSignalSpy select(m_dialog.get(), &FNWMultiLineDialog::sigSelect);
    QVERIFY(kessaShowExposed(m_dialog.get(), QSize(800, 480)));
    tap(QStringLiteral("q"));
    tap(QStringLiteral("ENTER"));
    tap(QStringLiteral("w"));
    QTRY_COMPARE(m_dialog->text(), QStringLiteral("q\nw"));
    // ENTER belongs to the text here, so it must neither confirm nor close the dialog.
    QCOMPARE(select.count(), 0);
    QVERIFY(m_dialog->isVisible());
}

void tst_FNWMultiLineDialog::scrollButtonsFollowText()
{
    QVERIFY(kessaShowExposed(m_dialog.get(), QSize(800, 480)));
    QVERIFY(!button("btnUp")->isEnabled());
    QVERIFY(!button("btnDown")->isEnabled());
    for (int i = 0; i < 15; ++i)
        tap(QStringLiteral("ENTER"));
    // Fifteen line breaks make sixteen empty lines, which is more than the text edit can show at
    // this size.
    QTRY_COMPARE(m_dialog->text(), QString(15, QLatin1Char('\n')));
    QTRY_VERIFY(button("btnUp")->isEnabled());
    QScrollBar *bar = textEdit()->verticalScrollBar();
    // Starting from the very end gives btnUp room to move and leaves btnDown something to return
    // to.
    bar->setValue(bar->maximum());
    button("btnUp")->click();
    QVERIFY(button("btnDown")->isEnabled());
    // One click scrolls by less than a page, so part of the previous view stays visible.
    QVERIFY(bar->maximum() - bar->value() < bar->pageStep());
    // The loop ends because the dialog disables btnUp once the top is reached, which must be at
    // value 0.
    while (button("btnUp")->isEnabled())
        button("btnUp")->click();
    QCOMPARE(bar->value(), 0);
}

void tst_FNWMultiLineDialog::textIsPlainAfterRichPaste()
{
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    auto *rich = new QMimeData;
    rich->setHtml(QStringLiteral("<b>bold</b> text"));
    QGuiApplication::clipboard()->setMimeData(rich);
    textEdit()->paste();
    QCOMPARE(m_dialog->text(), QStringLiteral("bold text"));
}

void tst_FNWMultiLineDialog::relaysToHandler()
{
    FNWKeyboardInputHandler handler;
    QSignalSpy select(&handler, &FNWKeyboardInputHandler::sigSelect);
    QSignalSpy cancel(&handler, &FNWKeyboardInputHandler::sigCancel);
    m_dialog->setActiveInputHandler(&handler);
    button("btnOK")->click();
    button("btnCancel")->click();
    // The spies watch the handler, so one count each shows that a button click is passed on
    // exactly once and to the matching signal.
    QCOMPARE(select.count(), 1);
    QCOMPARE(cancel.count(), 1);
}

KESSA_TEST_MAIN(tst_FNWMultiLineDialog)
#include "tst_fnwmultilinedialog.moc"
