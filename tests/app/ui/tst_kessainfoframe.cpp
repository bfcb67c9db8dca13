/*
 * Drives an information tab through its widgets and checks what it shows and what it stores. A
 * measurement is built in memory, wrapped by plotted() and handed to the frame with
 * setActiveMeasurement(). The tests then type into fields found by object name, press the one
 * button that serves as both Edit and Done, and compare the widgets with the measurement behind
 * them. Message boxes are answered by objects that must exist before the action that opens a box.
 * The unit system and the program language are global state, so they are reset or restored around
 * the tests.
 */
#include "kessainfoframe.h"

#include <kessapcdatetime.h>

#include "../data/measurementfixture.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "exposedwidget.h"
#include "kessalocaleunits.h"
#include "kessatest.h"
#include "modaldialoganswerer.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>

#include <limits>

using Plotted = QSharedPointer<KessaPlotMeasurement>;

// How typed edits are dropped without Done.
enum class Dropping { Cancel, OtherMeasurement };
// Registering the enum as a metatype lets QTest::addColumn carry it in a data table. The macro has
// to stand at global scope and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Dropping)

// How the user leaves typed edits behind.
enum class Leaving { OtherMeasurement, OtherUnits, OtherTab };
Q_DECLARE_METATYPE(Leaving)

class tst_KessaInfoFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls the private slots by name. init() runs before each test function and again
    // before each row of its table, and a slot ending in _data fills the table for the slot of the
    // same name without that ending. A renamed test therefore needs its _data slot renamed with
    // it.
    void init();
    void formAsDesigned();
    void nullMeasurementEmptiesTheTab();
    void metricToImperialLeavesEditing();
    void vtirRow_data();
    void vtirRow();
    void commutatorAndSlipRingAlternate();
    void otherAlarms_data();
    void otherAlarms();
    void missingParts_data();
    void missingParts();
    void diameterShown_data();
    void diameterShown();
    void editableFields_data();
    void editableFields();
    void doneWritesAndMarksChanged();
    void editsDropped_data();
    void editsDropped();
    void closedWhileEditingDropsTypedText();
    void leftEditsAsked_data();
    void leftEditsAsked();
    void refusedLeftEditsReported();
    void changeElsewhereShown_data();
    void changeElsewhereShown();
    void threshold_data();
    void threshold();
    void refusedThreshold_data();
    void refusedThreshold();
    void diameter_data();
    void diameter();
    void nominalBarCount_data();
    void nominalBarCount();
    void namesCheckedFirst_data();
    void namesCheckedFirst();
    void recordingName_data();
    void recordingName();
    void renameFailureIsReported();
    void untouchedNameFollowsSaveAs();
    void movedNameShown_data();
    void movedNameShown();
    void longDateShownWhole_data();
    void longDateShownWhole();
    void neitherDetailsTakesNothingOver();
    void screenshot();

private:
    // The caller owns the returned frame and has to keep it in a local variable for the whole
    // test, because the lookup helpers below go through m_frame, which does not keep the frame
    // alive.
    std::unique_ptr<KessaInfoFrame> makeFrame();
    std::unique_ptr<QTabWidget> makeTabbedFrame();
    // The lookup goes by widget type and object name together, so the names in the form are a
    // contract with these tests. findChild gives null when nothing matches, and the callers
    // dereference the result directly.
    QLineEdit *edit(const char *name) const { return m_frame->findChild<QLineEdit *>(QLatin1String(name)); }
    QLabel *label(const char *name) const { return m_frame->findChild<QLabel *>(QLatin1String(name)); }
    QCheckBox *box(const char *name) const { return m_frame->findChild<QCheckBox *>(QLatin1String(name)); }
    QPushButton *button(const char *name) const
    {
        return m_frame->findChild<QPushButton *>(QLatin1String(name));
    }
    // One button carries both steps. The first click starts editing and turns its text to Done,
    // the second applies the edits. Tests that call this twice in a row rely on that alternation,
    // and after a refused Done the next call tries to apply again.
    void clickEdit() { button("btnEdit")->click(); }

    // Borrowed pointer to the frame of the running test, set by makeFrame() or makeTabbedFrame().
    // It is valid as long as the object returned by that call lives, and the next call replaces
    // it.
    KessaInfoFrame *m_frame = nullptr;
};

