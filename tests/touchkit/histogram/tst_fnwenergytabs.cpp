/*
 * Tests the energy icon, the tab row and the striped brush through what they paint, emit and leave
 * in QPixmapCache. The icon cases render into a recording device and compare the rectangles of the
 * drawn pictures. The tab cases pass flag values to the widget and check which tabs are visible or
 * checked and what btn_clicked carries. Cases that look into the cache clear it first, since the
 * whole process shares it.
 */
#include "fnwbrush.h"
#include "fnwenergyicon.h"
#include "fnwenergytab.h"
#include "fnwenergytabwidget.h"

#include <QPixmapCache>
#include <QSignalSpy>
#include <QtTest>

#include "kessatest.h"
#include "recordingpaintdevice.h"

namespace {
// Renders the widget and returns the target rectangles of its pictures. Pixmaps are listed before
// images, so the list need not be in paint order when both kinds occur.
QList<QRectF> drawnPixmaps(QWidget &widget)
{
    RecordingPaintDevice device(widget.size());
    widget.render(&device);
    QList<QRectF> rects;
    for (const RecordedPaint &item : device.items(RecordedPaint::Pixmap))
        rects << item.rect;
    for (const RecordedPaint &item : device.items(RecordedPaint::Image))
        rects << item.rect;
    return rects;
}
} // namespace

class tst_FNWEnergyTabs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QSignalSpy needs the icon type registered as a meta type to record the argument of
    // btn_clicked.
    void initTestCase() { qRegisterMetaType<FNWEnergyIcon::Type>(); }
    void iconGeometry_data();
    void iconGeometry();
    void iconOutsideTheTypesShowsTheBackground();
    void iconsShareTheCache();
    void showTabs_data();
    void showTabs();
    void selectTab_data();
    void selectTab();
    void tabClickEmitsItsType();
    void stripedBrush();
};

// The pictogram is centred: (16 - 12) / 2 = 2 for the small icon; (25 - 15) / 2 = 5 and (25 - 20)
// / 2 = 2.5, expected as 2, for the big one.
void tst_FNWEnergyTabs::iconGeometry_data()
{
    QTest::addColumn<bool>("big");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("pictogram");
    QTest::newRow("small") << false << QSize(16, 16) << QRectF(2, 0, 12, 16);
    QTest::newRow("big") << true << QSize(25, 25) << QRectF(5, 2, 15, 20);
}

void tst_FNWEnergyTabs::iconGeometry()
{
    QFETCH(bool, big);
    QFETCH(QSize, size);
    QFETCH(QRectF, pictogram);
    FNWEnergyIcon icon;
    QCOMPARE(icon.getEnergyType(), FNWEnergyIcon::Electricity);
    icon.setUseBigIcon(big);
    QCOMPARE(icon.size(), size);
    QCOMPARE(icon.sizeHint(), size);
    QCOMPARE(icon.minimumSize(), size);
    QCOMPARE(icon.maximumSize(), size);
    QCOMPARE(drawnPixmaps(icon), (QList<QRectF>{QRectF(QPointF(0, 0), QSizeF(size)), pictogram}));
}

void tst_FNWEnergyTabs::iconOutsideTheTypesShowsTheBackground()
{
    FNWEnergyIcon icon;
    // 7 lies beyond the types 0 to 4 used in selectTab_data(), so the background remains as the
    // one drawn picture.
    icon.setEnergyType(FNWEnergyIcon::Type(7));
    QCOMPARE(drawnPixmaps(icon), (QList<QRectF>{QRectF(0, 0, 16, 16)}));
}

void tst_FNWEnergyTabs::iconsShareTheCache()
{
    // Earlier cases in this process may have built icons, so without the clear the first find()
    // could succeed.
    QPixmapCache::clear();
    const QString path = QStringLiteral(":/fnw/graphics/gwe/icons/icon_el_12x16.png");
    QPixmap cached;
    QVERIFY(!QPixmapCache::find(path, &cached));
    FNWEnergyIcon first;
    QVERIFY(QPixmapCache::find(path, &cached));
    // A second icon gets the cached image, not a new load.
    QCOMPARE(FNWEnergyIcon::getIconFromCache(path).cacheKey(), cached.cacheKey());
    FNWEnergyIcon second;
    QPixmap again;
    QVERIFY(QPixmapCache::find(path, &again));
    QCOMPARE(again.cacheKey(), cached.cacheKey());
    QVERIFY(FNWEnergyIcon::getIconFromCache(QStringLiteral(":/no/such.png")).isNull());
}

