/*
 * Holds the import folder in m_importDir, apart from the stored one, until save() writes it to
 * QSettings. A folder picked in the dialog goes through setImportFolder(), which updates the field
 * and emits needsSaving(). Showing the page reads the stored folder again, so a choice not yet
 * saved is dropped.
 */
#include "kessapcimportsettings.h"

#include <kessapcsettingkeys.h>
#include "ui_kessapcimportsettings.h"

#include <kessapcmessagebox.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

KessaPCImportSettings::KessaPCImportSettings(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::KessaPCImportSettings)
{
    m_ui->setupUi(this);
    connect(m_ui->btnChange, &QPushButton::clicked, this, &KessaPCImportSettings::changeImportFolder);
    // save() writes m_importDir even if the page was never shown; without this load it would store
    // an empty path.
    loadSettings();
    m_ui->edtImportPath->setText(m_importDir);
}

KessaPCImportSettings::~KessaPCImportSettings() = default;

void KessaPCImportSettings::showEvent(QShowEvent *event)
{
    loadSettings();
    m_ui->edtImportPath->setText(m_importDir);
    QWidget::showEvent(event);
}

void KessaPCImportSettings::save()
{
    QSettings settings;
    settings.setValue(kImportDirKey, m_importDir);
    settings.sync();
    m_ui->edtImportPath->setText(m_importDir);
}

QString KessaPCImportSettings::loadImportDir() const
{
    QSettings settings;
    // Picks up a value another process has written since.
    settings.sync();
    return settings.value(kImportDirKey).toString();
}

void KessaPCImportSettings::loadSettings()
{
    m_importDir = loadImportDir();
}

void KessaPCImportSettings::changeImportFolder()
{
    // An invalid folder brings the dialog up again after the warning; a valid one or a cancel ends
    // the loop.
    while (!chooseFolder()) {
    }
}

bool KessaPCImportSettings::chooseFolder()
{
    // Opens at the stored folder, not at a choice still waiting to be saved.
    QFileDialog dialog(this, tr("Select folder on this PC to use as local data folder"), loadImportDir());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks
                      | QFileDialog::DontUseNativeDialog);
    // Cancelling counts as done and leaves m_importDir as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return true;
    return setImportFolder(dialog.selectedFiles().constFirst());
}

bool KessaPCImportSettings::setImportFolder(const QString &path)
{
    if (QFileInfo(path).isDir()) {
        m_importDir = path;
        m_ui->edtImportPath->setText(m_importDir);
        Q_EMIT needsSaving();
        return true;
    }
    kessaMessageBox(QMessageBox::Warning, tr("Invalid import folder set"), tr("The provided folder is not valid"),
                    QMessageBox::Ok, this);
    return false;
}
