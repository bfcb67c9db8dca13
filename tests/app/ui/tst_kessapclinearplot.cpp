/*
 * Runs the linear plot against a real measurement store. For each test init() makes a new store
 * and plot, and add() puts a measurement into the store, whose signal first colours it and then
 * hands it to the plot. The tests then switch units, rotate, zoom, change the line width or work
 * the axis dialog, and look at titles, curves, scales and replot counts. The unit system and the
 * stylers outlive a single test, so init() puts back what earlier tests changed, and cleanup()
 * takes the plot down before the store.
 */
#include "kessapclinearplot.h"

#include "../data/measurementfixture.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsstore.h"
#include "kessaseriespcraw.h"
#include "exposedwidget.h"
#include "../../measurementwidgets/kessaplotfixture.h"
#include "kessaclassicplotstyler.h"
#include "kessalinearplotaxessettings.h"
#include "kessalocaleunits.h"
#include "kessapcplotstyler.h"
#include "kessapcpolarplot.h"
#include "kessapcpolarstyler.h"
#include "kessapolarplotaxessettings.h"

#include "fnwplotzoomeradvanced.h"
#include "fnwpointarray.h"

#include "kessatest.h"

#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

using Plotted = QSharedPointer<KessaPlotMeasurement>;

namespace {

// Counts the replots the plot asks for.
class CountingPlot : public KessaPCLinearPlot
{
public:
    using KessaPCLinearPlot::KessaPCLinearPlot;
    // Overrides the virtual replot, so calls made inside the plot are counted as well as those
    // from a test. Tests compare against a count taken beforehand, since adding and showing may
    // replot too.
    void replot() override
    {
        ++replots;
        KessaPCLinearPlot::replot();
    }
    int replots = 0;
};

QSharedPointer<KessaPCMeasurement> commutator(const QString &name, const QVector<int> &bars)
{
    auto pc = QSharedPointer<KessaPCMeasurement>::create(fixture::commutator(bars, QStringLiteral("M1")));
    pc->fileName = name;
    return pc;
}

QSharedPointer<KessaPCMeasurement> slipRing(const QString &name, const QVector<int> &bars)
{
    auto pc = QSharedPointer<KessaPCMeasurement>::create(fixture::slipRing(bars, QStringLiteral("M1")));
    pc->fileName = name;
    return pc;
}

} // namespace

class tst_KessaPCLinearPlot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void firstMeasurementTitles_data();
    void firstMeasurementTitles();
    void removingKeepsTitles();
    void unitSwitchRetitles();
    void changeHidesTracker();
    void curvesFromMeasurements();
    void lineThickness();
    void rotationWhileZoomedReplotsOnce_data();
    void rotationWhileZoomedReplotsOnce();
    void lineThicknessNeedsOwnStyler();
    void hiddenPlotOpensNoDialog();
    void setAxisOpensOnlyShownPlot();
    void axisDialogEditsAndCancels();
    void manualLimitsFollowTheUnitSystem_data();
    void manualLimitsFollowTheUnitSystem();
    void destroyedWithMeasurementsShown();
    void screenshot();

private:
    QString title(int axis) const { return m_plot->axisTitle(axis).text(); }
    Plotted add(const QSharedPointer<KessaPCMeasurement> &measurement);
    void makePlot(FNWPlotStyler *styler);

    // The plots get only a pointer to a styler. Being declared before m_plot, the stylers are
    // destroyed after it.
    KessaPCPlotStyler m_styler;
    KessaClassicPlotStyler m_classicStyler;
    std::unique_ptr<KessaSelectedMeasurementsStore> m_store;
    std::unique_ptr<CountingPlot> m_plot;
    // Indexed by row % 3, so a fourth measurement (row 3) would be blue again.
    QList<QColor> m_colors;
};

// Runs before every test and every data row, on the same test object.
void tst_KessaPCLinearPlot::init()
{
    // Some tests end in Imperial, and this instance is shared, so the next test would start with
    // mils and inches.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
    m_styler.setLineWidth(1);
    m_store.reset(new KessaSelectedMeasurementsStore);
    m_colors = {Qt::blue, Qt::darkGreen, Qt::red};
    // The colour distributor's place: before the plots.
    connect(m_store.get(), &KessaSelectedMeasurementsStore::storeChangeAdded, m_store.get(),
            [this](const Plotted &plotted, int row) { plotted->setColor(m_colors.value(row % 3)); });
    // Slots run in the order they were connected. With the plot connected after the colour lambda,
    // a measurement already has its colour when addMeasurement() sees it.
    makePlot(&m_styler);
}

