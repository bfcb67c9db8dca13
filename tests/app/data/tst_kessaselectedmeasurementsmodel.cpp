/*
 * Tests the table model of selected measurements together with the store that owns the list. A
 * measurement is written to a temporary folder and added to the store, whose signal makes the
 * model insert a row; cells, titles and roles are then read back through the model. Removal runs
 * the other way: the model asks the store, and the row goes when the store reports the removal.
 * Each test starts with a fresh folder, store and model wired in both directions, and with metric
 * units.
 */
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <kessatest.h>
#include <modaldialoganswerer.h>

#include <fnlocaleunits.h>
#include <kessapcdatetime.h>
#include <kessalocaleunits.h>

#include "kessameasurementsaver.h"
#include "kessameasurementwriterfactory.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsmodel.h"
#include "kessaselectedmeasurementsstore.h"
#include "measurementfixture.h"

using PlotPointer = QSharedPointer<KessaPlotMeasurement>;

class tst_KessaSelectedMeasurementsModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newModelTitles_data();
    void newModelTitles();
    void headerFollowsFirstRow();
    void vtirTitle_data();
    void vtirTitle();
    void lastRemovedBeforeRowsGo();
    void removeRowsAsksStore();
    void failedSaveKeepsRow();
    void rowsOutsideModel();
    void changesRedrawEverything();
    void commutatorCells_data();
    void commutatorCells();
    void slipRingCells();
    void zeroLengthTirShowsItsPosition();
    void alarmCount();
    void colourEdit();

private:
    // Writes the measurement to the temporary folder and returns a shared object holding the same
    // values, name and path.
    QSharedPointer<KessaPCMeasurement> onDisk(KessaMeasurement measurement, const QString &name);
    QSharedPointer<KessaPCMeasurement> commutator(const QString &name, int vtirSpan = 0);
    QSharedPointer<KessaPCMeasurement> slipRing(const QString &name);
    void wire();
    QString cell(int row, int column, int role = Qt::DisplayRole) const;
    QString title(int column) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    KessaMeasurementWriterFactory m_factory;
    std::unique_ptr<KessaSelectedMeasurementsStore> m_store;
    std::unique_ptr<KessaSelectedMeasurementsModel> m_model;
};

// Qt Test calls this before each test function and each data row. The unit system is shared
// through a single instance, so it is set back here; otherwise the imperial row of commutatorCells
// would affect the tests after it.
void tst_KessaSelectedMeasurementsModel::init()
{
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
    m_dir.reset(new QTemporaryDir);
    // The old model is destroyed before its store is replaced, so no model is left connected while
    // the store goes away.
    m_model.reset();
    m_store.reset(new KessaSelectedMeasurementsStore);
    m_model.reset(new KessaSelectedMeasurementsModel);
    wire();
}

// Closes the loop between the two objects. removeRows only emits sigMeasurementRemoved; the row
// disappears when the store answers with storeChangeRemoved, so without the third connection a
// removal request would change nothing.
void tst_KessaSelectedMeasurementsModel::wire()
{
    connect(m_store.get(), &KessaSelectedMeasurementsStore::storeChangeAdded, m_model.get(),
            &KessaSelectedMeasurementsModel::addMeasurement);
    connect(m_store.get(), &KessaSelectedMeasurementsStore::storeChangeRemoved, m_model.get(),
            &KessaSelectedMeasurementsModel::removeMeasurement);
    connect(m_model.get(), &KessaSelectedMeasurementsModel::sigMeasurementRemoved, m_store.get(),
            &KessaSelectedMeasurementsStore::removePlotMeasurement);
}

QSharedPointer<KessaPCMeasurement> tst_KessaSelectedMeasurementsModel::onDisk(KessaMeasurement measurement,
                                                                              const QString &name)
{
    // The parameter is a copy, so the caller's measurement keeps its own name and path. Both are
    // set before the write, so the file and the returned object agree.
    measurement.fileName = name;
    measurement.filePath = m_dir->filePath(name);
    fixture::write(measurement, measurement.filePath);
    return QSharedPointer<KessaPCMeasurement>::create(measurement);
}

QSharedPointer<KessaPCMeasurement> tst_KessaSelectedMeasurementsModel::commutator(const QString &name, int vtirSpan)
{
    KessaMeasurement m = fixture::commutator({1, 2, 3, 4}, "M1");
    // A span of 0, the default, stands for a commutator without VTIR; any positive span switches
    // it on.
    m.commutatorDetails.vtirEnabled = vtirSpan > 0;
    m.commutatorDetails.vtirSpan = vtirSpan;
    return onDisk(m, name);
}

