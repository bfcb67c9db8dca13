#ifndef KESSAPCPLOTCOLOREDITOR_H
#define KESSAPCPLOTCOLOREDITOR_H

#include <QColorDialog>

// The colour dialog that edits a curve colour cell.
class KessaPCPlotColorEditor : public QColorDialog
{
    Q_OBJECT

public:
    KessaPCPlotColorEditor(const QColor &initial, QWidget *parent);
    ~KessaPCPlotColorEditor() override;
};

#endif // KESSAPCPLOTCOLOREDITOR_H
