#ifndef KESSAPCCREATENEWMEASUREMENTDIALOG_H
#define KESSAPCCREATENEWMEASUREMENTDIALOG_H

#include "kessafoldermount.h"

#include <QDialog>
#include <QDir>
#include <QList>
#include <QSharedPointer>
#include <QStringList>

#include <memory>

class KessaMeasurementWriterFactory;
class KessaPCMeasurement;
class KessaSelectedMeasurementsStore;

namespace Ui {
class KessaPCCreateNewMeasurementDialog;
}

// Writes a new, empty measurement file into a machine folder of the import folder
// and offers to open it. Each use is a new dialog.
class KessaPCCreateNewMeasurementDialog : public QDialog
{
    Q_OBJECT

public:
    KessaPCCreateNewMeasurementDialog(KessaMeasurementWriterFactory *writerFactory, QWidget *parent);
    ~KessaPCCreateNewMeasurementDialog() override;

    // The plot list whose unsaved changes a replacement would throw away, named
    // in the replace question.
    void setPlotList(const KessaSelectedMeasurementsStore *plotList);

    static QString getImportDir();
    static QList<QDir> getMachineDirs();
    static QStringList getMachineNames();
    static QString getMachinePath(const QString &machine);

Q_SIGNALS:
    void openNewMeasurement(QString machinePath, QString machine, QString filename, bool exclusive);
    // The measurement file just written, told before anything is asked: an open
    // data set that lists it must not go on showing what it held before.
    void filesWritten(QStringList filePaths);

private Q_SLOTS:
    void existingMachineToggled(bool checked);
    void createNewMeasurement();
    void onSelectedMachineChanged(const QString &machine);

private:
    static QString machineFolder(const QString &machine);
    QString getMachineName() const;
    int getMachineType(const QString &machine) const;
    bool validateInput();
    bool writeMeasurement(QSharedPointer<KessaPCMeasurement> measurement, QString *error = nullptr);
    bool mayReplace(const QString &filePath);
    QSharedPointer<KessaPCMeasurement> newMeasurement(const QString &machinePath, const QString &name) const;
    void fillMachines();
    void fillMachineTypes();
    void setDefaultMeasurementName();

    KessaMeasurementWriterFactory *m_writerFactory;  // not owned
    const KessaSelectedMeasurementsStore *m_plotList = nullptr;  // not owned
    std::unique_ptr<Ui::KessaPCCreateNewMeasurementDialog> m_ui;
    // The drive of the import folder when the dialog opened: a measurement is
    // created only on that drive.
    KessaFolderMount m_importDrive;
};

#endif // KESSAPCCREATENEWMEASUREMENTDIALOG_H
