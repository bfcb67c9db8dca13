/*
 * Makes an empty measurement file below the import folder and offers to open it. Building the
 * dialog fills the lists, proposes a name from the clock and notes the mount of the import folder.
 * OK then runs createNewMeasurement: it checks the input, asks before a file is replaced, checks
 * the mount, and only after that makes the folder and writes. A stop on that way leaves the dialog
 * open with what was typed. Success emits filesWritten, closes the dialog and, on a Yes, emits
 * openNewMeasurement.
 */
#include "kessapccreatenewmeasurementdialog.h"

#include "kessadataset.h"
#include "kessameasurementfilename.h"
#include "kessameasurementwriterfactory.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsstore.h"
#include <kessapcsettingkeys.h>
#include "kessawaitcursor.h"
#include "ui_kessapccreatenewmeasurementdialog.h"

#include <kessapcmessagebox.h>

#include <QApplication>
#include <QDateTime>
#include <QDesktopWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include <kessafile.h>
#include <kessameasurementfilewriter.h>
#include <kessameasurementprotobufreader.h>

// The resources live in the program's static library, which no linker keeps alive on its own.
static void initResources()
{
    // The macro declares a function of its own and so cannot be used inside a namespace, which
    // keeps this helper out of the anonymous one below.
    Q_INIT_RESOURCE(kessa14pc);
}

namespace {

// The values from 0 on are also the indexes of cmbMachineType, in the order fillMachineTypes adds
// the entries: a new type or another order has to be made in both places. Undetermined is
// negative, so it never matches an entry.
enum MachineType { Undetermined = -1, Commutator = 0, SlipRing = 1 };

} // namespace

KessaPCCreateNewMeasurementDialog::KessaPCCreateNewMeasurementDialog(
    KessaMeasurementWriterFactory *writerFactory, QWidget *parent)
    : QDialog(parent)
    , m_writerFactory(writerFactory)
    , m_ui(new Ui::KessaPCCreateNewMeasurementDialog)
{
    initResources();
    m_ui->setupUi(this);
    connect(m_ui->rdoExistingMachine, &QRadioButton::toggled, this,
            &KessaPCCreateNewMeasurementDialog::existingMachineToggled);
    // OK does not close the dialog by itself: a refused input stays for correcting.
    connect(m_ui->buttonBox->button(QDialogButtonBox::Ok), &QPushButton::clicked, this,
            &KessaPCCreateNewMeasurementDialog::createNewMeasurement);
    // Connected before fillMachines: the first machine added becomes the current one, and this
    // signal then sets the type that belongs to it.
    connect(m_ui->cmbMachines, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { onSelectedMachineChanged(m_ui->cmbMachines->itemText(index)); });
    connect(m_ui->buttonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &QWidget::close);
    // The types go in before the machines, since filling the machines already selects an entry of
    // the type box.
    fillMachineTypes();
    fillMachines();
    setDefaultMeasurementName();
    const QString importDir = getImportDir();
    // For a relative path m_importDrive stays unknown; createNewMeasurement refuses such a path by
    // the same test.
    if (QDir::isAbsolutePath(importDir))
        m_importDrive = KessaFolderMount::of(importDir);
}

KessaPCCreateNewMeasurementDialog::~KessaPCCreateNewMeasurementDialog() = default;

void KessaPCCreateNewMeasurementDialog::setPlotList(const KessaSelectedMeasurementsStore *plotList)
{
    m_plotList = plotList;
}

QString KessaPCCreateNewMeasurementDialog::getImportDir()
{
    // Read anew at each call, whereas m_importDrive keeps the mount found when the dialog was
    // built.
    return kessaReadSetting(kImportDirKey).toString();
}

QList<QDir> KessaPCCreateNewMeasurementDialog::getMachineDirs()
{
    const QString importDir = getImportDir();
    QList<QDir> dirs;
    // QDir takes an empty path for the working directory, whose folders would then be listed as
    // machines.
    if (importDir.isEmpty())
        return dirs;
    const QDir root(importDir);
    // Each direct subfolder counts as a machine. Hidden ones are left out, because QDir::Hidden is
    // not asked for.
    const QStringList names = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names)
        dirs.append(QDir(root.filePath(name)));
    return dirs;
}

QStringList KessaPCCreateNewMeasurementDialog::getMachineNames()
{
    QStringList names;
    for (const QDir &dir : getMachineDirs())
        names.append(dir.dirName());
    return names;
}

// Unlike machineFolder, which only puts the path together, this makes the folder when no machine
// of that name is listed. createNewMeasurement therefore uses machineFolder for its questions and
// checks, and calls this once they are passed.
QString KessaPCCreateNewMeasurementDialog::getMachinePath(const QString &machine)
{
    const QString importDir = getImportDir();
    if (!getMachineNames().contains(machine))
        QDir(importDir).mkdir(machine);
    return machineFolder(machine);
}

