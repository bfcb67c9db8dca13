#include "kessainfoframe.h"

#include "kessalocaleunits.h"
#include "kessanumbertext.h"
#include "kessavaluetext.h"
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

#include <QItemSelectionModel>
#include <QLocale>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>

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

// A measurement file holds Latin-1 text: the characters beyond it, each once, in
// the order typed.
QString unstorableCharacters(const QString &text)
{
    QStringList found;
    for (const uint code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        if (code > 0xff && !found.contains(character))
            found.append(character);
    }
    return found.join(QLatin1Char(' '));
}

// "\r\n" and a lone "\r" are shown as the one line break the editor knows: the
// editor would make two of the first.
QString remarkShown(QString remark)
{
    return remark.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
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

KessaInfoFrame::~KessaInfoFrame()
{
    if (plotStore)
        plotStore->setEditsCheck({});
}

void KessaInfoFrame::setPlotStore(KessaSelectedMeasurementsStore *store)
{
    if (plotStore)
        plotStore->setEditsCheck({});
    plotStore = store;
    if (plotStore)
        plotStore->setEditsCheck([this](const QSharedPointer<KessaPlotMeasurement> &measurement) {
            return settleTypedEditsOf(measurement);
        });
}

void KessaInfoFrame::setPlotSelection(QItemSelectionModel *selection)
{
    plotSelection = selection;
}

bool KessaInfoFrame::settleTypedEdits()
{
    return settleTypedEditsOf(currentMeasurement);
}

// Yes makes the measurement changed, so that its save question follows; No drops
// what was typed.
bool KessaInfoFrame::settleTypedEditsOf(const QSharedPointer<KessaPlotMeasurement> &measurement)
{
    if (!measurement || measurement != currentMeasurement)
        return true;
    if (!offerToApplyEdits(true))
        return false;
    if (!viewingMode) {
        setEditMode(false);
        showMeasurement(currentMeasurement);
    }
    return true;
}

// The same measurement again is the row set back after a refused Done: what is
// typed stays.
void KessaInfoFrame::setActiveMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    if (!viewingMode && measurement && measurement == currentMeasurement)
        return;
    if (!offerToApplyEdits()) {
        QTimer::singleShot(0, this, &KessaInfoFrame::selectShownRow);
        return;
    }
    setEditMode(false);
    showMeasurement(measurement);
}

// Back in the units the fields were typed in (a refused Done set them back), the
// typed text stays.
void KessaInfoFrame::slotUnitsChanged()
{
    if (!viewingMode && KessaLocaleUnits::instance()->unitSystem() == shownSystem)
        return;
    if (!offerToApplyEdits()) {
        const KessaLocaleUnits::System typedIn = shownSystem;
        QTimer::singleShot(0, this, [typedIn]() { KessaLocaleUnits::instance()->setUnitSystem(typedIn); });
        return;
    }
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
    if (window()->isVisible() && !offerToApplyEdits()) {
        QTimer::singleShot(0, this, &KessaInfoFrame::showOwnTab);
        return;
    }
    setEditMode(false);
    showMeasurement(currentMeasurement);
}

// Set back after the tab change is done: changing it again inside would leave the
// tab widget half switched.
void KessaInfoFrame::showOwnTab()
{
    for (QWidget *page = this; page && page->parentWidget(); page = page->parentWidget()) {
        auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
        if (tabs && tabs->indexOf(page) >= 0) {
            tabs->setCurrentWidget(page);
            return;
        }
    }
}

