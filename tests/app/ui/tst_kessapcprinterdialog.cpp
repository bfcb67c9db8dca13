/*
 * Checks the report options dialog: its first state, the link between the chosen report parts and
 * the page orientation, the VTIR entry that depends on the selected measurements, and the way from
 * the Print button to a PDF file. Tests of the parts list work on the dialog directly, without a
 * plot list. The others run exec, which blocks, so an answerer is set up beforehand to act on each
 * modal window that appears. Widgets are found by object name, which also holds when the texts are
 * translated.
 */
#include "kessapcprinterdialog.h"
#include "plotlistfixture.h"

#include "kessatest.h"
#include "modaldialoganswerer.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>

class tst_KessaPcPrinterDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshState();
    void listClicksToggle();
    void orientationRule_data();
    void orientationRule();
    void vtirItemFollowsSelection();
    void messageWithoutCurrentRow();
    void currentRowWithoutSelectionOpens();
    void printDialog_data();
    void printDialog();

private:
    static KessaMeasurement commutator(bool vtir);
};

namespace {

// Finds a child that must exist. A missing one ends the whole test program with its name, so
// callers can use the result without testing it for null.
template<typename T>
T *child(const QObject &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

QListWidget *reportList(const QDialog &dialog)
{
    return child<QListWidget>(dialog, "reportList");
}

// Lists the entries in row order, whatever order they were selected in, so results can be compared
// with a fixed list.
QStringList texts(const QListWidget *list, bool selectedOnly)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row) {
        if (!selectedOnly || list->item(row)->isSelected())
            result.append(list->item(row)->text());
    }
    return result;
}

// Makes the selection exactly the given parts. An empty list just clears it; a name that is not in
// the list must not be passed, since the first match is taken unchecked. Entries are selected one
// by one, so the dialog passes through the states in between.
void select(QListWidget *list, const QStringList &parts)
{
    list->clearSelection();
    for (const QString &part : parts)
        list->findItems(part, Qt::MatchExactly).first()->setSelected(true);
}

} // namespace

// The VTIR data is filled in either way, so the two variants differ only in the enabled flag and
// the dialog cannot tell them apart by the data.
KessaMeasurement tst_KessaPcPrinterDialog::commutator(bool vtir)
{
    KessaMeasurement m = fixture::commutator({10, 20, 30, 40});
    m.commutatorDetails.vtirEnabled = vtir;
    m.commutatorDetails.vtirSpan = 2;
    m.getVtirData()->data = {5, 6, 7, 8};
    return m;
}

void tst_KessaPcPrinterDialog::freshState()
{
    KessaPcPrinterDialog dialog(nullptr, nullptr, nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("KessaPcPrinterDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Report Generator Options"));
    QCOMPARE(dialog.size(), QSize(400, 450));
    QVERIFY(!dialog.windowIcon().isNull());
    QCOMPARE(texts(reportList(dialog), false),
             QStringList({"Info", "Alarms", "Chart", "Radial", "Values"}));
    // Four of the five parts start out selected; the click test below builds on this.
    QCOMPARE(texts(reportList(dialog), true), QStringList({"Info", "Alarms", "Chart", "Radial"}));
    QVERIFY(child<QCheckBox>(dialog, "titleCheck")->isChecked());
    QCOMPARE(child<QLineEdit>(dialog, "titleText")->text(), QStringLiteral("Measurement Report"));
    for (const char *name : {"heading1", "heading2"}) {
        // The name is put together in a temporary byte array, which lives until the end of the
        // statement and so outlasts the lookup.
        QVERIFY(!child<QCheckBox>(dialog, QByteArray(name).append("Check"))->isChecked());
        QVERIFY(child<QLineEdit>(dialog, QByteArray(name).append("Text"))->text().isEmpty());
    }
    QVERIFY(child<QRadioButton>(dialog, "portraitButton")->isChecked());
    QVERIFY(!dialog.isLandscape());
    QVERIFY(child<QObject>(dialog, "OrientationBox"));
    QCOMPARE(child<QPushButton>(dialog, "cancelButton")->text(), QStringLiteral("Close"));
}

// A click toggles one entry and leaves the others; each change reaches the
// orientation rule.
void tst_KessaPcPrinterDialog::listClicksToggle()
{
    KessaPcPrinterDialog dialog(nullptr, nullptr, nullptr);
    dialog.show();
    // Clicks are aimed at positions in the list, which are reliable once the window is laid out
    // and on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *list = reportList(dialog);
    const auto click = [list](int row) {
        // Mouse events of an item view go to its viewport, and the item rectangle is given in the
        // viewport's coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    };
    // Info, Alarms and Radial start selected, so clicking rows 0, 1 and 3 switches them off and
    // leaves row 2, Chart.
    for (int row : {0, 1, 3})
        click(row);
    QCOMPARE(texts(list, true), QStringList({"Chart"}));
    QVERIFY(dialog.isLandscape());
    click(4);
    QCOMPARE(texts(list, true), QStringList({"Chart", "Values"}));
    QVERIFY(!dialog.isLandscape());
    click(4);
    QVERIFY(dialog.isLandscape());
}

void tst_KessaPcPrinterDialog::orientationRule_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("chart alone") << QStringList{"Chart"} << true;
    QTest::newRow("chart and radial") << QStringList{"Chart", "Radial"} << false;
    QTest::newRow("radial alone") << QStringList{"Radial"} << false;
    QTest::newRow("values alone") << QStringList{"Values"} << false;
    // Clearing the selection must also end landscape; it does not simply keep the last
    // orientation.
    QTest::newRow("nothing") << QStringList{} << false;
}

