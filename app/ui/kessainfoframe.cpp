#include "kessainfoframe.h"

#include "kessalocaleunits.h"
#include "kessanumbertext.h"
#include "ui_kessainfoframe.h"

#include <kessaalarminfo.h>
#include <kessameasurementfilename.h>
#include <kessapcdatetime.h>
#include <kessapcmeasurement.h>
#include <kessaplotmeasurement.h>
#include <kessaplotmeasurementalarms.h>
#include <kessaselectedmeasurementsstore.h>

#include <fnlocaleunits.h>

#include <kessapcmessagebox.h>

#include <QLocale>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QMessageBox>

#include <cmath>

namespace {

const char kFrameStyleSheet[] = "QLineEdit:read-only { background: #efefef; }QLineEdit:disabled{color:black}";
const char kAlarmsStyleSheet[] = "QLineEdit { color : red; }";
const char kNoAlarmsStyleSheet[] = "QLineEdit { color : black; }";
const double kZero = 1e-12;
// Largest alarm threshold in micrometres (one metre). The unit converters round
// through int, so a larger one could not be shown or read back in mils.
const unsigned int kMaxThreshold = 1000000;

FNLocaleUnits *units(KessaLocaleUnits::Quantity quantity)
{
    return KessaLocaleUnits::instance()->unitsFor(quantity);
}

QString thresholdText(unsigned int threshold)
{
    return kessaNumberText(units(KessaLocaleUnits::Height)->convertInValue(threshold), 'g', 6);
}

QString resultText(const KessaAlarmInfo &alarm)
{
    return QStringLiteral("%1 %2").arg(alarm.valueText, units(KessaLocaleUnits::Height)->getOutputUnitsString());
}

QString diameterText(double diameter)
{
    if (std::fabs(diameter) <= kZero)
        return QStringLiteral("---");
    return units(KessaLocaleUnits::Diameter)->convertInValueStr(diameter);
}

} // namespace

KessaInfoFrame::KessaInfoFrame(KessaMeasurementWriterFactory *writerFactory, QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::KessaInfoFrame)
    , writerFactory(writerFactory)
{
    ui->setupUi(this);
    connect(KessaLocaleUnits::instance(), &KessaLocaleUnits::systemChanged, this,
            &KessaInfoFrame::slotUnitsChanged);
    setStyleSheet(QLatin1String(kFrameStyleSheet));
    setUserDetailsReadOnly(true);
    setAlarmSettingsReadOnly(true);
    setRecordingDetailsReadOnly(true);
    setMachineDetailsReadOnly(true);
    connect(ui->btnEdit, &QPushButton::clicked, this, &KessaInfoFrame::slotEditClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &KessaInfoFrame::slotCancelClicked);
    connect(ui->btnOtherAlarms, &QPushButton::clicked, this, &KessaInfoFrame::slotOtherAlarmsClicked);
    setEditMode(false);
    clearDisplay();
    showMeasurement(QSharedPointer<KessaPlotMeasurement>());
}

KessaInfoFrame::~KessaInfoFrame() = default;

void KessaInfoFrame::setPlotStore(KessaSelectedMeasurementsStore *store)
{
    plotStore = store;
}

void KessaInfoFrame::setActiveMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    offerToApplyEdits();
    setEditMode(false);
    showMeasurement(measurement);
}

void KessaInfoFrame::slotUnitsChanged()
{
    offerToApplyEdits();
    setEditMode(false);
    showMeasurement(currentMeasurement);
}

// Typed text stays: while editing only an untouched name follows the file.
void KessaInfoFrame::measurementMoved(QSharedPointer<KessaPCMeasurement> measurement)
{
    if (!currentMeasurement || currentMeasurement->getMeasurement() != measurement)
        return;
    QLineEdit *name = ui->edtRecordingName;
    if (viewingMode == 0 && name->text() != shownTexts.value(name))
        return;
    name->setText(measurement->fileName);
    shownTexts.insert(name, name->text());
}

void KessaInfoFrame::slotOtherAlarmsClicked()
{
    Q_EMIT showAlarms();
}

