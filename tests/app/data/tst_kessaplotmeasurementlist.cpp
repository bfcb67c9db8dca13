#include <QItemSelectionModel>
#include <QListView>
#include <QToolButton>
#include <QtTest>

#include <kessatest.h>

#include <kessaselectedmeasurementsmodelvisibility.h>

#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaplotmeasurementlist.h"
#include "kessaremoveselecteditemsmodelaction.h"
#include "kessaselectedmeasurementsstore.h"
#include "measurementfixture.h"

class tst_KessaPlotMeasurementList : public QObject
{
    Q_OBJECT

private slots:
    void removeButtonFollowsSelection();
    void removeButtonRemovesSelectedRows();
    void removeWithoutReadyActionDoesNothing();
};

// Members are built in the order they are declared, so the model exists before the selection and
// the action take its address. They are destroyed in reverse, so the panel goes before the objects
// it points to.
class Fixture
{
public:
    Fixture()
        : selection(&model), action(&model, &selection)
    {
        QObject::connect(&store, &KessaSelectedMeasurementsStore::storeChangeAdded, &model,
                         &KessaSelectedMeasurementsModel::addMeasurement);
        QObject::connect(&store, &KessaSelectedMeasurementsStore::storeChangeRemoved, &model,
                         &KessaSelectedMeasurementsModel::removeMeasurement);
        QObject::connect(&model, &KessaSelectedMeasurementsModel::sigMeasurementRemoved, &store,
                         &KessaSelectedMeasurementsStore::removePlotMeasurement);
        // The connections above must be in place before the first addMeasurement below, because
        // the model gets its rows only through those signals.
        panel.setModel(&model);
        panel.setSelectionModel(&selection);
        panel.setRemoveAction(&action);
        for (const QString &name : {"a.tvr", "b.tvr", "c.tvr"}) {
            KessaMeasurement m = fixture::commutator({1, 2, 3});
            m.fileName = name;
            store.addMeasurement(QSharedPointer<KessaPCMeasurement>::create(m));
        }
    }

    QToolButton *button() const { return panel.findChild<QToolButton *>("btnRemove"); }

    KessaSelectedMeasurementsStore store;
    KessaSelectedMeasurementsModelVisibility model;
    QItemSelectionModel selection;
    KessaRemoveSelectedItemsModelAction action;
    KessaPlotMeasurementList panel;
};

void tst_KessaPlotMeasurementList::removeButtonFollowsSelection()
{
    Fixture f;
    QVERIFY(!f.button()->isEnabled());
    auto *list = f.panel.findChild<QListView *>("listView");
    QCOMPARE(list->model(), &f.model);
    QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
    f.selection.select(f.model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(f.button()->isEnabled());
    f.selection.clearSelection();
    QVERIFY(!f.button()->isEnabled());
}

void tst_KessaPlotMeasurementList::removeButtonRemovesSelectedRows()
{
    Fixture f;
    const auto rows = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    f.selection.select(f.model.index(0, 0), rows);
    // Rows 0 and 2 are chosen with a gap between them, so that b.tvr alone must remain and must
    // move up to row 0.
    f.selection.select(f.model.index(2, 0), rows);
    f.button()->click();
    QCOMPARE(f.store.getMeasurements().size(), 1);
    QCOMPARE(f.model.index(0, 0).data().toString(), QStringLiteral("b.tvr"));
    // The selected rows are gone, so the selection is empty and the button must switch off without
    // a call to clearSelection.
    QVERIFY(!f.button()->isEnabled());
}

void tst_KessaPlotMeasurementList::removeWithoutReadyActionDoesNothing()
{
    Fixture f;
    KessaRemoveSelectedItemsModelAction unready(nullptr, nullptr);
    // Replaces the fixture's working action. With null pointers the new one is not ready, so the
    // click must leave all three measurements in place even though a row is selected.
    f.panel.setRemoveAction(&unready);
    f.selection.select(f.model.index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    f.button()->click();
    QCOMPARE(f.store.getMeasurements().size(), 3);
}

KESSA_TEST_MAIN(tst_KessaPlotMeasurementList)
#include "tst_kessaplotmeasurementlist.moc"
