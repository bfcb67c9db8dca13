/*
 * Drives the polar plot through the measurement store, as signals from the store add and remove
 * curves, and checks its radius scale, line width and axis dialog. For each test and data row,
 * init sets metric units and a line width of 1, then builds a store, a colouring slot and a plot,
 * in that order; cleanup takes them down again. The styler is shared by the tests and is handed to
 * each plot as a plain pointer. Tests that need another unit system or a visible plot arrange that
 * themselves.
 */
#include "kessapcpolarplot.h"

#include "../data/measurementfixture.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsstore.h"
#include "exposedwidget.h"
#include "kessaclassicpolarstyler.h"
#include "kessalocaleunits.h"
#include "kessapcpolarstyler.h"
#include "kessapolarplotaxessettings.h"

#include "kessatest.h"

#include <qwt_polar_curve.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using Plotted = QSharedPointer<KessaPlotMeasurement>;

namespace {

// Builds a measurement from the bar values alone. The file name is set afterwards to tell
// measurements apart; the other fixture argument is the same for each.
QSharedPointer<KessaPCMeasurement> commutator(const QString &name, const QVector<int> &bars)
{
    auto pc = QSharedPointer<KessaPCMeasurement>::create(fixture::commutator(bars, QStringLiteral("M1")));
    pc->fileName = name;
    return pc;
}

// The polar curves attached, in the order of attachment.
QList<QwtPolarCurve *> curvesOf(const KessaPolarPlot &plot)
{
    QList<QwtPolarCurve *> curves;
    for (QwtPolarItem *item : plot.itemList()) {
        // A polar plot's item list can hold other kinds of items too, so the cast filters out what
        // is not a curve.
        if (auto *curve = dynamic_cast<QwtPolarCurve *>(item))
            curves.append(curve);
    }
    return curves;
}

} // namespace

class tst_KessaPCPolarPlot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void freshScaleBySystem_data();
    void freshScaleBySystem();
    void scaleFollowsSystem_data();
    void scaleFollowsSystem();
    void curvesFromMeasurements();
    void lineThickness();
    void ownClassicStyler();
    void hiddenPlotOpensNoDialog();
    void axisDialogEditsAndCancels();
    void screenshot();

private:
    void makePlot();

    // Lives as long as the test object, so a width set by one test would reach the next if init
    // did not put it back to 1.
    KessaPCPolarStyler m_styler;
    std::unique_ptr<KessaSelectedMeasurementsStore> m_store;
    std::unique_ptr<KessaPCPolarPlot> m_plot;
};

void tst_KessaPCPolarPlot::init()
{
    // The unit system belongs to a single shared instance, so a test that switched to mils would
    // otherwise leave the next one in mils.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
    m_styler.setLineWidth(1);
    m_store.reset(new KessaSelectedMeasurementsStore);
    const QList<QColor> colors = {Qt::blue, Qt::darkGreen};
    // The colour distributor's place: before the plots.
    connect(m_store.get(), &KessaSelectedMeasurementsStore::storeChangeAdded, m_store.get(),
            [colors](const Plotted &plotted, int row) { plotted->setColor(colors.value(row % 2)); });
    // Qt calls slots in the order they were connected. With the plot connected after the colouring
    // slot, a measurement already has its colour when its curve is made.
    makePlot();
}

// Replaces the plot and connects the new one to the current store, so init must have made the
// store first. The old plot's connections end with it, and the new ones again come after the
// colouring slot.
void tst_KessaPCPolarPlot::makePlot()
{
    m_plot.reset(new KessaPCPolarPlot(&m_styler, nullptr));
    m_plot->init();
    connect(m_store.get(), &KessaSelectedMeasurementsStore::storeChangeAdded, m_plot.get(),
            &KessaPCPolarPlot::addMeasurement);
    connect(m_store.get(), &KessaSelectedMeasurementsStore::storeChangeRemoved, m_plot.get(),
            &KessaPCPolarPlot::removeMeasurement);
}

void tst_KessaPCPolarPlot::cleanup()
{
    // The store is emptied while the plot is still connected to it, and the plot is destroyed
    // before the store.
    if (m_store)
        m_store->clearAllMeasurements();
    m_plot.reset();
    m_store.reset();
}

void tst_KessaPCPolarPlot::freshScaleBySystem_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<double>("scale");
    QTest::newRow("metric: micrometres") << int(KessaLocaleUnits::Metric) << 50.0;
    QTest::newRow("imperial: mils") << int(KessaLocaleUnits::Imperial) << 2.0;
}

void tst_KessaPCPolarPlot::freshScaleBySystem()
{
    QFETCH(int, system);
    QFETCH(double, scale);
    // The old plot goes before the units change, so the scale read below is the one a new plot
    // starts with and not a converted one. For mils that is 2.0, whereas converting 50 µm would
    // give 1.96.
    m_plot.reset();
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::System(system));
    makePlot();
    QCOMPARE(m_plot->getRadiusScale(), scale);
}

void tst_KessaPCPolarPlot::scaleFollowsSystem_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("converted");
    // Mils come in steps of 1/25 mil: 1.9685 mils show as 1.96.
    QTest::newRow("50 µm to mils") << int(KessaLocaleUnits::Metric) << 50.0 << 1.96;
    // Micrometres come in whole numbers: 2 mils are 50.8 µm and show as 51, and 3.5 mils are 88.9
    // µm and show as 89.
    QTest::newRow("2 mils to µm") << int(KessaLocaleUnits::Imperial) << 2.0 << 51.0;
    QTest::newRow("3.5 mils to µm") << int(KessaLocaleUnits::Imperial) << 3.5 << 89.0;
}

