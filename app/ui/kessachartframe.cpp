/*
 * Builds the frame from its form and fills the form's splitter.
 */
#include "kessachartframe.h"

#include "ui_kessachartframe.h"

KessaChartFrame::KessaChartFrame(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::KessaChartFrame)
{
    m_ui->setupUi(this);
}

// Defaulted here because unique_ptr needs the complete Ui type to delete it.
KessaChartFrame::~KessaChartFrame() = default;

void KessaChartFrame::addWidget(QWidget *widget)
{
    m_ui->splitter->addWidget(widget);
}
