/*
 * Triggers the copier and reads the system clipboard back: with a plot set it must hold the plot's
 * picture, and with no widget set it must keep its earlier content.
 */
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QtTest>

#include <kessaplot.h>
#include <kessatest.h>

#include "kessaplotclipboardcopier.h"

class tst_KessaPlotClipboardCopier : public QObject
{
    Q_OBJECT

private slots:
    void copiesPlotPicture();
    void noWidgetLeavesClipboard();
};

// Samples every fourth pixel in both directions, so 320 by 240 gives 80 by 60 samples. Thin lines
// may be missed, which makes the result a lower bound; an empty image gives 0.
static int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

void tst_KessaPlotClipboardCopier::copiesPlotPicture()
{
    KessaPlot plot(nullptr);
    plot.resize(320, 240);
    plot.replot();
    KessaPlotClipboardCopier copier;
    copier.setWidget(&plot);

    copier.trigger();

    const QImage image = QApplication::clipboard()->image();
    QCOMPARE(image.size(), QSize(320, 240));
    // Axes, scales and canvas: more than a blank background.
    QVERIFY2(distinctColours(image) > 2, "the plot was not drawn");
    // Both sides are brought to one pixel format because QImage equality also compares formats.
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
             plot.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

void tst_KessaPlotClipboardCopier::noWidgetLeavesClipboard()
{
    QApplication::clipboard()->setText("before");
    KessaPlotClipboardCopier copier;
    copier.trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString("before"));
}

KESSA_TEST_MAIN(tst_KessaPlotClipboardCopier)
#include "tst_kessaplotclipboardcopier.moc"
