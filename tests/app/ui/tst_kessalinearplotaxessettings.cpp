/*
 * Works the axis dialog with simulated keys and clicks and reads the result from the plot, whose
 * axis settings are the state both share: accepted text goes from the fields to the plot, and
 * settings made on the plot show up in the fields. init() fixes both axes at 10 to 20 and opens
 * the dialog on the Y axis, entry 0 of the list; entry 1 is the X axis. type() fills in a text and
 * requires that nothing applies yet, after which the test sends Enter, Tab or a button. Tests that
 * change the program's locale put it back through a scope guard.
 */
#include "kessalinearplotaxessettings.h"

#include "kessaclassicplotstyler.h"

#include "kessapcdatetime.h"
#include "kessatest.h"

#include <qwt_scale_div.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>

#include <memory>

using Settings = KessaPlot::AxesSettings;

class tst_KessaLinearPlotAxesSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void showsSelectedAxis();
    void typing_data();
    void typing();
    void refusedTextStays_data();
    void refusedTextStays();
    void okTakesTheTypedText();
    void closing_data();
    void closing();
    void fieldsWriteTheProgramsLanguage();
    void switchingAxisChangesNothing();
    void autoscaleDisablesFields();
    void minimumAboveMaximumPassedOn();

private:
    // The widgets are found by the object names in the form. An unknown name gives a null pointer,
    // which the tests use unchecked, so renaming a widget there means changing it here.
    QLineEdit *edit(const char *name) const { return m_dialog->findChild<QLineEdit *>(QLatin1String(name)); }
    QComboBox *axis() const { return m_dialog->findChild<QComboBox *>(QStringLiteral("cmbAxis")); }
    QCheckBox *autoscale() const { return m_dialog->findChild<QCheckBox *>(QStringLiteral("chkAutoscale")); }
    QLabel *refusal() const { return m_dialog->findChild<QLabel *>(QStringLiteral("lblRefused")); }
    QPushButton *button(QDialogButtonBox::StandardButton which) const
    {
        return m_dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
    }
    // Gives both axes the same limits, with automatic scaling off.
    void setFixed(double minimum, double maximum);
    // Typed key by key into the field, which has the focus; nothing applies before
    // the text is complete.
    void type(QLineEdit *line, const QString &text);

    // The plot gets a pointer to it, so it is declared first and destroyed last.
    KessaClassicPlotStyler m_styler;
    std::unique_ptr<KessaPlot> m_plot;
    KessaLinearPlotAxesSettings *m_dialog = nullptr;  // owned by the plot
};

void tst_KessaLinearPlotAxesSettings::init()
{
    m_plot.reset(new KessaPlot(&m_styler, nullptr));
    m_plot->init();
    m_dialog = new KessaLinearPlotAxesSettings(m_plot.get(), m_plot.get());
    // Set before the dialog is shown, since these are the values that closing() expects Cancel to
    // bring back.
    setFixed(10, 20);
    m_dialog->show();
    m_dialog->activateWindow();
    // Without an active window the fields get no real focus, and Tab would not count as leaving a
    // field.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
}

void tst_KessaLinearPlotAxesSettings::cleanup()
{
    m_plot.reset();  // the dialog goes with it
}

void tst_KessaLinearPlotAxesSettings::setFixed(double minimum, double maximum)
{
    Settings fixed;
    fixed.autoscale = false;
    fixed.minimum = minimum;
    fixed.maximum = maximum;
    m_plot->setAxisSettings(fixed, fixed);
}

void tst_KessaLinearPlotAxesSettings::type(QLineEdit *line, const QString &text)
{
    line->setFocus();
    // The first key then replaces the old text instead of adding to it.
    line->selectAll();
    // Created after setFocus(), so that a limit applied by leaving another field is not counted
    // here.
    QSignalSpy scale(m_plot.get(), &KessaPlot::sigScaleChanged);
    // keyClicks() sends nothing for an empty text, so the selected text has to be deleted by a key
    // of its own.
    if (text.isEmpty())
        QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, text);
    // Fails if the field refuses or changes a key on the way. A failed check returns from this
    // helper only, which is why callers ask currentTestFailed() afterwards.
    QCOMPARE(line->text(), text);
    QCOMPARE(scale.count(), 0);
}

