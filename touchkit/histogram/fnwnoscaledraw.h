#ifndef FNWNOSCALEDRAW_H
#define FNWNOSCALEDRAW_H

#include "qdfenwawidgets_export.h"

#include <qwt_scale_draw.h>

// An axis that draws nothing: no backbone, ticks or labels.
class QD_FENWAWIDGETS_EXPORT FNWNoScaleDraw : public QwtScaleDraw
{
public:
    FNWNoScaleDraw();
    ~FNWNoScaleDraw() override;
};

#endif // FNWNOSCALEDRAW_H
