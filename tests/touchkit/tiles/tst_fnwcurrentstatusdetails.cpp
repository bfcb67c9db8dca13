/*
 * Checks the details tile and its row items by driving them through their setters and then reading
 * child labels, arrows and layouts, mostly found by object name. Items are created on the heap and
 * handed to a tile on the stack, whose containers become their parents. The consumption row gets
 * separators between items and the production row gets none, so the tests read back the layout
 * itself. Texts depend on the default locale, which is pinned around every test.
 */
#include "fnwanimatedarrows.h"
#include "fnwcurrentstatusdetails.h"
#include "fnwcurrentstatusdetailsitem.h"
#include "fnwtextlabel.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include "exposedwidget.h"
#include "kessatest.h"

namespace {

// The name must belong to an FNWTextLabel somewhere below the widget, at any depth, because the
// lookup result is used directly.
QString labelText(QWidget *widget, const char *name)
{
    return widget->findChild<FNWTextLabel *>(QLatin1String(name))->text();
}

// The consumption row as it reads: "item" for an item, the text of a separator.
QStringList row(FNWCurrentStatusDetails &tile)
{
    QWidget *container = tile.findChild<QWidget *>(QStringLiteral("widgetConsumption"));
    QLayout *layout = container->layout();
    QStringList read;
    // The layout is walked rather than the container's child list, since only the layout gives the
    // order on screen and leaves out widgets that were removed but are still children.
    for (int i = 0; i < layout->count(); ++i) {
        QWidget *widget = layout->itemAt(i)->widget();
        if (qobject_cast<FNWCurrentStatusDetailsItem *>(widget))
            read << QStringLiteral("item");
        else if (auto *label = qobject_cast<FNWTextLabel *>(widget))
            read << label->text();
    }
    return read;
}

} // namespace

class tst_FNWCurrentStatusDetails : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test and every data row. The expected texts contain a decimal point, as in
    // "1.2 kW", which another default locale could turn into a comma.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void newItem();
    void itemArrows_data();
    void itemArrows();
    void itemInvalid();
    void itemDirections();
    void newTile();
    void separatorsOnAdd();
    void deleteItem_data();
    void deleteItem();
    void deletedItemHiddenAndBack();
    void meteringOff();
    void tapClicks();
};

void tst_FNWCurrentStatusDetails::newItem()
{
    FNWCurrentStatusDetailsItem item;
    QCOMPARE(item.objectName(), QStringLiteral("FNWCurrentStatusDetailsItem"));
    QCOMPARE(item.size(), QSize(166, 30));
    // An item that was never given a value reads as a valid zero, not as unknown.
    QCOMPARE(labelText(&item, "label"), QStringLiteral("0 W"));
    QVERIFY(item.getValid());
    QVERIFY(!item.getShowArrows());
    QCOMPARE(item.getArrowsInterface()->getSize(), FNWAnimatedArrows::Small);
}

void tst_FNWCurrentStatusDetails::itemArrows_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("direction");
    // Both rows have the same magnitude, so only the sign can account for the different direction.
    QTest::newRow("500 points right") << 500.0 << int(FNWAnimatedArrows::Right);
    QTest::newRow("-500 points left") << -500.0 << int(FNWAnimatedArrows::Left);
}

void tst_FNWCurrentStatusDetails::itemArrows()
{
    QFETCH(double, value);
    QFETCH(int, direction);
    FNWCurrentStatusDetails tile;
    auto *item = new FNWCurrentStatusDetailsItem;
    // The container becomes the item's parent, so the test doesn't delete it.
    tile.addConsumptionItem(item);
    item->setShowArrows(true);
    QVERIFY(kessaShowExposed(&tile, tile.size()));
    QVERIFY(item->getShowArrows());
    // 500 of 1000 is 50 %, which lies in the middle speed band. The speed is taken from the
    // magnitude, so -500 gives the same one.
    item->setMaxValue(1000);
    item->setValue(value);
    FNWAnimatedArrows *arrows = item->getArrowsInterface();
    QCOMPARE(arrows->getSpeed(), FNWAnimatedArrows::Medium);
    QCOMPARE(int(arrows->getDirection()), direction);
    QVERIFY(arrows->getRunning());
    // The label drops the sign: -500 also reads "500 W", and the arrows alone show which way the
    // power flows.
    QCOMPARE(labelText(item, "label"), QStringLiteral("500 W"));
}

