/*
 * Drives the radial axis dialog with key presses and mouse clicks and reads the result from a live
 * polar plot. Text in the scale field reaches the plot on Enter, Tab or OK, while the autoscale
 * box and the scale line spinner act at once. The dialog notes the plot's scale and automatic
 * setting when it is shown, and Cancel, Escape or the title bar puts them back, but not the number
 * of lines. A test about restoring must therefore prepare the plot before the dialog is shown.
 */
#include "kessapolarplotaxessettings.h"

#include "../../measurementwidgets/kessapolarfixture.h"
#include "kessaclassicpolarstyler.h"
#include "kessapolarplot.h"

#include "kessapcdatetime.h"
#include "kessatest.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>

#include <memory>

class tst_KessaPolarPlotAxesSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void showsPlotScale();
    void typing_data();
    void typing();
    void autoscaleLetsPlotChoose();
    void refusedScales_data();
    void refusedScales();
    void closing_data();
    void closing();
    void cancelAfterSwitchingOn();
    void cancelAfterSwitchingOff();
    void scaleLinesSpinner();

private:
    QLineEdit *scaleEdit() const { return m_dialog->findChild<QLineEdit *>(QStringLiteral("edtMax")); }
    QCheckBox *autoscale() const { return m_dialog->findChild<QCheckBox *>(QStringLiteral("chkAutoscale")); }
    QLabel *refusal() const { return m_dialog->findChild<QLabel *>(QStringLiteral("lblRefused")); }
    QPushButton *button(QDialogButtonBox::StandardButton which) const
    {
        return m_dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
    }
    void cancel();
    // Typed key by key into the field, which has the focus.
    void type(const QString &text);

    // The plot is given a pointer to the styler, so the styler is declared first and outlives it.
    KessaClassicPolarStyler m_styler;
    std::unique_ptr<KessaPolarPlot> m_plot;
    KessaPolarPlotAxesSettings *m_dialog = nullptr;  // owned by the plot
};

// Shown with a fixed scale of 50 over one curve, which automatic scaling would change.
void tst_KessaPolarPlotAxesSettings::init()
{
    m_plot.reset(new KessaPolarPlot(&m_styler, nullptr, 50.0));
    m_plot->init();
    m_plot->addCurve(kessaPolarBarCurve(*m_plot, {0.0, 100.0}));
    // Automatic scaling is switched off before the scale is set, so the 50 is a fixed scale that
    // the plot keeps.
    m_plot->setAutoScaleScaleStep(false);
    m_plot->setRadiusScale(50.0);
    m_dialog = new KessaPolarPlotAxesSettings(m_plot.get(), m_plot.get());
    m_dialog->show();
    m_dialog->activateWindow();
    // Key presses and focus changes need an active window; the tests would otherwise type into a
    // field that has no focus.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
}

void tst_KessaPolarPlotAxesSettings::type(const QString &text)
{
    scaleEdit()->setFocus();
    // Selecting the old text makes the typed keys replace it; otherwise "7" would be added to
    // "50.00".
    scaleEdit()->selectAll();
    QTest::keyClicks(scaleEdit(), text);
    QCOMPARE(scaleEdit()->text(), text);
}

void tst_KessaPolarPlotAxesSettings::cleanup()
{
    // Deletes the dialog too, as a child of the plot. The next init() gives m_dialog a new value.
    m_plot.reset();
}

void tst_KessaPolarPlotAxesSettings::cancel()
{
    auto *box = m_dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());
}

void tst_KessaPolarPlotAxesSettings::showsPlotScale()
{
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Set Radial Axis"));
    QVERIFY(m_dialog->isModal());
    QCOMPARE(scaleEdit()->text(), QStringLiteral("50.00"));
    QVERIFY(!autoscale()->isChecked());
}

void tst_KessaPolarPlotAxesSettings::typing_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enter");  // else the field is left with Tab
    QTest::addColumn<double>("scale");
    QTest::newRow("0.5, Enter") << "en_GB" << "0.5" << true << 0.5;
    QTest::newRow("0.5, Tab") << "en_GB" << "0.5" << false << 0.5;
    QTest::newRow("German 0,5") << "de_DE" << "0,5" << true << 0.5;
    QTest::newRow("German 1500") << "de_DE" << "1500" << false << 1500.0;
}

