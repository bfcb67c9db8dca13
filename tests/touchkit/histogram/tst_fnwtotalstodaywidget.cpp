/*
 * Checks a tile with two small day histograms, a title and an energy icon for each half, and a
 * button behind each half. Every test builds its own tile on the stack, so nothing carries over
 * and the order of tests does not matter. Child widgets are found by type or by object name, which
 * makes those names part of what is tested. The behaviour tests use empty histograms; only the
 * optional screenshot fills them with data.
 */
#include "fnwbutton.h"
#include "fnwenergyicon.h"
#include "fnwhistogramdata.h"
#include "fnwhistogramseries.h"
#include "fnwminidayhistogram.h"
#include "fnwtotalstodaywidget.h"
#include "fnwwidgetlabel.h"
#include "qwtplotmover.h"

#include <qwt_plot.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "exposedwidget.h"
#include "kessatest.h"
#include "mouseinput.h"

class tst_FNWTotalsTodayWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newTile();
    void energyTypes();
    void tapsEmitTheirButton();
    void miniHistogramsShowBarsOnly();
    void screenshot();
};

void tst_FNWTotalsTodayWidget::newTile()
{
    FNWTotalsTodayWidget tile;
    QCOMPARE(tile.size(), QSize(152, 175));
    QCOMPARE(tile.getTitle(), QStringLiteral("totaal vandaag"));
    QCOMPARE(tile.getTopTitle(), QStringLiteral("verbruik"));
    QCOMPARE(tile.getBottomTitle(), QStringLiteral("productie"));
    QCOMPARE(tile.getTopEnergyType(), FNWEnergyIcon::Electricity);
    QCOMPARE(tile.getBottomEnergyType(), FNWEnergyIcon::Electricity);
    const auto histograms = tile.findChildren<FNWMiniDayHistogram *>();
    QCOMPARE(histograms.size(), 2);
    // Both plots start without any plot items, so bars appear only once a series has been added,
    // as screenshot() does.
    for (FNWMiniDayHistogram *h : histograms)
        QVERIFY(h->plot()->itemList().isEmpty());
    QCOMPARE(tile.findChild<QLabel *>("lblHistogramTop")->palette().color(QPalette::ButtonText),
             QColor(Qt::white));
}

void tst_FNWTotalsTodayWidget::energyTypes()
{
    FNWTotalsTodayWidget tile;
    tile.setTopEnergyType(FNWEnergyIcon::Gas);
    QCOMPARE(tile.getTopEnergyType(), FNWEnergyIcon::Gas);
    QCOMPARE(tile.getBottomEnergyType(), FNWEnergyIcon::Electricity);
    // The icon itself is checked as well as the getter, so a value that is stored but not shown
    // would fail. The other half must keep its own type.
    QCOMPARE(tile.findChild<FNWEnergyIcon *>("iconHistogramTop")->getEnergyType(), FNWEnergyIcon::Gas);
    tile.setBottomTitle(QStringLiteral("teruglevering"));
    QCOMPARE(tile.findChild<QLabel *>("lblHistogramBottom")->text(), QStringLiteral("teruglevering"));
}

void tst_FNWTotalsTodayWidget::tapsEmitTheirButton()
{
    FNWTotalsTodayWidget tile;
    QSignalSpy top(&tile, &FNWTotalsTodayWidget::btn_top_histogram_clicked);
    QSignalSpy bottom(&tile, &FNWTotalsTodayWidget::btn_bottom_histogram_clicked);
    tile.findChild<FNWButton *>("btnBottom")->click();
    // The bottom button goes first: with crossed connections the top spy would already hold a
    // signal here.
    QCOMPARE(top.count(), 0);
    QCOMPARE(bottom.count(), 1);
    tile.findChild<FNWButton *>("btnTop")->click();
    QCOMPARE(top.count(), 1);
}

void tst_FNWTotalsTodayWidget::miniHistogramsShowBarsOnly()
{
    FNWTotalsTodayWidget tile;
    // The tile has to be on screen first, so that the canvas has its real size for the drag below.
    QVERIFY(kessaShowExposed(&tile, QSize(152, 175)));
    for (FNWMiniDayHistogram *h : tile.findChildren<FNWMiniDayHistogram *>()) {
        QwtPlot *plot = h->plot();
        QVERIFY(!plot->axisScaleDraw(QwtPlot::xBottom)->hasComponent(QwtAbstractScaleDraw::Labels));
        QVERIFY(!plot->axisScaleDraw(QwtPlot::yLeft)->hasComponent(QwtAbstractScaleDraw::Labels));
        // The axis covers the whole day even though no series was added.
        QCOMPARE(plot->axisScaleDiv(QwtPlot::xBottom).interval(), QwtInterval(0, 24));
        QVERIFY(h->mover());
        QVERIFY(!h->mover()->isEnabled());
        QWidget *canvas = plot->canvas();
        const QPoint from(canvas->width() / 2, canvas->height() / 2);
        // Dragging 40 pixels to the left would shift the axis if the mover were on. The interval
        // after it must still be 0 to 24, which shows that disabling the mover really stops the
        // drag.
        KessaMouse::drag(canvas, from, from + QPoint(-40, 0));
        QCOMPARE(plot->axisScaleDiv(QwtPlot::xBottom).interval(), QwtInterval(0, 24));
    }
}

void tst_FNWTotalsTodayWidget::screenshot()
{
    const QString path = qEnvironmentVariable("FNW_HISTOGRAM_SCREENSHOT");
    if (path.isEmpty())
        QSKIP("set FNW_HISTOGRAM_SCREENSHOT to a file name to save a picture");
    FNWTotalsTodayWidget tile;
    // Each histogram gets its own data and series, because a series owns its data and two series
    // must not delete the same object.
    for (FNWMiniDayHistogram *h : tile.findChildren<FNWMiniDayHistogram *>()) {
        auto *data = new FNWHistogramData; // the series owns it
        data->setWindowSize(24);
        data->setNrWindows(1);
        data->setCenterValue(0.1);
        QVector<double> values;
        // Makes uneven bars between 1 and 9, so k = 0, 1, 2, 3 gives 1, 8, 6, 4. The 24 values
        // match the window size and the 24 passed along with the bare pointer below.
        for (int k = 0; k < 24; ++k)
            values << 1 + (k * 7) % 9;
        data->setWindowValues(0, 0, 24, values.constData(), false);
        auto *series = new FNWHistogramSeries(QStringLiteral("verbruik"), QBrush(Qt::yellow), false);
        series->setData(data);
        h->addSeries(series);
    }
    QVERIFY(kessaShowExposed(&tile, QSize(152, 175)));
    // save() returns false for a path that cannot be written or a file type that Qt does not know,
    // and that fails the test.
    QVERIFY(tile.grab().save(path));
}

KESSA_TEST_MAIN(tst_FNWTotalsTodayWidget)
#include "tst_fnwtotalstodaywidget.moc"
