/*
 * Checks the print preview dialog: its window and layout, its two buttons and the result each way
 * of closing it gives. The last is what a caller relies on to decide whether to print, so it is
 * tested by running exec with a small report. As exec blocks, the closing action is queued before
 * it starts. The Print button is found by its text and Close by its standard role.
 */
#include "kessapcprinterpreviewdialog.h"

#include "kessatest.h"

#include <kdreportspreviewwidget.h>
#include <kdreportsreport.h>
#include <kdreportstextelement.h>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

class tst_KessaPcPrinterPreviewDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void window();
    void buttons();
    void result_data();
    void result();
};

namespace {

QDialogButtonBox *buttonBox(const QDialog &dialog)
{
    return dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
}

// Goes through the buttons by text, since Print is not one of the box's standard buttons. The text
// includes the ampersand of the shortcut; without a match the result is null.
QPushButton *printButton(const QDialog &dialog)
{
    for (QAbstractButton *button : buttonBox(dialog)->buttons()) {
        if (button->text() == QLatin1String("&Print"))
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

} // namespace

void tst_KessaPcPrinterPreviewDialog::window()
{
    KessaPcPrinterPreviewDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("KessaPcPrinterPreviewDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Print Preview"));
    QCOMPARE(dialog.size(), QSize(800, 600));
    // Asked for explicitly, because dialogs do not get a maximize button on every platform.
    QVERIFY(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(dialog.isSizeGripEnabled());
    QVERIFY(!dialog.windowIcon().isNull());
    auto *layout = qobject_cast<QVBoxLayout *>(dialog.layout());
    QVERIFY(layout);
    auto *preview = dialog.findChild<KDReports::PreviewWidget *>(QStringLiteral("PreviewDialog"));
    QVERIFY(preview);
    QCOMPARE(layout->indexOf(preview), 0);
    // Only the preview has a stretch factor, so extra height goes to it when the window grows and
    // not to the second item.
    QCOMPARE(layout->stretch(0), 1);
    QCOMPARE(layout->stretch(1), 0);
}

void tst_KessaPcPrinterPreviewDialog::buttons()
{
    KessaPcPrinterPreviewDialog dialog;
    QDialogButtonBox *box = buttonBox(dialog);
    // This reports standard buttons alone, so Print does not show up here; the count of 2 below
    // includes it.
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Close);
    QPushButton *print = printButton(dialog);
    QVERIFY(print);
    QCOMPARE(box->buttonRole(print), QDialogButtonBox::AcceptRole);
    // As the default button, Print is also what the Enter key triggers.
    QVERIFY(print->isDefault());
    QCOMPARE(box->buttons().size(), 2);
}

void tst_KessaPcPrinterPreviewDialog::result_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expected");
    QTest::newRow("&Print") << "print" << int(QDialog::Accepted);
    QTest::newRow("Close") << "close button" << int(QDialog::Rejected);
    QTest::newRow("window closed") << "window" << int(QDialog::Rejected);
    QTest::newRow("Escape") << "escape" << int(QDialog::Rejected);
}

void tst_KessaPcPrinterPreviewDialog::result()
{
    QFETCH(QString, how);
    QFETCH(int, expected);
    // Declared before the dialog and so destroyed after it, as the dialog is given only a pointer
    // to the report.
    KDReports::Report report;
    report.addElement(KDReports::TextElement(QStringLiteral("shown")));
    KessaPcPrinterPreviewDialog dialog;
    dialog.setReport(&report);
    // The timer fires once exec has started its event loop. The lambda may hold references to
    // local variables, because exec does not return before the dialog has been closed.
    QTimer::singleShot(0, &dialog, [&] {
        if (how == QLatin1String("print"))
            printButton(dialog)->click();
        else if (how == QLatin1String("close button"))
            buttonBox(dialog)->button(QDialogButtonBox::Close)->click();
        else if (how == QLatin1String("window"))
            dialog.close();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // Only Print gives Accepted; the three ways of leaving the preview all count as a refusal.
    QCOMPARE(dialog.exec(), expected);
}

KESSA_TEST_MAIN(tst_KessaPcPrinterPreviewDialog)
#include "tst_kessapcprinterpreviewdialog.moc"