void KessaInfoFrame::slotEditClicked()
{
    if (!currentMeasurement)
        return;
    if (viewingMode) {
        setEditMode(true);
        return;
    }
    // A refused edit keeps the tab in editing mode with the typed values.
    finishEditing();
}

void KessaInfoFrame::slotCancelClicked()
{
    setEditMode(false);
    showMeasurement(currentMeasurement);
}

// Another tab chosen: the typed edits are not left behind unasked. A minimised
// window comes back as it was; a window being closed has asked its own questions.
void KessaInfoFrame::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    if (viewingMode || event->spontaneous())
        return;
    if (window()->isVisible())
        offerToApplyEdits();
    setEditMode(false);
    showMeasurement(currentMeasurement);
}

// Display

void KessaInfoFrame::showMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    showUnitNames();
    shownSystem = KessaLocaleUnits::instance()->unitSystem();
    disconnect(shownChanges);
    if (measurement)
        shownChanges = connect(measurement.data(), &KessaPlotMeasurement::sigMeasurementChanged, this,
                               &KessaInfoFrame::shownMeasurementChanged);
    currentMeasurement = measurement;
    if (!measurement) {
        clearDisplay();
        return;
    }
    ui->btnEdit->setEnabled(true);
    setUserDetailsReadOnly(true);
    setAlarmSettingsReadOnly(true);
    setMachineDetailsReadOnly(true);
    setRecordingDetailsReadOnly(true);

    const QSharedPointer<KessaPCMeasurement> m = measurement->getMeasurement();
    ui->edtCompany->setText(m->userDetails.company);
    ui->edtOperator->setText(m->userDetails.operatorName);
    ui->edtSensorSerial->setText(m->hasGeneralInfo ? m->generalInfo.sensorSerial : QString());
    ui->edtBoxSerial->setText(m->hasGeneralInfo ? m->generalInfo.boxSerial : QString());
    if (m->hasCommutatorDetails)
        showCommutatorDetails();
    else if (m->hasSlipRingDetails)
        showSlipRingDetails();
    else
        showNoDetails();
    ui->edtTIRValue->setText(resultText(measurement->getAlarmRanges()->tirAlarm()));
    showOtherAlarms();
    showMachineDetails();
    showRecordingDetails();
    rememberShownTexts();
}

// A bar changed or removed elsewhere changes the results shown; typed text stays.
void KessaInfoFrame::shownMeasurementChanged()
{
    if (viewingMode)
        showMeasurement(currentMeasurement);
}

void KessaInfoFrame::showUnitNames()
{
    const QString height = units(KessaLocaleUnits::Height)->getOutputUnitsString();
    ui->lblBTBunit->setText(height);
    ui->lblLowpointUnit->setText(height);
    ui->lblTIRUnit->setText(height);
    ui->lblDiameter->setText(tr("Diameter") + QLatin1Char('(')
                             + units(KessaLocaleUnits::Diameter)->getOutputUnitsString()
                             + QLatin1String(") -"));
}

void KessaInfoFrame::showCommutatorDetails()
{
    const KessaCommutatorDetails &details = currentMeasurement->getMeasurement()->commutatorDetails;
    const KessaPlotMeasurementAlarms *alarms = currentMeasurement->getAlarmRanges();
    ui->edtBTB->setText(thresholdText(details.mbtbAlarm.threshold));
    ui->chkBTBEnabled->setChecked(details.mbtbAlarm.enable);
    ui->edtTIR->setText(thresholdText(details.tirAlarm.threshold));
    ui->chkTIREnabled->setChecked(details.tirAlarm.enable);
    ui->edtLowpoint->clear();
    ui->chkLowpointEnabled->setChecked(false);
    ui->chkBTBTriggered->setChecked(details.mbtbAlarm.triggered);
    ui->chkTIRTriggered->setChecked(details.tirAlarm.triggered);
    ui->chkLowpointTriggered->setChecked(false);
    ui->lblLowpointValue->hide();
    ui->edtLowpointValue->hide();
    ui->lblMBTB->show();
    ui->edtMBTB->show();
    ui->edtMBTB->setText(resultText(alarms->mbtbAlarm()));
    ui->lblVTIR->setVisible(details.vtirEnabled);
    ui->edtVTIR->setVisible(details.vtirEnabled);
    if (details.vtirEnabled) {
        const KessaAlarmInfo vtir = alarms->vtirAlarm();
        ui->lblVTIR->setText(tr("VTIR%1:").arg(vtir.sampleLength));
        ui->edtVTIR->setText(resultText(vtir));
    }
}

