/*
 * Walks one long scenario through the wired-up application parts: load a data set, plot, get a
 * refusal, remove, delete a file, recolour and empty the list. Files are selected in the tree,
 * actions from the registry are triggered, and a single answerer replies to whatever dialogs open.
 * Results are read from the plot store, the plot selection and the titles of the message boxes.
 * Each step builds on the list the previous one left, so the steps cannot be reordered.
 */
#include <QAction>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <kessatest.h>
#include <modaldialoganswerer.h>

#include <kessawiringfixture.h>

#include "kessadataset.h"
#include "kessameasurementadder.h"
#include "kessapcmeasurement.h"
#include "kessapcplotmeasurementssummary.h"
#include "kessapcselectionforcer.h"
#include "kessaplotmeasurement.h"
#include "kessaplotmeasurementlist.h"
#include "measurementfixture.h"

// The plot list end to end: tree selection, adder, store, model, panels and
// forcer over the shared wiring, driven through the registry's actions.
class tst_KessaPlotListChain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void plotRefuseRemoveDelete();

private:
    void writeDataSet();
    void selectInTree(const QStringList &files);
    QStringList plottedNames() const;
    bool enabled(QAction *action) const { return action->isEnabled(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<KessaWiringFixture> f;
    std::unique_ptr<KessaPlotMeasurementList> m_panel;
    std::unique_ptr<KessaPCPlotMeasurementsSummary> m_summary;
    QString m_folder;
};

void tst_KessaPlotListChain::init()
{
    m_dir.reset(new QTemporaryDir);
    // The fixture is given the temporary folder's path, so the folder has to be created first.
    f.reset(new KessaWiringFixture(m_dir->path()));
    const KessaPCActionProvider &a = f->actions;
    m_panel.reset(new KessaPlotMeasurementList);
    m_panel->setModel(&f->plotModel);
    m_panel->setSelectionModel(&f->plotSelection);
    m_panel->setRemoveAction(f->removePlotted.get());
    m_summary.reset(new KessaPCPlotMeasurementsSummary(a.getShowAlarmsAction()));
    m_summary->setModel(&f->plotModel);
    m_summary->setSelectionModel(&f->plotSelection);
    writeDataSet();
}

void tst_KessaPlotListChain::cleanup()
{
    // The panels use the model, selection and remove action that live in the fixture, so they go
    // before it.
    m_summary.reset();
    m_panel.reset();
    f.reset();
}

// a and b alike, c of twice the bars, r a slip ring; newest first, so in this order.
void tst_KessaPlotListChain::writeDataSet()
{
    m_folder = m_dir->filePath(QStringLiteral("machineA"));
    QDir().mkpath(m_folder);
    const QList<QPair<QString, KessaMeasurement>> files{
        {"a.tvr", fixture::commutator(QVector<int>(10, 5))},
        {"b.tvr", fixture::commutator(QVector<int>(10, 5))},
        {"c.tvr", fixture::commutator(QVector<int>(20, 5))},
        {"r.tvr", fixture::slipRing(QVector<int>(10, 5))}};
    QDateTime time(QDate(2024, 1, 1), QTime(8, 0));
    for (const auto &file : files) {
        const QString path = m_folder + '/' + file.first;
        QVERIFY(fixture::write(file.second, path));
        // Each file is made a minute older than the one before: a gets 07:59, b 07:58, c 07:57 and
        // r 07:56.
        time = time.addSecs(-60);
        fixture::setModified(path, time);
    }
}

// Replaces the tree selection with the named files of the first data set. A name that has no row
// is skipped silently, so the selection may end up smaller than the list.
void tst_KessaPlotListChain::selectInTree(const QStringList &files)
{
    const QModelIndex set = f->treeModel.index(0, 0);
    f->treeSelection->clearSelection();
    for (int row = 0; row < f->treeModel.rowCount(set); ++row) {
        const QModelIndex index = f->treeModel.index(row, 0, set);
        if (files.contains(index.data().toString()))
            f->treeSelection->select(index, QItemSelectionModel::Select);
    }
}

QStringList tst_KessaPlotListChain::plottedNames() const
{
    QStringList names;
    for (const auto &plotted : f->plotStore.getMeasurements())
        names << plotted->getMeasurement()->fileName;
    return names;
}

void tst_KessaPlotListChain::plotRefuseRemoveDelete()
{
    const KessaPCActionProvider &a = f->actions;
    QStringList titles;
    QStringList answers;
    // Answers every dialog of the scenario. Message boxes log their title and take the next queued
    // answer, matched against the button text without its '&' shortcut mark. With the queue empty,
    // a box with one button is clicked away; a box whose answer matches no button is rejected, so
    // an unexpected question shows up in titles.
    ModalDialogAnswerer answerer([&](QWidget *widget) {
        if (auto *folders = qobject_cast<QFileDialog *>(widget)) {
            folders->selectFile(m_folder);
            // accept() is protected in QFileDialog, so it is invoked by name through the
            // meta-object system.
            QMetaObject::invokeMethod(folders, "accept");
        } else if (auto *colors = qobject_cast<QColorDialog *>(widget)) {
            colors->setCurrentColor(Qt::cyan);
            colors->accept();
        } else if (auto *box = qobject_cast<QMessageBox *>(widget)) {
            titles << box->windowTitle();
            const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
            for (QAbstractButton *button : box->buttons()) {
                if (button->text().remove('&') == answer || (answer.isEmpty() && box->buttons().size() == 1))
                    return button->click();
            }
            box->reject();
        }
    });

    a.getAddDatasetAction()->trigger();
    QCOMPARE(f->treeModel.rowCount(), 1);
    QCOMPARE(f->treeModel.rowCount(f->treeModel.index(0, 0)), 4);
    // Loading a data set is not enough to enable plotting; a measurement must be selected in the
    // tree.
    QVERIFY(!enabled(a.getPlotMeasurementAction()));

    selectInTree({"a.tvr", "b.tvr"});
    QVERIFY(enabled(a.getPlotMeasurementAction()));
    a.getPlotMeasurementAction()->trigger();
    QCOMPARE(plottedNames(), (QStringList{"a.tvr", "b.tvr"}));
    // The test selected nothing in the plot list itself, yet one row, the first, is selected after
    // plotting.
    QCOMPARE(f->plotSelection.selectedRows(0).size(), 1);
    QCOMPARE(f->plotSelection.currentIndex().row(), 0);
    QVERIFY(m_panel->findChild<QToolButton *>("btnRemove")->isEnabled());
    QVERIFY(titles.isEmpty());

    selectInTree({"c.tvr", "r.tvr"});
    // Two boxes are expected in this order: a notice confirmed with OK, then a question about
    // adding anyway. The slip ring r stays out, while c, with 20 bars against 10, gets in by
    // confirmation.
    answers << "OK" << "Add these measurements anyway";
    a.getPlotMeasurementAction()->trigger();
    QCOMPARE(titles, (QStringList{"Adding measurement not possible",
                                  "Are you sure you want to add these measurements?"}));
    QCOMPARE(plottedNames(), (QStringList{"a.tvr", "b.tvr", "c.tvr"}));

    titles.clear();
    // Marks a as changed so that removing it raises the save question. Answering "No" skips saving
    // but still takes it off the list.
    f->plotStore.getMeasurements().first()->setDirty(true, false);
    selectInTree({"a.tvr"});
    answers << "No";
    a.getRemoveMeasurementAction()->trigger();
    QCOMPARE(titles, QStringList{"Save changes?"});
    QCOMPARE(plottedNames(), (QStringList{"b.tvr", "c.tvr"}));
    // The removed row was the selected one, so another row must have taken over the selection.
    QCOMPARE(f->plotSelection.selectedRows(0).size(), 1);

    titles.clear();
    selectInTree({"c.tvr"});
    answers << "Yes";
    a.getDeleteMeasurementFileAction()->trigger();
    QCOMPARE(titles, QStringList{"Delete measurement file?"});
    QVERIFY(!QFile::exists(m_folder + "/c.tvr"));
    QCOMPARE(plottedNames(), QStringList{"b.tvr"});
    // The file and the plot entry are checked at once, but the tree may catch up later, so its
    // drop from 4 rows to 3 is polled for up to ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(f->treeModel.rowCount(f->treeModel.index(0, 0)), 3, 10000);

    auto *table = m_summary->findChild<QTableView *>("tableView");
    // Only b is left, in row 0; column 1 opens the colour dialog, which the answerer accepts with
    // cyan.
    emit table->doubleClicked(f->plotModel.index(0, 1));
    QCOMPARE(f->plotStore.getMeasurements().first()->getColor(), QColor(Qt::cyan));

    // Takes out the last measurement through the panel's own button, which must then be disabled
    // because nothing is left to select.
    m_panel->findChild<QToolButton *>("btnRemove")->click();
    QVERIFY(plottedNames().isEmpty());
    QVERIFY(!f->plotSelection.hasSelection());
    QVERIFY(!m_panel->findChild<QToolButton *>("btnRemove")->isEnabled());
}

KESSA_TEST_MAIN(tst_KessaPlotListChain)
#include "tst_kessaplotlistchain.moc"
