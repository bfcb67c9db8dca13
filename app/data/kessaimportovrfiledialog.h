#ifndef KESSAIMPORTOVRFILEDIALOG_H
#define KESSAIMPORTOVRFILEDIALOG_H

#include "kessafoldermount.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class KessaOVRFileImporter;
class KessaOVRMeasurementSet;
class KessaPCWidgetProvider;
class KessaSelectedMeasurementsStore;

namespace Ui {
class KessaImportOvrFileDialog;
}

// Imports one legacy OVR-7100 file: shows what it holds and where it goes, and
// writes one measurement file per recording into "<import folder>/<base name>".
class KessaImportOvrFileDialog : public QDialog
{
    Q_OBJECT

public:
    KessaImportOvrFileDialog(const QString &fileName, KessaPCWidgetProvider *widgetProvider,
                             QWidget *parent = nullptr);
    ~KessaImportOvrFileDialog() override;

    // The plot list whose unsaved changes a replacement would throw away, named
    // in the replace question.
    void setPlotList(const KessaSelectedMeasurementsStore *plotList);

    // The folder the measurements were written to, after an accepted exec().
    QString getImportLocation() const;

Q_SIGNALS:
    // The measurement files of an import, told before anything is asked: an
    // open data set that lists one must not go on showing what it held before.
    void filesWritten(QStringList filePaths);

public Q_SLOTS:
    // Parses the file first; Rejected without showing the dialog when it cannot be read.
    int exec() override;

private Q_SLOTS:
    void slotImportClicked();
    void slotCancelClicked();
    void slotChangeImportLocationClicked();

private:
    QString getImportDir() const;
    QString getTargetFolder() const;
    bool parseFile();
    void showReadError();
    bool updateInfo();
    void recordImportDrive();
    void showFileInfo();
    QString datasetsText() const;
    bool isImportDriveThere(const QString &dir, const QString &target);
    bool mayReplaceFiles(const QString &folder);
    void importTo(const QString &folder);
    QString successText(const QString &folder, const QStringList &renamedFiles) const;

    std::unique_ptr<Ui::KessaImportOvrFileDialog> m_ui;
    std::unique_ptr<KessaOVRFileImporter> m_importer;
    std::unique_ptr<KessaOVRMeasurementSet> m_measurementSet;
    QString m_importLocation;
    // The drive of the import folder as the dialog shows it: the import writes
    // only onto that drive.
    KessaFolderMount m_importDrive;
    KessaPCWidgetProvider *m_widgetProvider;  // not owned
    const KessaSelectedMeasurementsStore *m_plotList = nullptr;  // not owned
    QString m_fileName;
};

#endif // KESSAIMPORTOVRFILEDIALOG_H