void KessaInfoFrame::showSlipRingDetails()
{
    const KessaSlipRingDetails &details = currentMeasurement->getMeasurement()->slipRingDetails;
    ui->edtBTB->clear();
    ui->chkBTBEnabled->setChecked(false);
    ui->edtTIR->setText(thresholdText(details.tirAlarm.threshold));
    ui->chkTIREnabled->setChecked(details.tirAlarm.enable);
    ui->edtLowpoint->setText(thresholdText(details.lowPointAlarm.threshold));
    ui->chkLowpointEnabled->setChecked(details.lowPointAlarm.enable);
    ui->chkBTBTriggered->setChecked(false);
    ui->chkTIRTriggered->setChecked(details.tirAlarm.triggered);
    ui->chkLowpointTriggered->setChecked(details.lowPointAlarm.triggered);
    ui->lblMBTB->hide();
    ui->edtMBTB->hide();
    ui->lblVTIR->hide();
    ui->edtVTIR->hide();
    ui->lblLowpointValue->show();
    ui->edtLowpointValue->show();
    ui->edtLowpointValue->setText(resultText(currentMeasurement->getAlarmRanges()->lowpointAlarm()));
}

// Neither kind of details: nothing of a previous measurement may stay, or Done
// would write its thresholds into this one.
void KessaInfoFrame::showNoDetails()
{
    clearAlarmSettings();
    clearResults();
}

void KessaInfoFrame::showOtherAlarms()
{
    const int count = currentMeasurement->getMeasurement()->getErrorData()->data.size();
    ui->edtOtherAlarms->setText(QString::number(count));
    ui->edtOtherAlarms->setStyleSheet(QLatin1String(count > 0 ? kAlarmsStyleSheet : kNoAlarmsStyleSheet));
    ui->btnOtherAlarms->setEnabled(count > 0);
}

void KessaInfoFrame::showMachineDetails()
{
    const KessaMachineDetails &details = currentMeasurement->getMeasurement()->machineDetails;
    ui->edtMachineName->setText(details.name);
    ui->edtManufacturer->setText(details.manufacturer);
    ui->edtModelName->setText(details.model);
    ui->edtDiameter->setText(diameterText(details.diameter));
    ui->edtMeasuredDiameter->setText(diameterText(details.measuredDiameter));
}

void KessaInfoFrame::showRecordingDetails()
{
    const QSharedPointer<KessaPCMeasurement> m = currentMeasurement->getMeasurement();
    ui->edtRecordingName->setText(m->fileName);
    ui->edtDateTime->setText(KessaPCDateTime::longText(m->date));
    fitDateTime();
    ui->edtType->setText(m->hasCommutatorDetails ? tr("Commutator") : tr("Slip Ring"));
    FNLocaleUnits *speed = units(KessaLocaleUnits::Speed);
    const double maxSpeed = m->maxSpeed;
    if (!m->hasMaxSpeed)
        ui->edtMaxspeed->setText(tr("Unknown"));
    else if (std::fabs(maxSpeed) <= kZero)
        ui->edtMaxspeed->setText(QStringLiteral("---"));
    else
        ui->edtMaxspeed->setText(QStringLiteral("%1 %2").arg(speed->convertInValueStr(maxSpeed),
                                                             speed->getOutputUnitsString()));
    const bool commutator = m->hasCommutatorDetails;
    ui->edtMeasuredSize->setText(commutator ? QString::number(m->commutatorDetails.measuredNrBars) : QString());
    ui->edtSize->setText(commutator ? QString::number(m->commutatorDetails.nrBars) : QString());
    ui->edtRemark->setPlainText(m->remark);
}

