/*
 * Checks the plot mode dialog as it first appears and as it answers clicks. Each test builds its
 * own dialog, so no checked state carries over, and reaches the radio buttons by object name,
 * which ties the tests to those names.
 */
#include "kessapcplotmodedialog.h"

#include "../../support/exposedwidget.h"
#include "../../support/kessatest.h"

#include <QGroupBox>
#include <QRadioButton>

class tst_KessaPCPlotModeDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTwoUncheckedModes();
    void modesAreExclusive();
};

void tst_KessaPCPlotModeDialog::showsTwoUncheckedModes()
{
    KessaPCPlotModeDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("KessaPCPlotModeDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Plot Mode"));
    QCOMPARE(dialog.size(), QSize(289, 93));
    auto *group = dialog.findChild<QGroupBox *>("plotModeGroupBox");
    QVERIFY(group);
    QCOMPARE(group->title(), QStringLiteral("Select Plot Mode:"));
    auto *peak = group->findChild<QRadioButton *>("radioButton");
    auto *shape = group->findChild<QRadioButton *>("radioButton_2");
    QVERIFY(peak && shape);
    QCOMPARE(peak->text(), QStringLiteral("Peak Mode"));
    QCOMPARE(shape->text(), QStringLiteral("Shape Mode"));
    QVERIFY(!peak->isChecked() && !shape->isChecked());
    // The dialog has to be on screen from here on: the layout settles the buttons' positions when
    // it is shown, and a modal widget that is still hidden is not the active one.
    QVERIFY(kessaShowExposed(&dialog, dialog.size()));
    QVERIFY(peak->y() < shape->y());
    QCOMPARE(QApplication::activeModalWidget(), &dialog);
}

void tst_KessaPCPlotModeDialog::modesAreExclusive()
{
    KessaPCPlotModeDialog dialog;
    auto *peak = dialog.findChild<QRadioButton *>("radioButton");
    auto *shape = dialog.findChild<QRadioButton *>("radioButton_2");
    peak->click();
    // The second click must also take the mark off the first button, which was checked until now.
    shape->click();
    QVERIFY(!peak->isChecked());
    QVERIFY(shape->isChecked());
}

KESSA_TEST_MAIN(tst_KessaPCPlotModeDialog)
#include "tst_kessapcplotmodedialog.moc"
