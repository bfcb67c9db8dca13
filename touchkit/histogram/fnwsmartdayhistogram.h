#ifndef FNWSMARTDAYHISTOGRAM_H
#define FNWSMARTDAYHISTOGRAM_H

#include "fnwsmarthistogram.h"
#include "fnwdayscaledraw.h"

// Day of 24 hourly columns; x = 0 is the data timestamp's hour.
class QD_FENWAWIDGETS_EXPORT FNWSmartDayHistogram : public FNWSmartHistogram
{
    Q_OBJECT

public:
    class xDayScaleDraw : public FNWDayScaleDraw
    {
    public:
        using FNWDayScaleDraw::FNWDayScaleDraw;
    };

    explicit FNWSmartDayHistogram(QWidget *parent = nullptr);
    ~FNWSmartDayHistogram() override;

    void updateTitle(QwtInterval interval) override;

protected:
    void initAxisRefine() override;

private:
    xDayScaleDraw *m_xScaleDraw = nullptr; // owned by the plot
};

#endif // FNWSMARTDAYHISTOGRAM_H