// Can be called again within a test: the old plot is deleted by the reset and its connections go
// with it, so the store feeds one plot only. The colour connection belongs to the store and stays
// ahead of the new plot's.
void tst_KessaPCLinearPlot::makePlot(FNWPlotStyler *styler)
{
    m_plot.reset(new CountingPlot(styler, nullptr));
    m_plot->init();
    connect(m_store.get(), &KessaSelectedMeasurementsStore::storeChangeAdded, m_plot.get(),
            &KessaPCLinearPlot::addMeasurement);
    connect(m_store.get(), &KessaSelectedMeasurementsStore::storeChangeRemoved, m_plot.get(),
            &KessaPCLinearPlot::removeMeasurement);
}

// Empties the store while the plot is still connected, then deletes the plot, then the store. A
// test may have deleted the plot itself; resetting an empty pointer does nothing.
void tst_KessaPCLinearPlot::cleanup()
{
    if (m_store)
        m_store->clearAllMeasurements();
    m_plot.reset();
    m_store.reset();
}

// Returns the store's plotted object for the measurement, relying on new ones going to the end of
// the list. The connections are direct, so the plot has handled the measurement by the time this
// returns.
Plotted tst_KessaPCLinearPlot::add(const QSharedPointer<KessaPCMeasurement> &measurement)
{
    m_store->addMeasurement(measurement);
    return m_store->getMeasurements().last();
}

void tst_KessaPCLinearPlot::firstMeasurementTitles_data()
{
    QTest::addColumn<bool>("commutatorFirst");
    // The enum travels as an int, which needs no metatype registration, and is cast back in the
    // test.
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("bottom");
    QTest::newRow("commutator first, slip ring second") << true << int(KessaLocaleUnits::Metric) << "µm" << "Bars";
    QTest::newRow("slip ring first, commutator second") << false << int(KessaLocaleUnits::Metric) << "µm" << "mm";
    QTest::newRow("slip ring, imperial") << false << int(KessaLocaleUnits::Imperial) << "mils" << "inch";
}

// The second measurement, of the other kind, leaves the titles of the first.
void tst_KessaPCLinearPlot::firstMeasurementTitles()
{
    QFETCH(bool, commutatorFirst);
    QFETCH(int, system);
    QFETCH(QString, left);
    QFETCH(QString, bottom);
    // Switched before anything is added, so the titles come from the first add and not from a
    // later retitling.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::System(system));

    // Taken while the axis has no title yet, to check that the title set by add() uses the axis's
    // own font.
    const QFont font = m_plot->axisFont(QwtPlot::xBottom);
    const auto c = commutator(QStringLiteral("c.tvr"), {10, 20, 30});
    const auto s = slipRing(QStringLiteral("s.tvr"), {10, 20, 30});
    add(commutatorFirst ? c : s);
    QCOMPARE(title(QwtPlot::yLeft), left);
    QCOMPARE(title(QwtPlot::xBottom), bottom);
    QCOMPARE(m_plot->axisTitle(QwtPlot::xBottom).font(), font);
    add(commutatorFirst ? s : c);
    QCOMPARE(title(QwtPlot::yLeft), left);
    QCOMPARE(title(QwtPlot::xBottom), bottom);
}

// Removing the slip ring leaves only a commutator, whose own bottom title would be "Bars", yet
// "mm" stays. It also stays when the last measurement goes.
void tst_KessaPCLinearPlot::removingKeepsTitles()
{
    const auto s = slipRing(QStringLiteral("s.tvr"), {10, 20, 30});
    const auto c = commutator(QStringLiteral("c.tvr"), {10, 20, 30});
    add(s);
    add(c);
    m_store->removeMeasurement(s);
    QCOMPARE(title(QwtPlot::xBottom), QStringLiteral("mm"));
    m_store->removeMeasurement(c);
    QCOMPARE(title(QwtPlot::yLeft), QStringLiteral("µm"));
    QCOMPARE(title(QwtPlot::xBottom), QStringLiteral("mm"));
    // The curves do go; only the titles are left behind.
    QVERIFY(m_plot->curves.isEmpty());
}