namespace {

// The results match the bars: TIR is the highest minus the lowest, 40 - 10 = 30, and the largest
// step between neighbouring bars is 10 to 40, also 30. An alarm is written as threshold, enabled,
// triggered, so the bar-to-bar alarm starts disabled but triggered. The tests use that mix to see
// that the two flags are handled apart. Many expected texts below, such as Firm, Ann, 25 and
// 250.00, come from here.
KessaMeasurement commutator()
{
    KessaMeasurement m = fixture::commutator({10, 40, 20, 30}, QStringLiteral("Generator 1"));
    m.userDetails.company = QStringLiteral("Firm");
    m.userDetails.operatorName = QStringLiteral("Ann");
    m.hasGeneralInfo = true;
    m.generalInfo.boxSerial = QStringLiteral("BOX-7");
    m.generalInfo.sensorSerial = QStringLiteral("S-9");
    m.commutatorDetails.tirAlarm = {25, true, true};
    m.commutatorDetails.mbtbAlarm = {60, false, true};
    m.commutatorDetails.nrBars = 4;
    m.commutatorDetails.hasNrBars = true;
    m.commutatorDetails.measuredNrBars = 4;
    m.commutatorDetails.tirItem.value = 30;
    m.commutatorDetails.mbtbItem.value = 30;
    m.machineDetails.manufacturer = QStringLiteral("Maker");
    m.machineDetails.model = QStringLiteral("M-1");
    m.machineDetails.setDiameter(250.0);
    m.machineDetails.setMeasuredDiameter(249.5);
    m.date = QDateTime(QDate(2024, 3, 1), QTime(12, 30));
    m.remark = QStringLiteral("brushes worn");
    m.hasMaxSpeed = true;
    m.maxSpeed = 1200;
    return m;
}

// Leaves company and operator unset, which refusedThreshold() relies on when it expects the
// company to be still empty after a refused Done. The triggered low point alarm and the negative
// low point value give the slip ring fields something that would be noticed if it stayed behind on
// a commutator.
KessaMeasurement slipRing()
{
    KessaMeasurement m = fixture::slipRing({5, 8, 3}, QStringLiteral("Ring"));
    m.slipRingDetails.tirAlarm = {30, true, false};
    m.slipRingDetails.lowPointAlarm = {15, true, true};
    m.slipRingDetails.lowPointItem.value = -4;
    return m;
}

// The span ends up in the row label, so a span of 5 is shown as VTIR5. Callers pass different
// spans to tell a fresh label from one left over from the measurement before.
KessaMeasurement vtirCommutator(int span)
{
    KessaMeasurement m = commutator();
    m.commutatorDetails.vtirEnabled = true;
    m.commutatorDetails.vtirSpan = span;
    m.commutatorDetails.vtirItem.value = 12;
    return m;
}

Plotted plotted(const KessaMeasurement &measurement, const QString &name = QStringLiteral("rec.tvr"))
{
    auto pc = QSharedPointer<KessaPCMeasurement>::create(measurement);
    // A name already in the measurement wins over the argument. plottedFile() needs this, since
    // the name has to stay the one of the file it has just written.
    if (pc->fileName.isEmpty())
        pc->fileName = name;
    return Plotted::create(pc);
}

// A plotted measurement whose file exists in the folder, so it can be renamed.
Plotted plottedFile(const QTemporaryDir &dir, const QString &name)
{
    // Name and path are both set before writing, so that the measurement in memory and the file on
    // disk agree when a test renames it through the tab. If the file cannot be written, the result
    // is a null pointer, and callers check it with QVERIFY before they go on.
    KessaMeasurement m = commutator();
    m.fileName = name;
    m.filePath = dir.filePath(name);
    if (!fixture::write(m, m.filePath))
        return {};
    return plotted(m);
}

// The program's language for numbers and dates while it lives.
struct ProgramLanguage
{
    // The old language is saved in the initialiser list, before the body replaces it. Since a
    // failing QCOMPARE returns from the test function, the restoring is left to the destructor,
    // which runs on that path too and keeps one row's language out of the next.
    explicit ProgramLanguage(const QString &name)
        : saved(KessaPCDateTime::locale())
    {
        KessaPCDateTime::setLocale(QLocale(name));
    }
    ~ProgramLanguage() { KessaPCDateTime::setLocale(saved); }
    QLocale saved;
};

// Presses OK on every box and keeps whether each one came without a frame.
struct SaveErrorAnswerer
{
    // Declared ahead of the answerer because the lambda writes into it: members are built in this
    // order and destroyed in reverse, so the list outlives the object that appends to it.
    QList<bool> frameless;
    // The lambda holds this, so an answerer has to stay where it was created and must not be
    // copied or moved. Tests declare it just before the click that may open a box. A dialog that
    // is no QMessageBox is still recorded in the list but gets no click here.
    ModalDialogAnswerer answerer{[this](QWidget *dialog) {
        frameless.append(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            box->button(QMessageBox::Ok)->click();
    }};
};

} // namespace

void tst_KessaInfoFrame::init()
{
    // The unit system belongs to a single shared instance and outlives a test. Without this reset,
    // a test that switched to imperial would leave mils and inches to the next one, whose expected
    // texts are in µm and mm.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

std::unique_ptr<KessaInfoFrame> tst_KessaInfoFrame::makeFrame()
{
    auto frame = std::make_unique<KessaInfoFrame>(nullptr);
    m_frame = frame.get();
    // The frame is really shown because isVisible() is false for any child of a hidden window, and
    // the tests of the VTIR and MBTB rows depend on it. A frame that does not get exposed merely
    // gives a warning, so tests that need no exposure still run.
    if (!kessaShowExposed(frame.get(), QSize(750, 715)))
        qWarning("info frame not exposed");
    return frame;
}

// The frame as the program has it: one page of the tabs, beside another.
std::unique_ptr<QTabWidget> tst_KessaInfoFrame::makeTabbedFrame()
{
    auto tabs = std::make_unique<QTabWidget>();
    // Created without a parent, then handed to the tab widget by addTab(), which takes ownership.
    // The caller therefore holds the tabs, and m_frame goes away with them. The second, empty page
    // exists so that a test can leave the info page while the window stays open.
    m_frame = new KessaInfoFrame(nullptr);
    tabs->addTab(m_frame, QStringLiteral("Info"));
    tabs->addTab(new QWidget, QStringLiteral("Values"));
    if (!kessaShowExposed(tabs.get(), QSize(750, 760)))
        qWarning("tabs not exposed");
    return tabs;
}

void tst_KessaInfoFrame::formAsDesigned()
{
    const auto frame = makeFrame();
    QCOMPARE(frame->objectName(), QStringLiteral("KessaInfoFrame"));
    QCOMPARE(frame->windowTitle(), QStringLiteral("Frame"));
    QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
    QVERIFY(frame->autoFillBackground());
    QCOMPARE(label("lblSize")->text(), QStringLiteral("Size(Bars) -"));
    QCOMPARE(label("lblMaxspeed")->alignment(), Qt::AlignLeft | Qt::AlignLeading | Qt::AlignVCenter);
    QCOMPARE(label("lblRemark")->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignTop);
    QCOMPARE(label("lblCompany")->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    QVERIFY(frame->findChild<QPlainTextEdit *>()->height() <= 150);
    QVERIFY(edit("edtCompany")->width() <= 300);
    QVERIFY(edit("edtSize")->width() <= 100);
    // Goes through all check boxes in the frame instead of a list of names, so a box added to the
    // form later is held to the same layout and to two states.
    for (QCheckBox *check : frame->findChildren<QCheckBox *>()) {
        QCOMPARE(check->layoutDirection(), Qt::RightToLeft);
        QVERIFY(!check->isTristate());
    }
    // The class name comes from the meta object and so gives the actual class of the widget,
    // although box() returns it as a plain QCheckBox. This catches a form in which the special
    // check box was replaced by an ordinary one.
    QCOMPARE(box("chkBTBTriggered")->metaObject()->className(), "KessaUncheckableCheckbox");
    QCOMPARE(box("chkBTBTriggered")->parentWidget()->objectName(), QStringLiteral("grpAlarmSettings"));
    QCOMPARE(button("btnCancel")->text(), QStringLiteral("Cancel"));
    QCOMPARE(button("btnOtherAlarms")->text(), QStringLiteral("View..."));

    const QStringList order = QStringLiteral(
        "edtCompany edtOperator edtSensorSerial edtBTB edtTIR edtLowpoint edtMachineName edtModelName "
        "edtManufacturer edtDiameter edtSize edtRemark btnEdit btnCancel edtMeasuredSize chkTIREnabled "
        "edtDateTime edtType chkLowpointEnabled edtBoxSerial edtRecordingName edtMeasuredDiameter "
        "chkBTBEnabled edtOtherAlarms btnOtherAlarms edtMaxspeed").split(QLatin1Char(' '));
    QStringList chain;
    QWidget *w = edit("edtCompany");
    // The focus chain is a ring through all widgets of the window, labels and inner parts
    // included, so names outside the list are skipped. The loop tests at its end because start and
    // finish are the same widget. A widget missing from the list, such as edtVTIR, does not fail
    // the comparison, so a new field is covered only after its name is added to the order above.
    do {
        if (order.contains(w->objectName()))
            chain.append(w->objectName());
        w = w->nextInFocusChain();
    } while (w != edit("edtCompany"));
    QCOMPARE(chain, order);
}

void tst_KessaInfoFrame::nullMeasurementEmptiesTheTab()
{
    const auto frame = makeFrame();
    // A commutator with VTIR goes in first, so that texts, the VTIR row and the triggered TIR box
    // are all in use and have to be cleared by the null pointer that follows. An empty frame would
    // pass without clearing anything.
    frame->setActiveMeasurement(plotted(vtirCommutator(5)));
    frame->setActiveMeasurement(Plotted());
    for (QLineEdit *field : frame->findChildren<QLineEdit *>())
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
    QVERIFY(frame->findChild<QPlainTextEdit *>()->toPlainText().isEmpty());
    QVERIFY(!label("lblVTIR")->isVisible());
    QVERIFY(!edit("edtVTIR")->isVisible());
    QVERIFY(!button("btnEdit")->isEnabled());
    QCOMPARE(button("btnEdit")->text(), QStringLiteral("Edit"));
    QVERIFY(!button("btnOtherAlarms")->isEnabled());
    QVERIFY(!box("chkTIRTriggered")->isChecked());
    // The unit labels are not cleared with the values. With no measurement they still follow the
    // unit system, which init() has set to metric.
    QCOMPARE(label("lblTIRUnit")->text(), QStringLiteral("µm"));
    QCOMPARE(label("lblBTBunit")->text(), QStringLiteral("µm"));
    QCOMPARE(label("lblLowpointUnit")->text(), QStringLiteral("µm"));
    QCOMPARE(label("lblDiameter")->text(), QStringLiteral("Diameter(mm) -"));
}

void tst_KessaInfoFrame::metricToImperialLeavesEditing()
{
    const auto frame = makeFrame();
    frame->setActiveMeasurement(plotted(commutator()));
    QCOMPARE(edit("edtTIR")->text(), QStringLiteral("25"));
    QCOMPARE(edit("edtDiameter")->text(), QStringLiteral("250.00"));
    QCOMPARE(edit("edtTIRValue")->text(), QStringLiteral("30 µm"));
    QCOMPARE(edit("edtMaxspeed")->text(), QStringLiteral("1200 mm/sec"));
    clickEdit();
    edit("edtCompany")->setText(QStringLiteral("typed"));
    // Has to be in place before the switch, because the question about the typed company appears
    // while setUnitSystem() is running. No drops the edit, which is why the company is Firm again
    // below.
    const std::unique_ptr<ModalDialogAnswerer> answerer(ModalDialogAnswerer::pressing(QMessageBox::No));
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial);
    QCOMPARE(answerer->answered(), 1);
    QCOMPARE(button("btnEdit")->text(), QStringLiteral("Edit"));
    QVERIFY(!button("btnCancel")->isEnabled());
    QCOMPARE(edit("edtCompany")->text(), QStringLiteral("Firm"));
    for (const char *unit : {"lblTIRUnit", "lblBTBunit", "lblLowpointUnit"})
        QCOMPARE(label(unit)->text(), QStringLiteral("mils"));
    QCOMPARE(label("lblDiameter")->text(), QStringLiteral("Diameter(inch) -"));
    QCOMPARE(edit("edtTIR")->text(), QStringLiteral("1"));  // 1/25 mil steps
    QCOMPARE(edit("edtBTB")->text(), QStringLiteral("2.36"));
    // Results and thresholds do not share one conversion. The result of 30 µm shows as 1.20 mils,
    // which is 30 / 25, while the threshold of 60 µm above shows as 2.36, which is 60 / 25.4.
    // Lengths and speed use 25.4 as well: 250 mm gives 9.843 inch and 1200 mm/sec gives 47.24
    // inch/sec.
    QCOMPARE(edit("edtTIRValue")->text(), QStringLiteral("1.20 mils"));
    QCOMPARE(edit("edtDiameter")->text(), QStringLiteral("9.843"));
    QCOMPARE(edit("edtMeasuredDiameter")->text(), QStringLiteral("9.823"));
    QCOMPARE(edit("edtMaxspeed")->text(), QStringLiteral("47.24 inch/sec"));
}

void tst_KessaInfoFrame::vtirRow_data()
{
    QTest::addColumn<int>("kind");  // 0 commutator, 1 with VTIR, 2 slip ring
    QTest::addColumn<bool>("shown");
    QTest::newRow("commutator with VTIR") << 1 << true;
    QTest::newRow("commutator without VTIR") << 0 << false;
    QTest::newRow("slip ring") << 2 << false;
}

void tst_KessaInfoFrame::vtirRow()
{
    QFETCH(int, kind);
    QFETCH(bool, shown);
    const auto frame = makeFrame();
    // Shows the row with a span of 7 first. The rows without VTIR then prove that it is hidden
    // again, and the row with a span of 5 proves that the label is rewritten and not kept as
    // VTIR7.
    frame->setActiveMeasurement(plotted(vtirCommutator(7)));
    QVERIFY(label("lblVTIR")->isVisible());
    const KessaMeasurement m = kind == 1 ? vtirCommutator(5) : kind == 0 ? commutator() : slipRing();
    frame->setActiveMeasurement(plotted(m));
    QCOMPARE(label("lblVTIR")->isVisible(), shown);
    QCOMPARE(edit("edtVTIR")->isVisible(), shown);
    if (shown) {
        QCOMPARE(label("lblVTIR")->text(), QStringLiteral("VTIR5:"));
        QCOMPARE(edit("edtVTIR")->text(), QStringLiteral("12 µm"));
    }
}

void tst_KessaInfoFrame::commutatorAndSlipRingAlternate()
{
    // One frame takes slip ring, commutator and slip ring in turn, because the fault looked for is
    // a leftover: a value, a tick or a visible row of one kind that survives the change to the
    // other. Going there and back covers both directions.
    const auto frame = makeFrame();
    frame->setActiveMeasurement(plotted(slipRing()));
    QCOMPARE(edit("edtLowpoint")->text(), QStringLiteral("15"));
    QVERIFY(box("chkLowpointTriggered")->isChecked());
    frame->setActiveMeasurement(plotted(commutator()));
    QVERIFY(edit("edtLowpoint")->text().isEmpty());
    QVERIFY(!box("chkLowpointEnabled")->isChecked());
    QVERIFY(!box("chkLowpointTriggered")->isChecked());
    QVERIFY(!edit("edtLowpointValue")->isVisible());
    QVERIFY(edit("edtMBTB")->isVisible());
    QCOMPARE(edit("edtType")->text(), QStringLiteral("Commutator"));
    QCOMPARE(edit("edtSize")->text(), QStringLiteral("4"));
    frame->setActiveMeasurement(plotted(slipRing()));
    QVERIFY(edit("edtBTB")->text().isEmpty());
    QVERIFY(!box("chkBTBEnabled")->isChecked());
    QVERIFY(!box("chkBTBTriggered")->isChecked());
    QVERIFY(!label("lblMBTB")->isVisible());
    QVERIFY(!edit("edtMBTB")->isVisible());
    QVERIFY(edit("edtLowpointValue")->isVisible());
    QCOMPARE(edit("edtLowpointValue")->text(), QStringLiteral("-4 µm"));
    QCOMPARE(edit("edtType")->text(), QStringLiteral("Slip Ring"));
    // The nominal and the measured bar count belong to commutators, so both fields have to be
    // empty for a slip ring and must not keep the 4 of the measurement shown before.
    QVERIFY(edit("edtSize")->text().isEmpty());
    QVERIFY(edit("edtMeasuredSize")->text().isEmpty());
}

void tst_KessaInfoFrame::otherAlarms_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("styleSheet");
    QTest::newRow("none") << 0 << "QLineEdit { color : black; }";
    QTest::newRow("three") << 3 << "QLineEdit { color : red; }";
}

void tst_KessaInfoFrame::otherAlarms()
{
    QFETCH(int, count);
    QFETCH(QString, styleSheet);
    KessaMeasurement m = commutator();
    // Empty items are enough here, since the tab derives the text, the colour and the state of the
    // button from how many there are.
    for (int i = 0; i < count; ++i)
        m.getErrorData()->data.append(KessaInfoItem());
    const auto frame = makeFrame();
    QSignalSpy spy(frame.get(), &KessaInfoFrame::showAlarms);
    frame->setActiveMeasurement(plotted(m));
    QCOMPARE(edit("edtOtherAlarms")->text(), QString::number(count));
    QCOMPARE(edit("edtOtherAlarms")->styleSheet(), styleSheet);
    QCOMPARE(button("btnOtherAlarms")->isEnabled(), count > 0);
    // click() does nothing on a disabled button. With no alarms the signal must therefore stay
    // silent, and with three alarms one click gives one signal, not one for each alarm.
    button("btnOtherAlarms")->click();
    QCOMPARE(spy.count(), count > 0 ? 1 : 0);
}

void tst_KessaInfoFrame::missingParts_data()
{
    QTest::addColumn<bool>("generalInfo");
    QTest::addColumn<bool>("hasMaxSpeed");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("diameterText");
    QTest::newRow("no general info") << false << true << 250.0 << "" << "1200 mm/sec" << "250.00";
    QTest::newRow("no maximum speed") << true << false << 250.0 << "S-9" << "Unknown" << "250.00";
    QTest::newRow("zero diameter") << true << true << 0.0 << "S-9" << "1200 mm/sec" << "---";
}

void tst_KessaInfoFrame::missingParts()
{
    QFETCH(bool, generalInfo);
    QFETCH(bool, hasMaxSpeed);
    QFETCH(double, diameter);
    KessaMeasurement m = commutator();
    m.hasGeneralInfo = generalInfo;
    m.hasMaxSpeed = hasMaxSpeed;
    // The field is written directly and the presence flag stays set from commutator(). The zero
    // row thus checks a diameter that is marked as present but has the value 0, which is shown as
    // three dashes.
    m.machineDetails.diameter = diameter;
    const auto frame = makeFrame();
    frame->setActiveMeasurement(plotted(m));
    // QTEST compares with the column of that name in the current row, so the expected texts need
    // no QFETCH of their own.
    QTEST(edit("edtSensorSerial")->text(), "serial");
    QCOMPARE(edit("edtBoxSerial")->text().isEmpty(), !generalInfo);
    QTEST(edit("edtMaxspeed")->text(), "speed");
    QTEST(edit("edtDiameter")->text(), "diameterText");
    QCOMPARE(edit("edtMeasuredDiameter")->text(), QStringLiteral("249.50"));
    QVERIFY(edit("edtDateTime")->text().startsWith(QStringLiteral("Friday, 1 March 2024 12:30:00")));

    // A second round on the same frame separates two cases that look alike: a maximum speed that
    // was never stored reads Unknown, while a stored speed of 0 reads as three dashes. A measured
    // diameter of 0 shows the dashes too.
    m.maxSpeed = 0;
    m.hasMaxSpeed = true;
    m.machineDetails.measuredDiameter = 0.0;
    frame->setActiveMeasurement(plotted(m));
    QCOMPARE(edit("edtMaxspeed")->text(), QStringLiteral("---"));
    QCOMPARE(edit("edtMeasuredDiameter")->text(), QStringLiteral("---"));
}

void tst_KessaInfoFrame::diameterShown_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("nominal");
    QTest::addColumn<QString>("measured");
    const double inf = std::numeric_limits<double>::infinity();
    const QString largest = QString::number(1e308, 'f', 2);
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << true << "---" << "---";
    QTest::newRow("infinite") << inf << true << "---" << "---";
    QTest::newRow("minus infinite") << -inf << true << "---" << "---";
    QTest::newRow("largest") << 1e308 << true << largest << largest;
    // The smallest positive double rounds to 0.00 and is shown so, because it is a number other
    // than zero. An exact 0 is shown as dashes in missingParts(), so the check for zero must come
    // before rounding and not after it.
    QTest::newRow("denormal") << 5e-324 << true << "0.00" << "0.00";
    QTest::newRow("not stored") << 250.0 << false << "---" << "250.00";
}

