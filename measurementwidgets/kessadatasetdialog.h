#ifndef KESSADATASETDIALOG_H
#define KESSADATASETDIALOG_H

#include "kessawidgets_export.h"

#include <QFileDialog>

// The file dialog in which the user picks data-set folders. Several entries can
// be selected at once, entries show KessaFileIconProvider's icons, and entering
// a folder without sub-folders picks that folder and closes the dialog as
// accepted. File mode and options are left to the caller.
class KESSAWIDGETS_EXPORT KessaDataSetDialog : public QFileDialog
{
    Q_OBJECT

public:
    KessaDataSetDialog(QWidget *parent, Qt::WindowFlags flags);
    explicit KessaDataSetDialog(QWidget *parent = nullptr, const QString &caption = QString(),
                                const QString &directory = QString(),
                                const QString &filter = QString());
    ~KessaDataSetDialog() override;

private Q_SLOTS:
    void slotDirectoryEntered(const QString &path);
    void slotFileSelected(const QString &path);

private:
    void init();
};

#endif // KESSADATASETDIALOG_H