QSharedPointer<KessaPCMeasurement> tst_KessaSelectedMeasurementsModel::slipRing(const QString &name)
{
    return onDisk(fixture::slipRing({1, 2, 3, 4}, "R1"), name);
}

QString tst_KessaSelectedMeasurementsModel::cell(int row, int column, int role) const
{
    // An invalid value and an empty string both come out as an empty string here. Tests that must
    // tell them apart call data() directly and check isValid().
    return m_model->data(m_model->index(row, column), role).toString();
}

QString tst_KessaSelectedMeasurementsModel::title(int column) const
{
    return m_model->headerData(column, Qt::Horizontal).toString();
}

void tst_KessaSelectedMeasurementsModel::newModelTitles_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("title");
    // These are the titles of a model without rows: column 6 is blank and column 7 shows dashes,
    // because both depend on the first measurement's type.
    const QStringList titles{"Measurement name", "Color", "Date", "Machine", "Size",
                             "TIR", "", "---", "Alarms", "Remarks"};
    for (int column = 0; column < titles.size(); ++column)
        QTest::addRow("column %d", column) << column << titles.at(column);
}

void tst_KessaSelectedMeasurementsModel::newModelTitles()
{
    QFETCH(int, column);
    QFETCH(QString, title);
    QCOMPARE(m_model->rowCount(), 0);
    QCOMPARE(m_model->columnCount(), 10);
    QCOMPARE(this->title(column), title);
    QVERIFY(!m_model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).isValid());
    // Row headers count from 1, and the model answers for section 0 even while it has no rows.
    QCOMPARE(m_model->headerData(0, Qt::Vertical).toInt(), 1);
}

void tst_KessaSelectedMeasurementsModel::headerFollowsFirstRow()
{
    // The slip ring stands between two commutators, so removing row 0 changes the type of the
    // first row while a commutator is still in the list. Titles 4, 6 and 7 must then switch to the
    // slip ring's wording, whatever the later rows hold.
    m_store->addMeasurements({commutator("a.tvr", 3), slipRing("b.tvr"), commutator("c.tvr", 3)});
    // The row count stays 3 even when a valid index is passed as parent, unlike the 0 that table
    // models usually give.
    QCOMPARE(m_model->rowCount(m_model->index(0, 0)), 3);
    QCOMPARE(cell(1, 0), QStringLiteral("b.tvr"));
    QCOMPARE(title(4), QStringLiteral("(Actual) #Bars"));
    QCOMPARE(title(6), QStringLiteral("VTIR3"));
    QCOMPARE(title(7), QStringLiteral("Max. BTB"));
    QVERIFY(m_model->removeRows(0, 1));
    QCOMPARE(cell(0, 0), QStringLiteral("b.tvr"));
    QCOMPARE(cell(1, 0), QStringLiteral("c.tvr"));
    QCOMPARE(title(4), QStringLiteral("(Actual) Diameter"));
    QCOMPARE(title(6), QString());
    QCOMPARE(title(7), QStringLiteral("Lowpoint"));
}

void tst_KessaSelectedMeasurementsModel::vtirTitle_data()
{
    QTest::addColumn<QList<int>>("spans");
    QTest::addColumn<QString>("title");
    // The title carries the span only if the rows agree on it: 3 and 3 give VTIR3, while 3 and 5
    // give plain VTIR. If the first row has no VTIR the title is empty, even when the second has a
    // span of 4.
    QTest::newRow("all 3") << QList<int>{3, 3} << QStringLiteral("VTIR3");
    QTest::newRow("3 and 5") << QList<int>{3, 5} << QStringLiteral("VTIR");
    QTest::newRow("none") << QList<int>{0, 0} << QString();
    QTest::newRow("first without") << QList<int>{0, 4} << QString();
}

void tst_KessaSelectedMeasurementsModel::vtirTitle()
{
    QFETCH(QList<int>, spans);
    QFETCH(QString, title);
    for (int i = 0; i < spans.size(); ++i)
        m_store->addMeasurement(commutator(QString("m%1.tvr").arg(i), spans.at(i)));
    QCOMPARE(this->title(6), title);
    // This role answers for the single row, not the column. In the case with spans 0 and 4 it is
    // true for row 1 although the column title is empty.
    QCOMPARE(m_model->data(m_model->index(1, 6), KessaSelectedMeasurementsModel::ColumnInUseRole).toBool(),
             spans.at(1) > 0);
}