// A value that is no finite number is unknown; a finite one shows as the number it is.
void tst_KessaInfoFrame::diameterShown()
{
    QFETCH(double, value);
    KessaMeasurement m = commutator();
    m.machineDetails.diameter = value;
    QFETCH(bool, present);
    // The presence flag concerns the nominal diameter alone. In the row "not stored" both fields
    // hold 250, yet the nominal one shows dashes and the measured one 250.00.
    m.machineDetails.hasDiameter = present;
    m.machineDetails.measuredDiameter = value;
    const auto frame = makeFrame();
    frame->setActiveMeasurement(plotted(m));
    QTEST(edit("edtDiameter")->text(), "nominal");
    QTEST(edit("edtMeasuredDiameter")->text(), "measured");
}

void tst_KessaInfoFrame::editableFields_data()
{
    QTest::addColumn<bool>("isCommutator");
    QTest::newRow("commutator") << true;
    QTest::newRow("slip ring") << false;
}

void tst_KessaInfoFrame::editableFields()
{
    QFETCH(bool, isCommutator);
    const auto frame = makeFrame();
    frame->setActiveMeasurement(plotted(isCommutator ? commutator() : slipRing()));
    QVERIFY(!edit("edtCompany")->isEnabled());
    clickEdit();
    QCOMPARE(button("btnEdit")->text(), QStringLiteral("Done"));
    QVERIFY(button("btnCancel")->isEnabled());
    // While editing, the fields fall into three groups: those that take input, those that are
    // enabled but read-only, so their text can still be selected and copied, and those that stay
    // disabled. A field that changes group has to move between these lists. The bar count is in
    // the first group for slip rings as well.
    for (const char *name : {"edtCompany", "edtOperator", "edtSensorSerial", "edtTIR", "edtManufacturer",
                             "edtModelName", "edtDiameter", "edtRecordingName", "edtSize"}) {
        QVERIFY2(edit(name)->isEnabled() && !edit(name)->isReadOnly(), name);
    }
    QVERIFY(frame->findChild<QPlainTextEdit *>()->isEnabled());
    for (const char *name : {"edtBoxSerial", "edtMachineName", "edtMeasuredDiameter", "edtType", "edtMaxspeed",
                             "edtMeasuredSize", "edtDateTime"}) {
        QVERIFY2(edit(name)->isEnabled() && edit(name)->isReadOnly(), name);
    }
    for (const char *name : {"edtOtherAlarms", "edtMBTB", "edtTIRValue", "edtLowpointValue", "edtVTIR"})
        QVERIFY2(!edit(name)->isEnabled(), name);
    for (const char *name : {"chkBTBTriggered", "chkTIRTriggered", "chkLowpointTriggered"})
        QVERIFY2(!box(name)->isEnabled(), name);
    QVERIFY(!button("btnOtherAlarms")->isEnabled());
    QVERIFY(box("chkTIREnabled")->isEnabled());
    // The bar-to-bar threshold goes with commutators and the low point threshold with slip rings,
    // so exactly one of the two pairs of field and check box opens for typing.
    QCOMPARE(edit("edtBTB")->isEnabled(), isCommutator);
    QCOMPARE(box("chkBTBEnabled")->isEnabled(), isCommutator);
    QCOMPARE(edit("edtLowpoint")->isEnabled(), !isCommutator);
    QCOMPARE(box("chkLowpointEnabled")->isEnabled(), !isCommutator);
}

