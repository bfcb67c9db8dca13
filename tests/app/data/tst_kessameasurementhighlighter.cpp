#include <QtTest>

#include <qwt_plot_curve.h>

#include <kessaplot.h>
#include <kessatest.h>

#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessawiringfixture.h"
#include "measurementfixture.h"

using PlotPtr = QSharedPointer<KessaPlotMeasurement>;

class tst_KessaMeasurementHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void raisesSelectedCurves();
    void otherColumnsAreSkipped();

private:
    double z(int row) const;

    std::unique_ptr<KessaWiringFixture> f;
    std::unique_ptr<KessaPlot> m_plot;
};

void tst_KessaMeasurementHighlighter::init()
{
    f.reset(new KessaWiringFixture);
    m_plot.reset(new KessaPlot(nullptr));
    for (int i = 0; i < 2; ++i) {
        f->plotStore.addMeasurement(QSharedPointer<KessaPCMeasurement>::create(fixture::commutator({1, 2, 3})));
        f->plotStore.getMeasurements().last()->addToPlot(m_plot.get(), true);
    }
}

void tst_KessaMeasurementHighlighter::cleanup()
{
    for (const PlotPtr &m : f->plotStore.getMeasurements())
        m->removeFromPlot(m_plot.get());
    f.reset();
    m_plot.reset();
}

// The z of the row's curve on the linear plot, told apart by colour.
double tst_KessaMeasurementHighlighter::z(int row) const
{
    const QColor colour = f->plotStore.getMeasurements().at(row)->getColor();
    for (QwtPlotItem *item : m_plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
        if (static_cast<QwtPlotCurve *>(item)->pen().color() == colour)
            return item->z();
    }
    return -1;
}

void tst_KessaMeasurementHighlighter::raisesSelectedCurves()
{
    QItemSelectionModel &selection = f->plotSelection;
    selection.select(f->plotModel.index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(z(0), 101.0);

    // Deselecting A and selecting B in one change: deselection goes first.
    selection.select(f->plotModel.index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(z(0), 100.0);
    QCOMPARE(z(1), 101.0);
    QCOMPARE(f->plotStore.getMeasurements().at(1)->getLineThickness(), 1.0);
}

void tst_KessaMeasurementHighlighter::otherColumnsAreSkipped()
{
    const double before = z(0);
    f->plotSelection.select(f->plotModel.index(0, 3), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(z(0), before);
}

KESSA_TEST_MAIN(tst_KessaMeasurementHighlighter)
#include "tst_kessameasurementhighlighter.moc"
