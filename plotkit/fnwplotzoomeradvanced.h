#ifndef FNWPLOTZOOMERADVANCED_H
#define FNWPLOTZOOMERADVANCED_H

#include "fnwplotzoomer.h"

// A zoomer that turns a thin band into one over the full canvas height or
// width: a nearly horizontal drag zooms only the x range, a nearly vertical
// one only the y range. "Nearly" is the margin in pixels (50 by default).
class QD_FENWAWIDGETS_EXPORT FNWPlotZoomerAdvanced : public FNWPlotZoomer
{
public:
    FNWPlotZoomerAdvanced(QWidget *canvas, bool doReplot);
    FNWPlotZoomerAdvanced(int margin, QWidget *canvas, bool doReplot);
    ~FNWPlotZoomerAdvanced() override;

    void init();
    void setMargin(int margin);
    int margin() const;

protected:
    QPolygon adjustedPoints(const QPolygon &points) const override;

private:
    class PrivateData;
    PrivateData *d_data;
};

#endif // FNWPLOTZOOMERADVANCED_H