void tst_KessaInfoFrame::doneWritesAndMarksChanged()
{
    KessaMeasurement stale = commutator();
    // A deliberately wrong result: the bars would give 30. If Done worked the results out again,
    // 99 would turn into 30, so the value reveals whether stored results are left alone when only
    // details were edited.
    stale.commutatorDetails.tirItem.value = 99;
    const auto frame = makeFrame();
    const Plotted shown = plotted(stale);
    QSignalSpy changed(shown.data(), &KessaPlotMeasurement::sigMeasurementChanged);
    frame->setActiveMeasurement(shown);
    clickEdit();
    edit("edtCompany")->setText(QStringLiteral("New Firm"));
    edit("edtOperator")->setText(QStringLiteral("Bob"));
    edit("edtSensorSerial")->setText(QStringLiteral("S-10"));
    box("chkBTBEnabled")->setChecked(true);
    frame->findChild<QPlainTextEdit *>()->setPlainText(QStringLiteral("turned"));
    clickEdit();
    const auto m = shown->getMeasurement();
    QCOMPARE(m->userDetails.company, QStringLiteral("New Firm"));
    QCOMPARE(m->userDetails.operatorName, QStringLiteral("Bob"));
    QCOMPARE(m->generalInfo.sensorSerial, QStringLiteral("S-10"));
    QCOMPARE(m->generalInfo.boxSerial, QStringLiteral("BOX-7"));
    QVERIFY(m->commutatorDetails.mbtbAlarm.enable);
    QVERIFY(m->commutatorDetails.mbtbAlarm.triggered);  // stays as stored
    QCOMPARE(m->remark, QStringLiteral("turned"));
    QVERIFY(shown->isDirty());
    // Five fields were changed, but the measurement announces them together in one signal. A
    // signal for each field would make listeners redraw several times and see half-applied edits.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), int(KessaPlotMeasurement::CurvesRedrawn));
    // The bars are as read: so are the results stored with them, 99 though
    // the bars 10, 40, 20, 30 would give 30.
    QCOMPARE(m->commutatorDetails.tirItem.value, 99);
    QCOMPARE(edit("edtTIRValue")->text(), QStringLiteral("99 µm"));
    QCOMPARE(m->commutatorDetails.mbtbItem.value, 30);
    QCOMPARE(button("btnEdit")->text(), QStringLiteral("Edit"));
    QVERIFY(!edit("edtCompany")->isEnabled());
    QCOMPARE(edit("edtCompany")->text(), QStringLiteral("New Firm"));
}

void tst_KessaInfoFrame::editsDropped_data()
{
    QTest::addColumn<Dropping>("dropping");
    QTest::newRow("Cancel") << Dropping::Cancel;
    QTest::newRow("another measurement, not applied") << Dropping::OtherMeasurement;
}

void tst_KessaInfoFrame::editsDropped()
{
    QFETCH(Dropping, dropping);
    const bool cancel = dropping == Dropping::Cancel;
    const auto frame = makeFrame();
    const Plotted shown = plotted(commutator());
    frame->setActiveMeasurement(shown);
    clickEdit();
    edit("edtCompany")->setText(QStringLiteral("typed"));
    KessaMeasurement other = slipRing();
    other.userDetails.company = QStringLiteral("Other");
    // Also present in the Cancel row, where it has to stay unused: Cancel is itself the decision
    // to drop the edits and asks nothing. Going to another measurement asks once, and No gives the
    // same outcome for the first measurement, unchanged and not dirty.
    const std::unique_ptr<ModalDialogAnswerer> answerer(ModalDialogAnswerer::pressing(QMessageBox::No));
    if (cancel)
        button("btnCancel")->click();
    else
        frame->setActiveMeasurement(plotted(other));
    QCOMPARE(answerer->answered(), cancel ? 0 : 1);
    QCOMPARE(edit("edtCompany")->text(), cancel ? QStringLiteral("Firm") : QStringLiteral("Other"));
    QCOMPARE(shown->getMeasurement()->userDetails.company, QStringLiteral("Firm"));
    QVERIFY(!shown->isDirty());
    QCOMPARE(button("btnEdit")->text(), QStringLiteral("Edit"));
    QVERIFY(!button("btnCancel")->isEnabled());
}

// The window itself going away has asked its own questions.
void tst_KessaInfoFrame::closedWhileEditingDropsTypedText()
{
    const auto frame = makeFrame();
    const Plotted shown = plotted(commutator());
    frame->setActiveMeasurement(shown);
    clickEdit();
    edit("edtCompany")->setText(QStringLiteral("typed"));
    // Set to press Yes, so a question that should not appear would both be counted and write the
    // typed company into the measurement. The checks below would notice either.
    const std::unique_ptr<ModalDialogAnswerer> answerer(ModalDialogAnswerer::pressing(QMessageBox::Yes));
    // The frame is the window itself here, so hiding it stands for the whole window closing. In
    // leftEditsAsked() the frame is hidden by a tab change inside a window that stays open, and
    // there the question is asked. The frame has to tell these two cases of being hidden apart.
    frame->hide();
    frame->show();
    QCOMPARE(answerer->answered(), 0);
    QCOMPARE(button("btnEdit")->text(), QStringLiteral("Edit"));
    QVERIFY(!button("btnCancel")->isEnabled());
    QCOMPARE(edit("edtCompany")->text(), QStringLiteral("Firm"));
    QCOMPARE(shown->getMeasurement()->userDetails.company, QStringLiteral("Firm"));
    QVERIFY(!shown->isDirty());
}