// Typed key by key, the scale applies once its text is complete ("0" and "0." on
// the way to "0.5" apply nothing) and switches automatic scaling off; Enter
// leaves the dialog open.
void tst_KessaPolarPlotAxesSettings::typing()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(bool, enter);
    QFETCH(double, scale);
    const QLocale saved = KessaPCDateTime::locale();
    // The locale is shared by the process. The guard puts it back even when a failed QCOMPARE
    // leaves the function early.
    const auto restore = qScopeGuard([saved] { KessaPCDateTime::setLocale(saved); });
    KessaPCDateTime::setLocale(QLocale(language));
    // Automatic scaling starts switched on here, unlike in init(), so that its being switched off
    // by the typed scale can be seen.
    m_plot->setAutoScaleScaleStep(true);
    m_plot->setRadiusScale(50.0);
    type(text);
    // The full text stands in the field but nothing has applied it yet, not even "1", "15" or
    // "150" on the way to "1500".
    QCOMPARE(m_plot->getRadiusScale(), 50.0);
    QVERIFY(m_plot->getAutoScaleScaleStep());
    // Return and Tab both end the editing of the field, so either one has to apply the scale.
    QTest::keyClick(scaleEdit(), enter ? Qt::Key_Return : Qt::Key_Tab);
    QCOMPARE(m_plot->getRadiusScale(), scale);
    QVERIFY(!m_plot->getAutoScaleScaleStep());
    QVERIFY(m_dialog->isVisible());
    QVERIFY(!refusal()->isVisible());
}

void tst_KessaPolarPlotAxesSettings::autoscaleLetsPlotChoose()
{
    autoscale()->click();
    QVERIFY(m_plot->getAutoScaleScaleStep());
    const double chosen = m_plot->getAutoScaledScaleStep();
    // The curve reaches 100, so a scale chosen for it must leave the fixed 50 behind.
    QVERIFY(chosen > 50.0);
    QCOMPARE(m_plot->getRadiusScale(), chosen);
    QCOMPARE(scaleEdit()->text(), QString::number(chosen, 'f', 2));
    // The field stays usable with automatic scaling on, because typing a scale is a way to switch
    // it off.
    QVERIFY(scaleEdit()->isEnabled());
}

void tst_KessaPolarPlotAxesSettings::refusedScales_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString range = QStringLiteral("The radial scale must be greater than 0 and at most 1000000.");
    QTest::newRow("zero") << "en_GB" << "0" << range;
    QTest::newRow("negative") << "en_GB" << "-5" << range;
    // A readable number that is out of range gets the range message; text that cannot be read as a
    // number gets the other one.
    QTest::newRow("too large") << "en_GB" << "1e300" << range;
    // The nearest whole number above the limit; the limit itself, 1000000, is accepted at the end
    // of refusedScales().
    QTest::newRow("just too large") << "en_GB" << "1000001" << range;
    QTest::newRow("letters") << "en_GB" << "abc" << "The radial scale \"abc\" is not a number.";
    // Group separators are refused in both languages: "1,500" in English and "1.500" in German
    // must not pass as 1500, nor as 1.5 by way of the other language's decimal sign.
    QTest::newRow("grouped") << "en_GB" << "1,500" << "The radial scale \"1,500\" is not a number.";
    QTest::newRow("German grouped") << "de_DE" << "1.500" << "The radial scale \"1.500\" is not a number.";
}

// A refused text is said in the dialog, the last good scale stays, and OK keeps
// the dialog open; the largest drawable scale is taken, and OK then closes.
void tst_KessaPolarPlotAxesSettings::refusedScales()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const QLocale saved = KessaPCDateTime::locale();
    const auto restore = qScopeGuard([saved] { KessaPCDateTime::setLocale(saved); });
    KessaPCDateTime::setLocale(QLocale(language));
    // A good scale of 7 comes first, so that keeping the last good one can be told from going back
    // to the 50 the dialog opened with.
    type(QStringLiteral("7"));
    QTest::keyClick(scaleEdit(), Qt::Key_Return);
    QCOMPARE(m_plot->getRadiusScale(), 7.0);
    type(text);
    QTest::keyClick(scaleEdit(), Qt::Key_Return);
    QCOMPARE(m_plot->getRadiusScale(), 7.0);
    QVERIFY(!m_plot->getAutoScaleScaleStep());
    QVERIFY(refusal()->isVisible());
    QCOMPARE(refusal()->text(), message);
    // The refused text stays in the field for correction and is not replaced by the scale in use.
    QCOMPARE(scaleEdit()->text(), text);

    QTest::mouseClick(button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_plot->getRadiusScale(), 7.0);

    type(QStringLiteral("1000000"));
    // No Enter before OK: the button itself has to take the text still in the field.
    QTest::mouseClick(button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_plot->getRadiusScale(), 1e6);
}

