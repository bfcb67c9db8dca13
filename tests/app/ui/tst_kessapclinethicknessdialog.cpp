/*
 * Checks the line thickness dialog against stored settings: what it shows on opening, what it
 * signals while the value changes, and what OK and Cancel leave behind. Each test makes a
 * TemporarySettings before the dialog, reads and writes the key through plain QSettings, and finds
 * the form's widgets by object name.
 */
#include "kessapclinethicknessdialog.h"

#include <kessapcsettingkeys.h>

#include "kessatest.h"
#include "temporarysettings.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>

#include <memory>

class tst_KessaPCLineThicknessDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void formNamesAndRange();
    void showsStoredValueOrDefault_data();
    void showsStoredValueOrDefault();
    void previewThenCancelRestores();
    void okStoresWithoutFurtherSignal();

private:
    QSpinBox *spin() const { return m_dialog->findChild<QSpinBox *>(QStringLiteral("inputLineThickness")); }
    QPushButton *button(QDialogButtonBox::StandardButton which) const
    {
        return m_dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
    }
    // Takes the first argument of each recorded signal, in the order they were sent.
    static QList<int> values(const QSignalSpy &spy)
    {
        QList<int> result;
        for (const QList<QVariant> &arguments : spy)
            result.append(arguments.at(0).toInt());
        return result;
    }

    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<KessaPCLineThicknessDialog> m_dialog;
};

void tst_KessaPCLineThicknessDialog::init()
{
    m_settings.reset(new TemporarySettings);
    m_dialog.reset(new KessaPCLineThicknessDialog);
}

// Takes down in reverse order, so the settings are still in place while the dialog is destroyed.
void tst_KessaPCLineThicknessDialog::cleanup()
{
    m_dialog.reset();
    m_settings.reset();
}

void tst_KessaPCLineThicknessDialog::formNamesAndRange()
{
    QCOMPARE(m_dialog->objectName(), QStringLiteral("KessaPcLineThicknessDialog"));
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Line Thickness"));
    QCOMPARE(spin()->minimum(), 1);
    QCOMPARE(spin()->maximum(), 10);
}

void tst_KessaPCLineThicknessDialog::showsStoredValueOrDefault_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("nothing stored") << QVariant() << 1;
    QTest::newRow("4") << QVariant(4) << 4;
    // Limiting -3 to the range would also give 1; the 25 below tells the two apart, as limiting
    // would give 10.
    QTest::newRow("below range") << QVariant(-3) << 1;
    // Out of range reads the default, as it does for the plots.
    QTest::newRow("above range") << QVariant(25) << 1;
    QTest::newRow("the largest") << QVariant(10) << 10;
}

void tst_KessaPCLineThicknessDialog::showsStoredValueOrDefault()
{
    QFETCH(QVariant, stored);
    QFETCH(int, shown);
    // An invalid variant means the key is not written at all.
    if (stored.isValid())
        QSettings().setValue(kGraphLineThicknessKey, stored);
    // The dialog was made in init(), before the value was stored, so it has to read the setting on
    // show.
    m_dialog->show();
    QCOMPARE(spin()->value(), shown);
}

void tst_KessaPCLineThicknessDialog::previewThenCancelRestores()
{
    QSettings().setValue(kGraphLineThicknessKey, 2);
    m_dialog->show();
    // Attached after show(), so loading the stored 2 is not recorded.
    QSignalSpy changes(m_dialog.get(), &KessaPCLineThicknessDialog::graphLineThicknessChanged);
    for (int i = 0; i < 3; ++i)
        spin()->stepUp();
    button(QDialogButtonBox::Cancel)->click();
    // Three steps up from 2 preview 3, 4 and 5; Cancel then sends the stored 2 so listeners go
    // back.
    QCOMPARE(values(changes), (QList<int>{3, 4, 5, 2}));
    QCOMPARE(QSettings().value(kGraphLineThicknessKey).toInt(), 2);
    QVERIFY(!m_dialog->isVisible());
}

void tst_KessaPCLineThicknessDialog::okStoresWithoutFurtherSignal()
{
    m_dialog->show();
    QSignalSpy changes(m_dialog.get(), &KessaPCLineThicknessDialog::graphLineThicknessChanged);
    spin()->setValue(5);
    button(QDialogButtonBox::Ok)->click();
    // The preview already sent 5, so OK only stores it.
    QCOMPARE(values(changes), QList<int>{5});
    QCOMPARE(QSettings().value(kGraphLineThicknessKey).toInt(), 5);

    m_dialog->show();
    QCOMPARE(spin()->value(), 5);
    // Reopening must not signal either.
    QCOMPARE(changes.count(), 1);
}

KESSA_TEST_MAIN(tst_KessaPCLineThicknessDialog)
#include "tst_kessapclinethicknessdialog.moc"