void tst_KessaInfoFrame::leftEditsAsked_data()
{
    QTest::addColumn<Leaving>("leaving");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<bool>("apply");
    const QList<QPair<const char *, Leaving>> ways{{"another measurement", Leaving::OtherMeasurement},
                                                   {"units switched", Leaving::OtherUnits},
                                                   {"another tab", Leaving::OtherTab}};
    // Three rows for each way of leaving, nine in all. In the rows with nothing typed the answerer
    // would press Yes, but no question may come up, so nothing is applied and the measurement
    // stays clean of changes.
    for (const auto &way : ways) {
        QTest::addRow("%s, applied", way.first) << way.second << true << true;
        QTest::addRow("%s, dropped", way.first) << way.second << true << false;
        QTest::addRow("%s, nothing typed", way.first) << way.second << false << true;
    }
}

// Typed edits about to be left: the question names the measurement, Yes applies
// them to it as Done does (in the units they were typed in), No drops them.
void tst_KessaInfoFrame::leftEditsAsked()
{
    QFETCH(Leaving, leaving);
    QFETCH(bool, typed);
    QFETCH(bool, apply);
    const auto tabs = makeTabbedFrame();
    const Plotted shown = plotted(commutator(), QStringLiteral("first.tvr"));
    m_frame->setActiveMeasurement(shown);
    clickEdit();
    if (typed) {
        edit("edtOperator")->setText(QStringLiteral("Bob"));
        // Typed while the tab shows µm. When the units are switched, the answer has to be applied
        // before the fields change over: 40 must be stored as 40 µm, whereas read as mils it would
        // become 40 x 25.4 = 1016.
        edit("edtTIR")->setText(QStringLiteral("40"));
    }
    const Plotted other = plotted(slipRing(), QStringLiteral("second.tvr"));
    const std::unique_ptr<ModalDialogAnswerer> answerer(
        ModalDialogAnswerer::pressing(apply ? QMessageBox::Yes : QMessageBox::No));
    if (leaving == Leaving::OtherMeasurement)
        m_frame->setActiveMeasurement(other);
    else if (leaving == Leaving::OtherUnits)
        KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial);
    else
        tabs->setCurrentIndex(1);
    QCOMPARE(answerer->texts(), typed ? QStringList{QStringLiteral("Apply your changes to first.tvr?")} : QStringList());
    const bool applied = typed && apply;
    const auto m = shown->getMeasurement();
    QCOMPARE(m->userDetails.operatorName, applied ? QStringLiteral("Bob") : QStringLiteral("Ann"));
    QCOMPARE(m->commutatorDetails.tirAlarm.threshold, applied ? 40u : 25u);
    QCOMPARE(shown->isDirty(), applied);
    QCOMPARE(button("btnEdit")->text(), QStringLiteral("Edit"));
    QVERIFY(!button("btnCancel")->isEnabled());
    // After a change to another measurement the field shows that one's operator, so the text is
    // compared only where the first measurement is still in the tab. The stored values above are
    // checked for all three ways.
    if (leaving != Leaving::OtherMeasurement)
        QCOMPARE(edit("edtOperator")->text(), applied ? QStringLiteral("Bob") : QStringLiteral("Ann"));
}

// Yes takes Done's checks along: a refused value is reported and nothing is applied.
void tst_KessaInfoFrame::refusedLeftEditsReported()
{
    const auto frame = makeFrame();
    const Plotted shown = plotted(commutator(), QStringLiteral("first.tvr"));
    frame->setActiveMeasurement(shown);
    clickEdit();
    edit("edtOperator")->setText(QStringLiteral("Bob"));
    edit("edtTIR")->setText(QStringLiteral("abc"));
    const std::unique_ptr<ModalDialogAnswerer> answerer(ModalDialogAnswerer::pressing(QMessageBox::Yes));
    // Two boxes appear during this call, first the question and then the refusal, and the texts
    // are compared in that order. The operator typed as Bob would be valid by itself but is not
    // stored, since one refused value holds back the whole set. The change to the second
    // measurement does not take place either.
    frame->setActiveMeasurement(plotted(slipRing(), QStringLiteral("second.tvr")));
    QCOMPARE(answerer->texts(),
             QStringList({QStringLiteral("Apply your changes to first.tvr?"),
                          QStringLiteral("The alarm threshold \"abc\" is not a number. Enter a number from 0 to "
                                         "1000000 \u00b5m.")}));
    QCOMPARE(shown->getMeasurement()->userDetails.operatorName, QStringLiteral("Ann"));
    QVERIFY(!shown->isDirty());
    // Nothing applied, nothing dropped: the tab edits on with what was typed.
    QCOMPARE(edit("edtRecordingName")->text(), QStringLiteral("first.tvr"));
    QCOMPARE(edit("edtOperator")->text(), QStringLiteral("Bob"));
    QCOMPARE(edit("edtTIR")->text(), QStringLiteral("abc"));
    QCOMPARE(button("btnEdit")->text(), QStringLiteral("Done"));
}

void tst_KessaInfoFrame::changeElsewhereShown_data()
{
    QTest::addColumn<bool>("editing");
    QTest::newRow("viewing") << false;
    QTest::newRow("editing") << true;
}

// A bar removed elsewhere (Values): the results show as they now are; what the user
// is typing stays.
void tst_KessaInfoFrame::changeElsewhereShown()
{
    QFETCH(bool, editing);
    const auto frame = makeFrame();
    const Plotted shown = plotted(commutator());  // bars 10, 40, 20, 30
    frame->setActiveMeasurement(shown);
    QCOMPARE(edit("edtTIRValue")->text(), QStringLiteral("30 \u00b5m"));
    if (editing) {
        clickEdit();
        edit("edtOperator")->setText(QStringLiteral("typed"));
    }
    // The index counts from 0, so this removes the 40. Of the bars 10, 20, 30 the TIR is 30 - 10 =
    // 20, which is the text expected below.
    QVERIFY(shown->removeBar(1));
    if (editing) {
        QCOMPARE(edit("edtOperator")->text(), QStringLiteral("typed"));
        QCOMPARE(button("btnEdit")->text(), QStringLiteral("Done"));
        // Cancel loads the fields from the measurement as it is now, not from a copy taken when
        // editing began. That is why the operator goes back to Ann while the TIR shows the new 20.
        button("btnCancel")->click();
    }
    QCOMPARE(edit("edtTIRValue")->text(), QStringLiteral("20 \u00b5m"));
    QCOMPARE(edit("edtMeasuredSize")->text(), QString::number(shown->getMeasurement()->commutatorDetails.measuredNrBars));
    QCOMPARE(edit("edtOperator")->text(), QStringLiteral("Ann"));
}

void tst_KessaInfoFrame::threshold_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("system");
    // A null string and an empty one mean different things in these tables: null leaves the field
    // alone, empty clears it. The rows therefore use QString() for untouched, and the test asks
    // isNull(), not isEmpty().
    QTest::addColumn<QString>("typed");  // null: left as shown
    QTest::addColumn<unsigned int>("stored");
    const int metric = KessaLocaleUnits::Metric;
    const int imperial = KessaLocaleUnits::Imperial;
    const QString en = QStringLiteral("en_GB");
    const QString de = QStringLiteral("de_DE");
    QTest::newRow("metric 12") << en << metric << "12" << 12u;
    QTest::newRow("metric 12.7 rounds up") << en << metric << "12.7" << 13u;
    QTest::newRow("metric 12.4 rounds down") << en << metric << "12.4" << 12u;
    QTest::newRow("metric half rounds up") << en << metric << "12.5" << 13u;
    // 60.96 µm, not the 60.96 cut to 60; nor 2.40 read back from a rounded display.
    QTest::newRow("imperial 2.40 mils") << en << imperial << "2.40" << 61u;
    QTest::newRow("largest") << en << metric << "1000000" << 1000000u;
    QTest::newRow("imperial 100 mils") << en << imperial << "100" << 2540u;
    QTest::newRow("imperial 1 mil") << en << imperial << "1" << 25u;
    QTest::newRow("imperial untouched 25 shown as 1") << en << imperial << QString() << 25u;
    QTest::newRow("German 12,7") << de << metric << "12,7" << 13u;
    QTest::newRow("German metric 1,5") << de << metric << "1,5" << 2u;
    QTest::newRow("German imperial 1,5") << de << imperial << "1,5" << 38u;
    // A point is accepted as the decimal sign in German too, so 1.5 mils gives 38.1 and is stored
    // as 38. The tables of refused values show the limit: 1.500 and 9.844 have three digits after
    // the point, can be read as grouped thousands and are turned down.
    QTest::newRow("German with a point") << de << imperial << "1.5" << 38u;
    QTest::newRow("German with blanks") << de << metric << " 12,7 " << 13u;
    QTest::newRow("German largest") << de << metric << "1000000" << 1000000u;
}

