/*
 * Puts a report preview widget into a dialog and adds a Print button to the form's button box. The
 * caller builds the report first, passes it to setReport() and then runs the dialog.
 */
#include "kessapcprinterpreviewdialog.h"

#include "ui_kessapcprinterpreviewdialog.h"

#include <QPushButton>

// The resources live in the program's static library, which no linker keeps alive on its own.
static void initResources()
{
    Q_INIT_RESOURCE(kessa14pc);
}

KessaPcPrinterPreviewDialog::KessaPcPrinterPreviewDialog(QWidget *parent)
    : QDialog(parent, Qt::WindowMaximizeButtonHint)
    , m_ui(new Ui::KessaPcPrinterPreviewDialog)
{
    initResources();
    m_ui->setupUi(this);
    // The caller has already drawn the plots for one page size, so another size chosen here would
    // not fit them.
    m_ui->PreviewDialog->setPageSizeChangeAllowed(false);
    m_ui->PreviewDialog->setShowTableSettingsDialog(false);
    m_printButton = m_ui->buttonBox->addButton(tr("&Print"), QDialogButtonBox::AcceptRole);
    m_printButton->setDefault(true);
}

KessaPcPrinterPreviewDialog::~KessaPcPrinterPreviewDialog() = default;

void KessaPcPrinterPreviewDialog::setReport(KDReports::Report *report)
{
    m_ui->PreviewDialog->setReport(report);
}