void tst_KessaPcPrinterDialog::orientationRule()
{
    QFETCH(QStringList, parts);
    QFETCH(bool, landscape);
    KessaPcPrinterDialog dialog(nullptr, nullptr, nullptr);
    // Each row starts from landscape, the opposite of a new dialog. The rows that expect portrait
    // therefore prove a switch back and not just an untouched default.
    select(reportList(dialog), {"Chart"});
    QVERIFY(dialog.isLandscape());
    select(reportList(dialog), parts);
    QCOMPARE(dialog.isLandscape(), landscape);
    QCOMPARE(child<QRadioButton>(dialog, "landscapeButton")->isChecked(), landscape);
}

void tst_KessaPcPrinterDialog::vtirItemFollowsSelection()
{
    PlotListFixture plotList;
    const int without = plotList.plot(commutator(false), "plain.tvr");
    const int with = plotList.plot(commutator(true), "vtir.tvr");
    plotList.selectRow(without);
    // Selected row and current row are separate things here: the current row lets the dialog open,
    // while the selection decides about the VTIR entry. It stays on the plain measurement for all
    // four runs.
    plotList.setCurrentRow(without);
    KessaPcPrinterDialog dialog(nullptr, nullptr, &plotList.selection);
    QListWidget *list = reportList(dialog);
    int shown = 0;
    // An answerer answers a widget once: one for each run of the same dialog.
    const auto run = [&] {
        // Closes the dialog as soon as it is up; without it exec would not return. It has to be
        // created before exec for that reason.
        ModalDialogAnswerer closer([](QWidget *d) { qobject_cast<QDialog *>(d)->reject(); });
        dialog.exec();
        shown += closer.answered();
    };

    run();
    QCOMPARE(list->count(), 5);
    plotList.selectRow(with);
    run();
    QCOMPARE(texts(list, false).last(), QStringLiteral("VTIR"));
    // The entry appears unselected, so VTIR is printed only if the user asks for it.
    QVERIFY(!list->item(5)->isSelected());
    list->item(5)->setSelected(true);
    // The measurement still has VTIR, so this run must leave the entry in place. Removing and
    // adding it again would lose the selection just made.
    run();
    QCOMPARE(list->count(), 6);
    QVERIFY(list->item(5)->isSelected());
    // With the VTIR measurement deselected the entry has to go, even though it was selected in the
    // list.
    plotList.selectRow(with, QItemSelectionModel::Deselect);
    run();
    QCOMPARE(texts(list, false), QStringList({"Info", "Alarms", "Chart", "Radial", "Values"}));
    // One window for each run shows that the dialog opened all four times and that no message came
    // up instead.
    QCOMPARE(shown, 4);
}

void tst_KessaPcPrinterDialog::messageWithoutCurrentRow()
{
    PlotListFixture plotList;
    // Selecting a row does not make it current, which is exactly the state this test needs.
    plotList.selectRow(plotList.plot(commutator(true), "vtir.tvr"));
    KessaPcPrinterDialog dialog(nullptr, nullptr, &plotList.selection);
    bool framed = false;
    bool shownDialog = false;
    ModalDialogAnswerer answerer([&](QWidget *d) {
        framed = !(d->windowFlags() & Qt::FramelessWindowHint);
        // Once set, the flag stays set, so the dialog is noticed even if another window follows
        // it.
        shownDialog = shownDialog || d == &dialog;
        qobject_cast<QDialog *>(d)->reject();
    });
    // 0 is QDialog::Rejected, the same result as closing the dialog, so a caller need not treat
    // the refusal separately.
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(answerer.texts(), QStringList({"Please select a measurement to print."}));
    QVERIFY(framed);
    QVERIFY(!shownDialog);
    // The VTIR item is refreshed all the same.
    QCOMPARE(reportList(dialog)->count(), 6);
}

void tst_KessaPcPrinterDialog::currentRowWithoutSelectionOpens()
{
    PlotListFixture plotList;
    plotList.setCurrentRow(plotList.plot(commutator(false), "plain.tvr"));
    KessaPcPrinterDialog dialog(nullptr, nullptr, &plotList.selection);
    QWidget *seen = nullptr;
    ModalDialogAnswerer answerer([&](QWidget *d) {
        seen = d;
        qobject_cast<QDialog *>(d)->reject();
    });
    dialog.exec();
    // The first window seen is the dialog itself and no message: a current row is enough, even
    // with nothing selected.
    QCOMPARE(seen, static_cast<QWidget *>(&dialog));
}

