#ifndef KESSAPCBOXSYNCWIDGET_H
#define KESSAPCBOXSYNCWIDGET_H

#include "kessapcboxsync.h"
#include "syncentry.h"

#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <memory>

class QTreeWidgetItem;
class Ui_KessaPCBoxSyncWidget;

// The dialog that downloads measurements from the box (mode 1), uploads them to it
// (mode 0) or deletes them on it (mode 2): scans for the box when shown, lists the
// files of both sides as a tree with check boxes and hands the chosen ones to its
// controller.
class KessaPCBoxSyncWidget : public QDialog
{
    Q_OBJECT

public:
    KessaPCBoxSyncWidget(QWidget *parent, int mode);
    ~KessaPCBoxSyncWidget() override;

Q_SIGNALS:
    void openMeasurements(QList<QString> measurementDatasets);

public Q_SLOTS:
    void selectAll();
    void deSelectAll();
    void showEvent(QShowEvent *event) override;
    void scanDone(bool boxFound);
    void doneSync(bool success, QStringList errorList);
    void doneDelete(bool success, QStringList errorList);
    void syncListDone();
    void sync();
    void setDirSpecific();
    void slotItemChanged(QTreeWidgetItem *item, int column);

private:
    void disableControls();
    void enableControls();
    void setBusy(bool busy);
    void setProgressComplete();
    void showImportPath();
    QStringList getDatasetFolders(QList<SyncEntry> entries);

    QString testedFile(const SyncEntry &entry) const;
    QString copyTarget(const SyncEntry &entry) const;
    bool copyWouldReplace(const SyncEntry &entry) const;
    void updateAnswers();
    bool needsConfirmation(const SyncEntry &entry) const;
    bool confirmAct(bool confirmationNeeded);
    QTreeWidgetItem *measurementRow(const SyncEntry &entry) const;
    void setStatus(const QString &text, Qt::GlobalColor colour);
    void showFailure(const QStringList &errorList);

    std::unique_ptr<Ui_KessaPCBoxSyncWidget> m_ui;
    KessaPCBoxSync m_sync;
    int m_mode;
    QList<SyncEntry> m_pending;
};

#endif // KESSAPCBOXSYNCWIDGET_H
