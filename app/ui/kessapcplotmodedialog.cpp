/*
 * Sets up the form; the destructor is defined where the Ui type is complete.
 */
#include "kessapcplotmodedialog.h"

#include "ui_kessapcplotmodedialog.h"

KessaPCPlotModeDialog::KessaPCPlotModeDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::KessaPCPlotModeDialog)
{
    m_ui->setupUi(this);
}

KessaPCPlotModeDialog::~KessaPCPlotModeDialog() = default;