void tst_KessaInfoFrame::threshold()
{
    QFETCH(QString, language);
    QFETCH(int, system);
    QFETCH(QString, typed);
    QFETCH(unsigned int, stored);
    // Language and units are set before the frame is built and filled, so the shown text and the
    // reading of the typed text follow the same settings. The object has to be named, as a
    // temporary would restore the old language at once.
    const ProgramLanguage program(language);
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::System(system));
    const auto frame = makeFrame();
    const Plotted shown = plotted(commutator());
    frame->setActiveMeasurement(shown);
    clickEdit();
    if (!typed.isNull())
        edit("edtTIR")->setText(typed);
    SaveErrorAnswerer answerer;
    clickEdit();
    QCOMPARE(answerer.answerer.texts(), QStringList());
    const auto &details = shown->getMeasurement()->commutatorDetails;
    QCOMPARE(details.tirAlarm.threshold, stored);
    // The untouched BTB threshold shows 2.36 mils in imperial, which reads back as 59.
    QCOMPARE(details.mbtbAlarm.threshold, 60u);
    // Holds for the untouched row as well: pressing Done marks the measurement as changed even if
    // nothing was typed. Leaving the tab with nothing typed does not, as leftEditsAsked() shows.
    QVERIFY(shown->isDirty());
}

// A typo is refused, never stored as 0 with the alarm still enabled; a number with
// group separators means two numbers and is none. The range is written out in the
// display unit.
void tst_KessaInfoFrame::refusedThreshold_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("typed");
    // Tells which of two messages is expected: true for a number outside the range, false for text
    // that is not accepted as a number at all. -0.5 is refused as it stands and is not first
    // rounded to a permitted value, and 1e7 counts as a number, so exponents are read.
    QTest::addColumn<bool>("number");
    QTest::addColumn<QString>("range");
    const int metric = KessaLocaleUnits::Metric;
    const QString en = QStringLiteral("en_GB");
    const QString de = QStringLiteral("de_DE");
    const QString micrometres = QStringLiteral("0 to 1000000 \u00b5m");
    QTest::newRow("negative") << en << metric << "-1" << true << micrometres;
    QTest::newRow("negative fraction") << en << metric << "-0.5" << true << micrometres;
    QTest::newRow("beyond range") << en << metric << "1000001" << true << micrometres;
    QTest::newRow("1e7") << en << metric << "1e7" << true << micrometres;
    QTest::newRow("far beyond range") << en << metric << "1e12" << true << micrometres;
    QTest::newRow("letters") << en << metric << "abc" << false << micrometres;
    QTest::newRow("nan") << en << metric << "nan" << false << micrometres;
    QTest::newRow("inf") << en << metric << "inf" << false << micrometres;
    QTest::newRow("emptied") << en << metric << "" << false << micrometres;
    QTest::newRow("English comma") << en << metric << "1,5" << false << micrometres;
    QTest::newRow("English grouped") << en << metric << "1,500" << false << micrometres;
    QTest::newRow("German grouped") << de << metric << "1.500" << false << micrometres;
    QTest::newRow("German grouped with comma") << de << metric << "1.000,5" << false << micrometres;
    QTest::newRow("German negative") << de << metric << "-0,5" << true << micrometres;
    // The upper limit is the same 1000000 µm converted for display: 1000000 / 25.4 = 39370.08
    // mils. The typed 1e7 is compared as mils and lies far above it.
    QTest::newRow("imperial 1e7") << en << int(KessaLocaleUnits::Imperial) << "1e7" << true
                                  << QStringLiteral("0 to 39370.08 mils");
}

void tst_KessaInfoFrame::refusedThreshold()
{
    QFETCH(QString, language);
    QFETCH(int, system);
    QFETCH(QString, typed);
    QFETCH(bool, number);
    QFETCH(QString, range);
    const ProgramLanguage program(language);
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::System(system));
    const auto frame = makeFrame();
    const Plotted shown = plotted(slipRing());
    frame->setActiveMeasurement(shown);
    clickEdit();
    edit("edtCompany")->setText(QStringLiteral("typed"));
    edit("edtLowpoint")->setText(typed);
    SaveErrorAnswerer answerer;
    clickEdit();
    QCOMPARE(answerer.answerer.titles(), QStringList{QStringLiteral("Measurement save failed!")});
    const QString text = number ? QStringLiteral("The alarm threshold \"%1\" is out of range. Enter a number from %2.")
                                : QStringLiteral("The alarm threshold \"%1\" is not a number. Enter a number from %2.");
    // Passing both strings to one arg() call replaces the two places in a single pass, so typed
    // text that happened to contain a percent sign and a digit would not be filled in again.
    QCOMPARE(answerer.answerer.texts(), QStringList{text.arg(typed, range)});
    QCOMPARE(answerer.frameless, QList<bool>{true});
    const auto m = shown->getMeasurement();
    QCOMPARE(m->slipRingDetails.lowPointAlarm.threshold, 15u);
    // The company was typed along with the bad threshold. Its absence shows that the values are
    // checked before the first one is written, and the tab stays in editing with the bad text in
    // place so that it can be corrected.
    QVERIFY(m->userDetails.company.isEmpty());
    QVERIFY(!shown->isDirty());
    QCOMPARE(button("btnEdit")->text(), QStringLiteral("Done"));
    QCOMPARE(edit("edtLowpoint")->text(), typed);
}

void tst_KessaInfoFrame::diameter_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("typed");
    // Stored in mm whatever the display unit, so 2 inch gives 50.8. A negative number is ignored
    // and leaves 250.004 and its missing flag alone, whereas an emptied field stores 0 and no
    // presence. The negative value in this column is a marker for refused rows and is not compared
    // with the diameter.
    QTest::addColumn<double>("stored");  // negative: refused
    QTest::addColumn<bool>("present");
    const int imperial = KessaLocaleUnits::Imperial;
    const int metric = KessaLocaleUnits::Metric;
    const QString en = QStringLiteral("en_GB");
    const QString de = QStringLiteral("de_DE");
    QTest::newRow("imperial 2 inch") << en << imperial << "2" << 50.8 << true;
    QTest::newRow("negative keeps it") << en << imperial << "-3" << 250.004 << false;
    QTest::newRow("emptied leaves none") << en << imperial << "" << 0.0 << false;
    QTest::newRow("untouched keeps it absent") << en << imperial << QString() << 250.004 << false;
    QTest::newRow("metric untouched keeps it absent") << en << metric << QString() << 250.004 << false;
    QTest::newRow("metric 0") << en << metric << "0" << 0.0 << true;
    QTest::newRow("German 2,5 inch") << de << imperial << "2,5" << 63.5 << true;
    QTest::newRow("German 2.5 inch") << de << imperial << "2.5" << 63.5 << true;
    QTest::newRow("no number refused") << en << imperial << "wide" << -1.0 << false;
    QTest::newRow("German grouped refused") << de << imperial << "9.844" << -1.0 << false;
    // 2.54e308 mm is no number a file can carry.
    QTest::newRow("too large refused") << en << imperial << "1e308" << -1.0 << false;
}

// A diameter that is no number is refused with the other edits; left empty or
// negative, the stored one stays.
void tst_KessaInfoFrame::diameter()
{
    QFETCH(QString, language);
    QFETCH(int, system);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    const ProgramLanguage program(language);
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::System(system));
    KessaMeasurement m = commutator();
    m.machineDetails.diameter = 250.004;
    // The measurement carries a value but says that it has none. An untouched field must not turn
    // this into a present diameter, and the value must not be lost, which the odd 250.004 would
    // reveal if it were read back with two decimals.
    m.machineDetails.hasDiameter = false;
    const auto frame = makeFrame();
    const Plotted shown = plotted(m);
    frame->setActiveMeasurement(shown);
    clickEdit();
    edit("edtCompany")->setText(QStringLiteral("typed"));
    if (!typed.isNull())
        edit("edtDiameter")->setText(typed);
    SaveErrorAnswerer answerer;
    clickEdit();
    const KessaMachineDetails &details = shown->getMeasurement()->machineDetails;
    // All refused rows use imperial, so the message can name inch as a fixed text. The other
    // values are compared with the state before editing, and the function ends here because the
    // checks below are for accepted input.
    if (stored < 0) {
        QCOMPARE(answerer.answerer.texts(),
                 QStringList{QStringLiteral("The diameter \"%1\" is not a number. Enter it in inch.").arg(typed)});
        QCOMPARE(details.diameter, 250.004);
        QVERIFY(!details.hasDiameter);
        QCOMPARE(shown->getMeasurement()->userDetails.company, QStringLiteral("Firm"));
        QCOMPARE(button("btnEdit")->text(), QStringLiteral("Done"));
        return;
    }
    QCOMPARE(answerer.answerer.answered(), 0);
    // Conversion from inch multiplies by 25.4 in floating point, so the result is compared within
    // a small tolerance. The measured diameter below is compared exactly, since editing must not
    // touch it.
    QVERIFY(qAbs(details.diameter - stored) < 1e-9);
    QTEST(details.hasDiameter, "present");
    QCOMPARE(details.measuredDiameter, 249.5);
}