void KessaInfoFrame::selectShownRow()
{
    const QAbstractItemModel *list = plotSelection ? plotSelection->model() : nullptr;
    if (!list || !currentMeasurement)
        return;
    for (int row = 0; row < list->rowCount(); ++row) {
        const QModelIndex first = list->index(row, 0);
        if (first.data(Qt::UserRole).value<QSharedPointer<KessaPlotMeasurement>>() != currentMeasurement)
            continue;
        plotSelection->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
}

// Display

void KessaInfoFrame::showMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    m_fillWhenShown = false;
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
// A hidden tab is filled once it is shown: each rotation or flip on the chart
// would set and lay out all of its fields again.
void KessaInfoFrame::shownMeasurementChanged()
{
    if (!viewingMode)
        return;
    if (!isVisible()) {
        m_fillWhenShown = true;
        return;
    }
    showMeasurement(currentMeasurement);
}

void KessaInfoFrame::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    if (m_fillWhenShown && viewingMode)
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
    ui->edtDiameter->setText(kessaDiameterText(details.diameter, details.hasDiameter));
    ui->edtMeasuredDiameter->setText(kessaDiameterText(details.measuredDiameter));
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
    ui->edtRemark->setPlainText(remarkShown(m->remark));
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
    shownRemark = typedRemark();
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
// plot list has had its own question. A refused Done keeps the tab editing.
bool KessaInfoFrame::offerToApplyEdits(bool cancellable)
{
    if (viewingMode || !currentMeasurement || !hasTypedEdits())
        return true;
    const QSharedPointer<KessaPCMeasurement> m = currentMeasurement->getMeasurement();
    if (plotStore && !plotStore->containsMeasurement(m))
        return true;
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (cancellable)
        buttons |= QMessageBox::Cancel;
    const int answer = kessaMessageBox(QMessageBox::Question, tr("Unapplied changes"),
                                       tr("Apply your changes to %1?").arg(m->fileName), buttons, this);
    if (answer == QMessageBox::Yes)
        return finishEditing();
    return !cancellable || answer == QMessageBox::No;
}

bool KessaInfoFrame::hasTypedEdits() const
{
    for (auto field = shownTexts.cbegin(); field != shownTexts.cend(); ++field) {
        if (isTyped(field.key()))
            return true;
    }
    for (auto box = shownChecks.cbegin(); box != shownChecks.cend(); ++box) {
        if (isTyped(box.key()))
            return true;
    }
    return typedRemark() != shownRemark;
}

bool KessaInfoFrame::isTyped(QLineEdit *field) const
{
    return field->text() != shownTexts.value(field);
}

bool KessaInfoFrame::isTyped(QCheckBox *box) const
{
    return box->isChecked() != shownChecks.value(box);
}

// The document's own text keeps non-breaking spaces, which its plain text turns
// into blanks.
QString KessaInfoFrame::typedRemark() const
{
    QString text = ui->edtRemark->document()->toRawText();
    return text.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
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
    if (!checkNames() || !checkStorableTexts() || !readEdits(edits) || !checkRecordingName())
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

// Checked where it is typed: the file would hold "?" for each such character.
bool KessaInfoFrame::checkStorableTexts()
{
    const QList<QPair<QLabel *, QString>> texts = {
        {ui->lblCompany, ui->edtCompany->text()},           {ui->lblOperator, ui->edtOperator->text()},
        {ui->lblSensorSerial, ui->edtSensorSerial->text()}, {ui->lblManufacturer, ui->edtManufacturer->text()},
        {ui->lblModelName, ui->edtModelName->text()},       {ui->lblRemark, typedRemark()}};
    for (const auto &text : texts) {
        const QString unstorable = unstorableCharacters(text.second);
        if (unstorable.isEmpty())
            continue;
        QString field = text.first->text();
        if (field.endsWith(QLatin1Char(':')))
            field.chop(1);
        showSaveError(tr("%1: \"%2\" holds characters that a measurement file cannot store: %3. A measurement "
                         "file holds Western European (Latin-1) characters only.")
                          .arg(field, text.second, unstorable));
        return false;
    }
    return true;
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
            || !readThreshold(ui->edtBTB, m->commutatorDetails.mbtbAlarm.threshold, edits.mbtbThreshold)
            || !readNrBars(edits))
            return false;
    }
    return readDiameter(edits);
}

// A threshold in the display unit, stored in whole micrometres: the typed value
// converted exactly, then rounded once, halves up. An edited text that is no
// number, is negative or too large is refused: a typo would otherwise turn an
// enabled alarm into one at 0.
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
    const double micrometres =
        inRange ? std::floor(height->convertValue(height->getOutputUnits(), height->getInputUnits(), value) + 0.5)
                : 0.0;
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

// An untouched entry keeps the stored count and whether there is one; an emptied
// one leaves none. Text that is no whole number is refused.
bool KessaInfoFrame::readNrBars(Edits &edits)
{
    const KessaCommutatorDetails &details = currentMeasurement->getMeasurement()->commutatorDetails;
    edits.hasNrBars = details.hasNrBars;
    edits.nrBars = details.nrBars;
    QLineEdit *field = ui->edtSize;
    if (!isTyped(field))
        return true;
    edits.hasNrBars = !field->text().trimmed().isEmpty();
    edits.nrBars = 0;
    if (!edits.hasNrBars || readUInt(field, edits.nrBars))
        return true;
    showSaveError(tr("The bar count \"%1\" is not a whole number. Enter a number of bars from 0 up.")
                      .arg(field->text()));
    return false;
}