// The measurements re-convert on the switch and signal; the plot retitles from the first.
void tst_KessaPCLinearPlot::unitSwitchRetitles()
{
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial);
    QCOMPARE(title(QwtPlot::yLeft), QString());  // nothing plotted: no title yet
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);

    const auto s = slipRing(QStringLiteral("s.tvr"), {10, 20, 30});
    add(s);
    add(commutator(QStringLiteral("c.tvr"), {10, 20, 30}));
    // With the slip ring first, both axes carry a unit, so both titles have to change: µm to mils
    // and mm to inch.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial);
    QCOMPARE(title(QwtPlot::yLeft), QStringLiteral("mils"));
    QCOMPARE(title(QwtPlot::xBottom), QStringLiteral("inch"));

    // Once the list is empty the titles no longer follow.
    m_store->clearAllMeasurements();
    // Back in Metric a plot that still followed would say µm, so finding mils shows that it does
    // not.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
    QCOMPARE(title(QwtPlot::yLeft), QStringLiteral("mils"));
}

// The values change under a mouse that stays where it was (a unit switch, made from
// the menu): the tracker's cross would go on showing the old value in the old unit.
void tst_KessaPCLinearPlot::changeHidesTracker()
{
    add(commutator(QStringLiteral("c.tvr"), {10, 20, 30, 40}));
    m_plot->resize(640, 400);
    m_plot->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_plot.get()));
    // Brings scales and layout up to date with the new size before a sample is turned into a mouse
    // position.
    m_plot->replot();
    kessaHover(*m_plot, m_plot->curves.at(0)->sample(1));
    // The marker must be there first, or the check after the switch would pass without any
    // tracker.
    QVERIFY(kessaTrackerMarker(*m_plot));
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial);
    QVERIFY(!kessaTrackerMarker(*m_plot));
}

// Curves keep the order of adding, and the colours given by row tell them apart: blue for row 0,
// dark green for row 1. After the first is removed, the dark green one has to move up to index 0.
void tst_KessaPCLinearPlot::curvesFromMeasurements()
{
    const auto c = commutator(QStringLiteral("c.tvr"), {10, 20, 30});
    add(c);
    add(slipRing(QStringLiteral("s.tvr"), {10, 20, 30, 40}));
    QCOMPARE(m_plot->curves.size(), 2);
    QCOMPARE(m_plot->curves.at(0)->pen().color(), QColor(Qt::blue));
    QCOMPARE(m_plot->curves.at(1)->pen().color(), QColor(Qt::darkGreen));
    m_store->removeMeasurement(c);
    QCOMPARE(m_plot->curves.size(), 1);
    QCOMPARE(m_plot->curves.at(0)->pen().color(), QColor(Qt::darkGreen));
}

// The new width goes into the plot's styler and onto the curve already drawn, which keeps its
// colour. At least one replot is asked for; the exact number is left open.
void tst_KessaPCLinearPlot::lineThickness()
{
    add(commutator(QStringLiteral("c.tvr"), {10, 20, 30}));
    const int before = m_plot->replots;
    m_plot->setGraphLineThickness(4);
    QCOMPARE(m_styler.getLineWidth(), 4);
    QCOMPARE(m_plot->curves.at(0)->pen().width(), 4);
    QCOMPARE(m_plot->curves.at(0)->pen().color(), QColor(Qt::blue));
    QVERIFY(m_plot->replots > before);
}

// Both changes are tried with one zoom on the stack and at the zoom base, since the two cases
// handle the axes differently.
void tst_KessaPCLinearPlot::rotationWhileZoomedReplotsOnce_data()
{
    QTest::addColumn<bool>("flip");
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("rotation, zoomed") << false << true;
    QTest::newRow("flip, zoomed") << true << true;
    QTest::newRow("rotation at the zoom base") << false << false;
    QTest::newRow("flip at the zoom base") << true << false;
}

