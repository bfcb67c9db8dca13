#include "kessalinearplotaxessettings.h"

#include "kessaclassicplotstyler.h"

#include "kessapcdatetime.h"
#include "kessatest.h"

#include <qwt_scale_div.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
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
    void germanTyping_data();
    void germanTyping();
    void clearingAppliesNothing();
    void switchingAxisChangesNothing();
    void autoscaleDisablesFields();
    void cancelRestoresBothAxes();
    void minimumAboveMaximumPassedOn();

private:
    QLineEdit *edit(const char *name) const { return m_dialog->findChild<QLineEdit *>(QLatin1String(name)); }
    QComboBox *axis() const { return m_dialog->findChild<QComboBox *>(QStringLiteral("cmbAxis")); }
    QCheckBox *autoscale() const { return m_dialog->findChild<QCheckBox *>(QStringLiteral("chkAutoscale")); }
    void setFixed(double minimum, double maximum);

    KessaClassicPlotStyler m_styler;
    std::unique_ptr<KessaPlot> m_plot;
    KessaLinearPlotAxesSettings *m_dialog = nullptr;  // owned by the plot
};

void tst_KessaLinearPlotAxesSettings::init()
{
    m_plot.reset(new KessaPlot(&m_styler, nullptr));
    m_plot->init();
    m_dialog = new KessaLinearPlotAxesSettings(m_plot.get(), m_plot.get());
    setFixed(10, 20);
    m_dialog->show();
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

void tst_KessaLinearPlotAxesSettings::showsSelectedAxis()
{
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Set Axis "));
    QVERIFY(m_dialog->isModal());
    QCOMPARE(edit("edtMin")->text(), QStringLiteral("10"));
    QCOMPARE(edit("edtMax")->text(), QStringLiteral("20"));
    QVERIFY(!autoscale()->isChecked());
    QVERIFY(edit("edtMin")->isEnabled());
}

void tst_KessaLinearPlotAxesSettings::typing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::newRow("min -5") << "edtMin" << "-5" << -5.0 << 20.0;
    QTest::newRow("max -5") << "edtMax" << "-5" << 10.0 << -5.0;
    QTest::newRow("min 2.5") << "edtMin" << "2.5" << 2.5 << 20.0;
    // A zero after the point: the field keeps "20.0" while the user goes on typing.
    QTest::newRow("max 20.05") << "edtMax" << "20.05" << 10.0 << 20.05;
    QTest::newRow("min -0.05") << "edtMin" << "-0.05" << -0.05 << 20.0;
    QTest::newRow("max inf") << "edtMax" << "inf" << 10.0 << 20.0;
    QTest::newRow("min nan") << "edtMin" << "nan" << 10.0 << 20.0;
    QTest::newRow("max text") << "edtMax" << "abc" << 10.0 << 20.0;
}

// Typed key by key: an unfinished number ("-", "2.") applies nothing.
void tst_KessaLinearPlotAxesSettings::typing()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QLineEdit *line = edit(field.toLatin1().constData());
    line->clear();
    for (int i = 0; i < text.size() - 1; ++i) {
        const Settings before = m_plot->getYAxisSettings();
        QTest::keyClick(line, text.at(i).toLatin1());
        if (line->text().endsWith('.') || line->text().endsWith('-')) {
            QCOMPARE(m_plot->getYAxisSettings().minimum, before.minimum);
            QCOMPARE(m_plot->getYAxisSettings().maximum, before.maximum);
        }
    }
    QTest::keyClick(line, text.at(text.size() - 1).toLatin1());
    QCOMPARE(m_plot->getYAxisSettings().minimum, minimum);
    QCOMPARE(m_plot->getYAxisSettings().maximum, maximum);
    QCOMPARE(m_plot->getXAxisSettings().minimum, 10.0);
}

void tst_KessaLinearPlotAxesSettings::germanTyping_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::newRow("min 2,5") << "edtMin" << "2,5" << 2.5 << 20.0;
    // "20," and "20,0" stay as typed: rewritten, the next key would make 200.
    QTest::newRow("max 20,05") << "edtMax" << "20,05" << 10.0 << 20.05;
    QTest::newRow("min -0,05") << "edtMin" << "-0,05" << -0.05 << 20.0;
    QTest::newRow("min with a point") << "edtMin" << "2.5" << 2.5 << 20.0;
}

// In the German program the decimal comma is read, key by key.
void tst_KessaLinearPlotAxesSettings::germanTyping()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    const QLocale saved = KessaPCDateTime::locale();
    KessaPCDateTime::setLocale(QLocale(QLocale::German, QLocale::Germany));
    QLineEdit *line = edit(field.toLatin1().constData());
    line->clear();
    QTest::keyClicks(line, text);
    KessaPCDateTime::setLocale(saved);
    QCOMPARE(line->text(), text);
    QCOMPARE(m_plot->getYAxisSettings().minimum, minimum);
    QCOMPARE(m_plot->getYAxisSettings().maximum, maximum);
}

void tst_KessaLinearPlotAxesSettings::clearingAppliesNothing()
{
    QSignalSpy scale(m_plot.get(), &KessaPlot::sigScaleChanged);
    edit("edtMin")->selectAll();
    QTest::keyClick(edit("edtMin"), Qt::Key_Delete);
    QCOMPARE(scale.count(), 0);
    QCOMPARE(m_plot->getYAxisSettings().minimum, 10.0);
}

void tst_KessaLinearPlotAxesSettings::switchingAxisChangesNothing()
{
    Settings x;
    x.autoscale = false;
    x.minimum = 1;
    x.maximum = 33;
    m_plot->setAxisSettings(x, m_plot->getYAxisSettings());
    QSignalSpy scale(m_plot.get(), &KessaPlot::sigScaleChanged);
    axis()->setCurrentIndex(1);
    QCOMPARE(scale.count(), 0);
    QCOMPARE(edit("edtMax")->text(), QStringLiteral("33"));
    QTest::keyClicks(edit("edtMax"), QStringLiteral("4"));  // "334"
    QCOMPARE(m_plot->getXAxisSettings().maximum, 334.0);
    QCOMPARE(m_plot->getYAxisSettings().maximum, 20.0);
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
    QCOMPARE(edit("edtMax")->text(), QString::number(m_plot->getYAxisSettings().maximum, 'g', 6));
}

void tst_KessaLinearPlotAxesSettings::cancelRestoresBothAxes()
{
    autoscale()->click();
    axis()->setCurrentIndex(1);
    QTest::keyClicks(edit("edtMin"), QStringLiteral("5"));  // "105"
    QCOMPARE(m_plot->getXAxisSettings().minimum, 105.0);
    auto *box = m_dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());
    for (const Settings &s : {m_plot->getXAxisSettings(), m_plot->getYAxisSettings()}) {
        QVERIFY(!s.autoscale);
        QCOMPARE(s.minimum, 10.0);
        QCOMPARE(s.maximum, 20.0);
    }
}

void tst_KessaLinearPlotAxesSettings::minimumAboveMaximumPassedOn()
{
    QTest::keyClicks(edit("edtMin"), QStringLiteral("0"));  // "100"
    QCOMPARE(m_plot->axisScaleDiv(QwtPlot::yLeft).lowerBound(), 100.0);
    QCOMPARE(m_plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 20.0);
}

KESSA_TEST_MAIN(tst_KessaLinearPlotAxesSettings)
#include "tst_kessalinearplotaxessettings.moc"
