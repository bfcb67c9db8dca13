/*
 * Checks the dataset panel against the real wiring of store, tree model, selection model and
 * actions, each test on a fresh temporary folder. Data sets come in through addDataSet(), which
 * writes measurement files and hands their folder to the store; later changes on disk are brought
 * in with the store's refresh(). The tests then read the result from the tree view: which rows are
 * open, how wide the column is, what is selected. The panel borrows models and actions from the
 * wiring, so it is built after it and destroyed before it.
 */
#include <QAction>
#include <QDir>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <exposedwidget.h>
#include <kessatest.h>

#include "kessadataset.h"
#include "kessadatasetlist.h"
#include "kessawiringfixture.h"
#include "measurementfixture.h"

namespace {

// Counts the size questions about the row of one name: sizing the column asks
// every row, a paint only the rows in sight.
class RowSizeCounter : public QStyledItemDelegate
{
public:
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Matches on the displayed text, so the counted name must occur in one row only for the
        // count to mean passes over that row.
        if (index.data().toString() == name)
            ++count;
        return QStyledItemDelegate::sizeHint(option, index);
    }

    QString name;
    // Mutable because sizeHint() is const in the base class.
    mutable int count = 0;
};

} // namespace

class tst_KessaDatasetList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void formAndButtons();
    void addedDataSetOpensAndWidens();
    void updateKeepsOtherRowsState();
    void updateSizesOnceAndOpensNoMeasurement();
    void handOpenedRowWidens();
    void secondModelDisconnectsFirst();
    void doubleClickPlotsOnce();

private:
    QSharedPointer<KessaDataSet> addDataSet(const QString &name, const QStringList &files);
    QTreeView *view() const { return m_panel->findChild<QTreeView *>("treeView"); }

    // Members are destroyed in reverse order, so the panel goes before the wiring and the wiring
    // before its folder, even if cleanup() did not run.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<KessaWiringFixture> f;
    std::unique_ptr<KessaDatasetList> m_panel;
};

void tst_KessaDatasetList::init()
{
    m_dir.reset(new QTemporaryDir);
    f.reset(new KessaWiringFixture(m_dir->path()));
    m_panel = f->makeDatasetList();
}

void tst_KessaDatasetList::cleanup()
{
    // The view still points at the wiring's selection model, so the panel has to go first. The
    // folder stays until the next init() replaces it.
    m_panel.reset();
    f.reset();
}

// Writes the files before the data set is created on the folder, then adds it to the store. The
// caller gets the same object the store was given and can use its path to write further files.
QSharedPointer<KessaDataSet> tst_KessaDatasetList::addDataSet(const QString &name, const QStringList &files)
{
    const QString path = m_dir->filePath(name);
    QDir().mkpath(path);
    for (const QString &file : files)
        fixture::write(fixture::commutator({1, 2}), path + QLatin1Char('/') + file);
    auto dataSet = QSharedPointer<KessaDataSet>::create(path);
    f->dataSetStore.addDataSet(dataSet);
    return dataSet;
}