void tst_KessaInfoFrame::nominalBarCount_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<unsigned int>("nrBars");
    QTest::addColumn<bool>("presentAfter");
    QTest::addColumn<bool>("refused");
    QTest::newRow("number") << false << "52" << 52u << true << false;
    QTest::newRow("untouched, present") << true << QString() << 4u << true << false;
    // An absent count still has the 4 behind it, and leaving the field alone keeps both the 4 and
    // its absence. Clearing the field is an edit, so the last accepted rows end with 0 and no
    // presence, whether or not a count was there before.
    QTest::newRow("untouched, absent") << false << QString() << 4u << false << false;
    QTest::newRow("emptied, was present") << true << "" << 0u << false << false;
    QTest::newRow("empty, was absent") << false << "" << 0u << false << false;
    QTest::newRow("negative refused") << false << "-3" << 4u << false << true;
    QTest::newRow("no number refused") << true << "many" << 4u << true << true;
}

void tst_KessaInfoFrame::nominalBarCount()
{
    QFETCH(bool, present);
    QFETCH(QString, typed);
    KessaMeasurement m = commutator();
    // Only the flag changes, the number stays at 4. This lets the rows tell an absent count that
    // was left alone from one that was reset to 0.
    m.commutatorDetails.hasNrBars = present;
    const auto frame = makeFrame();
    const Plotted shown = plotted(m);
    frame->setActiveMeasurement(shown);
    clickEdit();
    if (!typed.isNull())
        edit("edtSize")->setText(typed);
    edit("edtCompany")->setText(QStringLiteral("typed"));
    SaveErrorAnswerer answerer;
    clickEdit();
    QFETCH(bool, refused);
    QCOMPARE(answerer.answerer.texts(),
             refused ? QStringList{QStringLiteral("The bar count \"%1\" is not a whole number. Enter a number of "
                                                  "bars from 0 up.").arg(typed)}
                     : QStringList());
    // The company serves as a witness: it is stored when the count is accepted and held back when
    // the count is refused.
    QCOMPARE(shown->getMeasurement()->userDetails.company, refused ? QStringLiteral("Firm") : QStringLiteral("typed"));
    QTEST(shown->getMeasurement()->commutatorDetails.nrBars, "nrBars");
    QTEST(shown->getMeasurement()->commutatorDetails.hasNrBars, "presentAfter");
}

void tst_KessaInfoFrame::namesCheckedFirst_data()
{
    QTest::addColumn<QString>("manufacturer");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("message");
    // Manufacturer and model go together, and either one without the other is refused with its own
    // message. The test starts from a measurement that has both, so each row clears one of them.
    QTest::newRow("model alone") << "" << "M-2"
                                 << "Manufacturer must be set when a model name is entered";
    QTest::newRow("manufacturer alone") << "Other maker" << ""
                                        << "Model must be set when a manufacturer name is entered";
}

void tst_KessaInfoFrame::namesCheckedFirst()
{
    QFETCH(QString, manufacturer);
    QFETCH(QString, model);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const Plotted shown = plottedFile(dir, QStringLiteral("old.tvr"));
    QVERIFY(shown);
    const auto frame = makeFrame();
    frame->setActiveMeasurement(shown);
    clickEdit();
    edit("edtCompany")->setText(QStringLiteral("typed"));
    edit("edtTIR")->setText(QStringLiteral("99"));
    edit("edtManufacturer")->setText(manufacturer);
    edit("edtModelName")->setText(model);
    // A rename is typed along with the faulty pair. Because it changes a file on disk and cannot
    // be taken back like a field, the test checks that old.tvr still exists after the refusal,
    // which shows that the names were checked before the file was touched.
    edit("edtRecordingName")->setText(QStringLiteral("new"));
    SaveErrorAnswerer answerer;
    clickEdit();
    QCOMPARE(answerer.answerer.texts(), QStringList{message});
    const auto m = shown->getMeasurement();
    QCOMPARE(m->userDetails.company, QStringLiteral("Firm"));
    QCOMPARE(m->commutatorDetails.tirAlarm.threshold, 25u);
    QCOMPARE(m->machineDetails.manufacturer, QStringLiteral("Maker"));
    QCOMPARE(m->machineDetails.model, QStringLiteral("M-1"));
    QCOMPARE(m->fileName, QStringLiteral("old.tvr"));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("old.tvr"))));
    QVERIFY(!shown->isDirty());
    QCOMPARE(button("btnEdit")->text(), QStringLiteral("Done"));
    QCOMPARE(edit("edtModelName")->text(), model);

    // Corrected, the same edits go through.
    edit("edtManufacturer")->setText(QStringLiteral("Maker"));
    edit("edtModelName")->setText(QStringLiteral("M-1"));
    clickEdit();
    // The count stays at the 1 from the first attempt, so the second Done raised no further box.
    // It needs no new click on Edit, as the refusal left the tab in editing with the company and
    // the new file name still typed.
    QCOMPARE(answerer.answerer.answered(), 1);
    QCOMPARE(m->userDetails.company, QStringLiteral("typed"));
    QCOMPARE(m->fileName, QStringLiteral("new.tvr"));
}

void tst_KessaInfoFrame::recordingName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fileName");  // empty: refused
    QTest::newRow("new name") << "renamed" << "renamed.tvr";
    QTest::newRow("kes kept") << "renamed.kes" << "renamed.kes";
    QTest::newRow("unchanged") << "old.tvr" << "old.tvr";
    // A name without an extension gets .tvr, so old means the file that is already there. This has
    // to count as unchanged and not as a rename onto an existing file, which is refused in
    // renameFailureIsReported().
    QTest::newRow("same file without extension") << "old" << "old.tvr";
    QTest::newRow("blank") << "  " << "";
    QTest::newRow("empty") << "" << "";
    // Both kinds of slash are refused, so a typed name cannot carry the file into another folder.
    // Blank names, control characters and a leading dot are turned down as well, in each case
    // without storing the other edits.
    QTest::newRow("slash") << "../up" << "";
    QTest::newRow("backslash") << "a\\b" << "";
    QTest::newRow("control character") << "a\tb" << "";
    QTest::newRow("leading dot") << ".hidden" << "";
}

void tst_KessaInfoFrame::recordingName()
{
    QFETCH(QString, typed);
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    const Plotted shown = plottedFile(dir, QStringLiteral("old.tvr"));
    QVERIFY(shown);
    const auto frame = makeFrame();
    frame->setActiveMeasurement(shown);
    clickEdit();
    edit("edtCompany")->setText(QStringLiteral("typed"));
    edit("edtRecordingName")->setText(typed);
    SaveErrorAnswerer answerer;
    clickEdit();
    const auto m = shown->getMeasurement();
    const bool refused = fileName.isEmpty();
    QCOMPARE(answerer.answerer.answered(), refused ? 1 : 0);
    QCOMPARE(m->fileName, refused ? QStringLiteral("old.tvr") : fileName);
    QVERIFY(QFile::exists(dir.filePath(m->fileName)));
    // Exactly one file, hidden ones included: a rename leaves no second copy under the old name,
    // and a refused name leaves nothing new behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    QCOMPARE(m->userDetails.company, refused ? QStringLiteral("Firm") : QStringLiteral("typed"));
    QCOMPARE(shown->isDirty(), !refused);
    // A refused name stays in the field as typed so that it can be corrected, while an accepted
    // one is shown with the extension that was added to it.
    QCOMPARE(edit("edtRecordingName")->text(), refused ? typed : fileName);
}

void tst_KessaInfoFrame::renameFailureIsReported()
{
    QTemporaryDir dir;
    const Plotted shown = plottedFile(dir, QStringLiteral("old.tvr"));
    QVERIFY(shown);
    // Occupies the target name, so the rename fails on disk although the typed name itself is
    // valid. The message has to name taken.tvr, with the extension that was added to the typed
    // text.
    QVERIFY(fixture::write(commutator(), dir.filePath(QStringLiteral("taken.tvr"))));
    const auto frame = makeFrame();
    frame->setActiveMeasurement(shown);
    clickEdit();
    edit("edtCompany")->setText(QStringLiteral("typed"));
    edit("edtRecordingName")->setText(QStringLiteral("taken"));
    SaveErrorAnswerer answerer;
    clickEdit();
    QCOMPARE(answerer.answerer.answered(), 1);
    QVERIFY(answerer.answerer.texts().first().contains(QStringLiteral("taken.tvr")));
    const auto m = shown->getMeasurement();
    QCOMPARE(m->fileName, QStringLiteral("old.tvr"));
    // Differs from a name refused by its form, where nothing is stored. Here the checks have
    // passed and the edits are written, so a failing rename leaves them in place, the measurement
    // is dirty, and the name field goes back to the file it still has.
    QCOMPARE(m->userDetails.company, QStringLiteral("typed"));  // the other edits stand
    QVERIFY(shown->isDirty());
    QCOMPARE(edit("edtRecordingName")->text(), QStringLiteral("old.tvr"));
}