// The long date of some days and languages ("Donnerstag, 5. Januar ...") is wider
// than the form leaves the field, which would show only its end.
void KessaInfoFrame::fitDateTime()
{
    QLineEdit *field = ui->edtDateTime;
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    const QFontMetrics metrics = field->fontMetrics();
    // The line edit keeps a margin of two pixels and its cursor's width inside the frame.
    const QSize text(metrics.horizontalAdvance(field->text()) + 2 * 2 + 1, metrics.height());
    const int width = field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, field).width();
    field->setMinimumWidth(qMax(field->minimumWidth(), width));
}

void KessaInfoFrame::rememberShownTexts()
{
    shownTexts.clear();
    for (QLineEdit *field : {ui->edtCompany, ui->edtOperator, ui->edtSensorSerial, ui->edtTIR, ui->edtBTB,
                             ui->edtLowpoint, ui->edtManufacturer, ui->edtModelName, ui->edtDiameter,
                             ui->edtRecordingName, ui->edtSize})
        shownTexts.insert(field, field->text());
    shownChecks.clear();
    for (QCheckBox *box : {ui->chkTIREnabled, ui->chkBTBEnabled, ui->chkLowpointEnabled})
        shownChecks.insert(box, box->isChecked());
    shownRemark = ui->edtRemark->toPlainText();
}

void KessaInfoFrame::clearDisplay()
{
    clearUserDetails();
    clearAlarmSettings();
    clearMachineDetails();
    clearRecordingDetails();
    ui->btnEdit->setEnabled(false);
}

void KessaInfoFrame::clearUserDetails()
{
    ui->edtCompany->clear();
    ui->edtOperator->clear();
    ui->edtSensorSerial->clear();
    ui->edtBoxSerial->clear();
}

void KessaInfoFrame::clearAlarmSettings()
{
    for (QCheckBox *box : std::initializer_list<QCheckBox *>{ui->chkBTBEnabled, ui->chkTIREnabled,
                                                          ui->chkLowpointEnabled, ui->chkBTBTriggered,
                                                          ui->chkLowpointTriggered, ui->chkTIRTriggered})
        box->setChecked(false);
    ui->edtLowpoint->clear();
    ui->edtOtherAlarms->setEnabled(false);
    ui->edtOtherAlarms->clear();
    ui->btnOtherAlarms->setEnabled(false);
    ui->edtBTB->clear();
    ui->edtTIR->clear();
}

void KessaInfoFrame::clearMachineDetails()
{
    ui->edtMachineName->clear();
    ui->edtManufacturer->clear();
    ui->edtModelName->clear();
    ui->edtDiameter->clear();
    ui->edtMeasuredDiameter->clear();
}

void KessaInfoFrame::clearRecordingDetails()
{
    ui->edtRecordingName->clear();
    ui->edtType->clear();
    ui->edtMaxspeed->clear();
    ui->edtMeasuredSize->clear();
    ui->edtSize->clear();
    ui->edtDateTime->clear();
    ui->edtRemark->setPlainText(QString());
    clearResults();
}

void KessaInfoFrame::clearResults()
{
    ui->edtMBTB->clear();
    ui->edtTIRValue->clear();
    ui->edtLowpointValue->clear();
    ui->edtVTIR->clear();
    ui->lblVTIR->hide();
    ui->edtVTIR->hide();
}

// Modes

void KessaInfoFrame::setUserDetailsReadOnly(bool readOnly)
{
    for (QWidget *w : {ui->edtCompany, ui->edtOperator, ui->edtBoxSerial, ui->edtSensorSerial})
        w->setEnabled(!readOnly);
}

void KessaInfoFrame::setAlarmSettingsReadOnly(bool readOnly)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui->chkBTBEnabled, ui->chkTIREnabled, ui->edtBTB, ui->edtTIR,
                                                        ui->edtLowpoint, ui->edtOtherAlarms, ui->chkLowpointEnabled})
        w->setEnabled(!readOnly);
    for (QWidget *w : {ui->chkBTBTriggered, ui->chkTIRTriggered, ui->chkLowpointTriggered})
        w->setEnabled(false);
}

