/*
 * Sends a click or a space press to a shown checkbox and expects it to end in the state the
 * program gave it, while setChecked() from code takes effect. Each data row names the starting
 * state and the input device.
 */
#include "kessauncheckablecheckbox.h"

#include "exposedwidget.h"
#include "kessatest.h"

#include <QSignalSpy>

class tst_KessaUncheckableCheckbox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void userCannotChangeIt_data();
    void userCannotChangeIt();
    void programSetsIt();
};

void tst_KessaUncheckableCheckbox::userCannotChangeIt_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("unchecked, mouse") << false << false;
    QTest::newRow("checked, mouse") << true << false;
    QTest::newRow("unchecked, space") << false << true;
    QTest::newRow("checked, space") << true << true;
}

void tst_KessaUncheckableCheckbox::userCannotChangeIt()
{
    QFETCH(bool, checked);
    QFETCH(bool, byKeyboard);
    KessaUncheckableCheckbox box;
    box.setText(QStringLiteral("Triggered:"));
    box.setChecked(checked);
    QVERIFY(kessaShowExposed(&box, QSize(120, 30)));
    // Made after setChecked(), whose own toggled signal would otherwise be counted for the checked
    // rows.
    QSignalSpy toggled(&box, &QCheckBox::toggled);
    if (byKeyboard) {
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_Space);
    } else {
        QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center());
    }
    QCOMPARE(box.isChecked(), checked);
    // The box does flip and then flips back, so listeners hear both steps: a checked box reports
    // false, then true.
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.at(0).at(0).toBool(), !checked);
    QCOMPARE(toggled.at(1).at(0).toBool(), checked);
    // The state is kept without disabling the box.
    QVERIFY(box.isEnabled());
}

void tst_KessaUncheckableCheckbox::programSetsIt()
{
    KessaUncheckableCheckbox box;
    box.setChecked(true);
    QVERIFY(box.isChecked());
    box.setChecked(false);
    QVERIFY(!box.isChecked());
}

KESSA_TEST_MAIN(tst_KessaUncheckableCheckbox)
#include "tst_kessauncheckablecheckbox.moc"
