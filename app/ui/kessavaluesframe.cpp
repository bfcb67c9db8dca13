/*
 * Builds the frame from its form, whose full type the destructor needs.
 */
#include "kessavaluesframe.h"

#include "ui_kessavaluesframe.h"

KessaValuesFrame::KessaValuesFrame(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::KessaValuesFrame)
{
    m_ui->setupUi(this);
}

KessaValuesFrame::~KessaValuesFrame() = default;