void tst_KessaPCPolarPlot::scaleFollowsSystem()
{
    QFETCH(int, from);
    QFETCH(double, scale);
    QFETCH(double, converted);
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::System(from));
    m_plot->setRadiusScale(scale);
    // Subtracting from 1 picks the other system, which relies on the two enum values being 0 and
    // 1. The existing plot has to notice the switch by itself, since nothing is called on it
    // between here and the check.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::System(1 - from));
    QCOMPARE(m_plot->getRadiusScale(), converted);
    // The offset has to be derived from the rounded scale, not from the exact conversion or the
    // scale before the switch.
    QCOMPARE(m_plot->getRadiusOffset(), m_plot->radiusOffsetFromScaleStep(converted));
}

void tst_KessaPCPolarPlot::curvesFromMeasurements()
{
    const auto first = commutator(QStringLiteral("a.tvr"), {10, 20, 30});
    m_store->addMeasurement(first);
    // The second measurement is row 1, and 1 % 2 picks dark green; the first was row 0 and got
    // blue.
    m_store->addMeasurement(commutator(QStringLiteral("b.tvr"), {30, 20, 10}));
    QCOMPARE(curvesOf(*m_plot).size(), 2);
    QCOMPARE(curvesOf(*m_plot).at(0)->pen().color(), QColor(Qt::blue));
    QCOMPARE(curvesOf(*m_plot).at(1)->pen().color(), QColor(Qt::darkGreen));
    m_store->removeMeasurement(first);
    QCOMPARE(curvesOf(*m_plot).size(), 1);
    // The remaining curve moves up to the first place but keeps the colour it was given as row 1.
    // This also shows that the right curve was removed.
    QCOMPARE(curvesOf(*m_plot).at(0)->pen().color(), QColor(Qt::darkGreen));
}

void tst_KessaPCPolarPlot::lineThickness()
{
    m_plot->setGraphLineThickness(5);
    // The plot passes the width on to the styler it was constructed with, so it can be read there.
    QCOMPARE(m_styler.getLineWidth(), 5);
}

// The plot of one argument makes and frees its own classic styler.
void tst_KessaPCPolarPlot::ownClassicStyler()
{
    KessaPCPolarPlot plot(nullptr);
    plot.init();
    QVERIFY(dynamic_cast<KessaClassicPolarStyler *>(plot.getStyler()));
    QVERIFY(!dynamic_cast<KessaPCPolarStyler *>(plot.getStyler()));
    plot.setGraphLineThickness(3);
    // Metric units from init give this plot the same starting scale as one with a styler passed
    // in.
    QCOMPARE(plot.getRadiusScale(), 50.0);
    QVERIFY(plot.findChild<KessaPolarPlotAxesSettings *>());
}

void tst_KessaPCPolarPlot::hiddenPlotOpensNoDialog()
{
    // The dialog exists as a child of the plot before it is ever opened, so its visibility can be
    // checked in both states.
    auto *dialog = m_plot->findChild<KessaPolarPlotAxesSettings *>();
    QVERIFY(dialog);
    m_plot->showAxesSettings();
    QVERIFY(!dialog->isVisible());
    QVERIFY(kessaShowExposed(m_plot.get(), QSize(400, 400)));
    m_plot->showAxesSettings();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Set Radial Axis"));
}

// A typed scale switches automatic scaling off; Cancel restores scale and flag.
void tst_KessaPCPolarPlot::axisDialogEditsAndCancels()
{
    m_store->addMeasurement(commutator(QStringLiteral("a.tvr"), {10, 20, 30, 25}));
    m_plot->setAutoScaleScaleStep(true);
    m_plot->autoScaleScaleStep();
    // Kept for the comparison after Cancel, because the automatic value depends on the bars and is
    // not written out here.
    const double automatic = m_plot->getRadiusScale();
    QVERIFY(kessaShowExposed(m_plot.get(), QSize(400, 400)));
    m_plot->showAxesSettings();
    auto *dialog = m_plot->findChild<KessaPolarPlotAxesSettings *>();
    auto *scale = dialog->findChild<QLineEdit *>(QStringLiteral("edtMax"));
    QVERIFY(dialog->findChild<QCheckBox *>(QStringLiteral("chkAutoscale"))->isChecked());

    scale->setFocus();
    // With the old text selected, the typed digits replace it instead of being added to it.
    scale->selectAll();
    QTest::keyClicks(scale, QStringLiteral("7.5"));
    // Return commits the typed scale to the plot while the dialog is still open, so Cancel has
    // something to take back.
    QTest::keyClick(scale, Qt::Key_Return);
    QCOMPARE(m_plot->getRadiusScale(), 7.5);
    QVERIFY(!m_plot->getAutoScaleScaleStep());

    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QVERIFY(m_plot->getAutoScaleScaleStep());
    QCOMPARE(m_plot->getRadiusScale(), automatic);
}

void tst_KessaPCPolarPlot::screenshot()
{
    m_plot->setGraphLineThickness(2);
    m_store->addMeasurement(commutator(QStringLiteral("first.tvr"), {10, 25, 18, 32, 27, 15, 22, 30, 12, 20}));
    m_store->addMeasurement(commutator(QStringLiteral("second.tvr"), {14, 20, 24, 28, 21, 19, 26, 23, 17, 16}));
    QVERIFY(kessaShowExposed(m_plot.get(), QSize(500, 500)));
    // The picture is saved for a person to look at. The test compares it with nothing and fails
    // only if the plot is not exposed or no path comes back.
    const QString path = kessaSaveScreenshot(m_plot->grab().toImage(), QStringLiteral("kessapcpolarplot.png"));
    QVERIFY(!path.isEmpty());
    qInfo() << "screenshot:" << path;
}

KESSA_TEST_MAIN(tst_KessaPCPolarPlot)
#include "tst_kessapcpolarplot.moc"