void tst_KessaSelectedMeasurementsModel::lastRemovedBeforeRowsGo()
{
    m_store->addMeasurement(commutator("a.tvr"));
    // The three slots write to one list, so the test sees the order across different signals. Both
    // model signals must come before rowsRemoved, which Qt emits once the row is gone.
    QStringList order;
    connect(m_model.get(), &KessaSelectedMeasurementsModel::sigLastRemoved, this,
            [&](bool enabled) { order << QString("last %1").arg(enabled); });
    connect(m_model.get(), &KessaSelectedMeasurementsModel::sigSwitchToPeak, this,
            [&](bool enabled) { order << QString("peak %1").arg(enabled); });
    connect(m_model.get(), &QAbstractItemModel::rowsRemoved, this, [&] { order << "removed"; });
    m_store->clearAllMeasurements();
    QCOMPARE(order, (QStringList{"last 1", "peak 1", "removed"}));
}

void tst_KessaSelectedMeasurementsModel::removeRowsAsksStore()
{
    m_store->addMeasurements({commutator("a.tvr"), commutator("b.tvr"), commutator("c.tvr")});
    QSignalSpy asked(m_model.get(), &KessaSelectedMeasurementsModel::sigMeasurementRemoved);
    // A valid parent is refused before the store is asked, so the spy stays at 0.
    QVERIFY(!m_model->removeRows(0, 1, m_model->index(0, 0)));
    QCOMPARE(asked.count(), 0);
    // Asks for three rows from row 1, where only two exist. Just the row at the start goes: b.tvr
    // is removed, c.tvr moves from row 2 to row 1, and the call still returns true.
    QVERIFY(m_model->removeRows(1, 3));
    QCOMPARE(m_model->rowCount(), 2);
    QCOMPARE(cell(1, 0), QStringLiteral("c.tvr"));
    QCOMPARE(m_store->getMeasurements().size(), 2);
}

// A row goes only with the store's measurement: a failed save keeps both.
void tst_KessaSelectedMeasurementsModel::failedSaveKeepsRow()
{
    const auto failing = commutator("x.tvr");
    // Creates a regular file called "file". The path set on the next line uses that name as a
    // folder, so the save cannot succeed.
    commutator("file");
    failing->filePath = m_dir->filePath(QStringLiteral("file/x.tvr"));
    m_store->addMeasurements({commutator("a.tvr"), failing});
    // Without the changed mark the store would remove the measurement without a question, and no
    // save would be tried.
    m_store->getMeasurements().at(1)->setDirty(true, false);
    // Must exist before removeRows, because it carries out the save when the question is answered
    // with Yes.
    KessaMeasurementSaver saver(&m_factory, m_store.get(), nullptr);
    int boxes = 0;
    ModalDialogAnswerer answerer{[&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        // The first box is the save question and gets Yes; the one after it reports the failure
        // and gets Ok. The counter must therefore end at 2.
        const auto button = boxes++ == 0 ? QMessageBox::Yes : QMessageBox::Ok;
        if (box && box->button(button))
            box->button(button)->click();
    }};
    QVERIFY(!m_model->removeRows(1, 1));
    QCOMPARE(boxes, 2);
    QCOMPARE(m_model->rowCount(), 2);
    QCOMPARE(cell(1, 0), QStringLiteral("x.tvr"));
}

void tst_KessaSelectedMeasurementsModel::rowsOutsideModel()
{
    m_store->addMeasurement(commutator("a.tvr"));
    KessaSelectedMeasurementsModel other;
    QSignalSpy asked(m_model.get(), &KessaSelectedMeasurementsModel::sigMeasurementRemoved);
    const QModelIndex foreign = other.index(0, 0);
    QVERIFY(!m_model->data(foreign).isValid());
    // With one row in the model, row 1 is the first position past the end and row -1 the one
    // before the start. Both must be refused without a request to the store.
    QVERIFY(!m_model->removeRows(1, 1));
    QVERIFY(!m_model->removeRows(-1, 1));
    QCOMPARE(asked.count(), 0);
    QCOMPARE(m_model->flags(QModelIndex()), Qt::NoItemFlags);
    QVERIFY(!m_model->setData(QModelIndex(), QColor(Qt::blue)));
}

