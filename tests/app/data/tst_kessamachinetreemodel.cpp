/*
 * Checks the tree model that shows data sets as top rows and their measurements as child rows,
 * together with the store that feeds it. Each test starts with a new folder, store and model,
 * connected by signals as in the program; it then changes the store or the files and looks at the
 * rows and the row signals that follow. Row signals matter as much as the final rows, because
 * views keep their selection by them. File times are set by hand, since the order of measurements
 * depends on them.
 */
#include <QIcon>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <messagecapture.h>

#include "kessadataset.h"
#include "kessadatasetstore.h"
#include "kessamachinetreeitem.h"
#include "kessamachinetreemodel.h"
#include "kessamachinetreeselectionmodel.h"
#include "kessapcmeasurement.h"
#include "kessamachineroottreeitem.h"
#include "measurementfixture.h"

using DataSetPtr = QSharedPointer<KessaDataSet>;

class tst_KessaMachineTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void emptyModel();
    void rowsFollowDataSets();
    void removeRowsAsksStore();
    void updateRebuildsChildren();
    void updateChangesOnlyChangedRows_data();
    void updateChangesOnlyChangedRows();
    void renameRepaintsAll();
    void selectionKeepsOneKind_data();
    void selectionKeepsOneKind();
    void removeChildNotFound();

private:
    DataSetPtr dataSet(const QString &name, const QStringList &files);
    void wire();

    // Members are destroyed in reverse order, so the model goes before the store and the folder
    // with the files goes last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<KessaDataSetStore> m_store;
    std::unique_ptr<KessaMachineTreeModel> m_model;
};

void tst_KessaMachineTreeModel::init()
{
    // Lets the signal spies store this pointer type as a QVariant and hand it back through
    // value().
    qRegisterMetaType<DataSetPtr>();
    m_dir.reset(new QTemporaryDir);
    m_store.reset(new KessaDataSetStore);
    m_model.reset(new KessaMachineTreeModel);
    wire();
}

// As the data provider wires them.
void tst_KessaMachineTreeModel::wire()
{
    KessaDataSetStore *store = m_store.get();
    KessaMachineTreeModel *model = m_model.get();
    connect(store, &KessaDataSetStore::storeChangedAdded, model, &KessaMachineTreeModel::addDataSet);
    connect(store, &KessaDataSetStore::storeChangedRemoved, model, &KessaMachineTreeModel::removeDataSet);
    // storeChanged exists in two forms: the one without an argument refreshes the model in
    // general, the one with a data set updates that set's rows. QOverload picks the form, as the
    // name alone would be ambiguous.
    connect(store, QOverload<>::of(&KessaDataSetStore::storeChanged), model, &KessaMachineTreeModel::refresh);
    connect(store, QOverload<DataSetPtr>::of(&KessaDataSetStore::storeChanged), model,
            &KessaMachineTreeModel::updateDataSet);
    // Closes the circle for removals started in the model: it only emits this signal, the store
    // drops the data set, and the store's own signal then takes the row away. The connections are
    // direct, so all of it is done when removeRows() returns.
    connect(model, &KessaMachineTreeModel::sigDataSetRemoved, store, &KessaDataSetStore::removeDataSet);
}

// Makes a folder with one small recording per name, and only then the data set on it. Starting
// from 08:00 each file is a minute older than the one before: for c, a, b the times are 07:59,
// 07:58 and 07:57.
DataSetPtr tst_KessaMachineTreeModel::dataSet(const QString &name, const QStringList &files)
{
    const QString path = m_dir->filePath(name);
    QDir().mkpath(path);
    QDateTime time(QDate(2024, 1, 1), QTime(8, 0));
    for (const QString &file : files) {
        const QString filePath = path + QLatin1Char('/') + file;
        fixture::write(fixture::commutator({1, 2}), filePath);
        time = time.addSecs(-60); // newest first: the given order
        // Has to follow the write, which would set the time to now.
        fixture::setModified(filePath, time);
    }
    return DataSetPtr::create(path);
}