// A rotation or flip keeps the curve and moves its samples: one replot, where the
// curve used to be removed, made again and added, each with replots of its own,
// and the axes at the zoom base replotted once for each axis.
void tst_KessaPCLinearPlot::rotationWhileZoomedReplotsOnce()
{
    QFETCH(bool, flip);
    QFETCH(bool, zoomed);
    KessaMeasurement shaped = fixture::commutator({10, 20, 30, 40});
    fixture::setShape(shaped, 30, 5, 3000);
    shaped.getShapeData()->data[7] = 2500;
    auto pc = QSharedPointer<KessaPCMeasurement>::create(shaped);
    pc->fileName = QStringLiteral("c.tvr");
    const Plotted plotted = add(pc);
    plotted->setPlotMode(KessaPlotMeasurement::ShapeMode);
    // Taken after the mode is set, so a curve made anew for that mode does not matter. From here
    // on the same object has to survive.
    QwtPlotCurve *curve = m_plot->curves.at(0);
    // The rectangle is x, y, width, height: it shows 0.5 to 2.5 across and -100 to 100 up.
    if (zoomed)
        m_plot->zoomer->zoom(QRectF(0.5, -100.0, 2.0, 200.0));
    // Interval and count are read after the zoom, so the zoom's own replots are not charged to the
    // rotation.
    const QwtInterval x = m_plot->axisInterval(QwtPlot::xBottom);
    const int before = m_plot->replots;
    if (flip)
        plotted->flip();
    else
        plotted->rotate(1);
    QCOMPARE(m_plot->replots, before + 1);
    // One zoom puts the stack at index 1, the base is index 0. The literals are unsigned because
    // QCOMPARE wants both sides of the same type.
    QCOMPARE(m_plot->zoomer->zoomRectIndex(), zoomed ? 1u : 0u);
    QCOMPARE(m_plot->axisInterval(QwtPlot::xBottom), x);
    QCOMPARE(m_plot->curves.size(), 1);
    // Compares pointers, so an equal curve made afresh would fail.
    QCOMPARE(m_plot->curves.at(0), curve);
    // The points it draws are those of the moved view read afresh.
    const auto *array = dynamic_cast<const FNWPointArray *>(curve->data());
    // The cast gives null if the curve holds another kind of data, which must be caught before its
    // points are read.
    QVERIFY(array);
    KessaSeriesPCRaw fresh(plotted->getPlotData(), true);
    // Copies the points the curve holds into a vector, so that the comparison covers their number
    // as well as each position.
    const QVector<QPointF> drawn(array->points(), array->points() + curve->dataSize());
    QCOMPARE(drawn, QVector<QPointF>(fresh.points(), fresh.points() + fresh.size()));
}

// A plot on another styler ignores the call altogether: no replot, no new pen, and m_styler keeps
// the width 1 that init() gave it.
void tst_KessaPCLinearPlot::lineThicknessNeedsOwnStyler()
{
    m_store->clearAllMeasurements();
    // Replaces the plot from init(), so the measurement added next is drawn by this one alone.
    makePlot(&m_classicStyler);
    add(commutator(QStringLiteral("c.tvr"), {10, 20, 30}));
    const int width = m_plot->curves.at(0)->pen().width();
    const int before = m_plot->replots;
    m_plot->setGraphLineThickness(6);
    QCOMPARE(m_plot->replots, before);
    QCOMPARE(m_plot->curves.at(0)->pen().width(), width);
    QCOMPARE(m_styler.getLineWidth(), 1);
}

// The dialog exists from the start as a child of the plot, but opens only while the plot itself is
// visible. The same call is made before and after showing the plot.
void tst_KessaPCLinearPlot::hiddenPlotOpensNoDialog()
{
    KessaLinearPlotAxesSettings *dialog = m_plot->getAxesSettingsWidget();
    QVERIFY(dialog);
    QCOMPARE(dialog->parent(), m_plot.get());
    m_plot->showAxesSettings();
    QVERIFY(!dialog->isVisible());

    QVERIFY(kessaShowExposed(m_plot.get(), QSize(400, 300)));
    m_plot->showAxesSettings();
    QVERIFY(dialog->isVisible());
    // The blank at the end belongs to the title; trimming it fails the comparison.
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Set Axis "));
}