void tst_KessaLinearPlotAxesSettings::showsSelectedAxis()
{
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Set Axis "));
    QVERIFY(m_dialog->isModal());
    // Whole numbers are written without decimals.
    QCOMPARE(edit("edtMin")->text(), QStringLiteral("10"));
    QCOMPARE(edit("edtMax")->text(), QStringLiteral("20"));
    QVERIFY(!autoscale()->isChecked());
    QVERIFY(edit("edtMin")->isEnabled());
    QVERIFY(!refusal()->isVisible());
}

void tst_KessaLinearPlotAxesSettings::typing_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enter");  // else the field is left with Tab
    // Both limits expected on the Y axis afterwards; the one not typed keeps its 10 or 20.
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    // Passes through a lone "-", which is no number yet and must not be refused while typing goes
    // on.
    QTest::newRow("min -5, Enter") << "en_GB" << "edtMin" << "-5" << true << -5.0 << 20.0;
    // A maximum below the minimum of 10 is taken as it stands, without swapping or clamping.
    QTest::newRow("max -5, Tab") << "en_GB" << "edtMax" << "-5" << false << 10.0 << -5.0;
    QTest::newRow("min 2.5") << "en_GB" << "edtMin" << "2.5" << true << 2.5 << 20.0;
    QTest::newRow("max 20.05") << "en_GB" << "edtMax" << "20.05" << false << 10.0 << 20.05;
    // Passes through "-0", "-0." and "-0.0", each of which would set 0 if it were applied at once.
    QTest::newRow("min -0.05") << "en_GB" << "edtMin" << "-0.05" << true << -0.05 << 20.0;
    // Applied key by key, "1.50" would have set 1.5 before the whole text was refused.
    QTest::newRow("max 1.500") << "en_GB" << "edtMax" << "1.500" << true << 10.0 << 1.5;
    QTest::newRow("German min 2,5") << "de_DE" << "edtMin" << "2,5" << true << 2.5 << 20.0;
    QTest::newRow("German max 20,05") << "de_DE" << "edtMax" << "20,05" << false << 10.0 << 20.05;
    QTest::newRow("German min -0,05") << "de_DE" << "edtMin" << "-0,05" << true << -0.05 << 20.0;
    // A point followed by one digit can't separate thousands, so it is read as a decimal point.
    // "1.500" could mean 1500 in German and is refused, see refusedTextStays_data().
    QTest::newRow("German min with a point") << "de_DE" << "edtMin" << "2.5" << true << 2.5 << 20.0;
}

// Typed key by key, a limit applies once its text is complete, on Enter or when
// the field is left; Enter leaves the dialog open.
void tst_KessaLinearPlotAxesSettings::typing()
{
    QFETCH(QString, language);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, enter);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    const QLocale saved = KessaPCDateTime::locale();
    // Runs on the early return below as well; otherwise the later tests would go on in this row's
    // language.
    const auto restore = qScopeGuard([saved] { KessaPCDateTime::setLocale(saved); });
    KessaPCDateTime::setLocale(QLocale(language));
    QLineEdit *line = edit(field.toLatin1().constData());
    type(line, text);
    if (QTest::currentTestFailed())
        return;
    // Tab moves the focus to another widget, which is how the field is left.
    QTest::keyClick(line, enter ? Qt::Key_Return : Qt::Key_Tab);
    QCOMPARE(m_plot->getYAxisSettings().minimum, minimum);
    QCOMPARE(m_plot->getYAxisSettings().maximum, maximum);
    // The dialog is showing the Y axis, so X must not have moved.
    QCOMPARE(m_plot->getXAxisSettings().minimum, 10.0);
    QVERIFY(m_dialog->isVisible());
    QVERIFY(!refusal()->isVisible());
}

void tst_KessaLinearPlotAxesSettings::refusedTextStays_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("German grouped") << "de_DE" << "1.500";
    QTest::newRow("English grouped") << "en_GB" << "1,500";
    QTest::newRow("letters") << "en_GB" << "abc";
    // Common number parsers take "inf" and "nan" as numbers, but neither can be the end of an
    // axis.
    QTest::newRow("inf") << "en_GB" << "inf";
    QTest::newRow("nan") << "de_DE" << "nan";
    // The one row that goes through the Delete key in type().
    QTest::newRow("cleared") << "en_GB" << "";
}

