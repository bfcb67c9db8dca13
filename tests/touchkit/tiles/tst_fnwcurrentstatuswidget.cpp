/*
 * Checks the compact status tile by setting consumption, production and metering state and reading
 * the labels and two sets of arrows that follow from them. The grid figure is never set: it is
 * consumption minus production, and its sign decides the direction of the grid arrows. Switching
 * metering off hides the consumption side while production goes on, and the stored numbers must
 * reappear afterwards.
 */
#include "fnwanimatedarrows.h"
#include "fnwcurrentstatuswidget.h"
#include "fnwlabel.h"

#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include "exposedwidget.h"
#include "kessatest.h"

namespace {

// The name must match an FNWLabel inside the tile, since the result of the lookup is used
// unchecked.
QString text(FNWCurrentStatusWidget &tile, const char *name)
{
    return tile.findChild<FNWLabel *>(QLatin1String(name))->getText();
}

FNWAnimatedArrows *arrows(FNWCurrentStatusWidget &tile, const char *name)
{
    return tile.findChild<FNWAnimatedArrows *>(QLatin1String(name));
}

} // namespace

class tst_FNWCurrentStatusWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void newTile();
    void consumptionWithProduction_data();
    void consumptionWithProduction();
    void productionAboveConsumption();
    void meteringOff();
    void productionSpeed();
    void tapInTheMiddleClicks();
};

void tst_FNWCurrentStatusWidget::newTile()
{
    FNWCurrentStatusWidget tile;
    QCOMPARE(tile.size(), QSize(322, 174));
    QCOMPARE(tile.getTitle(), QStringLiteral("huidige status"));
    QCOMPARE(text(tile, "lblProduction"), QStringLiteral("0 W"));
    QCOMPARE(text(tile, "lblConsumption"), QStringLiteral("0 W"));
    QCOMPARE(text(tile, "lblPowerGrid"), QStringLiteral("0 W"));
    // With both values at 0 there is no flow in either direction, so neither set of arrows may
    // run.
    QVERIFY(!arrows(tile, "arrowsPV")->getRunning());
    QVERIFY(!arrows(tile, "arrowsPowerGrid")->getRunning());
    QCOMPARE(arrows(tile, "arrowsPV")->getDirection(), FNWAnimatedArrows::Right);
}

void tst_FNWCurrentStatusWidget::consumptionWithProduction_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("consumption");
    QTest::addColumn<QString>("grid");
    QTest::newRow("English") << "en_US" << "3.0 kW" << "2.0 kW";
    QTest::newRow("Dutch") << "nl_NL" << "3,0 kW" << "2,0 kW";
}

void tst_FNWCurrentStatusWidget::consumptionWithProduction()
{
    QFETCH(QString, locale);
    QFETCH(QString, consumption);
    QFETCH(QString, grid);
    // Replaces the locale chosen in init() and must come before the setters, which format the
    // label texts. cleanup() resets it after each row.
    QLocale::setDefault(QLocale(locale));
    FNWCurrentStatusWidget tile;
    tile.setConsumption(3000);
    tile.setProduction(1000);
    QCOMPARE(text(tile, "lblConsumption"), consumption);
    QCOMPARE(text(tile, "lblPowerGrid"), grid);
    FNWAnimatedArrows *gridArrows = arrows(tile, "arrowsPowerGrid");
    // Consumption exceeds production by 2000 W, so power is drawn from the grid and the arrows
    // point left. 2000 of 3000 lies just above the 66.6 % where the fastest band begins.
    QCOMPARE(gridArrows->getDirection(), FNWAnimatedArrows::Left);
    QCOMPARE(gridArrows->getSpeed(), FNWAnimatedArrows::Fast); // 66.7 % of the consumption
    QVERIFY(gridArrows->getRunning());
    FNWAnimatedArrows *pv = arrows(tile, "arrowsPV");
    QCOMPARE(pv->getSpeed(), FNWAnimatedArrows::Medium); // no maximum production known
    QVERIFY(pv->getRunning());
}

void tst_FNWCurrentStatusWidget::productionAboveConsumption()
{
    FNWCurrentStatusWidget tile;
    tile.setConsumption(500);
    tile.setProduction(2000);
    // 500 - 2000 = -1500 W: the surplus flows to the grid, so the arrows turn right and the label
    // shows the amount without its sign.
    QCOMPARE(arrows(tile, "arrowsPowerGrid")->getDirection(), FNWAnimatedArrows::Right);
    QCOMPARE(text(tile, "lblPowerGrid"), QStringLiteral("1,500 W")); // negative: in watts
    QCOMPARE(text(tile, "lblProduction"), QStringLiteral("2.0 kW"));
}

void tst_FNWCurrentStatusWidget::meteringOff()
{
    FNWCurrentStatusWidget tile;
    tile.setConsumption(3000);
    tile.setProduction(1000);
    tile.setMeteringStatus(false);
    QCOMPARE(text(tile, "lblConsumption"), QStringLiteral("?"));
    QCOMPARE(text(tile, "lblPowerGrid"), QStringLiteral("?"));
    QVERIFY(!arrows(tile, "arrowsPowerGrid")->getRunning());
    // Production must keep updating while metering is off, and the new value has to count later:
    // 3000 - 1500 gives the "1.5 kW" seen once metering is back.
    tile.setProduction(1500);
    QCOMPARE(text(tile, "lblProduction"), QStringLiteral("1.5 kW"));
    QVERIFY(arrows(tile, "arrowsPV")->getRunning());
    tile.setMeteringStatus(true);
    QCOMPARE(text(tile, "lblPowerGrid"), QStringLiteral("1.5 kW"));
}

void tst_FNWCurrentStatusWidget::productionSpeed()
{
    FNWCurrentStatusWidget tile;
    tile.setMaxProduction(4000);
    tile.setProduction(1000);
    // With a known maximum the speed is relative to it: 1000 of 4000 is 25 %, in the slow band.
    QCOMPARE(arrows(tile, "arrowsPV")->getSpeed(), FNWAnimatedArrows::Slow);
    tile.setProduction(0);
    QCOMPARE(arrows(tile, "arrowsPV")->getSpeed(), FNWAnimatedArrows::Stopped);
    QVERIFY(!arrows(tile, "arrowsPV")->getRunning());
}

void tst_FNWCurrentStatusWidget::tapInTheMiddleClicks()
{
    FNWCurrentStatusWidget tile;
    QVERIFY(kessaShowExposed(&tile, tile.size()));
    QSignalSpy clicked(&tile, &FNWLabeledButton::clicked);
    // The click is sent to the child lying at the centre, so the test also shows that the tile's
    // contents let a tap through.
    QWidget *target = tile.childAt(tile.rect().center());
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier,
                      target->mapFrom(&tile, tile.rect().center()));
    QCOMPARE(clicked.count(), 1);
}

KESSA_TEST_MAIN(tst_FNWCurrentStatusWidget)
#include "tst_fnwcurrentstatuswidget.moc"