void tst_KessaMachineTreeModel::emptyModel()
{
    QCOMPARE(m_model->rowCount(), 0);
    QCOMPARE(m_model->columnCount(), 1);
    QCOMPARE(m_model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Datasets"));
    QVERIFY(!m_model->index(0, 0).isValid());
    // The invalid index stands for the invisible root, which can be neither selected nor enabled.
    QCOMPARE(m_model->flags(QModelIndex()), Qt::NoItemFlags);
}

void tst_KessaMachineTreeModel::rowsFollowDataSets()
{
    // Names are chosen out of alphabetical order on both levels: data sets must keep the order in
    // which they were added, and measurements the order of their file times.
    m_store->addDataSet(dataSet(QStringLiteral("zeta"), {"c.tvr", "a.tvr", "b.tvr"}));
    m_store->addDataSet(dataSet(QStringLiteral("alpha"), {"x.tvr"}));
    QCOMPARE(m_model->rowCount(), 2);
    const QModelIndex zeta = m_model->index(0, 0);
    QCOMPARE(zeta.data().toString(), QStringLiteral("zeta"));
    QCOMPARE(m_model->index(1, 0).data().toString(), QStringLiteral("alpha"));
    QVERIFY(!zeta.data(Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(!zeta.parent().isValid());
    QCOMPARE(m_model->rowCount(zeta), 3);
    QStringList files;
    for (int row = 0; row < 3; ++row) {
        const QModelIndex child = m_model->index(row, 0, zeta);
        QCOMPARE(child.parent(), zeta);
        QVERIFY(!child.data(Qt::DecorationRole).value<QIcon>().isNull());
        files << child.data().toString();
        // The model keeps its tree item in the index. An item for a measurement has no data set of
        // its own, which is how the two kinds of row are told apart.
        auto *item = static_cast<KessaMachineTreeItem *>(child.internalPointer());
        QCOMPARE(item->getMeasurement()->fileName, files.last());
        QVERIFY(!item->getDataSet());
    }
    QCOMPARE(files, (QStringList{"c.tvr", "a.tvr", "b.tvr"}));
    QCOMPARE(m_model->flags(zeta), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // Row 3 is one past the last of three children, and the measurement rows below have no
    // children themselves.
    QVERIFY(!m_model->index(3, 0, zeta).isValid());
    QCOMPARE(m_model->rowCount(m_model->index(0, 0, zeta)), 0);
}

void tst_KessaMachineTreeModel::removeRowsAsksStore()
{
    const DataSetPtr one = dataSet(QStringLiteral("one"), {"a.tvr"});
    const DataSetPtr two = dataSet(QStringLiteral("two"), {"b.tvr"});
    m_store->addDataSet(one);
    m_store->addDataSet(two);
    QSignalSpy removed(m_model.get(), &KessaMachineTreeModel::sigDataSetRemoved);

    // The parent given is a data set, so the row meant is a measurement. The model refuses that
    // and asks the store for nothing.
    QVERIFY(!m_model->removeRows(0, 1, m_model->index(0, 0))); // a measurement row
    QCOMPARE(removed.count(), 0);
    QVERIFY(m_model->removeRows(0, 2)); // only the given row goes
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().first().value<DataSetPtr>(), one);
    QCOMPARE(m_model->rowCount(), 1);
    QCOMPARE(m_model->index(0, 0).data().toString(), QStringLiteral("two"));
    QVERIFY(!m_store->findDataSet(QStringLiteral("one")));
    // A row past the end still answers true, but nothing is emitted and no data set is lost.
    QVERIFY(m_model->removeRows(5, 1));
    QCOMPARE(removed.count(), 1);

    // The same name again gives a fresh row that updates.
    const DataSetPtr again = dataSet(QStringLiteral("one"), {"a.tvr"});
    m_store->addDataSet(again);
    QCOMPARE(m_model->rowCount(), 2);
    fixture::write(fixture::commutator({1}), again->getPath() + QStringLiteral("/n.tvr"));
    m_store->refresh();
    // "two" moved up to row 0 when the first "one" went, so the new "one" is at row 1. Its second
    // child shows that updates reach the new row and are not tied to the removed data set of that
    // name.
    QCOMPARE(m_model->rowCount(m_model->index(1, 0)), 2);
}

void tst_KessaMachineTreeModel::updateRebuildsChildren()
{
    const DataSetPtr set = dataSet(QStringLiteral("set"), {"a.tvr", "b.tvr"});
    m_store->addDataSet(set);
    QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
    QFile::remove(set->getPath() + QStringLiteral("/a.tvr"));
    QFile::remove(set->getPath() + QStringLiteral("/b.tvr"));
    m_store->refresh();
    QCOMPARE(m_model->rowCount(), 1);
    QCOMPARE(m_model->rowCount(m_model->index(0, 0)), 0);
    QCOMPARE(removed.count(), 1);
    // Argument 2 of rowsRemoved is the last row. One signal ending at row 1 means that both
    // children went as one range, not one by one.
    QCOMPARE(removed.first().at(2).toInt(), 1);
    QCOMPARE(inserted.count(), 0);

    // A data set without a row changes nothing.
    m_model->updateDataSet(dataSet(QStringLiteral("other"), {"c.tvr"}));
    m_model->removeDataSet(dataSet(QStringLiteral("other"), {"c.tvr"}));
    QCOMPARE(m_model->rowCount(), 1);
}

// Declared outside the class because Q_DECLARE_METATYPE works only at namespace scope, and it must
// be seen before the enum is used as a test column.
enum FolderChange { Added, Deleted, SavedByProgram, TouchedNewer };
Q_DECLARE_METATYPE(FolderChange)

void tst_KessaMachineTreeModel::updateChangesOnlyChangedRows_data()
{
    // The removed and inserted columns count rows, while moved counts signals.
    QTest::addColumn<FolderChange>("change");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("inserted");
    QTest::addColumn<int>("moved");
    QTest::newRow("file added") << Added << QStringList{"n.tvr", "a.tvr", "b.tvr", "c.tvr", "d.tvr"} << 0 << 1 << 0;
    QTest::newRow("file deleted") << Deleted << QStringList{"a.tvr", "b.tvr", "d.tvr"} << 1 << 0 << 0;
    // The file is read again into a new measurement, so its old row goes and a new one comes in
    // the same place, although the list of names looks unchanged.
    QTest::newRow("file written over by the program")
        << SavedByProgram << QStringList{"a.tvr", "b.tvr", "c.tvr", "d.tvr"} << 1 << 1 << 0;
    // Another program's save is a change on disk: the file is read again and
    // its row, moved to the top by the listing, is made anew.
    QTest::newRow("file saved newer by another program")
        << TouchedNewer << QStringList{"c.tvr", "a.tvr", "b.tvr", "d.tvr"} << 1 << 1 << 1;
}

// A re-read folder of thousands of files changes one row, not all: the rows
// of untouched files stay the same rows, so a view keeps their selection.
void tst_KessaMachineTreeModel::updateChangesOnlyChangedRows()
{
    QFETCH(FolderChange, change);
    QFETCH(QStringList, rows);
    QFETCH(int, removed);
    QFETCH(int, inserted);
    QFETCH(int, moved);
    // The times become 07:59 for a, 07:58 for b, 07:57 for c and 07:56 for d. The times used
    // further down are chosen to fit between or above these.
    const DataSetPtr set = dataSet(QStringLiteral("set"), {"a.tvr", "b.tvr", "c.tvr", "d.tvr"});
    m_store->addDataSet(set);
    const QModelIndex parent = m_model->index(0, 0);
    // Persistent indexes follow their row when it moves and turn invalid when it is removed. They
    // can therefore tell a kept row from a new one showing the same name.
    QList<QPersistentModelIndex> before;
    for (int row = 0; row < 4; ++row)
        before.append(m_model->index(row, 0, parent));
    QSignalSpy removals(m_model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy insertions(m_model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy moves(m_model.get(), &QAbstractItemModel::rowsMoved);

    const QString c = set->getPath() + QStringLiteral("/c.tvr");
    // Later than all four files, so a file given this time is listed first.
    const QDateTime newest(QDate(2024, 1, 1), QTime(9, 0));
    switch (change) {
    case Added:
        QVERIFY(fixture::write(fixture::commutator({1}), set->getPath() + QStringLiteral("/n.tvr")));
        QVERIFY(fixture::setModified(set->getPath() + QStringLiteral("/n.tvr"), newest));
        m_store->refresh();
        break;
    case Deleted:
        QVERIFY(QFile::remove(c));
        m_store->refresh();
        break;
    case SavedByProgram:
        QVERIFY(fixture::write(fixture::commutator({3}), c));
        // Puts back the time that c had before. Left at the time of writing, c would be the newest
        // file and jump to the top, and the case would no longer show a row replaced in place.
        QVERIFY(fixture::setModified(c, QDateTime(QDate(2024, 1, 1), QTime(7, 57))));
        // The time on disk is the old one again, so the changed file is named outright here and
        // not left to a refresh to find.
        m_store->reloadFiles({c});
        break;
    case TouchedNewer:
        // Only the time changes, not the content, and that alone is enough for the file to be read
        // again.
        QVERIFY(fixture::setModified(c, newest));
        m_store->refresh();
        break;
    }

    QStringList shown;
    for (int row = 0; row < m_model->rowCount(parent); ++row)
        shown << m_model->index(row, 0, parent).data().toString();
    QCOMPARE(shown, rows);
    // Adds up last - first + 1 for each signal, so it does not matter how the model groups rows:
    // one signal for rows 1 to 2 counts as 2, just like two signals for one row each.
    const auto rowsIn = [](const QSignalSpy &spy) {
        int count = 0;
        for (const QList<QVariant> &args : spy)
            count += args.at(2).toInt() - args.at(1).toInt() + 1;
        return count;
    };
    QCOMPARE(rowsIn(removals), removed);
    QCOMPARE(rowsIn(insertions), inserted);
    QCOMPARE(moves.count(), moved);
    // Every row of a file kept is still the row it was; c's row went when its
    // measurement did (it was deleted or read again).
    const QStringList names{"a.tvr", "b.tvr", "c.tvr", "d.tvr"};
    for (int i = 0; i < before.size(); ++i) {
        // When a file is only added, c is left alone and has to pass the same checks as the
        // others.
        if (names.at(i) == QLatin1String("c.tvr") && change != Added) {
            QVERIFY(!before.at(i).isValid());
            continue;
        }
        QVERIFY2(before.at(i).isValid(), qPrintable(names.at(i)));
        QCOMPARE(before.at(i).parent(), parent);
        // Checks the new position too: after c has moved to the top, the index taken for a at row
        // 0 must report row 1, where the expected list has "a.tvr".
        QCOMPARE(rows.at(before.at(i).row()), names.at(i));
    }
}

void tst_KessaMachineTreeModel::renameRepaintsAll()
{
    const DataSetPtr set = dataSet(QStringLiteral("set"), {"a.tvr"});
    m_store->addDataSet(set);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    set->getMeasurements().first()->rename(QStringLiteral("renamed"));
    QVERIFY(changed.count() >= 1);
    // Two invalid indexes name no particular row; the model uses them to say that anything shown
    // may have changed.
    QVERIFY(!changed.first().at(0).toModelIndex().isValid());
    QVERIFY(!changed.first().at(1).toModelIndex().isValid());

    // After removal the data set no longer reaches the model.
    m_store->removeDataSet(set);
    // Cleared only now, so that a signal sent by the removal itself is not counted.
    changed.clear();
    emit set->sigDatasetChanged();
    QCOMPARE(changed.count(), 0);
}

void tst_KessaMachineTreeModel::selectionKeepsOneKind_data()
{
    QTest::addColumn<bool>("dataSetFirst");
    QTest::newRow("data set first keeps data sets") << true;
    QTest::newRow("measurement first keeps measurements") << false;
}

void tst_KessaMachineTreeModel::selectionKeepsOneKind()
{
    QFETCH(bool, dataSetFirst);
    m_store->addDataSet(dataSet(QStringLiteral("set"), {"a.tvr"}));
    // The model is its parent, yet it lives on the stack. That works because it goes out of scope
    // before the model and then leaves the parent's list of children.
    KessaMachineTreeSelectionModel selection(m_model.get());
    QCOMPARE(selection.parent(), m_model.get());
    const QModelIndex dataSetRow = m_model->index(0, 0);
    const QModelIndex measurementRow = m_model->index(0, 0, dataSetRow);
    selection.select(dataSetFirst ? dataSetRow : measurementRow, QItemSelectionModel::Select);
    // The Select flag alone adds to a selection, so a plain QItemSelectionModel would end with
    // both rows. Here the kind selected first wins and the other row is ignored.
    selection.select(dataSetFirst ? measurementRow : dataSetRow, QItemSelectionModel::Select);
    QCOMPARE(selection.selectedIndexes(), (QModelIndexList{dataSetFirst ? dataSetRow : measurementRow}));
}

void tst_KessaMachineTreeModel::removeChildNotFound()
{
    KessaMachineRootTreeItem root;
    KessaMachineRootTreeItem stranger;
    MessageCapture capture;
    // The two roots are unrelated, so nothing is found to remove. The call answers false and
    // leaves a message at debug level, which is why the capture has to exist before it.
    QVERIFY(!root.removeChild(&stranger));
    QCOMPARE(capture.texts(QtDebugMsg), QStringList{"WARNING: Item to delete not found in child list"});
}

// The rows carry icons, so these tests need a GUI application and not just a core one.
QTEST_MAIN(tst_KessaMachineTreeModel)
#include "tst_kessamachinetreemodel.moc"