void tst_FNWCurrentStatusDetails::itemInvalid()
{
    FNWCurrentStatusDetails tile;
    auto *item = new FNWCurrentStatusDetailsItem;
    tile.addConsumptionItem(item);
    item->setShowArrows(true);
    QVERIFY(kessaShowExposed(&tile, tile.size()));
    // No maximum was set, so there is no ratio to derive a speed from, yet a value other than 0
    // must still make the arrows run.
    item->setValue(1200);
    QVERIFY(item->getArrowsInterface()->getRunning());
    // Invalid only masks the item. The 1200 stays stored, so making the item valid again brings
    // back "1.2 kW" without another setValue().
    item->setValid(false);
    QCOMPARE(labelText(item, "label"), QStringLiteral("?"));
    QVERIFY(!item->getArrowsInterface()->getRunning());
    item->setValid(true);
    QCOMPARE(labelText(item, "label"), QStringLiteral("1.2 kW"));
}

void tst_FNWCurrentStatusDetails::itemDirections()
{
    FNWCurrentStatusDetails tile;
    auto *item = new FNWCurrentStatusDetailsItem;
    tile.addTotalsItem(item);
    item->setShowArrows(true);
    item->setPositiveValueDirection(FNWAnimatedArrows::Left);
    QVERIFY(kessaShowExposed(&tile, tile.size()));
    item->setValue(300);
    QCOMPARE(item->getArrowsInterface()->getDirection(), FNWAnimatedArrows::Left);
    // Zero doesn't count as positive, so it takes the side opposite to the configured Left.
    item->setValue(0);
    QCOMPARE(item->getArrowsInterface()->getDirection(), FNWAnimatedArrows::Right);
    QVERIFY(!item->getArrowsInterface()->getRunning()); // maximum 0, value 0: stopped
}

void tst_FNWCurrentStatusDetails::newTile()
{
    FNWCurrentStatusDetails tile;
    QCOMPARE(tile.size(), QSize(493, 262));
    QCOMPARE(tile.getTitle(), QStringLiteral("totaal nu"));
    QCOMPARE(labelText(&tile, "lblConsumptionValue"), QStringLiteral("0 W"));
    QCOMPARE(labelText(&tile, "lblProductionValue"), QStringLiteral("0 W"));
    QCOMPARE(labelText(&tile, "lblPowerGridValue"), QStringLiteral("0 W"));
    QCOMPARE(labelText(&tile, "lblPowerSupplyTitle"), QStringLiteral("totaal"));
    // The grid value is derived as consumption minus production: 3040 - 250 = 2790 W, shown as
    // "2.8 kW". The 250 W is below 1000 and therefore stays in watts.
    tile.setTotalConsumptionValue(3040);
    tile.setTotalProductionValue(250);
    QCOMPARE(labelText(&tile, "lblConsumptionValue"), QStringLiteral("3.0 kW"));
    QCOMPARE(labelText(&tile, "lblPowerGridValue"), QStringLiteral("2.8 kW"));
    QCOMPARE(labelText(&tile, "lblProductionValue"), QStringLiteral("250 W"));
}

void tst_FNWCurrentStatusDetails::separatorsOnAdd()
{
    FNWCurrentStatusDetails tile;
    tile.addConsumptionItem(new FNWCurrentStatusDetailsItem);
    // The first item brings no separator and each later one puts a "+" in front of itself, so n
    // items make 2n - 1 entries.
    QCOMPARE(row(tile), QStringList({"item"}));
    tile.addConsumptionItem(new FNWCurrentStatusDetailsItem);
    tile.addConsumptionItem(new FNWCurrentStatusDetailsItem);
    QCOMPARE(row(tile), QStringList({"item", "+", "item", "+", "item"}));
    tile.addProductionItem(new FNWCurrentStatusDetailsItem);
    tile.addProductionItem(new FNWCurrentStatusDetailsItem);
    // The production row has no separators, so two items are exactly two layout entries.
    QCOMPARE(tile.findChild<QWidget *>(QStringLiteral("widgetProduction"))->layout()->count(), 2);
}

void tst_FNWCurrentStatusDetails::deleteItem_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("expected");
    // One neighbouring separator has to go with the item. For the last item that is the one before
    // it, for the first the one after it, or the row would start or end with a "+".
    QTest::newRow("last of three") << 3 << 2 << QStringList({"item", "+", "item"});
    QTest::newRow("first of three") << 3 << 0 << QStringList({"item", "+", "item"});
    QTest::newRow("middle of three") << 3 << 1 << QStringList({"item", "+", "item"});
    // A single item has no separator to take along, and the row must end up empty.
    QTest::newRow("only") << 1 << 0 << QStringList();
}