// "Save As" moves the shown measurement to another file and tells no view: a later
// edit leaves the name shown alone, and the new file keeps its name.
void tst_KessaInfoFrame::untouchedNameFollowsSaveAs()
{
    QTemporaryDir dir;
    const Plotted shown = plottedFile(dir, QStringLiteral("old.tvr"));
    QVERIFY(shown);
    const auto frame = makeFrame();
    frame->setActiveMeasurement(shown);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("other")));
    const QString moved = dir.filePath(QStringLiteral("other/new.tvr"));
    const auto m = shown->getMeasurement();
    QVERIFY(fixture::write(*m, moved));
    // Path and name are changed behind the tab's back, which still shows old.tvr. When Done is
    // pressed, the untouched field must not be taken as a wish to rename new.tvr back to old.tvr.
    // After Done the field shows the current name.
    m->filePath = moved;
    m->fileName = QStringLiteral("new.tvr");
    clickEdit();
    edit("edtCompany")->setText(QStringLiteral("typed"));
    SaveErrorAnswerer answerer;
    clickEdit();
    QCOMPARE(answerer.answerer.answered(), 0);
    QCOMPARE(m->fileName, QStringLiteral("new.tvr"));
    QCOMPARE(QDir(dir.filePath(QStringLiteral("other"))).entryList(QDir::Files), QStringList{"new.tvr"});
    QCOMPARE(m->userDetails.company, QStringLiteral("typed"));
    QCOMPARE(edit("edtRecordingName")->text(), QStringLiteral("new.tvr"));
}

void tst_KessaInfoFrame::movedNameShown_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QString>("typed"); // empty: the name is left as shown
    QTest::addColumn<QString>("shown");
    QTest::newRow("viewing") << false << QString() << "new.tvr";
    QTest::newRow("editing, name untouched") << true << QString() << "new.tvr";
    QTest::newRow("editing, name typed") << true << "typed" << "typed";
}

// The saver tells the tab when "Save As" bound the shown measurement to another file.
void tst_KessaInfoFrame::movedNameShown()
{
    QFETCH(bool, editing);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    const Plotted plottedOld = plottedFile(dir, QStringLiteral("old.tvr"));
    QVERIFY(plottedOld);
    const auto frame = makeFrame();
    frame->setActiveMeasurement(plottedOld);
    if (editing)
        clickEdit();
    if (!typed.isEmpty())
        edit("edtRecordingName")->setText(typed);
    const auto m = plottedOld->getMeasurement();
    QVERIFY(fixture::write(*m, dir.filePath(QStringLiteral("new.tvr"))));
    m->filePath = dir.filePath(QStringLiteral("new.tvr"));
    m->fileName = QStringLiteral("new.tvr");
    // Another measurement object is announced first. The tab has to ignore it, so the field still
    // shows what it did before, and only the call with the measurement on display may change the
    // name.
    frame->measurementMoved(plotted(commutator())->getMeasurement()); // another one: nothing
    QCOMPARE(edit("edtRecordingName")->text(), typed.isEmpty() ? QStringLiteral("old.tvr") : typed);
    frame->measurementMoved(m);
    QCOMPARE(edit("edtRecordingName")->text(), shown);
    if (editing) {
        SaveErrorAnswerer answerer;
        clickEdit();
        QCOMPARE(answerer.answerer.answered(), 0);
        // A name typed before the move is kept and carried out by Done, starting from the new
        // file: new.tvr becomes typed.tvr. An untouched name follows the move, and Done then
        // renames nothing.
        QCOMPARE(m->fileName, typed.isEmpty() ? QStringLiteral("new.tvr") : typed + ".tvr");
    }
}

void tst_KessaInfoFrame::longDateShownWhole_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
}

// The longest weekday and month of the year: the field is wide enough for the whole date.
void tst_KessaInfoFrame::longDateShownWhole()
{
    QFETCH(QLocale, locale);
    // Built with the current language before the next statement replaces it, so that the
    // destructor puts it back even when a check below fails and returns early.
    struct Restore {
        QLocale locale;
        ~Restore() { KessaPCDateTime::setLocale(locale); }
    } restore{KessaPCDateTime::locale()};
    KessaPCDateTime::setLocale(locale);
    KessaMeasurement m = commutator();
    m.date = QDateTime(QDate(2023, 9, 27), QTime(18, 1, 59), Qt::UTC);
    const auto frame = makeFrame();
    frame->setActiveMeasurement(plotted(m));
    QLineEdit *field = edit("edtDateTime");
    QCOMPARE(field->text(), KessaPCDateTime::longText(m.date));
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    // The width settles only after the layout has been done, so the comparison is repeated until
    // it holds or the time runs out. contentsRect() leaves out the frame of the field, and the
    // text has to be strictly narrower than what remains.
    QTRY_VERIFY2(field->fontMetrics().horizontalAdvance(field->text()) < field->contentsRect().width(),
             qPrintable(QStringLiteral("%1 wider than the field").arg(field->text())));
}

void tst_KessaInfoFrame::neitherDetailsTakesNothingOver()
{
    KessaMeasurement neither = fixture::commutator({1, 2, 3});
    // Leaves a measurement with bars but with neither commutator nor slip ring details. The tab
    // shows its type as Slip Ring but has no alarms or results to show. The VTIR commutator shown
    // before it makes leftovers visible.
    neither.hasCommutatorDetails = false;
    const auto frame = makeFrame();
    frame->setActiveMeasurement(plotted(vtirCommutator(5)));
    const Plotted shown = plotted(neither);
    frame->setActiveMeasurement(shown);
    for (const char *name : {"edtBTB", "edtTIR", "edtLowpoint", "edtMBTB", "edtVTIR", "edtLowpointValue"})
        QVERIFY2(edit(name)->text().isEmpty(), name);
    for (QCheckBox *check : frame->findChildren<QCheckBox *>())
        QVERIFY2(!check->isChecked(), qPrintable(check->objectName()));
    QVERIFY(!label("lblVTIR")->isVisible());
    QCOMPARE(edit("edtType")->text(), QStringLiteral("Slip Ring"));
    // Edit and Done with nothing typed in between. Done must not write the empty alarm fields as
    // new slip ring details, since that would turn a measurement of neither kind into a slip ring.
    clickEdit();
    clickEdit();
    const auto m = shown->getMeasurement();
    // Nothing typed: the measurement stays of neither kind.
    QVERIFY(!m->hasSlipRingDetails);
    QCOMPARE(m->slipRingDetails.tirAlarm.threshold, 0u);
    QCOMPARE(m->slipRingDetails.lowPointAlarm.threshold, 0u);
    QVERIFY(!m->slipRingDetails.tirAlarm.enable);
    // An alarm typed makes slip-ring details, with the results of its bars.
    clickEdit();
    box("chkTIREnabled")->setChecked(true);
    clickEdit();
    QVERIFY(m->hasSlipRingDetails);
    QVERIFY(m->slipRingDetails.tirAlarm.enable);
    // The details are new, so their results are worked out from the bars 1, 2, 3, with TIR 3 - 1 =
    // 2. This is the opposite of doneWritesAndMarksChanged(), where details already existed and
    // their stored results stay as they were.
    QCOMPARE(m->slipRingDetails.tirItem.value, 2);
    QCOMPARE(m->slipRingDetails.lowPointItem.value, 1);
}

void tst_KessaInfoFrame::screenshot()
{
    KessaMeasurement m = vtirCommutator(5);
    // One alarm makes the picture include the red count and the enabled View button. The image is
    // saved for people to look at and is not compared with a reference; the test fails only if no
    // path comes back.
    m.getErrorData()->data.append(KessaInfoItem());
    const auto frame = makeFrame();
    frame->setActiveMeasurement(plotted(m));
    const QString path = kessaSaveScreenshot(frame->grab().toImage(), QStringLiteral("kessainfoframe.png"));
    QVERIFY(!path.isEmpty());
    qInfo("info tab screenshot: %s", qPrintable(path));
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it, at the end of this same file. Without that line the meta object and the signal and slot
// tables that Qt Test uses to find the tests would be missing at link time.
KESSA_TEST_MAIN(tst_KessaInfoFrame)
#include "tst_kessainfoframe.moc"
