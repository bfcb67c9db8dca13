#ifndef FNWMINIDAYHISTOGRAM_H
#define FNWMINIDAYHISTOGRAM_H

#include "fnwhistogram.h"

#include <qwt_scale_draw.h>

// Day of 24 hours as bars only: no labels, no title, not draggable.
class QD_FENWAWIDGETS_EXPORT FNWMiniDayHistogram : public FNWHistogram
{
    Q_OBJECT

public:
    class xDayScaleDraw : public QwtScaleDraw
    {
    };
    class yDayScaleDraw : public QwtScaleDraw
    {
    };

    explicit FNWMiniDayHistogram(QWidget *parent = nullptr);
    ~FNWMiniDayHistogram() override;

    void updateTitle(QwtInterval interval) override;

protected:
    void initAxis() override;
    void initAxisRefine() override;
    void setLookAndFeel() override;
};

#endif // FNWMINIDAYHISTOGRAM_H