void tst_FNWCurrentStatusDetails::deleteItem()
{
    QFETCH(int, count);
    QFETCH(int, which);
    QFETCH(QStringList, expected);
    FNWCurrentStatusDetails tile;
    QList<FNWCurrentStatusDetailsItem *> items;
    for (int i = 0; i < count; ++i) {
        items << new FNWCurrentStatusDetailsItem;
        tile.addConsumptionItem(items.last());
    }
    // The item leaves the layout but is not destroyed, so the pointer may still be used below.
    tile.deleteConsumptionItem(items.at(which));
    QCOMPARE(row(tile), expected);
    // The separator taken out is deleted, not left behind in the container.
    QWidget *container = tile.findChild<QWidget *>(QStringLiteral("widgetConsumption"));
    // Only direct children are counted, because each item holds a text label of its own. No event
    // loop runs in between, so a separator whose deletion was merely pending would still be
    // counted.
    QCOMPARE(container->findChildren<FNWTextLabel *>(QString(), Qt::FindDirectChildrenOnly).size(),
             expected.count(QStringLiteral("+")));
    // The removed item keeps its parent, so it is still destroyed with the tile if nobody adds it
    // back.
    QCOMPARE(items.at(which)->parentWidget(), container);
}

void tst_FNWCurrentStatusDetails::deletedItemHiddenAndBack()
{
    FNWCurrentStatusDetails tile;
    auto *first = new FNWCurrentStatusDetailsItem;
    auto *second = new FNWCurrentStatusDetailsItem;
    auto *third = new FNWCurrentStatusDetailsItem;
    tile.addConsumptionItem(first);
    tile.addConsumptionItem(second);
    tile.addConsumptionItem(third);
    // The tile has to be on screen, since isVisible() is true only when all ancestors are shown
    // too.
    QVERIFY(kessaShowExposed(&tile, tile.size()));
    tile.deleteConsumptionItem(second);
    QVERIFY(second->isHidden());
    QCOMPARE(row(tile), QStringList({"item", "+", "item"}));
    tile.setMeteringStatus(false); // taken out: no longer follows the tile
    QCOMPARE(labelText(second, "label"), QStringLiteral("0 W"));
    QCOMPARE(labelText(first, "label"), QStringLiteral("?"));
    // Adding a removed item again must undo the hiding and bring a new separator with it.
    tile.addConsumptionItem(second);
    QVERIFY(second->isVisible());
    QCOMPARE(row(tile), QStringList({"item", "+", "item", "+", "item"}));
}

void tst_FNWCurrentStatusDetails::meteringOff()
{
    FNWCurrentStatusDetails tile;
    auto *consumer = new FNWCurrentStatusDetailsItem;
    auto *producer = new FNWCurrentStatusDetailsItem;
    // Values are set before the items join the tile, and adding them must not reset these values.
    consumer->setValue(700);
    producer->setValue(400);
    tile.addConsumptionItem(consumer);
    tile.addProductionItem(producer);
    tile.setTotalConsumptionValue(700);
    tile.setTotalProductionValue(400);
    // Metering covers the consumption side. The grid value depends on consumption and becomes
    // unknown with it, while production keeps its number in both the total and the item.
    tile.setMeteringStatus(false);
    QCOMPARE(labelText(&tile, "lblConsumptionValue"), QStringLiteral("?"));
    QCOMPARE(labelText(&tile, "lblPowerGridValue"), QStringLiteral("?"));
    QCOMPARE(labelText(&tile, "lblProductionValue"), QStringLiteral("400 W"));
    QCOMPARE(labelText(consumer, "label"), QStringLiteral("?"));
    QCOMPARE(labelText(producer, "label"), QStringLiteral("400 W"));
    tile.setMeteringStatus(true);
    QCOMPARE(labelText(consumer, "label"), QStringLiteral("700 W"));
    // The stored totals survive the switch: 700 - 400 = 300 W.
    QCOMPARE(labelText(&tile, "lblPowerGridValue"), QStringLiteral("300 W"));
}

void tst_FNWCurrentStatusDetails::tapClicks()
{
    FNWCurrentStatusDetails tile;
    tile.addConsumptionItem(new FNWCurrentStatusDetailsItem);
    QVERIFY(kessaShowExposed(&tile, tile.size()));
    QSignalSpy clicked(&tile, &FNWLabeledButton::clicked);
    // childAt() finds the child lying on top at the centre. The click goes there, as a real tap
    // would, to show that no child swallows it before the tile can emit clicked.
    QWidget *target = tile.childAt(tile.rect().center());
    QVERIFY(target);
    // mouseClick() takes a position in the target's own coordinates, hence the mapping from the
    // tile.
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier,
                      target->mapFrom(&tile, tile.rect().center()));
    QCOMPARE(clicked.count(), 1);
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
KESSA_TEST_MAIN(tst_FNWCurrentStatusDetails)
#include "tst_fnwcurrentstatusdetails.moc"
