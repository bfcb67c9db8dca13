/*
 * Fills the frame from its form and hands added widgets to the form's splitter.
 */
#include "kessapolarplotframe.h"

#include "ui_kessapolarplotframe.h"

KessaPolarPlotFrame::KessaPolarPlotFrame(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::KessaPolarPlotFrame)
{
    m_ui->setupUi(this);
}

// Defined here because unique_ptr can delete the form only where its full type is known.
KessaPolarPlotFrame::~KessaPolarPlotFrame() = default;

void KessaPolarPlotFrame::addWidget(QWidget *widget)
{
    m_ui->splitter->addWidget(widget);
}
