/*
 * Drives the remove action on a small item model that records each removal request before carrying
 * it out. The order, row text and count of the requests show how the action turns a selection into
 * removals, and the rows left over show whether the right ones went. A hook in the recording model
 * changes other rows in the middle of a removal, as a nested event loop could. The remaining tests
 * cover an empty selection, child rows and missing pointers.
 */
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QtTest>

#include <functional>

#include <messagecapture.h>

#include "kessaremoveselecteditemsmodelaction.h"

namespace {

// Removes rows as asked and keeps the texts of the rows it was asked to remove.
class RecordingModel : public QStandardItemModel
{
public:
    explicit RecordingModel(int rows)
    {
        for (int row = 0; row < rows; ++row)
            appendRow(new QStandardItem(QStringLiteral("r%1").arg(row)));
    }

    // The text is read before the base class removes the row, because afterwards the same position
    // holds the next row or none. It is the text of the first row only; the count is kept
    // separately, so a request for several rows at once would show up there.
    bool removeRows(int row, int count, const QModelIndex &parent) override
    {
        removed.append(index(row, 0, parent).data().toString());
        counts.append(count);
        const bool removedRow = QStandardItemModel::removeRows(row, count, parent);
        // Runs after the row is gone but before control returns to the action, which is when the
        // action still has rows to remove.
        if (duringRemoval)
            duringRemoval();
        return removedRow;
    }

    QStringList removed;
    QList<int> counts;
    std::function<void()> duringRemoval;
};

void selectRows(QItemSelectionModel &selection, const QList<int> &rows)
{
    for (int row : rows)
        selection.select(selection.model()->index(row, 0),
                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

class tst_KessaRemoveSelectedItemsModelAction : public QObject
{
    Q_OBJECT

private slots:
    void removesHighestRowFirst();
    void emptySelectionOnlyWritesDebugLine();
    void childRowsGoWithTheirParent();
    void followsRowsMovedDuringRemoval();
    void readyNeedsBothPointers();
};

void tst_KessaRemoveSelectedItemsModelAction::removesHighestRowFirst()
{
    RecordingModel model(10);
    QItemSelectionModel selection(&model);
    // Selected out of order on purpose, so neither selection order nor ascending order gives the
    // expected 7, 5, 2. Going from the highest row down keeps the lower row numbers valid: taking
    // row 2 first would move r5 to row 4.
    selectRows(selection, {5, 2, 7});
    KessaRemoveSelectedItemsModelAction action(&model, &selection);

    action.trigger();

    QCOMPARE(model.removed, QStringList({"r7", "r5", "r2"}));
    QCOMPARE(model.counts, QList<int>({1, 1, 1}));
    QCOMPARE(model.rowCount(), 7);
}

void tst_KessaRemoveSelectedItemsModelAction::emptySelectionOnlyWritesDebugLine()
{
    RecordingModel model(3);
    QItemSelectionModel selection(&model);
    KessaRemoveSelectedItemsModelAction action(&model, &selection);
    MessageCapture capture;

    action.trigger();

    // The whole list is compared, so a second message, such as a model warning, would fail the
    // test as well.
    QCOMPARE(capture.texts(), QStringList("KessaRemoveSelectedItemsModelAction TRIGGER"));
    QVERIFY(model.removed.isEmpty());
    QCOMPARE(model.rowCount(), 3);
}

void tst_KessaRemoveSelectedItemsModelAction::childRowsGoWithTheirParent()
{
    RecordingModel model(2);
    QStandardItem *top = model.item(1);
    top->appendRow(new QStandardItem("c0"));
    top->appendRow(new QStandardItem("c1"));
    QItemSelectionModel selection(&model);
    // The child sits at row 1 under a parent that is itself row 1. If the action dropped the
    // parent index, it would record r1 and the model would lose a top-level row; instead c1 goes
    // and its parent stays.
    selection.select(top->child(1)->index(), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    KessaRemoveSelectedItemsModelAction action(&model, &selection);

    action.trigger();

    QCOMPARE(model.removed, QStringList("c1"));
    QCOMPARE(top->rowCount(), 1);
    QCOMPARE(model.rowCount(), 2);
}

// A removal may ask to save; a refresh during that question can drop other
// rows. The rows still to go must be the ones the user selected.
void tst_KessaRemoveSelectedItemsModelAction::followsRowsMovedDuringRemoval()
{
    RecordingModel model(10);
    QItemSelectionModel selection(&model);
    selectRows(selection, {2, 5, 7});
    model.duringRemoval = [&model] {
        model.duringRemoval = nullptr;
        // The qualified call bypasses the recording override, so r3 does not appear in the removed
        // list. By now r7 is gone; losing r3 moves r5 from row 5 to row 4, so an action working
        // from stored row numbers would remove r6 next.
        model.QStandardItemModel::removeRows(3, 1, QModelIndex()); // r3 vanishes meanwhile
    };
    KessaRemoveSelectedItemsModelAction action(&model, &selection);

    action.trigger();

    QCOMPARE(model.removed, QStringList({"r7", "r5", "r2"}));
    QStringList left;
    for (int row = 0; row < model.rowCount(); ++row)
        left.append(model.item(row)->text());
    QCOMPARE(left, QStringList({"r0", "r1", "r4", "r6", "r8", "r9"}));
}

void tst_KessaRemoveSelectedItemsModelAction::readyNeedsBothPointers()
{
    RecordingModel model(1);
    QItemSelectionModel selection(&model);
    // Starts with neither pointer and adds one at a time, so the check in between shows that the
    // model alone is not enough.
    KessaRemoveSelectedItemsModelAction action(nullptr, nullptr);
    QVERIFY(!action.isReady());
    action.setModel(&model);
    QVERIFY(!action.isReady());
    action.setSelectionModel(&selection);
    QVERIFY(action.isReady());
}

QTEST_GUILESS_MAIN(tst_KessaRemoveSelectedItemsModelAction)
#include "tst_kessaremoveselecteditemsmodelaction.moc"
