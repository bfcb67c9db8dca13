#ifndef KESSAPCPRINTERPREVIEWDIALOG_H
#define KESSAPCPRINTERPREVIEWDIALOG_H

#include <QDialog>

#include <memory>

class QPushButton;

namespace KDReports {
class Report;
}

namespace Ui {
class KessaPcPrinterPreviewDialog;
}

// Shows a finished report page by page; accepting it ("&Print") asks the caller to
// print. It neither builds nor prints anything itself.
class KessaPcPrinterPreviewDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KessaPcPrinterPreviewDialog(QWidget *parent = nullptr);
    ~KessaPcPrinterPreviewDialog() override;

    // The report must outlive the dialog's use of it.
    void setReport(KDReports::Report *report);

private:
    std::unique_ptr<Ui::KessaPcPrinterPreviewDialog> m_ui;
    QPushButton *m_printButton; // owned by the button box
};

#endif // KESSAPCPRINTERPREVIEWDIALOG_H