// The tab bits run from 0x10 to 0x100 and add up to 0x1F0; the bits in 0xF have no tab. The
// visible names are in the order of findChildren(), where heating (0x80) comes before water
// (0x40).
void tst_FNWEnergyTabs::showTabs_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QStringList>("visible");
    QTest::newRow("period bits only") << 0xF << QStringList();
    QTest::newRow("all energy") << 0x1F0
                                << QStringList{"tabElectricity", "tabGas", "tabHeating",
                                               "tabWater", "tabSolar"};
    QTest::newRow("gas and solar") << (0x20 | 0x100 | 0x1) << QStringList{"tabGas", "tabSolar"};
}

void tst_FNWEnergyTabs::showTabs()
{
    QFETCH(int, tabs);
    QFETCH(QStringList, visible);
    FNWEnergyTabWidget widget;
    // isVisible() is false for the children of a hidden window, so the widget has to be shown
    // first.
    widget.show();
    widget.showTabs(FNW::FNWTabs(tabs));
    QStringList shown;
    for (FNWEnergyTab *tab : widget.findChildren<FNWEnergyTab *>())
        if (tab->isVisible())
            shown << tab->objectName();
    QCOMPARE(shown, visible);
}

// A tab bit is 0x10 << type, so water is 0x10 << 2 = 0x40. A type of -1 means that no signal is
// expected.
void tst_FNWEnergyTabs::selectTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("debugLine");
    QTest::newRow("electricity") << 0x10 << "tabElectricity" << 0 << "ElectricityTab selected";
    QTest::newRow("gas") << 0x20 << "tabGas" << 1 << "Gas Tab selected";
    QTest::newRow("water") << 0x40 << "tabWater" << 2 << QString();
    QTest::newRow("heating") << 0x80 << "tabHeating" << 3 << QString();
    QTest::newRow("solar") << 0x100 << "tabSolar" << 4 << QString();
    QTest::newRow("period bit") << 0x8 << "tabElectricity" << -1 << QString();
}

void tst_FNWEnergyTabs::selectTab()
{
    QFETCH(int, tab);
    QFETCH(QString, checked);
    QFETCH(int, type);
    QFETCH(QString, debugLine);
    FNWEnergyTabWidget widget;
    // A hidden tab can be selected too.
    widget.showTabs(FNW::FNWTabs());
    QSignalSpy clicked(&widget, &FNWEnergyTabWidget::btn_clicked);
    // Has to come before selectTab(). QtTest fails the case if the announced message does not
    // arrive.
    if (!debugLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(debugLine));
    widget.selectTab(FNW::FNWTab(tab));
    QCOMPARE(widget.findChild<FNWEnergyTab *>(checked)->isChecked(), true);
    int checkedCount = 0;
    for (FNWEnergyTab *t : widget.findChildren<FNWEnergyTab *>())
        checkedCount += t->isChecked() ? 1 : 0;
    QCOMPARE(checkedCount, 1);
    QCOMPARE(clicked.count(), type < 0 ? 0 : 1);
    if (type >= 0)
        QCOMPARE(clicked.at(0).at(0).value<FNWEnergyIcon::Type>(), FNWEnergyIcon::Type(type));
}

void tst_FNWEnergyTabs::tabClickEmitsItsType()
{
    FNWEnergyTabWidget widget;
    widget.show();
    QCOMPARE(FNWEnergyTab().size(), QSize(47, 40));
    QSignalSpy clicked(&widget, &FNWEnergyTabWidget::btn_clicked);
    auto *water = widget.findChild<FNWEnergyTab *>(QStringLiteral("tabWater"));
    water->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<FNWEnergyIcon::Type>(), FNWEnergyIcon::Water);
    QVERIFY(water->isChecked());
    QVERIFY(!widget.findChild<FNWEnergyTab *>(QStringLiteral("tabElectricity"))->isChecked());
}

void tst_FNWEnergyTabs::stripedBrush()
{
    QPixmapCache::clear();
    const QBrush brush = FNWBrush::getBrush(Qt::red);
    QPixmap cached;
    QVERIFY(QPixmapCache::find(QStringLiteral("zel-brush"), &cached));
    // Asking for another colour must find the same cache entry, so the cached pixmap has to serve
    // both colours.
    FNWBrush::getBrush(Qt::blue);
    QPixmap again;
    QVERIFY(QPixmapCache::find(QStringLiteral("zel-brush"), &again));
    QCOMPARE(again.cacheKey(), cached.cacheKey());

    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(image.rect(), brush);
    painter.end();
    // Odd rows are painted and even rows left clear: row 0 expects alpha 0, row 1 opaque red. The
    // full colour is compared on odd rows only, as it means nothing for a transparent pixel.
    for (int y = 0; y < 8; ++y) {
        const QColor expected = (y % 2) ? QColor(Qt::red) : QColor(Qt::transparent);
        QCOMPARE(image.pixelColor(3, y).alpha(), expected.alpha());
        if (y % 2)
            QCOMPARE(image.pixelColor(3, y), expected);
    }
}

KESSA_TEST_MAIN(tst_FNWEnergyTabs)
#include "tst_fnwenergytabs.moc"