// A refused text is said in the dialog; the axis keeps the last good limit, the
// field the text, so that it can be put right; the next good text applies.
void tst_KessaLinearPlotAxesSettings::refusedTextStays()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    const QLocale saved = KessaPCDateTime::locale();
    const auto restore = qScopeGuard([saved] { KessaPCDateTime::setLocale(saved); });
    KessaPCDateTime::setLocale(QLocale(language));
    type(edit("edtMax"), text);
    if (QTest::currentTestFailed())
        return;
    // Created after the typing, so it counts what Enter does and nothing else.
    QSignalSpy scale(m_plot.get(), &KessaPlot::sigScaleChanged);
    QTest::keyClick(edit("edtMax"), Qt::Key_Return);
    QCOMPARE(scale.count(), 0);
    QCOMPARE(m_plot->getYAxisSettings().maximum, 20.0);
    QCOMPARE(edit("edtMax")->text(), text);
    QVERIFY(m_dialog->isVisible());
    QVERIFY(refusal()->isVisible());
    // Quotes the text as typed and names the limit still in force. 20 has no decimals, so the
    // expected text is the same in both languages.
    QCOMPARE(refusal()->text(), QStringLiteral("\"%1\" is not a number: the limit stays 20.").arg(text));

    // The refused text is replaced as a whole, and a good one must also take the message away.
    type(edit("edtMax"), QStringLiteral("30"));
    QTest::keyClick(edit("edtMax"), Qt::Key_Return);
    QCOMPARE(m_plot->getYAxisSettings().maximum, 30.0);
    QVERIFY(!refusal()->isVisible());
}

// OK applies what the fields hold, and keeps the dialog open over a refused text.
void tst_KessaLinearPlotAxesSettings::okTakesTheTypedText()
{
    type(edit("edtMin"), QStringLiteral("abc"));
    QTest::mouseClick(button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(m_dialog->isVisible());
    QVERIFY(refusal()->isVisible());
    QCOMPARE(m_plot->getYAxisSettings().minimum, 10.0);

    type(edit("edtMin"), QStringLiteral("5"));
    // Created after the refused OK, so the count of 1 belongs to the second one.
    QSignalSpy finished(m_dialog, &QDialog::finished);
    // The key goes straight to the button. As the field is never left, the 5 can reach the plot
    // only if OK itself reads the fields.
    QTest::keyClick(button(QDialogButtonBox::Ok), Qt::Key_Space);  // the field keeps the focus
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
    QCOMPARE(m_plot->getYAxisSettings().minimum, 5.0);
}

void tst_KessaLinearPlotAxesSettings::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("keeps");
    QTest::newRow("OK") << "ok" << true;
    QTest::newRow("Cancel") << "cancel" << false;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("title bar") << "close" << false;
}