void KessaInfoFrame::setMachineDetailsReadOnly(bool readOnly)
{
    for (QWidget *w : {ui->edtMachineName, ui->edtManufacturer, ui->edtDiameter, ui->edtMeasuredDiameter,
                       ui->edtModelName})
        w->setEnabled(!readOnly);
    for (QWidget *w : {ui->edtMBTB, ui->edtTIRValue, ui->edtLowpointValue, ui->edtVTIR})
        w->setEnabled(false);
}

void KessaInfoFrame::setRecordingDetailsReadOnly(bool readOnly)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui->edtRecordingName, ui->edtType, ui->edtMaxspeed,
                                                        ui->edtMeasuredSize, ui->edtSize, ui->edtDateTime,
                                                        ui->edtRemark})
        w->setEnabled(!readOnly);
}

void KessaInfoFrame::setEditMode(bool editing)
{
    if (!editing) {
        viewingMode = 1;
        setUserDetailsReadOnly(true);
        setAlarmSettingsReadOnly(true);
        setMachineDetailsReadOnly(true);
        setRecordingDetailsReadOnly(true);
        ui->btnCancel->setEnabled(false);
        ui->btnEdit->setText(tr("Edit"));
        return;
    }
    if (!currentMeasurement)
        return;
    viewingMode = 0;
    setUserDetailsReadOnly(false);
    setAlarmSettingsReadOnly(false);
    setMachineDetailsReadOnly(false);
    setRecordingDetailsReadOnly(false);
    ui->edtBoxSerial->setReadOnly(true);
    ui->edtSensorSerial->setReadOnly(false);
    ui->edtMachineName->setReadOnly(true);
    ui->edtMeasuredDiameter->setReadOnly(true);
    setAlarmFieldsEnabled();
    ui->edtOtherAlarms->setEnabled(false);
    ui->btnOtherAlarms->setEnabled(false);
    ui->edtRecordingName->setReadOnly(false);
    for (QLineEdit *field : {ui->edtType, ui->edtMaxspeed, ui->edtMeasuredSize, ui->edtDateTime})
        field->setReadOnly(true);
    ui->edtSize->setReadOnly(false);
    ui->btnCancel->setEnabled(true);
    ui->btnEdit->setText(tr("Done"));
}

// Only the alarms of the measurement's kind can be edited.
void KessaInfoFrame::setAlarmFieldsEnabled()
{
    const bool commutator = !holdsNoCommutatorDetails();
    ui->chkBTBEnabled->setEnabled(commutator);
    ui->edtBTB->setEnabled(commutator);
    ui->chkTIREnabled->setEnabled(true);
    ui->edtTIR->setEnabled(true);
    ui->edtLowpoint->setEnabled(!commutator);
    ui->chkLowpointEnabled->setEnabled(!commutator);
}

bool KessaInfoFrame::holdsNoCommutatorDetails() const
{
    return !currentMeasurement || !currentMeasurement->getMeasurement()->hasCommutatorDetails;
}

// Editing

// The edits typed are about to be left: the user says whether they go into the
// measurement they were typed for, checked as Done checks them. One taken off the
// plot list has had its own question.
void KessaInfoFrame::offerToApplyEdits()
{
    if (viewingMode || !currentMeasurement || !hasTypedEdits())
        return;
    const QSharedPointer<KessaPCMeasurement> m = currentMeasurement->getMeasurement();
    if (plotStore && !plotStore->containsMeasurement(m))
        return;
    const int answer = kessaMessageBox(QMessageBox::Question, tr("Unapplied changes"),
                                       tr("Apply your changes to %1?").arg(m->fileName),
                                       QMessageBox::Yes | QMessageBox::No, this);
    if (answer == QMessageBox::Yes)
        finishEditing();
}

bool KessaInfoFrame::hasTypedEdits() const
{
    for (auto field = shownTexts.cbegin(); field != shownTexts.cend(); ++field) {
        if (field.key()->text() != field.value())
            return true;
    }
    for (auto box = shownChecks.cbegin(); box != shownChecks.cend(); ++box) {
        if (box.key()->isChecked() != box.value())
            return true;
    }
    return ui->edtRemark->toPlainText() != shownRemark;
}

// Done: the edits go into the measurement, which is then shown as it now is.
bool KessaInfoFrame::finishEditing()
{
    if (!applyEdits())
        return false;
    setEditMode(false);
    currentMeasurement->setDirty(true, true);
    showMeasurement(currentMeasurement);
    return true;
}