void tst_KessaSelectedMeasurementsModel::changesRedrawEverything()
{
    m_store->addMeasurement(commutator("a.tvr"));
    // This shared pointer keeps the plotted measurement alive after the store drops it, so its
    // signals can still be emitted at the end of the test.
    const PlotPointer plotted = m_store->getMeasurements().first();
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    for (int type : {3, 4, 5})
        emit plotted->sigMeasurementChanged(type);
    emit plotted->getMeasurement()->changed();
    QCOMPARE(changed.count(), 4);
    // Each of the four notices carries two invalid indexes, so no particular cell is named and the
    // change stands for the whole table.
    for (const QList<QVariant> &arguments : qAsConst(changed)) {
        QVERIFY(!arguments.at(0).toModelIndex().isValid());
        QVERIFY(!arguments.at(1).toModelIndex().isValid());
    }
    m_store->clearAllMeasurements();
    // Counting starts again after the removal. The same signals must now produce nothing, which
    // shows that the model let go of the measurement along with its row.
    changed.clear();
    emit plotted->sigMeasurementChanged(4);
    emit plotted->getMeasurement()->changed();
    QCOMPARE(changed.count(), 0);
}

void tst_KessaSelectedMeasurementsModel::commutatorCells_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("tir");
    QTest::addColumn<QString>("mbtb");
    QTest::newRow("metric") << int(KessaLocaleUnits::Metric) << "10 µm (1 - 2)" << "15 µm (2 - 3)";
    // The stored values converted, as every other view shows them; not the difference of the end bars.
    QTest::newRow("imperial") << int(KessaLocaleUnits::Imperial) << "0.40 mils (1 - 2)" << "0.60 mils (2 - 3)";
}

void tst_KessaSelectedMeasurementsModel::commutatorCells()
{
    QFETCH(int, system);
    QFETCH(QString, tir);
    QFETCH(QString, mbtb);
    KessaMeasurement m = fixture::commutator({1, 2, 3, 4}, "Motor 7");
    m.commutatorDetails.nrBars = 48;
    m.commutatorDetails.measuredNrBars = 47;
    // The range in brackets runs from the position to position + length - 1. Position 1 with
    // length 2 gives 1 - 2, and the item below, at position 2 with length 2, gives 2 - 3.
    m.commutatorDetails.tirItem.position = 1;
    m.commutatorDetails.tirItem.length = 2;
    m.commutatorDetails.tirItem.value = 10;
    m.commutatorDetails.mbtbItem.position = 2;
    m.commutatorDetails.mbtbItem.length = 2;
    m.commutatorDetails.mbtbItem.value = 15;
    m.date = QDateTime(QDate(2020, 5, 4), QTime(10, 30));
    m.remark = "worn";
    m_store->addMeasurement(onDisk(m, "a.tvr"));
    // Switched after the row was added, so the cell texts must follow the current unit system and
    // not the one in force at the time of adding.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::System(system));
    QCOMPARE(cell(0, 0), QStringLiteral("a.tvr"));
    QCOMPARE(cell(0, 1), QString());
    QCOMPARE(cell(0, 2), QStringLiteral("04/05/2020 10:30:00"));
    QCOMPARE(cell(0, 3), QStringLiteral("Motor 7"));
    // The nominal bar count stands in brackets and the measured one follows it.
    QCOMPARE(cell(0, 4), QStringLiteral("(48) 47"));
    QCOMPARE(cell(0, 5), tir);
    QCOMPARE(cell(0, 6), QStringLiteral("---"));
    QCOMPARE(cell(0, 7), mbtb);
    QCOMPARE(cell(0, 9), QStringLiteral("worn"));
    // Column 10 is one past the last of the ten columns.
    QVERIFY(!m_model->data(m_model->index(0, 10)).isValid());
}