// One "Set Axis" action drives both plots; only the one on the current tab answers.
void tst_KessaPCLinearPlot::setAxisOpensOnlyShownPlot()
{
    // Declared before the tabs, so it outlives the pages they own.
    KessaPCPolarStyler polarStyler;
    QTabWidget tabs;
    auto *linear = new KessaPCLinearPlot(&m_styler, nullptr);
    linear->init();
    auto *polar = new KessaPCPolarPlot(&polarStyler, nullptr);
    polar->init();
    // addTab() takes ownership of the page, which is why both plots are created without a parent.
    tabs.addTab(linear, QStringLiteral("Chart"));
    tabs.addTab(polar, QStringLiteral("Radial"));
    QAction setAxis(QStringLiteral("Set Axis"), nullptr);
    // One trigger reaches both plots, so each has to decide from its own visibility whether to
    // open.
    connect(&setAxis, &QAction::triggered, linear, &KessaPCLinearPlot::showAxesSettings);
    connect(&setAxis, &QAction::triggered, polar, &KessaPCPolarPlot::showAxesSettings);
    auto *linearDialog = linear->getAxesSettingsWidget();
    auto *polarDialog = polar->findChild<KessaPolarPlotAxesSettings *>();
    QVERIFY(polarDialog);
    QVERIFY(kessaShowExposed(&tabs, QSize(500, 400)));

    setAxis.trigger();
    QVERIFY(linearDialog->isVisible());
    QVERIFY(!polarDialog->isVisible());
    // Closed here so that the next trigger shows whether the hidden linear plot opens it again.
    linearDialog->close();

    tabs.setCurrentIndex(1);
    setAxis.trigger();
    QVERIFY(!linearDialog->isVisible());
    QVERIFY(polarDialog->isVisible());
    polarDialog->close();
    // Deleting a page also takes it out of the tabs, so they do not delete it a second time.
    delete polar;  // before its styler
}

// The dialog the plot opens edits this plot; Cancel puts both axes back.
void tst_KessaPCLinearPlot::axisDialogEditsAndCancels()
{
    add(commutator(QStringLiteral("c.tvr"), {10, 20, 30, 25}));
    QVERIFY(kessaShowExposed(m_plot.get(), QSize(400, 300)));
    KessaLinearPlotAxesSettings *dialog = m_plot->getAxesSettingsWidget();
    m_plot->showAxesSettings();
    auto *autoscale = dialog->findChild<QCheckBox *>(QStringLiteral("chkAutoscale"));
    auto *maximum = dialog->findChild<QLineEdit *>(QStringLiteral("edtMax"));
    QVERIFY(autoscale->isChecked());
    QVERIFY(!maximum->isEnabled());
    // Kept to compare with after Cancel. The locked field shows the same number to six significant
    // digits.
    const double automaticTop = m_plot->axisScaleDiv(QwtPlot::yLeft).upperBound();
    QCOMPARE(maximum->text(), QString::number(automaticTop, 'g', 6));

    autoscale->click();
    // The plot changes at once, without waiting for OK.
    QVERIFY(!m_plot->getYAxisSettings().autoscale);
    maximum->setFocus();
    // Selected so that the typed text replaces the old number instead of being added to it.
    maximum->selectAll();
    QTest::keyClicks(maximum, QStringLiteral("-80"));
    // Before Return only the agreement between scale and settings is checked; the value itself is
    // checked once Return has been pressed.
    QCOMPARE(m_plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), m_plot->getYAxisSettings().maximum);
    QTest::keyClick(maximum, Qt::Key_Return);
    QCOMPARE(m_plot->getYAxisSettings().maximum, -80.0);

    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QVERIFY(m_plot->getYAxisSettings().autoscale);
    QVERIFY(m_plot->getXAxisSettings().autoscale);
    // The data has not changed, so autoscaling must arrive at the same top as before.
    QCOMPARE(m_plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), automaticTop);
}

void tst_KessaPCLinearPlot::manualLimitsFollowTheUnitSystem_data()
{
    QTest::addColumn<QString>("plotted");
    QTest::addColumn<bool>("positions");  // the horizontal axis converts
    QTest::newRow("commutator: bar numbers stay") << "commutator" << false;
    QTest::newRow("slip ring: mm to inch") << "slip ring" << true;
    // Without a measurement the left limits still convert, while the bottom ones keep their
    // numbers.
    QTest::newRow("nothing plotted") << "" << false;
}

