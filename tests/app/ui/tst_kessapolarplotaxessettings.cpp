#include "kessapolarplotaxessettings.h"

#include "../../measurementwidgets/kessapolarfixture.h"
#include "kessaclassicpolarstyler.h"
#include "kessapolarplot.h"

#include "kessatest.h"
#include "modaldialoganswerer.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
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
    void cancelAfterSwitchingOn();
    void cancelAfterSwitchingOff();
    void scaleLinesSpinner();

private:
    QLineEdit *scaleEdit() const { return m_dialog->findChild<QLineEdit *>(QStringLiteral("edtMax")); }
    QCheckBox *autoscale() const { return m_dialog->findChild<QCheckBox *>(QStringLiteral("chkAutoscale")); }
    void cancel();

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
    m_plot->setAutoScaleScaleStep(false);
    m_plot->setRadiusScale(50.0);
    m_dialog = new KessaPolarPlotAxesSettings(m_plot.get(), m_plot.get());
    m_dialog->show();
}

void tst_KessaPolarPlotAxesSettings::cleanup()
{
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
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("scale");
    QTest::newRow("0.5") << "0.5" << 0.5;
    QTest::newRow("inf") << "inf" << 50.0;
    QTest::newRow("nan") << "nan" << 50.0;
}

// "0" and "0." wait for the digit that makes a scale above 0; a typed scale switches
// automatic scaling off.
void tst_KessaPolarPlotAxesSettings::typing()
{
    QFETCH(QString, text);
    QFETCH(double, scale);
    m_plot->setAutoScaleScaleStep(true);
    m_plot->setRadiusScale(50.0);
    const bool applies = scale != 50.0;
    scaleEdit()->clear();
    QTest::keyClicks(scaleEdit(), text.left(1));
    QCOMPARE(m_plot->getRadiusScale(), 50.0);
    QVERIFY(m_plot->getAutoScaleScaleStep());
    QTest::keyClicks(scaleEdit(), text.mid(1, 1));
    QCOMPARE(m_plot->getRadiusScale(), 50.0);
    QTest::keyClicks(scaleEdit(), text.mid(2));
    QCOMPARE(m_plot->getRadiusScale(), scale);
    QCOMPARE(m_plot->getAutoScaleScaleStep(), !applies);
}

void tst_KessaPolarPlotAxesSettings::autoscaleLetsPlotChoose()
{
    autoscale()->click();
    QVERIFY(m_plot->getAutoScaleScaleStep());
    const double chosen = m_plot->getAutoScaledScaleStep();
    QVERIFY(chosen > 50.0);
    QCOMPARE(m_plot->getRadiusScale(), chosen);
    QCOMPARE(scaleEdit()->text(), QString::number(chosen, 'f', 2));
    QVERIFY(scaleEdit()->isEnabled());
}

void tst_KessaPolarPlotAxesSettings::refusedScales_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString range = QStringLiteral("The radial scale must be greater than 0 and at most 1000000.");
    QTest::newRow("zero") << "0" << range;
    QTest::newRow("negative") << "-5" << range;
    QTest::newRow("too large") << "1e300" << range;
    QTest::newRow("just too large") << "1000001" << range;
    QTest::newRow("letters") << "abc" << "The radial scale \"abc\" is not a number.";
    QTest::newRow("grouped") << "1,500" << "The radial scale \"1,500\" is not a number.";
}

// Not applied while typed, the last good scale stays; OK says the allowed range and
// keeps the dialog open.
void tst_KessaPolarPlotAxesSettings::refusedScales()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    scaleEdit()->clear();
    QTest::keyClicks(scaleEdit(), QStringLiteral("7"));
    QCOMPARE(m_plot->getRadiusScale(), 7.0);
    // Pasted whole: typed, "1e300" passes through "1e3", a good scale.
    scaleEdit()->setText(text);
    Q_EMIT scaleEdit()->textEdited(text);
    QCOMPARE(m_plot->getRadiusScale(), 7.0);
    QVERIFY(!m_plot->getAutoScaleScaleStep());

    ModalDialogAnswerer answerer([](QWidget *d) {
        if (auto *box = qobject_cast<QMessageBox *>(d))
            box->button(QMessageBox::Ok)->click();
    });
    auto *box = m_dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(answerer.texts(), QStringList({message}));
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_plot->getRadiusScale(), 7.0);

    // The largest drawable scale is taken, and OK then closes.
    scaleEdit()->clear();
    QTest::keyClicks(scaleEdit(), QStringLiteral("1000000"));
    QCOMPARE(m_plot->getRadiusScale(), 1e6);
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(answerer.texts().size(), 1);
    QVERIFY(!m_dialog->isVisible());
}

void tst_KessaPolarPlotAxesSettings::cancelAfterSwitchingOn()
{
    autoscale()->click();
    cancel();
    QVERIFY(!m_plot->getAutoScaleScaleStep());
    QCOMPARE(m_plot->getRadiusScale(), 50.0);
}

void tst_KessaPolarPlotAxesSettings::cancelAfterSwitchingOff()
{
    m_dialog->hide();
    m_plot->setAutoScaleScaleStep(true);
    m_plot->setRadiusScale(12.0);
    m_dialog->show();
    QVERIFY(autoscale()->isChecked());
    autoscale()->click();
    QTest::keyClicks(scaleEdit(), QStringLiteral("5"));  // "12.005"
    QCOMPARE(m_plot->getRadiusScale(), 12.005);
    cancel();
    QVERIFY(m_plot->getAutoScaleScaleStep());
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
    QCOMPARE(seen, QList<int>({5, 7, 9, 11, 13, 15, 16}));
    cancel();
    QCOMPARE(m_plot->getNumberOfScaleLines(), 16);  // not undone
}

KESSA_TEST_MAIN(tst_KessaPolarPlotAxesSettings)
#include "tst_kessapolarplotaxessettings.moc"