void tst_KessaSelectedMeasurementsModel::slipRingCells()
{
    KessaMeasurement m = fixture::slipRing(QVector<int>(12, 0), "R1");
    m.machineDetails.diameter = 100;
    m.machineDetails.measuredDiameter = 99.5;
    m.slipRingDetails.lowPointItem.position = 40;
    m.slipRingDetails.lowPointItem.length = 8;
    m_store->addMeasurement(onDisk(m, "r.tvr"));
    // Only the bracket and the unit are checked, so the test does not fix how the two diameters
    // are rounded.
    QVERIFY(cell(0, 4).startsWith('('));
    QVERIFY(cell(0, 4).endsWith(" mm"));
    QCOMPARE(cell(0, 6), QStringLiteral("---"));
    QVERIFY(!m_model->data(m_model->index(0, 6), KessaSelectedMeasurementsModel::ColumnInUseRole).toBool());
    // The expected position goes through the unit object's own conversion, and the 'g' format
    // drops trailing zeros, so no converted number is written out here.
    const QString position = QString::number(KessaLocaleUnits::instance()->unitsFor(3)->convertInValue(10), 'g');
    QCOMPARE(cell(0, 7), QString("0 µm (%1)").arg(position));
}

// A new measurement's TIR item covers no bar; its range is its position alone.
void tst_KessaSelectedMeasurementsModel::zeroLengthTirShowsItsPosition()
{
    m_store->addMeasurement(onDisk(fixture::commutator({1, 2, 3, 4}, "M1"), "new.tvr"));
    // With position 0 and length 0, the usual position + length - 1 would give -1 as the last bar;
    // the cell must show 0 instead.
    QCOMPARE(cell(0, 5), QStringLiteral("0 \u00b5m (0 - 0)"));
}

void tst_KessaSelectedMeasurementsModel::alarmCount()
{
    m_store->addMeasurement(onDisk(fixture::commutator({1, 2, 3}), "none.tvr"));
    KessaMeasurement m = fixture::commutator({1, 2, 3});
    KessaInfoItem error;
    error.type = KessaInfoItem::TYPE_OVERSPEED;
    // The same error is added twice and must count as 2, so the column counts entries and not
    // different kinds of alarm.
    m.getErrorData()->data << error << error;
    m_store->addMeasurement(onDisk(m, "two.tvr"));
    QCOMPARE(cell(0, 8), QStringLiteral("0"));
    QCOMPARE(cell(1, 8), QStringLiteral("2"));
    // QIcon has no comparison operator, so both icons are rendered at 48 pixels and compared as
    // images.
    const auto icon = [&](int row) {
        return m_model->data(m_model->index(row, 8), Qt::DecorationRole).value<QIcon>().pixmap(48).toImage();
    };
    QCOMPARE(icon(0), QIcon(":/kessa14pc/graphics/icons/urgent_48_gray.png").pixmap(48).toImage());
    QCOMPARE(icon(1), QIcon(":/kessa14pc/graphics/icons/urgent_48.png").pixmap(48).toImage());
}

void tst_KessaSelectedMeasurementsModel::colourEdit()
{
    m_store->addMeasurement(commutator("a.tvr"));
    const QModelIndex colour = m_model->index(0, 1);
    // The cell is not offered for editing in a view, yet setData accepts a colour for it from
    // code.
    QVERIFY(!(m_model->flags(colour) & Qt::ItemIsEditable));
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(m_model->setData(colour, QColor(Qt::blue), Qt::DisplayRole));
    QCOMPARE(m_store->getMeasurements().first()->getColor(), QColor(Qt::blue));
    QCOMPARE(m_model->data(colour, Qt::EditRole).value<QColor>(), QColor(Qt::blue));
    const QImage swatch = m_model->data(colour, Qt::DecorationRole).value<QPixmap>().toImage();
    QCOMPARE(swatch.size(), QSize(40, 20));
    QCOMPARE(swatch.pixelColor(5, 5), QColor(Qt::blue));
    // A text that is no colour is refused, and so is a valid colour on any column but this one, as
    // the next line shows for column 0.
    QVERIFY(!m_model->setData(colour, QStringLiteral("no colour")));
    QVERIFY(!m_model->setData(m_model->index(0, 0), QColor(Qt::green)));
    // The accepted edit sends no dataChanged either; the spy has been watching since before the
    // first setData call.
    QCOMPARE(changed.count(), 0);
    // The measurement itself is handed out on column 0; the same role on the colour column gives
    // an invalid value.
    QVERIFY(m_model->data(m_model->index(0, 0), KessaSelectedMeasurementsModel::PlotMeasurementRole)
                .value<PlotPointer>());
    QVERIFY(!m_model->data(colour, KessaSelectedMeasurementsModel::PlotMeasurementRole).isValid());
}

KESSA_TEST_MAIN(tst_KessaSelectedMeasurementsModel)
#include "tst_kessaselectedmeasurementsmodel.moc"