// Both axes changed, one text still typed: Cancel, Escape and the title bar's
// close put both back as they were when the dialog opened, automatic scaling
// included; OK keeps them.
void tst_KessaLinearPlotAxesSettings::closing()
{
    QFETCH(QString, how);
    QFETCH(bool, keeps);
    // Switches the Y axis to automatic scaling; the next line moves on to X, so that each axis has
    // a change to be undone.
    autoscale()->click();
    axis()->setCurrentIndex(1);
    type(edit("edtMin"), QStringLiteral("5"));
    QTest::keyClick(edit("edtMin"), Qt::Key_Return);
    QCOMPARE(m_plot->getXAxisSettings().minimum, 5.0);
    // Typed but not confirmed, unlike the 5 before it. OK has to apply the 50; the other ways of
    // closing have to drop it.
    type(edit("edtMax"), QStringLiteral("50"));
    if (how == QLatin1String("ok"))
        QTest::mouseClick(button(QDialogButtonBox::Ok), Qt::LeftButton);
    else if (how == QLatin1String("cancel"))
        QTest::mouseClick(button(QDialogButtonBox::Cancel), Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(edit("edtMax"), Qt::Key_Escape);
    else
        m_dialog->close();
    QVERIFY(!m_dialog->isVisible());
    // A field that loses the focus applies its text. If that happened after the old limits were
    // put back, the 50 would slip in, so the checks wait for it.
    QCoreApplication::processEvents();  // the field's focus leaves the hidden dialog
    const Settings x = m_plot->getXAxisSettings();
    const Settings y = m_plot->getYAxisSettings();
    QCOMPARE(y.autoscale, keeps);
    QVERIFY(!x.autoscale);
    QCOMPARE(x.minimum, keeps ? 5.0 : 10.0);
    QCOMPARE(x.maximum, keeps ? 50.0 : 20.0);
    // When OK keeps automatic scaling, the plot works out the Y limits itself, so they are
    // compared only after a restore.
    if (!keeps) {
        QCOMPARE(y.minimum, 10.0);
        QCOMPARE(y.maximum, 20.0);
    }
}

// The dialog writes its limits as the program does, never with group separators:
// German "1.500" would be read back as no number.
void tst_KessaLinearPlotAxesSettings::fieldsWriteTheProgramsLanguage()
{
    const QLocale saved = KessaPCDateTime::locale();
    const auto restore = qScopeGuard([saved] { KessaPCDateTime::setLocale(saved); });
    KessaPCDateTime::setLocale(QLocale(QLocale::German, QLocale::Germany));
    // Comes after setLocale(), because the fields are rewritten when the settings change. 1.5 must
    // appear as "1,5" and 1500 without a point.
    setFixed(1.5, 1500);
    QCOMPARE(edit("edtMin")->text(), QStringLiteral("1,5"));
    QCOMPARE(edit("edtMax")->text(), QStringLiteral("1500"));
    KessaPCDateTime::setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    setFixed(-0.25, 1500);
    QCOMPARE(edit("edtMin")->text(), QStringLiteral("-0.25"));
    QCOMPARE(edit("edtMax")->text(), QStringLiteral("1500"));
}

void tst_KessaLinearPlotAxesSettings::switchingAxisChangesNothing()
{
    Settings x;
    x.autoscale = false;
    x.minimum = 1;
    x.maximum = 33;
    // Y is handed back as it was, so the axes differ: X runs from 1 to 33, Y from 10 to 20.
    m_plot->setAxisSettings(x, m_plot->getYAxisSettings());
    QSignalSpy scale(m_plot.get(), &KessaPlot::sigScaleChanged);
    axis()->setCurrentIndex(1);
    QCOMPARE(scale.count(), 0);
    QCOMPARE(edit("edtMax")->text(), QStringLiteral("33"));
    // Begins with the old text "33", so a limit applied early would show as 3 or 33 before 334.
    type(edit("edtMax"), QStringLiteral("334"));
    QTest::keyClick(edit("edtMax"), Qt::Key_Return);
    QCOMPARE(m_plot->getXAxisSettings().maximum, 334.0);
    QCOMPARE(m_plot->getYAxisSettings().maximum, 20.0);
    // Going back must show Y's own limit, not the one just typed for X.
    axis()->setCurrentIndex(0);
    QCOMPARE(edit("edtMax")->text(), QStringLiteral("20"));
}

void tst_KessaLinearPlotAxesSettings::autoscaleDisablesFields()
{
    autoscale()->click();
    QVERIFY(m_plot->getYAxisSettings().autoscale);
    QVERIFY(!m_plot->getXAxisSettings().autoscale);
    QVERIFY(autoscale()->isChecked());
    QVERIFY(!edit("edtMin")->isEnabled());
    QVERIFY(!edit("edtMax")->isEnabled());
    // The disabled field still shows the limit found by automatic scaling, with at most six
    // significant digits.
    QCOMPARE(edit("edtMax")->text(), QString::number(m_plot->getYAxisSettings().maximum, 'g', 6));
}

void tst_KessaLinearPlotAxesSettings::minimumAboveMaximumPassedOn()
{
    type(edit("edtMin"), QStringLiteral("100"));
    QTest::keyClick(edit("edtMin"), Qt::Key_Return);
    // Qwt's lower bound is where the scale starts, not the smaller value: 100 to 20 gives an axis
    // that runs backwards.
    QCOMPARE(m_plot->axisScaleDiv(QwtPlot::yLeft).lowerBound(), 100.0);
    QCOMPARE(m_plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 20.0);
}

KESSA_TEST_MAIN(tst_KessaLinearPlotAxesSettings)
#include "tst_kessalinearplotaxessettings.moc"