// An untouched or negative entry keeps the stored diameter and whether there is
// one; an emptied one leaves none. Text that is no number is refused: it may be a
// number written with group separators.
bool KessaInfoFrame::readDiameter(Edits &edits)
{
    const KessaMachineDetails &machine = currentMeasurement->getMeasurement()->machineDetails;
    edits.diameter = machine.diameter;
    edits.hasDiameter = machine.hasDiameter;
    QLineEdit *field = ui->edtDiameter;
    if (!isTyped(field))
        return true;
    if (field->text().trimmed().isEmpty()) {
        edits.diameter = 0.0;
        edits.hasDiameter = false;
        edits.diameterChanged = true;
        return true;
    }
    FNLocaleUnits *diameter = shownUnits(KessaLocaleUnits::Diameter);
    double value = 0.0;
    if (!readDouble(field, value) || !std::isfinite(diameter->convertOutValue(value))) {
        showSaveError(tr("The diameter \"%1\" is not a number. Enter it in %2.")
                          .arg(field->text(), diameter->getOutputUnitsString()));
        return false;
    }
    if (value >= 0.0) {
        edits.diameter = diameter->convertOutValue(value);
        edits.hasDiameter = true;
        edits.diameterChanged = true;
    }
    return true;
}

// Only what the user changed is written: an untouched field keeps its stored text,
// byte for byte, and whether the file held it.
void KessaInfoFrame::writeEdits(const Edits &edits)
{
    const QSharedPointer<KessaPCMeasurement> m = currentMeasurement->getMeasurement();
    if (isTyped(ui->edtSensorSerial)) {
        readText(ui->edtSensorSerial, m->generalInfo.sensorSerial);
        m->hasGeneralInfo = true;
    }
    if (isTyped(ui->edtCompany))
        readText(ui->edtCompany, m->userDetails.company);
    if (isTyped(ui->edtOperator))
        readText(ui->edtOperator, m->userDetails.operatorName);
    writeAlarms(edits);
    KessaMachineDetails &machine = m->machineDetails;
    if (isTyped(ui->edtManufacturer)) {
        readText(ui->edtManufacturer, machine.manufacturer);
        machine.hasManufacturer = !machine.manufacturer.isEmpty();
    }
    if (isTyped(ui->edtModelName)) {
        readText(ui->edtModelName, machine.model);
        machine.hasModel = !machine.model.isEmpty();
    }
    machine.diameter = edits.diameter;
    machine.hasDiameter = edits.hasDiameter;
    if (edits.diameterChanged)
        machine.hasHeldDiameter = false;
    const QString remark = typedRemark();
    if (remark != shownRemark) {
        m->remark = remark;
        m->hasRemark = !remark.isEmpty();
    }
}

// Details of neither kind become slip-ring details only when an alarm was set.
void KessaInfoFrame::writeAlarms(const Edits &edits)
{
    const QSharedPointer<KessaPCMeasurement> m = currentMeasurement->getMeasurement();
    const bool tirTyped = isTyped(ui->edtTIR) || isTyped(ui->chkTIREnabled);
    if (holdsNoCommutatorDetails()) {
        if (!tirTyped && !isTyped(ui->edtLowpoint) && !isTyped(ui->chkLowpointEnabled))
            return;
        KessaSlipRingDetails &details = m->slipRingDetails;
        details.tirAlarm.enable = ui->chkTIREnabled->isChecked();
        details.lowPointAlarm.enable = ui->chkLowpointEnabled->isChecked();
        details.tirAlarm.threshold = edits.tirThreshold;
        details.lowPointAlarm.threshold = edits.lowPointThreshold;
        m->hasSlipRingDetails = true;
        return;
    }
    KessaCommutatorDetails &details = m->commutatorDetails;
    details.tirAlarm.enable = ui->chkTIREnabled->isChecked();
    details.mbtbAlarm.enable = ui->chkBTBEnabled->isChecked();
    details.tirAlarm.threshold = edits.tirThreshold;
    details.mbtbAlarm.threshold = edits.mbtbThreshold;
    details.nrBars = edits.nrBars;
    details.hasNrBars = edits.hasNrBars;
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