// Manual limits 0-10 µm stay on the same part of the profile, 0-0.39 mils, and the
// axis dialog shows them so; switched back they are 0-10 again.
void tst_KessaPCLinearPlot::manualLimitsFollowTheUnitSystem()
{
    QFETCH(QString, plotted);
    QFETCH(bool, positions);
    if (plotted == QLatin1String("commutator"))
        add(commutator(QStringLiteral("c.tvr"), {10, 20, 30, 25}));
    else if (!plotted.isEmpty())
        add(slipRing(QStringLiteral("s.tvr"), {10, 20, 30, 25}));
    KessaPlot::AxesSettings x;
    x.autoscale = false;
    x.minimum = 1;
    x.maximum = 3;
    // Copies x, so y has autoscale off as well and only its limits need setting.
    KessaPlot::AxesSettings y = x;
    y.minimum = 0;
    y.maximum = 10;
    m_plot->setAxisSettings(x, y);
    // Serves both axes: 25.4 mm make an inch and 25.4 µm make a mil. So 10 µm becomes 0.3937 mils
    // and 3 mm becomes 0.1181 inch.
    const double inch = 25.4;

    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial);
    QCOMPARE(m_plot->getYAxisSettings().maximum, 10 / inch);
    QCOMPARE(m_plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 10 / inch);
    // QCOMPARE allows doubles a relative difference, which is nothing at zero, so the lower limit
    // has to be exactly 0.
    QCOMPARE(m_plot->axisScaleDiv(QwtPlot::yLeft).lowerBound(), 0.0);
    QCOMPARE(m_plot->axisScaleDiv(QwtPlot::xBottom).lowerBound(), positions ? 1 / inch : 1.0);
    QCOMPARE(m_plot->axisScaleDiv(QwtPlot::xBottom).upperBound(), positions ? 3 / inch : 3.0);
    QVERIFY(kessaShowExposed(m_plot.get(), QSize(400, 300)));
    m_plot->showAxesSettings();
    KessaLinearPlotAxesSettings *dialog = m_plot->getAxesSettingsWidget();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("edtMax"))->text(), QStringLiteral("0.393701"));
    // OK with nothing edited must not store the rounded text: 0.393701 * 25.4 is 10.0000054, which
    // the comparison with 10.0 below would reject.
    dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!dialog->isVisible());

    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
    QCOMPARE(m_plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 10.0);
    QCOMPARE(m_plot->axisScaleDiv(QwtPlot::xBottom).upperBound(), 3.0);
    QVERIFY(!m_plot->getYAxisSettings().autoscale);
}

// A plot that goes while it shows measurements takes its curves off them first,
// so a later change of the measurement touches no freed plot.
void tst_KessaPCLinearPlot::destroyedWithMeasurementsShown()
{
    const Plotted plotted = add(commutator(QStringLiteral("c.tvr"), {10, 20, 30}));
    m_plot.reset();
    // There is no result to compare; the test passes if these two calls return without touching
    // the deleted plot.
    plotted->updateCurves(KessaPlotMeasurement::CurvesRebuilt, true);
    plotted->setColor(Qt::black);
}

// Compares with no reference picture; it fails only if the plot is not exposed or no file path
// comes back.
void tst_KessaPCLinearPlot::screenshot()
{
    // Set on the styler before any curve exists, so both are drawn with it. init() returns it to 1
    // for the next test.
    m_styler.setLineWidth(2);
    add(commutator(QStringLiteral("first.tvr"), {10, 25, 18, 32, 27, 15, 22, 30, 12, 20}));
    add(commutator(QStringLiteral("second.tvr"), {14, 20, 24, 28, 21, 19, 26, 23, 17, 16}));
    QVERIFY(kessaShowExposed(m_plot.get(), QSize(640, 400)));
    const QString path = kessaSaveScreenshot(m_plot->grab().toImage(), QStringLiteral("kessapclinearplot.png"));
    QVERIFY(!path.isEmpty());
    qInfo() << "screenshot:" << path;
}

// The moc file has to be included after it because the Q_OBJECT class is declared in this source
// file.
KESSA_TEST_MAIN(tst_KessaPCLinearPlot)
#include "tst_kessapclinearplot.moc"
