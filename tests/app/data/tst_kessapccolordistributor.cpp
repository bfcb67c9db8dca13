#include <QtTest>

#include "kessapccolordistributor.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "measurementfixture.h"

using PlotPtr = QSharedPointer<KessaPlotMeasurement>;

class tst_KessaPCColorDistributor : public QObject
{
    Q_OBJECT

private slots:
    void paletteInRowOrder();
    void skipsColoursInUse();
    void allInUseTakesTheOneBefore();
    void changedColourReleasesNothing();

private:
    PlotPtr add(KessaPCColorDistributor &colours, int index);
    static QList<QColor> palette();
};

PlotPtr tst_KessaPCColorDistributor::add(KessaPCColorDistributor &colours, int index)
{
    auto m = PlotPtr::create(QSharedPointer<KessaPCMeasurement>::create(fixture::commutator({1, 2})));
    colours.onMeasurementAdded(m, index);
    return m;
}

QList<QColor> tst_KessaPCColorDistributor::palette()
{
    return {Qt::red, Qt::blue, Qt::black, Qt::darkGreen, QColor(170, 0, 255), QColor(240, 170, 0),
            QColor(195, 255, 0), QColor(227, 126, 39), QColor(226, 0, 123), QColor(254, 197, 0),
            QColor(254, 66, 0)};
}

void tst_KessaPCColorDistributor::paletteInRowOrder()
{
    KessaPCColorDistributor colours;
    const QList<QColor> expected = palette();
    for (int row = 0; row < expected.size(); ++row) {
        const PlotPtr m = add(colours, row);
        QCOMPARE(m->getColor(), expected.at(row));
        QCOMPARE(m->getColor().alpha(), 255);
    }
}

void tst_KessaPCColorDistributor::skipsColoursInUse()
{
    KessaPCColorDistributor colours;
    add(colours, 0);
    const PlotPtr blue = add(colours, 1);
    add(colours, 2);
    colours.onMeasurementRemoved(blue);
    // The newcomer lands at row 2, whose black is taken: dark green, not the freed blue.
    QCOMPARE(add(colours, 2)->getColor(), QColor(Qt::darkGreen));
    // Row 0 starts at red, in use: the freed blue is next.
    QCOMPARE(add(colours, 0)->getColor(), QColor(Qt::blue));
}

void tst_KessaPCColorDistributor::allInUseTakesTheOneBefore()
{
    KessaPCColorDistributor colours;
    QList<PlotPtr> plotted;
    for (int row = 0; row < 11; ++row)
        plotted.append(add(colours, row));
    const PlotPtr twelfth = add(colours, 11); // start entry 0, the one before it is 10
    QCOMPARE(twelfth->getColor(), QColor(254, 66, 0));

    // (254, 66, 0) stands twice: removing one keeps it in use.
    colours.onMeasurementRemoved(twelfth);
    colours.onMeasurementRemoved(plotted.at(0)); // frees red
    QCOMPARE(add(colours, 10)->getColor(), QColor(Qt::red));
}

void tst_KessaPCColorDistributor::changedColourReleasesNothing()
{
    KessaPCColorDistributor colours;
    const PlotPtr red = add(colours, 0);
    const PlotPtr blue = add(colours, 1);
    red->setColor(QColor(1, 2, 3)); // changed by hand in the table
    colours.onMeasurementRemoved(red);
    QCOMPARE(add(colours, 0)->getColor(), QColor(Qt::black)); // red still counted, blue in use

    blue->setColor(Qt::red); // equals an entry in use: that entry goes
    colours.onMeasurementRemoved(blue);
    QCOMPARE(add(colours, 0)->getColor(), QColor(Qt::red));
}

QTEST_GUILESS_MAIN(tst_KessaPCColorDistributor)
#include "tst_kessapccolordistributor.moc"
