/*
 * Sets up Qt's colour dialog with a starting colour and fixed position.
 */
#include "kessapcplotcoloreditor.h"

KessaPCPlotColorEditor::KessaPCPlotColorEditor(const QColor &initial, QWidget *parent)
    : QColorDialog(initial, parent)
{
    move(10, 10);
}

KessaPCPlotColorEditor::~KessaPCPlotColorEditor() = default;