void tst_KessaPolarPlotAxesSettings::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("keeps");
    QTest::newRow("OK") << "ok" << true;
    QTest::newRow("Cancel") << "cancel" << false;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("title bar") << "close" << false;
}

// A scale applied, another still typed: Cancel, Escape and the title bar's close
// restore the scale as the dialog found it; OK keeps the typed one.
void tst_KessaPolarPlotAxesSettings::closing()
{
    QFETCH(QString, how);
    QFETCH(bool, keeps);
    type(QStringLiteral("7"));
    QTest::keyClick(scaleEdit(), Qt::Key_Return);
    QCOMPARE(m_plot->getRadiusScale(), 7.0);
    // Typed without Enter, so there are three candidates at closing: 50 from the start, 7 applied
    // and 8 pending. OK must give 8, the other ways 50 and not 7.
    type(QStringLiteral("8"));
    if (how == QLatin1String("ok"))
        QTest::mouseClick(button(QDialogButtonBox::Ok), Qt::LeftButton);
    else if (how == QLatin1String("cancel"))
        QTest::mouseClick(button(QDialogButtonBox::Cancel), Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(scaleEdit(), Qt::Key_Escape);
    else
        m_dialog->close();
    QVERIFY(!m_dialog->isVisible());
    // Ending the edit could apply the pending 8 after the old scale was restored, so the plot is
    // read only once these events are through.
    QCoreApplication::processEvents();  // the field's focus leaves the hidden dialog
    QCOMPARE(m_plot->getRadiusScale(), keeps ? 8.0 : 50.0);
    QVERIFY(!m_plot->getAutoScaleScaleStep());
}

void tst_KessaPolarPlotAxesSettings::cancelAfterSwitchingOn()
{
    autoscale()->click();
    cancel();
    // The click has replaced the fixed 50 by a scale of the plot's choosing; cancelling has to
    // bring back both the setting and the number.
    QVERIFY(!m_plot->getAutoScaleScaleStep());
    QCOMPARE(m_plot->getRadiusScale(), 50.0);
}

void tst_KessaPolarPlotAxesSettings::cancelAfterSwitchingOff()
{
    // init() showed the dialog with automatic scaling off. Hiding it, changing the plot and
    // showing it again makes the dialog note the new state, which is the one to restore.
    m_dialog->hide();
    m_plot->setAutoScaleScaleStep(true);
    m_plot->setRadiusScale(12.0);
    m_dialog->show();
    QVERIFY(autoscale()->isChecked());
    autoscale()->click();
    // Three decimals, although the field displays two: the plot must get 12.005 and not a rounded
    // 12.00 or 12.01.
    type(QStringLiteral("12.005"));
    QTest::keyClick(scaleEdit(), Qt::Key_Return);
    QCOMPARE(m_plot->getRadiusScale(), 12.005);
    cancel();
    QVERIFY(m_plot->getAutoScaleScaleStep());
    // With automatic scaling restored the plot picks a scale for its curve up to 100, so neither
    // 12 nor 12.005 may remain.
    QVERIFY(m_plot->getRadiusScale() > 50.0);  // chosen by the plot, not restored
}

void tst_KessaPolarPlotAxesSettings::scaleLinesSpinner()
{
    auto *spinner = m_dialog->findChild<QSpinBox *>(QStringLiteral("spnNumberOfScaleLines"));
    QCOMPARE(spinner->value(), 3);
    QList<int> seen;
    for (int i = 0; i < 7; ++i) {
        spinner->stepUp();
        seen << m_plot->getNumberOfScaleLines();
    }
    // The spinner starts at 3 and goes up by 2, with each step reaching the plot at once. The
    // seventh step would give 17 and is held at the maximum of 16.
    QCOMPARE(seen, QList<int>({5, 7, 9, 11, 13, 15, 16}));
    cancel();
    QCOMPARE(m_plot->getNumberOfScaleLines(), 16);  // not undone
}

KESSA_TEST_MAIN(tst_KessaPolarPlotAxesSettings)
#include "tst_kessapolarplotaxessettings.moc"