// "ImportDir" may end in "/" or be "/" itself: folders are joined, not glued.
QString KessaPCCreateNewMeasurementDialog::machineFolder(const QString &machine)
{
    // With the import folder "/data/" and the machine "M1" this gives "/data/M1"; with "/" it
    // gives "/M1".
    return QDir::cleanPath(QDir(getImportDir()).filePath(machine));
}

// Back on an existing machine, the type is that machine's again: the one chosen
// for a new machine would make a measurement of the other kind in its folder.
void KessaPCCreateNewMeasurementDialog::existingMachineToggled(bool checked)
{
    m_ui->cmbMachines->setEnabled(checked);
    m_ui->edtNewMachine->setEnabled(!checked);
    m_ui->cmbMachineType->setEnabled(!checked);
    // Has to come after the line that disables the type box: for a machine whose type cannot be
    // told, onSelectedMachineChanged enables it again. Index -1 means an empty list, with no
    // machine to look up.
    if (checked && m_ui->cmbMachines->currentIndex() >= 0)
        onSelectedMachineChanged(m_ui->cmbMachines->currentText());
}

void KessaPCCreateNewMeasurementDialog::createNewMeasurement()
{
    if (!validateInput())
        return;
    const QString machine = getMachineName();
    const QString name = m_ui->edtMeasurementName->text();
    const QString fileName = name + QStringLiteral(".tvr");
    if (!mayReplace(QDir(machineFolder(machine)).filePath(fileName)))
        return;
    // Checked before the machine's folder is made: a drive gone since the dialog
    // opened leaves the import folder's path on the computer's own disk.
    const QString importDir = QDir::cleanPath(getImportDir());
    // An unknown mount cannot be compared, so then only the absolute path is demanded. The mount
    // is asked for the machine's folder rather than the import folder, so a machine folder lying
    // on another mount is refused too.
    if (!QDir::isAbsolutePath(importDir)
        || (m_importDrive.isKnown() && !m_importDrive.isSame(KessaFolderMount::of(machineFolder(machine))))) {
        kessaMessageBox(QMessageBox::Critical, tr("Error creating new measurement"),
                        tr("The measurement file %1 could not be written: %2")
                            .arg(QDir(machineFolder(machine)).filePath(fileName),
                                 KessaFolderMount::unavailableText(importDir)),
                        QMessageBox::Ok, QApplication::desktop());
        return;
    }
    const QString machinePath = getMachinePath(machine);
    const QSharedPointer<KessaPCMeasurement> measurement = newMeasurement(machinePath, name);
    QString error;
    if (!writeMeasurement(measurement, &error)) {
        kessaMessageBox(QMessageBox::Critical, tr("Error creating new measurement"),
                        tr("The measurement file %1 could not be written: %2").arg(measurement->filePath, error),
                        QMessageBox::Ok, QApplication::desktop());
        return;
    }
    Q_EMIT filesWritten({measurement->filePath});
    // Hides the dialog before the question comes up. The lines after it still read the widgets and
    // emit a signal, so the object has to outlive this slot.
    accept();
    const int answer = kessaMessageBox(
        QMessageBox::Information, tr("New measurement created"),
        QStringLiteral("New measurement created, do you want to open the new measurement?."),
        QMessageBox::Yes | QMessageBox::No, QApplication::desktop());
    if (answer == QMessageBox::Yes)
        Q_EMIT openNewMeasurement(machinePath, getMachineName(), fileName, true);
}

void KessaPCCreateNewMeasurementDialog::onSelectedMachineChanged(const QString &machine)
{
    const int type = getMachineType(machine);
    // The type could not be told from the machine's files: the box keeps its entry and the user
    // may choose. Otherwise the type is set and locked, so that new files are of the same kind as
    // the newest one there.
    if (type < 0) {
        m_ui->cmbMachineType->setEnabled(true);
        return;
    }
    m_ui->cmbMachineType->setCurrentIndex(type);
    m_ui->cmbMachineType->setEnabled(false);
}

QString KessaPCCreateNewMeasurementDialog::getMachineName() const
{
    // The radio button decides which input counts; text left in the other one is ignored.
    return m_ui->rdoExistingMachine->isChecked() ? m_ui->cmbMachines->currentText() : m_ui->edtNewMachine->text();
}

// Typed by the newest file only: older files are not consulted when it fails.
int KessaPCCreateNewMeasurementDialog::getMachineType(const QString &machine) const
{
    const QFileInfoList files =
        KessaDataSet::listMeasurementFiles(machineFolder(machine));
    if (files.isEmpty())
        return Undetermined;
    KessaMeasurementProtoBufReader reader(files.first().filePath());
    const QSharedPointer<KessaFile> file = reader.readMeasurementFile();
    if (!file)
        return Undetermined;
    // Commutator details win where a file holds both kinds.
    if (file->measurement.hasCommutatorDetails)
        return Commutator;
    return file->measurement.hasSlipRingDetails ? SlipRing : Undetermined;
}

