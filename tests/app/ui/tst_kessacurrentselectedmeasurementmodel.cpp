/*
 * Checks a model that shows one row of another model: the row of the selection model's current
 * index. It answers each question from the selection at that moment and hands out the source
 * model's own indexes, so it follows a change of row without emitting anything. Most cases use the
 * plain table built by init(); the last one puts the real plot list underneath.
 */
#include "kessacurrentselectedmeasurementmodel.h"

#include "../../support/kessatest.h"
#include "../data/measurementfixture.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsmodel.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QStandardItemModel>

using Plotted = QSharedPointer<KessaPlotMeasurement>;

class tst_KessaCurrentSelectedMeasurementModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void withoutCurrentIndex();
    void indexesOfTheCurrentRow();
    void flagsOfTheCurrentCell();
    void followsWithoutSignals();
    void plotListMeasurement();

private:
    // Both are made anew by init() for each case and deleted by cleanup().
    QStandardItemModel *m_source = nullptr;
    QItemSelectionModel *m_selection = nullptr;
};

// 8 rows of 7 columns; cell (r, c) reads "r/c", column 2 of row 3 is not editable.
void tst_KessaCurrentSelectedMeasurementModel::init()
{
    m_source = new QStandardItemModel(8, 7, this);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 7; ++c)
            m_source->setItem(r, c, new QStandardItem(QStringLiteral("%1/%2").arg(r).arg(c)));
    }
    m_source->item(3, 2)->setEditable(false);
    m_source->setHorizontalHeaderLabels({"a", "b", "c", "d", "e", "f", "g"});
    m_selection = new QItemSelectionModel(m_source, this);
}

void tst_KessaCurrentSelectedMeasurementModel::cleanup()
{
    // The selection model goes first because it refers to the source model.
    delete m_selection;
    delete m_source;
}

void tst_KessaCurrentSelectedMeasurementModel::withoutCurrentIndex()
{
    KessaCurrentSelectedMeasurementModel model(m_selection);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QVERIFY(!model.index(0, 0).isValid());
    // Even a valid index of the source gives no data while there is no current row.
    QVERIFY(!model.data(m_source->index(1, 1)).isValid());
    // Sections 0 and 3 exist in the source, -1 and 99 do not; without a current row they all give
    // nothing.
    for (int section : {-1, 0, 3, 99})
        QVERIFY(!model.headerData(section, Qt::Horizontal).isValid());
    QCOMPARE(model.flags(m_source->index(1, 1)), Qt::NoItemFlags);
}

void tst_KessaCurrentSelectedMeasurementModel::indexesOfTheCurrentRow()
{
    KessaCurrentSelectedMeasurementModel model(m_selection);
    // NoUpdate moves the current index and selects nothing, so the model has to go by the current
    // index and not by the selected rows.
    m_selection->setCurrentIndex(m_source->index(3, 4), QItemSelectionModel::NoUpdate);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 7);
    // The result is the source's own index: column 2 of the current row 3, not a row 0 of this
    // model.
    QCOMPARE(model.index(0, 2), m_source->index(3, 2));
    // The row asked for and the parent, in the next check, make no difference; only the column
    // counts.
    QCOMPARE(model.index(5, 2), m_source->index(3, 2));
    QCOMPARE(model.index(0, 2, m_source->index(6, 6)), m_source->index(3, 2));
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("3/2"));
    QCOMPARE(model.headerData(6, Qt::Horizontal).toString(), QStringLiteral("g"));
}

// Asked about any cell, the model answers with the current cell's flags.
void tst_KessaCurrentSelectedMeasurementModel::flagsOfTheCurrentCell()
{
    KessaCurrentSelectedMeasurementModel model(m_selection);
    m_selection->setCurrentIndex(m_source->index(3, 2), QItemSelectionModel::NoUpdate);
    // Cell (3, 0) is editable itself, but the current cell (3, 2) is not, and that one decides,
    // even for an invalid index.
    QVERIFY(!model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));
    QVERIFY(!model.flags(QModelIndex()).testFlag(Qt::ItemIsEditable));
    m_selection->setCurrentIndex(m_source->index(3, 0), QItemSelectionModel::NoUpdate);
    // The other way round: (3, 2) is not editable, yet it reads as editable because the current
    // cell is now (3, 0).
    QVERIFY(model.flags(model.index(0, 2)).testFlag(Qt::ItemIsEditable));
}

void tst_KessaCurrentSelectedMeasurementModel::followsWithoutSignals()
{
    KessaCurrentSelectedMeasurementModel model(m_selection);
    // The spies are set up before the first change, so they cover the moves, the edited cell and
    // the clearing of the current index.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    m_selection->setCurrentIndex(m_source->index(1, 0), QItemSelectionModel::NoUpdate);
    QCOMPARE(model.data(model.index(0, 5)).toString(), QStringLiteral("1/5"));
    m_selection->setCurrentIndex(m_source->index(7, 0), QItemSelectionModel::NoUpdate);
    QCOMPARE(model.data(model.index(0, 5)).toString(), QStringLiteral("7/5"));
    m_source->item(7, 5)->setText(QStringLiteral("changed"));
    // The new text comes through at once, as the data is read from the source on each call.
    QCOMPARE(model.data(model.index(0, 5)).toString(), QStringLiteral("changed"));
    m_selection->clearCurrentIndex();
    QCOMPARE(model.rowCount(), 0);
    // Counts cannot be negative, so a sum of zero means neither signal came. Whoever shows this
    // model has to refresh on their own when the current row changes.
    QCOMPARE(resets.count() + changes.count(), 0);
}

void tst_KessaCurrentSelectedMeasurementModel::plotListMeasurement()
{
    KessaSelectedMeasurementsModel plotList;
    QItemSelectionModel selection(&plotList);
    KessaCurrentSelectedMeasurementModel model(&selection);
    for (const QString &name : {QStringLiteral("a.tvr"), QStringLiteral("b.tvr")}) {
        auto pc = QSharedPointer<KessaPCMeasurement>::create(fixture::commutator({1, 2, 3}));
        pc->fileName = name;
        plotList.addMeasurement(Plotted::create(pc));
    }
    // Row 1 is the measurement added second, "b.tvr"; a model stuck on the first row would give
    // "a.tvr".
    selection.setCurrentIndex(plotList.index(1, 0), QItemSelectionModel::NoUpdate);
    QCOMPARE(model.columnCount(), plotList.columnCount());
    // The user role passes the plot list's shared pointer through, so callers can get from the
    // current row to the measurement itself.
    const Plotted current = model.data(model.index(0, 0), Qt::UserRole).value<Plotted>();
    QVERIFY(current);
    QCOMPARE(current->getMeasurement()->fileName, QStringLiteral("b.tvr"));
}

KESSA_TEST_MAIN(tst_KessaCurrentSelectedMeasurementModel)
#include "tst_kessacurrentselectedmeasurementmodel.moc"
