#include "kessainfoframe.h"
#include "kessalanguagemanager.h"
#include "kessalocaleunits.h"
#include "kessamachinetreemodel.h"
#include "kessamachinetreeselectionmodel.h"
#include "kessamainframe.h"
#include "kessamainwindow.h"
#include "kessapcactionprovider.h"
#include "kessapcdataprovider.h"
#include "kessapcmeasurement.h"
#include "kessapcvaluesview.h"
#include "kessaplotmeasurement.h"
#include "kessameasurementvaluesmodel.h"
#include "kessaplotmeasurementlist.h"
#include "kessaselectedmeasurementsstore.h"

#include "../data/measurementfixture.h"
#include "exposedwidget.h"
#include "kessatest.h"
#include "modaldialoganswerer.h"
#include "temporarysettings.h"

#include <volumeinfo.h>

#include <QAbstractItemView>
#include <QAction>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

using Plotted = QSharedPointer<KessaPlotMeasurement>;

// The Info tab in the real main window: what it shows beside the other views, and
// what becomes of what the user types there.
class tst_KessaInfoTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void barChangeShown_data();
    void barChangeShown();
    void typedEditsAskedBeforeLeaving_data();
    void typedEditsAskedBeforeLeaving();
    void germanDecimalComma();
    void imperialPlotListReadsAsInfoTab();

private:
    // A shown window plotting a.tvr and b.tvr of one data set, a.tvr current, the
    // Info tab in front.
    void showTwoPlotted(const KessaMeasurement &a, const KessaMeasurement &b);
    Plotted plotted(int row) const;
    QLineEdit *edit(const char *name) const;
    QPushButton *button(const char *name) const;
    QTabWidget *tabs() const { return m_window->mainFrame()->getTabWidget(); }
    int tabIndex(const QString &title) const;
    void clickTab(const QString &title);
    QString plotListCell(int row, const QString &title) const;

    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<KessaMainWindow> m_window;
};

namespace {

// With its results stored, as the box writes them.
KessaMeasurement commutator(const QVector<int> &bars)
{
    KessaMeasurement m = fixture::commutator(bars, QStringLiteral("Generator 1"));
    m.userDetails.operatorName = QStringLiteral("Ann");
    m.commutatorDetails.tirAlarm = {25, true, false};
    KessaPCMeasurement measured(m);
    measured.updateStatistics();
    return static_cast<const KessaMeasurement &>(measured);
}

} // namespace