// Every check runs before anything is written: a refused edit leaves the
// measurement exactly as it was.
bool KessaInfoFrame::applyEdits()
{
    if (!currentMeasurement)
        return false;
    Edits edits;
    if (!checkNames() || !readEdits(edits) || !checkRecordingName())
        return false;
    writeEdits(edits);
    applyRecordingName();
    return true;
}

bool KessaInfoFrame::checkNames()
{
    const bool noManufacturer = ui->edtManufacturer->text().isEmpty();
    const bool noModel = ui->edtModelName->text().isEmpty();
    if (!noModel && noManufacturer) {
        showSaveError(tr("Manufacturer must be set when a model name is entered"));
        return false;
    }
    if (!noManufacturer && noModel) {
        showSaveError(tr("Model must be set when a manufacturer name is entered"));
        return false;
    }
    return true;
}

// The name becomes part of a path: refuse what would leave the folder or hide the file.
bool KessaInfoFrame::checkRecordingName()
{
    const QString name = ui->edtRecordingName->text();
    if (name == currentMeasurement->getMeasurement()->fileName || KessaMeasurementFileName::isAcceptable(name))
        return true;
    showSaveError(tr("\"%1\" cannot be used as a recording name. A name must not be empty, start with "
                     "a dot or contain slashes, backslashes or control characters.")
                      .arg(name));
    return false;
}

bool KessaInfoFrame::readEdits(Edits &edits)
{
    const QSharedPointer<KessaPCMeasurement> m = currentMeasurement->getMeasurement();
    if (holdsNoCommutatorDetails()) {
        if (!readThreshold(ui->edtTIR, m->slipRingDetails.tirAlarm.threshold, edits.tirThreshold)
            || !readThreshold(ui->edtLowpoint, m->slipRingDetails.lowPointAlarm.threshold,
                              edits.lowPointThreshold))
            return false;
    } else {
        if (!readThreshold(ui->edtTIR, m->commutatorDetails.tirAlarm.threshold, edits.tirThreshold)
            || !readThreshold(ui->edtBTB, m->commutatorDetails.mbtbAlarm.threshold, edits.mbtbThreshold))
            return false;
        readNrBars(edits);
    }
    return readDiameter(edits);
}

// A threshold in the display unit, stored in whole micrometres. An edited text
// that is no number, is negative or too large is refused: a typo would
// otherwise turn an enabled alarm into one at 0.
bool KessaInfoFrame::readThreshold(QLineEdit *field, unsigned int stored, unsigned int &out)
{
    if (field->text() == shownTexts.value(field)) {
        out = stored;
        return true;
    }
    FNLocaleUnits *height = shownUnits(KessaLocaleUnits::Height);
    double value = 0.0;
    const bool number = readDouble(field, value);
    // Checked in the display unit first: converting a huge number back would overflow.
    const bool inRange = number && value >= 0.0 && value <= height->convertInValue(kMaxThreshold);
    const double micrometres = inRange ? std::trunc(height->convertOutValue(value)) : 0.0;
    if (!inRange || micrometres > kMaxThreshold) {
        const QString text = number
            ? tr("The alarm threshold \"%1\" is out of range. Enter a number from 0 to %2 %3.")
            : tr("The alarm threshold \"%1\" is not a number. Enter a number from 0 to %2 %3.");
        showSaveError(text.arg(field->text(), height->convertInValueStr(kMaxThreshold),
                               height->getOutputUnitsString()));
        return false;
    }
    out = static_cast<unsigned int>(micrometres);
    return true;
}

void KessaInfoFrame::readNrBars(Edits &edits)
{
    edits.hasNrBars = readUInt(ui->edtSize, edits.nrBars);
}