void tst_KessaPcPrinterDialog::printDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("refusal"); // the warning's text before the folder's name
    QTest::newRow("accepted: printed, closed") << true << "report.pdf" << "en" << QString();
    QTest::newRow("cancelled: nothing printed, stays open") << false << "report.pdf" << "en" << QString();
    // The folder named here is never created, so the printer cannot open its output file although
    // the print dialog was accepted.
    QTest::newRow("missing folder: says why, stays open")
        << true << "missing/report.pdf" << "en"
        << "The report was not printed: the folder \"%1\" does not exist.";
    QTest::newRow("missing folder, in German")
        << true << "missing/report.pdf" << "de"
        << "Der Bericht wurde nicht gedruckt: Der Ordner \"%1\" existiert nicht.";
}

void tst_KessaPcPrinterDialog::printDialog()
{
    QFETCH(bool, accept);
    QFETCH(QString, file);
    QFETCH(QString, language);
    QFETCH(QString, refusal);
    QTranslator translator;
    if (language != QLatin1String("en")) {
        // The German text comes from a compiled translation file in the folder named by the
        // environment variable. If it is not found, the row fails here instead of later with an
        // English message.
        QVERIFY(translator.load(QStringLiteral("kessa14-pc_") + language, qEnvironmentVariable("KESSA_TRANSLATIONS_DIR")));
        QCoreApplication::installTranslator(&translator);
    }
    PlotListFixture plotList;
    plotList.setCurrentRow(plotList.plot(commutator(false), "plain.tvr"));
    KessaPcPrinterDialog dialog(nullptr, nullptr, &plotList.selection);
    const QString pdf = plotList.dir.filePath(file);
    // Set on the dialog's own printer before exec, so the report goes to a file in the fixture's
    // folder, whose existence can be checked afterwards.
    dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog.printer()->setOutputFileName(pdf);
    bool openAfterPrint = false;
    bool openBehindMessage = false;
    // Handles up to three windows in turn: the report dialog gets a click on Print, the print
    // dialog is accepted or cancelled, and a message box, if there is one, is confirmed. The last
    // of them also arranges for the report dialog to close, since otherwise exec would go on
    // waiting.
    ModalDialogAnswerer answerer([&](QWidget *d) {
        // Each answer returns first: the answerer does not look while its own call runs.
        const auto closeLater = [&] {
            QTimer::singleShot(0, &dialog, [&] {
                // Read before the reject, which would hide the dialog. After a successful print it
                // is already closed, and the reject changes nothing.
                openAfterPrint = dialog.isVisible();
                dialog.reject();
            });
        };
        if (d == &dialog) {
            // The click opens the next modal window and returns only when that is closed, so it is
            // put off until this answer has ended.
            QTimer::singleShot(0, child<QPushButton>(dialog, "printButton"), &QPushButton::click);
        } else if (auto *print = qobject_cast<QPrintDialog *>(d)) {
            accept ? print->accept() : print->reject();
            // When a refusal is expected, a message box is still to come, and its branch does the
            // closing.
            if (!accept || refusal.isEmpty())
                closeLater();
        } else if (auto *box = qobject_cast<QMessageBox *>(d)) {
            // Noted while the message is still up: the report dialog must stay open behind it, so
            // the user can pick another folder.
            openBehindMessage = dialog.isVisible();
            box->accept();
            closeLater();
        }
    });
    // Registered before exec, because QTest matches only later messages. It also makes the warning
    // compulsory: the test fails if it never comes.
    if (!refusal.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot paint on the printer")));
    dialog.exec();
    // In the English rows nothing was installed, and the call then merely returns false.
    QCoreApplication::removeTranslator(&translator);
    const bool printed = accept && refusal.isEmpty();
    QStringList said = answerer.texts(); // a message box's text; nothing for the dialogs
    said.removeAll(QString());
    QCOMPARE(QFile::exists(pdf), printed);
    // The dialog closes itself only after a report was printed; a cancelled or refused print
    // leaves it open for another try.
    QCOMPARE(openAfterPrint, !printed);
    if (refusal.isEmpty()) {
        // The report dialog and the print dialog, with no message. A refusal adds the message box
        // and makes it three.
        QCOMPARE(answerer.answered(), 2);
        QVERIFY(said.isEmpty());
    } else {
        QCOMPARE(answerer.answered(), 3);
        QVERIFY(openBehindMessage);
        // The message names the folder and not the file, written with the platform's separators:
        // for missing/report.pdf it is the path that ends in missing.
        QCOMPARE(said, QStringList(refusal.arg(QDir::toNativeSeparators(QFileInfo(pdf).absolutePath()))));
    }
}

KESSA_TEST_MAIN(tst_KessaPcPrinterDialog)
#include "tst_kessapcprinterdialog.moc"