void tst_KessaDatasetList::formAndButtons()
{
    QCOMPARE(m_panel->objectName(), QString("KessaDatasetList"));
    QCOMPARE(m_panel->frameShape(), QFrame::NoFrame);
    QCOMPARE(m_panel->minimumWidth(), 250);
    QCOMPARE(view()->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(view()->selectionModel(), f->treeSelection);
    const KessaPCActionProvider &a = f->actions;
    const QList<QPair<const char *, QAction *>> buttons{{"btnOpen", a.getAddDatasetAction()},
                                                         {"btnClose", a.getRemoveDatasetAction()},
                                                         {"btnAdd", a.getPlotMeasurementAction()},
                                                         {"btnRemove", a.getRemoveMeasurementAction()},
                                                         {"btnDeleteFile", a.getDeleteMeasurementFileAction()}};
    for (const auto &button : buttons) {
        auto *tool = m_panel->findChild<QToolButton *>(button.first);
        QVERIFY2(tool, button.first);
        QCOMPARE(tool->defaultAction(), button.second);
        QCOMPARE(tool->isEnabled(), button.second->isEnabled());
    }
    // Buttons follow their actions, the panel decides nothing.
    a.getRemoveDatasetAction()->setEnabled(true);
    QVERIFY(m_panel->findChild<QToolButton *>("btnClose")->isEnabled());
}

void tst_KessaDatasetList::addedDataSetOpensAndWidens()
{
    QVERIFY(kessaShowExposed(m_panel.get(), QSize(254, 389)));
    // Measured while the tree is still empty, as the base for the comparison after the data set is
    // added.
    const int narrow = view()->columnWidth(0);
    const QString longName = QStringLiteral("a_rather_long_measurement_file_name_that_needs_room.tvr");
    addDataSet("set", {"a.tvr", longName});
    const QModelIndex set = f->treeModel.index(0, 0);
    QVERIFY(view()->isExpanded(set));
    QVERIFY(view()->columnWidth(0) > narrow);
    // Only a lower bound: indentation and margins come on top of the text's own width.
    QVERIFY(view()->columnWidth(0) >= view()->fontMetrics().horizontalAdvance(longName));
}

void tst_KessaDatasetList::updateKeepsOtherRowsState()
{
    addDataSet("one", {"a.tvr"});
    const QSharedPointer<KessaDataSet> two = addDataSet("two", {"b.tvr"});
    // Adding a data set opens its row, so the first one is closed here to give the two rows
    // different states before the refresh.
    view()->collapse(f->treeModel.index(0, 0));

    fixture::write(fixture::commutator({1}), two->getPath() + QStringLiteral("/c.tvr"));
    f->dataSetStore.refresh();

    // b.tvr and the new c.tvr make 2 rows, which proves the refresh arrived before the open states
    // are compared.
    QCOMPARE(f->treeModel.rowCount(f->treeModel.index(1, 0)), 2);
    QVERIFY(!view()->isExpanded(f->treeModel.index(0, 0)));
    QVERIFY(view()->isExpanded(f->treeModel.index(1, 0)));
}

// A file added to a big open folder: the tree sized its column over all rows
// once for every re-inserted row, and Qt reported each childless row expanded.
void tst_KessaDatasetList::updateSizesOnceAndOpensNoMeasurement()
{
    QVERIFY(kessaShowExposed(m_panel.get(), QSize(254, 389)));
    QStringList files;
    for (int i = 0; i < 60; ++i)
        files << QStringLiteral("m%1.tvr").arg(i, 2, 10, QLatin1Char('0'));
    const QSharedPointer<KessaDataSet> set = addDataSet("set", files);
    const QModelIndex setRow = f->treeModel.index(0, 0);
    // Persistent, because the new file may shift the rows below the data set; a plain index would
    // keep the old row number.
    const QPersistentModelIndex selected = f->treeModel.index(5, 0, setRow);
    f->treeSelection->select(selected, QItemSelectionModel::ClearAndSelect);
    RowSizeCounter counter;
    // A row far from the first and the last page, which no paint asks about.
    counter.name = f->treeModel.index(30, 0, setRow).data().toString();
    view()->setItemDelegate(&counter);
    // Created after the data set's own row has opened, so that opening is not counted.
    QSignalSpy expanded(view(), &QTreeView::expanded);

    const QString longName = QStringLiteral("a_rather_long_measurement_file_name_that_needs_room.tvr");
    const QString added = set->getPath() + QLatin1Char('/') + longName;
    QVERIFY(fixture::write(fixture::commutator({1}), added));
    QVERIFY(fixture::setModified(added, QDateTime::currentDateTime().addSecs(60)));
    f->dataSetStore.refresh();

    QCOMPARE(f->treeModel.rowCount(setRow), 61);
    // The column is sized from the event loop after the update, hence the wait. The count below is
    // read once that has happened: a pass for every re-inserted row would have asked row 30 many
    // times instead of once.
    QTRY_VERIFY(view()->columnWidth(0) >= view()->fontMetrics().horizontalAdvance(longName));
    QCOMPARE(counter.count, 1);
    QCOMPARE(expanded.count(), 0);
    for (int row = 0; row < 61; ++row)
        QVERIFY2(!view()->isExpanded(f->treeModel.index(row, 0, setRow)), qPrintable(QString::number(row)));
    QVERIFY(view()->isExpanded(setRow));
    // The kept rows are the same rows: the selection stays.
    QVERIFY(selected.isValid());
    QCOMPARE(f->treeSelection->selectedIndexes(), (QModelIndexList{selected}));
    // The view does not own its delegate, and the counter ends with this function.
    view()->setItemDelegate(nullptr);
}

// Names under a closed data set do not widen the column until it is opened.
void tst_KessaDatasetList::handOpenedRowWidens()
{
    QVERIFY(kessaShowExposed(m_panel.get(), QSize(254, 389)));
    const QSharedPointer<KessaDataSet> set = addDataSet("set", {"a.tvr"});
    const QModelIndex setRow = f->treeModel.index(0, 0);
    view()->collapse(setRow);
    const QString longName = QStringLiteral("a_rather_long_measurement_file_name_that_needs_room.tvr");
    QVERIFY(fixture::write(fixture::commutator({1}), set->getPath() + QLatin1Char('/') + longName));
    f->dataSetStore.refresh();
    // Without this the width check below would pass merely because the pending sizing had not run
    // yet.
    QCoreApplication::processEvents(); // the column sized after the update
    const int advance = view()->fontMetrics().horizontalAdvance(longName);
    QVERIFY(view()->columnWidth(0) < advance);
    QVERIFY(!view()->isExpanded(setRow));

    view()->expand(setRow);
    // Checked without running the event loop: the widening has to happen within expand() itself.
    QVERIFY(view()->columnWidth(0) >= advance);
}

void tst_KessaDatasetList::secondModelDisconnectsFirst()
{
    QStandardItemModel other;
    auto *top = new QStandardItem("top");
    top->appendRow(new QStandardItem("child"));
    other.appendRow(top);
    m_panel->setModel(&other);

    addDataSet("one", {"a.tvr"}); // row 0 of the first model

    // "top" has a child and so could be opened. A connection left over from the first model would
    // have answered its new row 0 by opening row 0 of the model now shown.
    QVERIFY(!view()->isExpanded(other.index(0, 0)));
    other.appendRow(new QStandardItem("more"));
    top->appendRow(new QStandardItem("child 2"));
    QVERIFY(!view()->isExpanded(other.index(0, 0)));
    // Moves "top" to row 1, so it comes after the checks that look for it in row 0.
    other.insertRow(0, new QStandardItem("first"));
    m_panel->setModel(nullptr); // leaves before the model goes
}

void tst_KessaDatasetList::doubleClickPlotsOnce()
{
    QVERIFY(kessaShowExposed(m_panel.get(), QSize(254, 389)));
    addDataSet("one", {"a.tvr"});
    QAction *plot = f->actions.getPlotMeasurementAction();
    QSignalSpy triggered(plot, &QAction::triggered);
    const QModelIndex measurement = f->treeModel.index(0, 0, f->treeModel.index(0, 0));
    // Forces the pending layout, so that the rectangle asked for next is that of the opened tree.
    view()->doItemsLayout();
    const QPoint at = view()->visualRect(measurement).center();
    // A point outside the viewport would hit no row, and the clicks would test nothing.
    QVERIFY(view()->viewport()->rect().contains(at));

    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    plot->setEnabled(false); // a double click plots all the same
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, at);

    // The spy has watched since before the first click, so 1 means that the single click plotted
    // nothing and the double click plotted once.
    QCOMPARE(triggered.count(), 1);
}

KESSA_TEST_MAIN(tst_KessaDatasetList)
#include "tst_kessadatasetlist.moc"