// An untouched, empty or negative entry keeps the stored diameter. Text that is
// no number is refused: it may be a number written with group separators.
bool KessaInfoFrame::readDiameter(Edits &edits)
{
    edits.diameter = currentMeasurement->getMeasurement()->machineDetails.diameter;
    QLineEdit *field = ui->edtDiameter;
    if (field->text() == shownTexts.value(field) || field->text().trimmed().isEmpty())
        return true;
    FNLocaleUnits *diameter = shownUnits(KessaLocaleUnits::Diameter);
    double value = 0.0;
    if (!readDouble(field, value)) {
        showSaveError(tr("The diameter \"%1\" is not a number. Enter it in %2.")
                          .arg(field->text(), diameter->getOutputUnitsString()));
        return false;
    }
    if (value >= 0.0)
        edits.diameter = diameter->convertOutValue(value);
    return true;
}

void KessaInfoFrame::writeEdits(const Edits &edits)
{
    const QSharedPointer<KessaPCMeasurement> m = currentMeasurement->getMeasurement();
    readText(ui->edtSensorSerial, m->generalInfo.sensorSerial);
    m->hasGeneralInfo = true;
    readText(ui->edtCompany, m->userDetails.company);
    readText(ui->edtOperator, m->userDetails.operatorName);
    if (holdsNoCommutatorDetails()) {
        KessaSlipRingDetails &details = m->slipRingDetails;
        details.tirAlarm.enable = ui->chkTIREnabled->isChecked();
        details.lowPointAlarm.enable = ui->chkLowpointEnabled->isChecked();
        details.tirAlarm.threshold = edits.tirThreshold;
        details.lowPointAlarm.threshold = edits.lowPointThreshold;
        m->hasSlipRingDetails = true;
    } else {
        KessaCommutatorDetails &details = m->commutatorDetails;
        details.tirAlarm.enable = ui->chkTIREnabled->isChecked();
        details.mbtbAlarm.enable = ui->chkBTBEnabled->isChecked();
        details.tirAlarm.threshold = edits.tirThreshold;
        details.mbtbAlarm.threshold = edits.mbtbThreshold;
        details.nrBars = edits.nrBars;
        details.hasNrBars = details.hasNrBars || edits.hasNrBars;
        m->hasCommutatorDetails = true;
    }
    KessaMachineDetails &machine = m->machineDetails;
    readText(ui->edtMachineName, machine.name);
    readText(ui->edtManufacturer, machine.manufacturer);
    readText(ui->edtModelName, machine.model);
    machine.diameter = edits.diameter;
    machine.hasDiameter = true;
    m->remark = ui->edtRemark->toPlainText();
}

void KessaInfoFrame::applyRecordingName()
{
    const QSharedPointer<KessaPCMeasurement> m = currentMeasurement->getMeasurement();
    const QString name = ui->edtRecordingName->text();
    // An untouched name asks for nothing: it may be the name before a "Save As", and
    // renaming would take the new file back to it.
    // "a" for "a.tvr" names the same file: nothing to rename.
    if (name == shownTexts.value(ui->edtRecordingName) || name == m->fileName
        || KessaMeasurementFileName::withExtension(name) == m->fileName)
        return;
    renameMeasurement(name);
    if (m->fileName != KessaMeasurementFileName::withExtension(name))
        showSaveError(tr("The recording could not be renamed to \"%1\"; it keeps the name \"%2\". "
                         "A file of that name may exist already.")
                          .arg(KessaMeasurementFileName::withExtension(name), m->fileName));
}

bool KessaInfoFrame::readText(QLineEdit *field, QString &out)
{
    out = field->text();
    return true;
}

bool KessaInfoFrame::readUInt(QLineEdit *field, unsigned int &out)
{
    bool ok = false;
    out = field->text().toUInt(&ok, 10);
    if (!ok)
        out = 0;
    return ok;
}

bool KessaInfoFrame::readDouble(QLineEdit *field, double &out)
{
    out = 0.0;
    return kessaReadNumber(field->text(), &out);
}

void KessaInfoFrame::renameMeasurement(QString name)
{
    currentMeasurement->getMeasurement()->rename(name);
}

FNLocaleUnits *KessaInfoFrame::shownUnits(int quantity) const
{
    return KessaLocaleUnits::instance()->unitsFor(quantity, shownSystem);
}

void KessaInfoFrame::showSaveError(QString text)
{
    kessaMessageBox(QMessageBox::Critical, tr("Measurement save failed!"), text, QMessageBox::Ok, this);
}