// Names become a folder and a file below the import folder: they are held to the
// file-name rule, so none leaves the import folder or hides from the data set.
bool KessaPCCreateNewMeasurementDialog::validateInput()
{
    // Errors are gathered first, so one message names both a bad machine name and a bad
    // measurement name.
    QStringList errors;
    if (getImportDir().isEmpty())
        errors << tr("No import folder is set; choose one in the settings first.");
    const QString machine = getMachineName();
    if (machine.isEmpty())
        errors << QStringLiteral("Please enter or select a machine name.");
    else if (!KessaMeasurementFileName::isAcceptable(machine))
        errors << tr("The machine name cannot be used as a folder name.");
    const QString name = m_ui->edtMeasurementName->text();
    if (name.isEmpty())
        errors << QStringLiteral("Please enter a measurement name.");
    else if (!KessaMeasurementFileName::isAcceptable(name))
        errors << tr("The measurement name cannot be used as a file name.");
    if (errors.isEmpty())
        return true;
    QString text = QStringLiteral("Cannot create a new measurement: ");
    for (const QString &error : qAsConst(errors))
        text += error + QLatin1Char('\n');
    kessaMessageBox(QMessageBox::Critical, tr("Error creating new measurement"), text, QMessageBox::Ok,
                    QApplication::desktop());
    return false;
}

bool KessaPCCreateNewMeasurementDialog::writeMeasurement(QSharedPointer<KessaPCMeasurement> measurement,
                                                         QString *error)
{
    // Leaves error untouched, unlike a write that fails.
    if (!measurement)
        return false;
    const std::unique_ptr<KessaMeasurementFileWriter> writer(m_writerFactory->create());
    writer->m_filepath = measurement->filePath;
    writer->m_createPath = true;
    KessaWaitCursor cursor;
    const bool written = writer->writeMeasurement(measurement);
    // Fetched after a successful write as well, so the return value alone tells how it went.
    if (error)
        *error = writer->getLastError();
    return written;
}

bool KessaPCCreateNewMeasurementDialog::mayReplace(const QString &filePath)
{
    if (!QFileInfo::exists(filePath))
        return true;
    QString text =
        tr("The file %1 already exists. Do you want to replace it with a new, empty measurement?").arg(filePath);
    // Without a plot list set, the question is asked all the same but names no unsaved changes.
    const auto changed =
        m_plotList ? m_plotList->changedMeasurementsAt({filePath}) : QList<QSharedPointer<KessaPlotMeasurement>>();
    if (!changed.isEmpty())
        text += QStringLiteral("\n\n") + KessaSelectedMeasurementsStore::changesLostText(changed);
    // Any answer other than Yes keeps the file and takes the user back to the dialog.
    return kessaMessageBox(QMessageBox::Question, tr("Replace measurement?"), text,
                           QMessageBox::Yes | QMessageBox::No, QApplication::desktop())
           == QMessageBox::Yes;
}

// Builds the measurement in memory only; nothing reaches the disk before writeMeasurement. It has
// no bars, just its path, the machine's name and the kind of details.
QSharedPointer<KessaPCMeasurement> KessaPCCreateNewMeasurementDialog::newMeasurement(const QString &machinePath,
                                                                                    const QString &name) const
{
    auto measurement = QSharedPointer<KessaPCMeasurement>::create();
    measurement->fileName = name + QStringLiteral(".tvr");
    measurement->filePath = QDir(machinePath).filePath(measurement->fileName);
    KessaMachineDetails machineDetails;
    machineDetails.setName(getMachineName());
    measurement->machineDetails = machineDetails;
    // Any index but 0 makes a slip-ring measurement, so exactly one of the two flags is set.
    // getMachineType looks at the same flags when it tells a machine's type from its newest file.
    const bool commutator = m_ui->cmbMachineType->currentIndex() == Commutator;
    measurement->hasCommutatorDetails = commutator;
    measurement->hasSlipRingDetails = !commutator;
    return measurement;
}

void KessaPCCreateNewMeasurementDialog::fillMachines()
{
    m_ui->cmbMachines->clear();
    m_ui->cmbMachines->addItems(getMachineNames());
}

void KessaPCCreateNewMeasurementDialog::fillMachineTypes()
{
    m_ui->cmbMachineType->addItem(QStringLiteral("Commutator"));
    m_ui->cmbMachineType->addItem(QStringLiteral("Slip Ring"));
}

void KessaPCCreateNewMeasurementDialog::setDefaultMeasurementName()
{
    // The year comes first, so names sort by time, and hh without an AM/PM mark counts 24 hours:
    // 14:07:09 ends the name in "-140709". Two proposals made within one second are equal;
    // mayReplace then asks.
    m_ui->edtMeasurementName->setText(
        QLocale().toString(QDateTime::currentDateTime(), QStringLiteral("yyyyMMdd'-'hhmmss")));
}
