#include "kessainfoframe.h"
#include "kessalocaleunits.h"
#include "kessamachinetreemodel.h"
#include "kessamachinetreeselectionmodel.h"
#include "kessamainframe.h"
#include "kessamainwindow.h"
#include "kessapcactionprovider.h"
#include "kessapcdataprovider.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsstore.h"

#include "../data/measurementfixture.h"
#include "exposedwidget.h"
#include "kessatest.h"
#include "modaldialoganswerer.h"
#include "temporarysettings.h"

#include <volumeinfo.h>

#include <kessabardata.h>
#include <kessafile.h>
#include <kessameasurementprotobufreader.h>
#include <kessashapedata.h>
#include <kessasyntheticmeasurement.h>

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

using Plotted = QSharedPointer<KessaPlotMeasurement>;

namespace {

// The generator's commutator, every field set, over a profile the view
// conditions: each bar top falls off at its end and each gap lies deep below it.
KessaMeasurement boxLike()
{
    KessaMeasurement m = KessaSyntheticMeasurement::commutator(24, 960, 5);
    auto &bars = m.getBarData()->data;
    auto &samples = m.getShapeData()->data;
    samples.clear();
    for (KessaBarSample &bar : bars) {
        bar.position = unsigned(samples.size());
        bar.width = 30;
        bar.gapWidth = 8;
        const unsigned int top = unsigned(3200 + bar.value);
        for (unsigned int s = 0; s + 1 < bar.width; ++s)
            samples.append(s + 4 < bar.width ? top : top - 100 * (s + 5 - bar.width));
        for (unsigned int s = 0; s <= bar.gapWidth; ++s)
            samples.append(2022 + s);
    }
    m.getShapeData()->nrSamplesPerTrigger = unsigned(samples.size());
    return m;
}

KessaMeasurement readBack(const QString &path)
{
    KessaMeasurementProtoBufReader reader(path);
    const QSharedPointer<KessaFile> file = reader.readMeasurementFile();
    return file ? file->measurement : KessaMeasurement();
}

int differingSamples(const KessaMeasurement &a, const KessaMeasurement &b)
{
    const auto &x = a.getShapeData()->data;
    const auto &y = b.getShapeData()->data;
    int differing = qAbs(x.size() - y.size());
    for (int i = 0; i < qMin(x.size(), y.size()); ++i)
        differing += x.at(i) != y.at(i) ? 1 : 0;
    return differing;
}

} // namespace

// What a save writes after the measurement was plotted and one detail edited:
// what was read and what the user typed, nothing else.
class tst_KessaSavedSamples : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void plotEditSaveKeepsTheRest();

private:
    void plotEditAndSave(const QString &folder, const QString &operatorName);

    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<KessaMainWindow> m_window;
};

void tst_KessaSavedSamples::init()
{
    m_settings = std::make_unique<TemporarySettings>();
    m_data = std::make_unique<QTemporaryDir>();
    VolumeInfo::setTestVolumes({});
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

void tst_KessaSavedSamples::cleanup()
{
    m_window.reset();
    VolumeInfo::clearTestVolumes();
    m_data.reset();
    m_settings.reset();
}

// A fresh window plots the folder's one measurement in shape mode, looks at
// every tab, takes the operator typed on the Info tab and saves.
void tst_KessaSavedSamples::plotEditAndSave(const QString &folder, const QString &operatorName)
{
    m_window = std::make_unique<KessaMainWindow>();
    m_window->openMeasurementsDataset({folder});
    KessaPCDataProvider *data = m_window->dataProvider();
    KessaMachineTreeModel *tree = data->getMachineTreeModel();
    const QModelIndex set = tree->index(0, 0);
    QCOMPARE(tree->rowCount(set), 1);
    data->getMachineTreeSelectionModel()->select(tree->index(0, 0, set), QItemSelectionModel::ClearAndSelect);
    m_window->actionProvider()->getPlotMeasurementAction()->trigger();
    const Plotted plotted = data->getSelectedMeasurementsStore()->getMeasurements().value(0);
    QVERIFY(plotted);
    plotted->setPlotMode(KessaPlotMeasurement::ShapeMode);
    QVERIFY(kessaShowExposed(m_window.get(), QSize(1400, 900)));
    QItemSelectionModel *selection = data->getPlotListSelectionModel();
    selection->setCurrentIndex(selection->model()->index(0, 0),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTabWidget *tabs = m_window->mainFrame()->getTabWidget();
    for (int i = tabs->count() - 1; i >= 0; --i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Info"));

    auto *info = m_window->findChild<KessaInfoFrame *>();
    auto *edit = info->findChild<QPushButton *>(QStringLiteral("btnEdit"));
    auto *field = info->findChild<QLineEdit *>(QStringLiteral("edtOperator"));
    QVERIFY(edit && field);
    edit->click();
    field->selectAll();
    QTest::keyClicks(field, operatorName);
    edit->click(); // Done
    QCOMPARE(plotted->getMeasurement()->userDetails.operatorName, operatorName);

    ModalDialogAnswerer answerer([](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            box->button(QMessageBox::Ok)->click();
    });
    m_window->actionProvider()->getSaveAction()->trigger();
    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Save successful")});
    m_window.reset();
}

// Plotted, viewed, one detail edited and saved, twice over: every other field
// reads back as it was, the shape samples included.
void tst_KessaSavedSamples::plotEditSaveKeepsTheRest()
{
    const QString folder = m_data->filePath(QStringLiteral("machine"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/a.tvr");
    QVERIFY(fixture::write(boxLike(), path));
    const KessaMeasurement original = readBack(path);
    QCOMPARE(original.getShapeData()->data.size(), 24 * 38);

    for (const QString &name : {QStringLiteral("Bob"), QStringLiteral("Carl")}) {
        plotEditAndSave(folder, name);
        if (QTest::currentTestFailed())
            return;
        const KessaMeasurement saved = readBack(path);
        QCOMPARE(saved.userDetails.operatorName, name);
        QVERIFY2(differingSamples(saved, original) == 0,
                 qPrintable(QStringLiteral("%1 of %2 shape samples changed")
                                .arg(differingSamples(saved, original))
                                .arg(original.getShapeData()->data.size())));
        KessaMeasurement expected = original;
        expected.userDetails.operatorName = name;
        QVERIFY(saved == expected);
    }
}

KESSA_TEST_MAIN(tst_KessaSavedSamples)
#include "tst_kessasavedsamples.moc"