void tst_KessaInfoTab::init()
{
    m_settings = std::make_unique<TemporarySettings>();
    m_data = std::make_unique<QTemporaryDir>();
    VolumeInfo::setTestVolumes({});
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

void tst_KessaInfoTab::cleanup()
{
    m_window.reset();
    VolumeInfo::clearTestVolumes();
    m_data.reset();
    m_settings.reset();
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

void tst_KessaInfoTab::showTwoPlotted(const KessaMeasurement &a, const KessaMeasurement &b)
{
    const QString folder = m_data->filePath(QStringLiteral("machine"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(fixture::write(a, folder + QStringLiteral("/a.tvr")));
    QVERIFY(fixture::write(b, folder + QStringLiteral("/b.tvr")));
    // In the same second, so that the tree lists them by name: a first.
    const QDateTime written = QDateTime::currentDateTime().addSecs(-60);
    QVERIFY(fixture::setModified(folder + QStringLiteral("/a.tvr"), written));
    QVERIFY(fixture::setModified(folder + QStringLiteral("/b.tvr"), written));
    m_window = std::make_unique<KessaMainWindow>();
    m_window->openMeasurementsDataset({folder});
    KessaPCDataProvider *data = m_window->dataProvider();
    KessaMachineTreeModel *tree = data->getMachineTreeModel();
    const QModelIndex set = tree->index(0, 0);
    QCOMPARE(tree->rowCount(set), 2);
    const QItemSelection both(tree->index(0, 0, set), tree->index(1, 0, set));
    data->getMachineTreeSelectionModel()->select(both, QItemSelectionModel::ClearAndSelect);
    m_window->actionProvider()->getPlotMeasurementAction()->trigger();
    QCOMPARE(data->getSelectedMeasurementsStore()->getMeasurements().size(), 2);
    QVERIFY(kessaShowExposed(m_window.get(), QSize(1400, 900)));
    QItemSelectionModel *selection = data->getPlotListSelectionModel();
    selection->setCurrentIndex(selection->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    tabs()->setCurrentIndex(tabIndex(QStringLiteral("Info")));
    QCOMPARE(edit("edtRecordingName")->text(), QStringLiteral("a.tvr"));
}

Plotted tst_KessaInfoTab::plotted(int row) const
{
    const QAbstractItemModel *list = m_window->dataProvider()->getPlotListSelectionModel()->model();
    return list->data(list->index(row, 0), Qt::UserRole).value<Plotted>();
}

QLineEdit *tst_KessaInfoTab::edit(const char *name) const
{
    return m_window->findChild<KessaInfoFrame *>()->findChild<QLineEdit *>(QLatin1String(name));
}

QPushButton *tst_KessaInfoTab::button(const char *name) const
{
    return m_window->findChild<KessaInfoFrame *>()->findChild<QPushButton *>(QLatin1String(name));
}

int tst_KessaInfoTab::tabIndex(const QString &title) const
{
    for (int i = 0; i < tabs()->count(); ++i) {
        if (tabs()->tabText(i) == title)
            return i;
    }
    return -1;
}

void tst_KessaInfoTab::clickTab(const QString &title)
{
    QTabBar *bar = tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tabIndex(title)).center());
}

// The plot list's cell under the column of that title.
QString tst_KessaInfoTab::plotListCell(int row, const QString &title) const
{
    const QAbstractItemModel *list = m_window->dataProvider()->getPlotListSelectionModel()->model();
    for (int column = 0; column < list->columnCount(); ++column) {
        if (list->headerData(column, Qt::Horizontal).toString() == title)
            return list->index(row, column).data().toString();
    }
    return QString();
}

void tst_KessaInfoTab::barChangeShown_data()
{
    QTest::addColumn<bool>("removed");
    QTest::newRow("bar changed") << false;
    QTest::newRow("bar removed") << true;
}

// Changed on the Values tab, the measurement shows as it now is when the user
// comes back to the Info tab.
void tst_KessaInfoTab::barChangeShown()
{
    QFETCH(bool, removed);
    showTwoPlotted(commutator({10, 40, 20, 30}), commutator({1, 2, 3}));
    QCOMPARE(edit("edtTIRValue")->text(), QStringLiteral("30 \u00b5m"));
    QCOMPARE(edit("edtMeasuredSize")->text(), QStringLiteral("4"));
    clickTab(QStringLiteral("Values"));
    KessaPCValuesView *values = nullptr;
    for (KessaPCValuesView *view : m_window->findChildren<KessaPCValuesView *>()) {
        if (view->isVisible())
            values = view;
    }
    QVERIFY(values);
    if (removed) {
        const QModelIndex barOne = values->selectionModel()->model()->index(1, 1);
        values->selectionModel()->select(barOne, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QAction *remove = m_window->actionProvider()->getRemoveValuesRowAction();
        QVERIFY(remove->isEnabled());
        remove->trigger();
    } else {
        QAbstractItemModel *model = m_window->dataProvider()->getValuesModel();
        QVERIFY(model->setData(model->index(1, 1), QStringLiteral("50")));
    }
    clickTab(QStringLiteral("Info"));
    QCOMPARE(edit("edtTIRValue")->text(), removed ? QStringLiteral("20 \u00b5m") : QStringLiteral("50 \u00b5m"));
    QCOMPARE(edit("edtMeasuredSize")->text(), removed ? QStringLiteral("3") : QStringLiteral("4"));
}

void tst_KessaInfoTab::typedEditsAskedBeforeLeaving_data()
{
    QTest::addColumn<int>("how");  // 0 another row clicked, 1 another tab, 2 other units
    QTest::addColumn<bool>("apply");
    const char *ways[] = {"another row", "another tab", "other units"};
    for (int how = 0; how < 3; ++how) {
        QTest::addRow("%s, Yes", ways[how]) << how << true;
        QTest::addRow("%s, No", ways[how]) << how << false;
    }
}

// The question names the measurement the edits were typed for; Yes applies them
// to it, as Done would, No drops them.
void tst_KessaInfoTab::typedEditsAskedBeforeLeaving()
{
    QFETCH(int, how);
    QFETCH(bool, apply);
    showTwoPlotted(commutator({10, 40, 20, 30}), commutator({1, 2, 3}));
    const Plotted a = plotted(0);
    QCOMPARE(a->getMeasurement()->fileName, QStringLiteral("a.tvr"));
    button("btnEdit")->click();
    edit("edtOperator")->setText(QStringLiteral("Bob"));
    edit("edtTIR")->setText(QStringLiteral("40"));

    const std::unique_ptr<ModalDialogAnswerer> answerer(
        ModalDialogAnswerer::pressing(apply ? QMessageBox::Yes : QMessageBox::No));
    if (how == 0) {
        auto *view = m_window->findChild<KessaPlotMeasurementList *>()->findChild<QAbstractItemView *>();
        QVERIFY(view);
        const QRect row = view->visualRect(view->model()->index(1, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(edit("edtRecordingName")->text(), QStringLiteral("b.tvr"));
    } else if (how == 1) {
        clickTab(QStringLiteral("Chart"));
    } else {
        m_window->actionProvider()->getImperialAction()->trigger();
    }
    QCOMPARE(answerer->texts(), QStringList{QStringLiteral("Apply your changes to a.tvr?")});
    const auto m = a->getMeasurement();
    QCOMPARE(m->userDetails.operatorName, apply ? QStringLiteral("Bob") : QStringLiteral("Ann"));
    QCOMPARE(m->commutatorDetails.tirAlarm.threshold, apply ? 40u : 25u);
    QCOMPARE(a->isDirty(), apply);
    QVERIFY(!plotted(1)->isDirty());
    QCOMPARE(button("btnEdit")->text(), QStringLiteral("Edit"));
}

// The German program reads "12,7" as twelve point seven, says when a text is no
// number at all, and writes its own numbers with the decimal comma.
void tst_KessaInfoTab::germanDecimalComma()
{
    KessaLanguageManager manager;
    manager.setTranslationDirectory(QCoreApplication::applicationDirPath());
    manager.setFilePrefix(QStringLiteral("kessa14-pc"));
    QVERIFY(manager.languages().contains(QStringLiteral("de")));
    manager.selectLanguage(QStringLiteral("de"));
    showTwoPlotted(commutator({10, 40, 20, 30}), commutator({1, 2, 3}));
    m_window->actionProvider()->getImperialAction()->trigger();
    const Plotted a = plotted(0);
    const std::unique_ptr<ModalDialogAnswerer> answerer(ModalDialogAnswerer::pressing(QMessageBox::Ok));

    button("btnEdit")->click();
    edit("edtTIR")->setText(QStringLiteral("1,5"));
    button("btnEdit")->click();
    QCOMPARE(answerer->answered(), 0);
    QCOMPARE(a->getMeasurement()->commutatorDetails.tirAlarm.threshold, 38u);  // 1.5 mils

    button("btnEdit")->click();
    edit("edtTIR")->setText(QStringLiteral("1.500"));
    button("btnEdit")->click();
    QCOMPARE(answerer->texts(),
             QStringList{QStringLiteral("Der Alarmgrenzwert \u201e1.500\u201c ist keine Zahl. "
                                        "Geben Sie eine Zahl von 0 bis 39370,08 mils ein.")});
    QCOMPARE(a->getMeasurement()->commutatorDetails.tirAlarm.threshold, 38u);
    button("btnCancel")->click();

    QAbstractItemModel *values = m_window->dataProvider()->getValuesModel();
    QVERIFY(values->setData(values->index(1, 1), QStringLiteral("1,2")));
    QCOMPARE(values->index(1, 1).data().toString(), QStringLiteral("1,20"));
    m_window.reset();
}

// One quantity reads the same in the plot list as on the Info tab, in mils too.
void tst_KessaInfoTab::imperialPlotListReadsAsInfoTab()
{
    // 70 µm from bar 0 to bar 1: 2.76 mils, where the bars alone, rounded to 1/25 mil
    // each (1.24 and 3.96), would differ by 2.72.
    showTwoPlotted(commutator({31, 101, 66, 40}), commutator({1, 2, 3}));
    m_window->actionProvider()->getImperialAction()->trigger();
    const QString tir = edit("edtTIRValue")->text();
    const QString mbtb = edit("edtMBTB")->text();
    QCOMPARE(tir, QStringLiteral("2.76 mils"));
    QCOMPARE(mbtb, QStringLiteral("2.76 mils"));
    QCOMPARE(plotListCell(0, QStringLiteral("TIR")), tir + QStringLiteral(" (0 - 1)"));
    QCOMPARE(plotListCell(0, QStringLiteral("Max. BTB")), mbtb + QStringLiteral(" (0 - 1)"));
}

KESSA_TEST_MAIN(tst_KessaInfoTab)
#include "tst_kessainfotab.moc"
